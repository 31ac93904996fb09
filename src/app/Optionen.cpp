/*
 * Runs a sheet of borrowed pages that share one copy of the options, Daten. The caller fills Daten
 * and adds the pages before the dialog runs. Each page change goes through SetActivePage, which
 * lets the old page write to Daten before the new one reads from it. aktiv_ is the page whose
 * controls are current, and wechselt_ marks tab changes made by the code so that OnTab ignores
 * them.
 */
#include "app/Optionen.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

#include "app/OptSeite.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

Optionen::Optionen(const QString& caption, QWidget* parent, int ersteSeite)
    : ZaviDialog(parent), ersteSeite_(ersteSeite) {
  setWindowTitle(caption);
  auto* layout = new QVBoxLayout(this);
  tabs_ = new QTabBar(this);
  tabs_->setDrawBase(true);
  stapel_ = new QStackedWidget(this);
  stapel_->setFrameShape(QFrame::StyledPanel);
  layout->addWidget(tabs_);
  layout->addWidget(stapel_, 1);

  // No Apply button: the options take effect when the sheet is confirmed.
  auto* knoepfe = new QHBoxLayout;
  vorgabe_ = new QPushButton(QStringLiteral("&Vorgabe"), this);
  SetControlId(vorgabe_, kVorgabeId);
  auto* ok = new QPushButton(QStringLiteral("OK"), this);
  SetControlId(ok, IDOK);
  ok->setDefault(true);
  auto* abbrechen = new QPushButton(QStringLiteral("Abbrechen"), this);
  SetControlId(abbrechen, IDCANCEL);
  auto* hilfe = new QPushButton(QStringLiteral("Hilfe"), this);
  SetControlId(hilfe, kHilfeId);
  // An auto-default button becomes the default while it has the focus; switched off, Enter stays
  // with OK.
  for (QPushButton* b : {vorgabe_, abbrechen, hilfe}) b->setAutoDefault(false);
  vorgabe_->setFont(ok->font());
  knoepfe->addStretch(1);
  knoepfe->addWidget(vorgabe_);
  knoepfe->addWidget(ok);
  knoepfe->addWidget(abbrechen);
  knoepfe->addWidget(hilfe);
  layout->addLayout(knoepfe);

  connect(vorgabe_, &QPushButton::clicked, this, &Optionen::OnVorgabe);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(hilfe, &QPushButton::clicked, this, &Optionen::hilfeAngefordert);
  connect(tabs_, &QTabBar::currentChanged, this, &Optionen::OnTab);
}

Optionen::~Optionen() {
  // The pages live on with their owner.
  for (OptSeite* s : seiten_) {
    // removeWidget leaves the page a child of the stack, which would delete it; setParent(nullptr)
    // prevents that.
    stapel_->removeWidget(s);
    s->hide();
    s->setParent(nullptr);
    s->SetSheet(nullptr);
  }
}

void Optionen::AddPage(OptSeite* seite) {
  if (!seite) return;
  seite->SetSheet(this);
  seiten_.push_back(seite);
  stapel_->addWidget(seite);
  // The first tab added becomes current and emits currentChanged; without the flag OnTab would
  // activate that page before the sheet runs.
  wechselt_ = true;
  tabs_->addTab(seite->Titel());
  wechselt_ = false;
}

OptSeite* Optionen::GetPage(int index) const {
  return index >= 0 && index < GetPageCount() ? seiten_[static_cast<std::size_t>(index)] : nullptr;
}

bool Optionen::OnInitDialog() {
  // Every run starts on its first page, filled from the copy.
  aktiv_ = -1;
  const int erste = GetPage(ersteSeite_) ? ersteSeite_ : 0;
  SetActivePage(erste);
  return true;
}

bool Optionen::SetActivePage(int index) {
  OptSeite* neu = GetPage(index);
  if (!neu) return false;
  if (index != aktiv_) {
    // After a click the tab bar has already moved, so a refusal sets it back to aktiv_.
    if (OptSeite* alt = GetActivePage(); alt && !alt->OnKillActive()) {
      wechselt_ = true;
      tabs_->setCurrentIndex(aktiv_);
      wechselt_ = false;
      return false;
    }
  }
  aktiv_ = index;
  wechselt_ = true;
  tabs_->setCurrentIndex(index);
  wechselt_ = false;
  stapel_->setCurrentWidget(neu);
  neu->OnSetActive();
  return true;
}

void Optionen::OnTab(int index) {
  if (wechselt_ || index == aktiv_) return;
  SetActivePage(index);
}

void Optionen::OnOK() {
  // The other pages wrote their values when they were left, so only the active one is still to be
  // checked.
  if (OptSeite* s = GetActivePage(); s && !s->OnKillActive()) return;
  EndDialog(IDOK);
}

void Optionen::OnVorgabe() {
  if (ZeigeMeldung(this, TextVorgabe(), Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja) return;
  Daten.SetVorgaben();
  // Reloads without OnKillActive: otherwise the old control values would overwrite the defaults
  // just set.
  if (OptSeite* s = GetActivePage()) s->OnSetActive();
  vorgabe_->setFocus(Qt::OtherFocusReason);
}
