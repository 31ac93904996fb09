#include "graphics/CEingabeassistentDlg.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QVBoxLayout>

#include "elements/ElementRahmen.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/COptionen3DDlg.h"
#include "graphics/GrafikRahmen.h"
#include "graphics/Panelzeilen.h"
#include "graphics/core/CGeschossflaechen.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

namespace {

QLabel* Ueberschrift(QWidget* eltern, int id, const QString& text) {
  auto* l = new QLabel(text, eltern);
  QFont f = l->font();
  f.setBold(true);
  l->setFont(f);
  SetControlId(l, id);
  return l;
}

}  // namespace

CEingabeassistentDlg::CEingabeassistentDlg(GrafikRahmen* rahmen, QWidget* parent)
    : CRightBaseDialog(parent), m_rahmen(rahmen), m_parent(parent) {
  setWindowTitle(QStringLiteral("3D - Eingabeassistent"));
  m_layout = new QVBoxLayout(this);
  m_layout->addWidget(Ueberschrift(this, IdGruppeGeometrie, QStringLiteral("Gebäudegeometrie")));
  m_layout->addWidget(Ueberschrift(this, IdGruppeEingabe, QStringLiteral("Aktuelle Eingabe")));
  m_layout->addWidget(Ueberschrift(this, IdGruppeEingabeGross, QStringLiteral("Aktuelle Eingabe")));
  Zeile(IdLabelA, QStringLiteral("Linienlänge"), IdWertA, IdEinheitA);
  Zeile(IdLabelB, QStringLiteral("x-Versatz"), IdWertB, IdEinheitB);
  Zeile(IdLabelC, QStringLiteral("y-Versatz"), IdWertC, IdEinheitC);
  Zeile(IdLabelF, QStringLiteral("m31a"), IdWertF, IdEinheitF);
  m_layout->addWidget(Ueberschrift(this, IdGruppePosition, QStringLiteral("Absolute Position")));
  Zeile(IdLabelD, QStringLiteral("x :"), IdWertD, IdEinheitD);
  Zeile(IdLabelE, QStringLiteral("y :"), IdWertE, IdEinheitE);
  auto* optionen = new QPushButton(QStringLiteral("Eingabe-Optionen"), this);
  SetControlId(optionen, IdOptionen);
  m_layout->addWidget(optionen);
  m_layout->addStretch(1);
  m_layout->addLayout(Panelzeilen::Schrittknoepfe(this, IdHilfe, IdZurueck, IdWeiter));
  // Hidden until a phase shows them.
  for (int id : {IdGruppeGeometrie, IdGruppeEingabeGross, IdLabelB, IdWertB, IdEinheitB, IdLabelC, IdWertC,
                 IdEinheitC, IdLabelF, IdWertF, IdEinheitF}) {
    GetDlgItem(id)->hide();
  }
  connect(optionen, &QPushButton::clicked, this, &CEingabeassistentDlg::OnEingabeOptionen);
  connect(qobject_cast<QPushButton*>(GetDlgItem(IdZurueck)), &QPushButton::clicked, this,
          &CEingabeassistentDlg::OnZurueck);
  connect(qobject_cast<QPushButton*>(GetDlgItem(IdWeiter)), &QPushButton::clicked, this, [this] { OnWeiter(); });
}

CEingabeassistentDlg::~CEingabeassistentDlg() = default;

void CEingabeassistentDlg::Zeile(int label, const QString& text, int wert, int einheit) {
  auto* zeile = new QHBoxLayout;
  auto* l = new QLabel(text, this);
  SetControlId(l, label);
  auto* w = new QLabel(this);
  SetControlId(w, wert);
  w->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  w->setMinimumWidth(60);
  auto* e = new QLabel(QStringLiteral("m"), this);
  SetControlId(e, einheit);
  zeile->addWidget(l, 1);
  zeile->addWidget(w, 1);
  zeile->addWidget(e);
  m_layout->addLayout(zeile);
}

bool CEingabeassistentDlg::CreatePanel() { return Create(m_parent); }

bool CEingabeassistentDlg::OnInitDialog() {
  CRightBaseDialog::OnInitDialog();
  // The layout places the controls; the anchors of the base would move them a second time.
  m_Resizer.Init(nullptr);
  RefreshAnsichten();
  return true;
}

void CEingabeassistentDlg::RefreshAnsichten() {
  if (!m_rahmen) return;
  if (C2DView* v = m_rahmen->Ansicht2D()) v->update();
  if (C3DView* v = m_rahmen->Ansicht3D()) v->update();
}

void CEingabeassistentDlg::SetAnzeige(int id, const std::string& text) {
  if (QWidget* w = GetDlgItem(id)) SetFensterText(w, QString::fromStdString(text));
}

void CEingabeassistentDlg::LeseAnzeige() {
  // The read-outs are plain texts; what the view wrote is shown at once.
  for (int id : {IdWertA, IdWertB, IdWertC, IdWertD, IdWertE}) {
    if (QWidget* w = GetDlgItem(id)) w->repaint();
  }
}

void CEingabeassistentDlg::OnEingabeOptionen() {
  COptionen3DDlg dlg(this);
  dlg.DoModal();
}

bool CEingabeassistentDlg::ZeichnetNoch() const {
  Haus* haus = m_rahmen ? m_rahmen->GetHaus() : nullptr;
  C2DView* v = m_rahmen ? m_rahmen->Ansicht2D() : nullptr;
  return haus && v && haus->Phase >= Eingabephase::kGrundriss && haus->Phase <= Eingabephase::kDachumrisse &&
         v->Eingabe().Zeichnen != 0;
}

bool CEingabeassistentDlg::ErzeugeGebaeude(GrafikRahmen& rahmen, QWidget* parent, bool warnen) {
  Haus* haus = rahmen.GetHaus();
  if (!haus) return false;
  haus->ModellGeaendert = 0;
  CGeschossflaechen flaechen(*haus);
  flaechen.ComputeFlaechen();
  flaechen.ComputeVolumen();
  haus->ModellGeaendert = 1;
  // The main window makes both input views before it shows any panel of the graphical input.
  C3DView* ansicht3D = rahmen.Ansicht3D();
  if (!ansicht3D) return false;
  const std::int32_t ergebnis = ansicht3D->RebuildHaus();
  if (C2DView* v = rahmen.Ansicht2D()) v->SetupProjection();
  if (ergebnis != 0 || !warnen) return true;
  Meldung m;
  m.titel = QStringLiteral("Dach Generator Warnung");
  m.text = TextDachGenerator();
  m.knoepfe = Knoepfe::JaNein;
  m.symbol = Symbol::Warnung;
  m.vorgabe = Antwort::Ja;
  return ZeigeMeldung(parent, m) == Antwort::Ja;
}

void CEingabeassistentDlg::OnWeiter() {
  Haus* haus = m_rahmen ? m_rahmen->GetHaus() : nullptr;
  if (!haus) return;
  const int phase = haus->Phase;
  if (phase == Eingabephase::kGrundriss) {
    // Only a closed outline makes a building; say what is missing.
    const C2DView* v = m_rahmen->Ansicht2D();
    const std::string fehlt = v ? v->Eingabe().GrundrissFehlt(*haus) : C2DEingabe().GrundrissFehlt(*haus);
    if (!fehlt.empty()) {
      ZeigeMeldung(this, QString::fromStdString(fehlt), Knoepfe::Ok, Symbol::Information);
      return;
    }
  }
  if (ZeichnetNoch()) return;
  if (phase == Eingabephase::kDachumrisse && !ErzeugeGebaeude(*m_rahmen, this, true)) return;
  m_rahmen->NextPhase();
  RefreshAnsichten();
}

QString CEingabeassistentDlg::TextDachGenerator() {
  return QStringLiteral(
      "Das Dach konnte nicht ohne Schnittpunkte mit den Wänden konstruiert werden.\n\nMöchten Sie dennoch "
      "fortfahren?\n\nWarnung: Die Berechnung kann nicht korrekt durchgeführt werden.");
}

QString CEingabeassistentDlg::TextZurueck3D() {
  return QStringLiteral(
      "Warnung:\nRückkehr in den 2D-Editiermodus löscht alle Gauben-, Fenster- sowie erweiterte "
      "Bauteileingaben.\nZAVI generiert bei erneutem Eintritt in die 3D-Eingabephase\ndas Gebäude komplett "
      "neu aus den Vorgabe-Materialdaten sowie\nden Grundriß-, Dachlinien- und Höheneingaben.\nMöchten Sie "
      "trotzdem zurückgehen?");
}

void CEingabeassistentDlg::OnZurueck() {
  Haus* haus = m_rahmen ? m_rahmen->GetHaus() : nullptr;
  if (!haus || ZeichnetNoch()) return;
  if (haus->Phase == Eingabephase::k3D) {
    Meldung m;
    m.text = TextZurueck3D();
    m.knoepfe = Knoepfe::JaNein;
    m.symbol = Symbol::Warnung;
    m.vorgabe = Antwort::Nein;
    if (ZeigeMeldung(this, m) != Antwort::Ja) return;
    // The model is built anew on the way back in: no variant may keep measures for elements
    // that will no longer exist, and the change guard asks for them as for every change.
    if (!ElementRahmen::BestaetigeAenderung(this)) return;
    m_rahmen->DeleteAllVarianten();
  }
  m_rahmen->PreviousPhase();
  RefreshAnsichten();
}
