/*
 * Drives a modeless editor for one renovation variant of a building, working on a private copy of
 * the whole building. Opening fills the copy, initialises the pages, marks condensation on the
 * tabs and starts on the results page unless an input check leads to another page. Page changes
 * pass through SelectPage, which may refuse to leave a page, and aktuell_, not the tab bar, is the
 * authority on which page is current. OK copies the variant into the document, while Cancel and
 * Verwerfen drop the copy. These three closing paths first release the demand views from the
 * working copy, then set geschlossen_ and end in Schliesse, which schedules the deletion.
 */
#include "renovation/CSanEingabeDlg.h"

#include <QApplication>
#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "model/Haus.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Feldverlassen.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "renovation/CBodenSanDlg.h"
#include "renovation/CDeckeSanDlg.h"
#include "renovation/CFensterSanDlg.h"
#include "renovation/CFlachdachSanDlg.h"
#include "renovation/CHeizungSanDlg.h"
#include "renovation/CSanBerechnungDlg.h"
#include "renovation/CSteildachSanDlg.h"
#include "renovation/CWandSanDlg.h"
#include "renovation/VariantenRahmen.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/CBedarfDlg.h"
#include "reports/CBedarfView.h"
#include "reports/CBilanzGrafikDlg.h"

CSanEingabeDlg::CSanEingabeDlg(VariantenRahmen* rahmen, int variante)
    : ZaviDialog(rahmen ? rahmen->Fenster() : nullptr,
                 Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      rahmen_(rahmen),
      variante_(variante),
      arbeitskopie_(std::make_unique<Haus>()) {
  // The order must match the enum Tab: Seite() uses the tab number as index, and the typed
  // accessors cast by position without a check. A page put elsewhere would be cast to the wrong
  // class.
  seiten_ = {new CFlachdachSanDlg(this), new CSteildachSanDlg(this), new CDeckeSanDlg(this),
             new CWandSanDlg(this),      new CBodenSanDlg(this),     new CFensterSanDlg(this),
             new CHeizungSanDlg(this),   new CSanBerechnungDlg(this)};
  Baue();
}

DialogRahmen* CSanEingabeDlg::Dialograhmen() const { return rahmen_; }

CSanEingabeDlg::~CSanEingabeDlg() {
  // The pages point into the working copy: they go before it.
  for (CSanSeite*& s : seiten_) {
    // Members are destroyed before the base class deletes its child widgets, so pages left to Qt
    // would outlive arbeitskopie_. Deleting a page here also takes it out of its parent's child
    // list, so it is not deleted twice.
    delete s;
    s = nullptr;
  }
}

QString CSanEingabeDlg::TextTauwasser() {
  return QStringLiteral(
      "## vor einer Bauteilart und hinter einer Zeilennummer: Im Schichtaufbau (dem bestehenden oder dem mit der "
      "Maßnahme dieser Variante) fällt nach dem Glaser-Verfahren Tauwasser aus; das Glaser-Diagramm zeigt, wo.");
}

QString CSanEingabeDlg::TextTauwasserKurz() {
  return QStringLiteral("## = Tauwasser im Schichtaufbau (siehe Glaser-Diagramm)");
}

// Builds the frame only. The tabs themselves are added in OnInitDialog, because their captions
// depend on the condensation found in the working copy.
void CSanEingabeDlg::Baue() {
  auto* haupt = new QVBoxLayout(this);
  tabs_ = new QTabBar(this);
  SetControlId(tabs_, IdTab);
  tabs_->installEventFilter(this);
  haupt->addWidget(tabs_);
  tauwasser_ = new QLabel(TextTauwasserKurz(), this);
  tauwasser_->setToolTip(TextTauwasser());
  SetControlId(tauwasser_, IdTauwasserHinweis);
  tauwasser_->hide();
  haupt->addWidget(tauwasser_);
  auto* flaeche = new QWidget(this);
  auto* gitter = new QGridLayout(flaeche);
  gitter->setContentsMargins(0, 0, 0, 0);
  // The pages share one grid cell and start hidden; SelectPage hides the old page before it shows
  // the next, so they do not overlap.
  for (CSanSeite* s : seiten_) {
    s->setParent(flaeche, Qt::Widget);
    s->hide();
    gitter->addWidget(s, 0, 0);
  }
  haupt->addWidget(flaeche, 1);
  auto* knoepfe = new QHBoxLayout;
  auto knopf = [this, knoepfe](const QString& text, int id) {
    auto* b = new QPushButton(text, this);
    SetControlId(b, id);
    // Push buttons in a dialog are auto-default, so one with the focus would take Enter from OK.
    b->setAutoDefault(false);
    knoepfe->addWidget(b);
    return b;
  };
  QPushButton* ok = knopf(QStringLiteral("&OK"), IDOK);
  ok->setDefault(true);
  ausDb_ = knopf(QStringLiteral("Aus &DB..."), IdAusDB);
  nachDb_ = knopf(QStringLiteral("&Nach DB..."), IdNachDB);
  QPushButton* abbrechen = knopf(QStringLiteral("&Abbrechen"), IDCANCEL);
  QPushButton* hilfe = knopf(QStringLiteral("&Hilfe"), IdHilfe);
  SetHilfethema(this, QStringLiteral("varianten"));
  connect(hilfe, &QPushButton::clicked, this, [this] {
    if (rahmen_) rahmen_->ZeigeHilfe(this, QStringLiteral("varianten"));
  });
  haupt->addLayout(knoepfe);
  connect(ok, &QPushButton::clicked, this, [this] { OnOK(); });
  connect(abbrechen, &QPushButton::clicked, this, [this] { OnCancel(); });
  connect(ausDb_, &QPushButton::clicked, this, &CSanEingabeDlg::ApplyMassnahme);
  connect(nachDb_, &QPushButton::clicked, this, &CSanEingabeDlg::SaveMassnahme);
  // The switch is the editor's: a page that refuses to be left keeps its tab selected.
  connect(tabs_, &QTabBar::currentChanged, this, [this](int tab) {
    // aktuell_ is -1 until OnInitDialog has added the tabs, so the signals from adding them do
    // nothing. The test for tab == aktuell_ ends the recursion when SelectPage or the line below
    // sets the tab bar itself.
    if (tab < 0 || aktuell_ < 0 || tab == aktuell_) return;
    SelectPage(tab);
    if (tabs_->currentIndex() != aktuell_) tabs_->setCurrentIndex(aktuell_);
  });
}

Haus* CSanEingabeDlg::Dokument() const { return rahmen_ ? rahmen_->GetHaus() : nullptr; }

const DOptionen* CSanEingabeDlg::Optionen() const { return rahmen_ ? &rahmen_->GetProgrammoptionen() : nullptr; }

CSanSeite* CSanEingabeDlg::Seite(int tab) const {
  return tab >= 0 && tab < AnzahlTabs ? seiten_[static_cast<std::size_t>(tab)] : nullptr;
}
// Only the tabs 0 to 4 (Flachdach to Boden) hold a CBauteilSanDlg; a later tab gives null, and so
// does a negative one through Seite().
CBauteilSanDlg* CSanEingabeDlg::BauteilSeite(int tab) const {
  return tab <= Boden ? static_cast<CBauteilSanDlg*>(Seite(tab)) : nullptr;
}
CFensterSanDlg* CSanEingabeDlg::FensterSeite() const { return static_cast<CFensterSanDlg*>(seiten_[Fenster]); }
CHeizungSanDlg* CSanEingabeDlg::HeizungSeite() const { return static_cast<CHeizungSanDlg*>(seiten_[Heizung]); }
CSanBerechnungDlg* CSanEingabeDlg::BerechnungSeite() const {
  return static_cast<CSanBerechnungDlg*>(seiten_[Berechnung]);
}

void CSanEingabeDlg::SetzeTitel() { setWindowTitle(QStringLiteral("Sanierung Variante %1").arg(variante_)); }

bool CSanEingabeDlg::Create() {
  Initialisiere();
  adjustSize();
  // The variant's place in a cascade inside the work area of the main window's screen.
  const QScreen* bildschirm = rahmen_ && rahmen_->Fenster()->screen() ? rahmen_->Fenster()->screen() : screen();
  // The work area comes from the main window's screen, else from the editor's own, and a fixed
  // size serves when neither is known.
  const QRect arbeit = bildschirm ? bildschirm->availableGeometry() : QRect(0, 0, 1280, 1024);
  QRect flaeche = arbeit;
  // Below the main window's menu bar, so that it stays usable.
  if (auto* haupt = qobject_cast<QMainWindow*>(rahmen_ ? rahmen_->Fenster() : nullptr)) {
    const QRect innen(haupt->mapToGlobal(QPoint(0, 0)), haupt->size());
    const QWidget* menue = haupt->menuWidget();
    // Global y of the menu bar's lower edge; without a visible menu the top of the main window's
    // inner area counts.
    const int menueUnten =
        menue && menue->isVisible() ? menue->mapToGlobal(QPoint(0, menue->height())).y() : innen.top();
    const Rechteck b = VariantenRegeln::EditorBereich(AlsRechteck(innen), menueUnten, AlsRechteck(arbeit));
    flaeche = AlsQRect(b);
  }
  // Before its first show the editor has no frame yet, and the window manager puts the frame
  // around the place given: the main window's frame stands in for it, so that the title bar
  // too stays below the menus.
  QSize aussen = frameGeometry().size();
  QPoint innenVersatz;
  // Equal sizes mean the editor has no frame yet. If the main window's frame is 8 wide at the
  // left, right and bottom and 30 at the top, the cascade reckons with 16 more in width and 38 in
  // height, and the place is shifted by (8, 30). With a frame of its own the shift stays (0, 0).
  if (aussen == size() && rahmen_ && rahmen_->Fenster()) {
    const QWidget* f = rahmen_->Fenster();
    aussen += f->frameGeometry().size() - f->size();
    innenVersatz = f->geometry().topLeft() - f->frameGeometry().topLeft();
  }
  const VariantenRegeln::Platz p = VariantenRegeln::Kaskade(variante_, flaeche.x(), flaeche.y(), flaeche.width(),
                                                            flaeche.height(), aussen.width(), aussen.height());
  move(QPoint(p.x, p.y) + innenVersatz);
  show();
  return true;
}

bool CSanEingabeDlg::OnInitDialog() {
  SetzeTitel();
  if (Haus* doc = Dokument()) {
    *arbeitskopie_ = *doc;
    // Taken before anything can be edited; OnOK compares it with the state at closing to decide
    // whether the project counts as modified.
    leerBeimOeffnen_ = VariantenRegeln::VarianteUnveraendert(*doc, variante_);
  }
  // The pages come after the copy is filled, since they work on its elements.
  for (CSanSeite* s : seiten_) s->Initialisiere();

  // Condensation marks of the build-ups renovated in this variant.
  bool mark[3] = {false, false, false};
  // Computes the condensation of each element in the list for this variant and stores it in the
  // working copy, zero included, so that no older value stays. An element without an entry for the
  // variant is skipped: with variante_ 2 and two entries (0 and 1) there is nothing to index.
  const auto markiere = [this](auto& liste, CBauteilSanDlg* seite, bool& mark) {
    for (int i = 0; i < liste.GetSize(); ++i) {
      auto* e = liste[i];
      if (!e || variante_ >= e->GetMassnahmenAnzahl()) continue;
      const double t = seite->ComputeTauwassermenge(*e, variante_);
      e->GetMassnahme(variante_).Tauwassermenge = t;
      if (t != 0.0) mark = true;
    }
  };
  markiere(arbeitskopie_->Flachdaecher, BauteilSeite(Flachdach), mark[0]);
  markiere(arbeitskopie_->Steildaecher, BauteilSeite(Steildach), mark[1]);
  markiere(arbeitskopie_->Waende, BauteilSeite(Wand), mark[2]);
  const auto text = [](bool m, const char* t) {
    return (m ? QStringLiteral("## ") : QString()) + QString::fromUtf8(t);
  };
  // The tabs must be added in the order of the enum Tab, as the tab index is used as page number.
  // Decke and Boden never carry a mark, because no condensation is computed for them here.
  for (const QString& t : {text(mark[0], "Flachdach"), text(mark[1], "Steildach"), QStringLiteral("Decke"),
                           text(mark[2], "Wand"), QStringLiteral("Boden"), QStringLiteral("Fenster"),
                           QStringLiteral("Heizung"), QStringLiteral("Berechnung")}) {
    const int i = tabs_->addTab(t);
    // The mark is explained where it stands.
    if (t.startsWith(QStringLiteral("## "))) tabs_->setTabToolTip(i, TextTauwasser());
  }
  tauwasser_->setVisible(mark[0] || mark[1] || mark[2]);
  tabs_->setCurrentIndex(Berechnung);
  aktuell_ = Berechnung;
  // When a page fails its check, CheckSeiten has already switched to it, and the results page
  // stays hidden.
  if (CheckSeiten()) {
    ShowEnableWindow(seiten_[Berechnung], true);
  }
  UpdateDBButtons();
  if (rahmen_) rahmen_->SetOffeneEditoren(rahmen_->GetOffeneEditoren() + 1);
  // Schliesse lowers the count only while this is set, so an editor that never got this far does
  // not take another one's place in the count. HatOffeneEingabe also relies on it: before this
  // point the copy is not ready to compare.
  gezaehlt_ = true;
  return true;
}

void CSanEingabeDlg::SelectPage(int seite) {
  if (seite < 0 || seite >= AnzahlTabs || seite == aktuell_) return;
  // A click on a tab leaves no field: what is typed on the page being left is taken first,
  // and a value its check refuses keeps the page.
  if (CSanSeite* alt = Seite(aktuell_); alt && !Feldverlassen::UebernimmOffeneFelder(alt)) {
    tabs_->setCurrentIndex(aktuell_);
    return;
  }
  // The heating page has a store step of its own. It must succeed before the page is left, or the
  // entries would be missing from the working copy.
  if (aktuell_ == Heizung) {
    if (!HeizungSeite()->StoreHeizung()) {
      tabs_->setCurrentIndex(Heizung);
      return;
    }
  }
  if (CSanSeite* alt = Seite(aktuell_)) ShowEnableWindow(alt, false);
  aktuell_ = seite;
  tabs_->setCurrentIndex(seite);
  CSanSeite* neu = Seite(seite);
  switch (seite) {
    case Fenster:
      neu->show();
      // A building without windows still shows the page, but disabled.
      neu->setEnabled(arbeitskopie_->Fenster.GetSize() > 0);
      break;
    case Heizung: {
      const DHeizung* h = arbeitskopie_->Heizungen.GetSize() > 0 ? arbeitskopie_->Heizungen[0] : nullptr;
      neu->show();
      // Only the first heating counts. The page is disabled when there is none, when it is marked
      // as not renovatable or when it is empty.
      neu->setEnabled(h && h->Sanierbar != DHeizung::kNichtSanierbar && !h->IsEmpty());
      break;
    }
    case Berechnung:
      // If a check fails, CheckSeiten has selected the failing page in a nested call, so aktuell_
      // is no longer Berechnung and the results page must not be shown.
      if (CheckSeiten()) ShowEnableWindow(neu, true);
      break;
    default: ShowEnableWindow(neu, true); break;
  }
  UpdateDBButtons();
}

// Stops at the first page that refuses its input and switches to it, so a false result also means
// the visible page may have changed. The results page has no input and is left out.
bool CSanEingabeDlg::CheckSeiten() {
  for (int t = Flachdach; t <= Heizung; ++t) {
    if (!seiten_[static_cast<std::size_t>(t)]->CheckEingaben()) {
      tabs_->setCurrentIndex(t);
      SelectPage(t);
      return false;
    }
  }
  return true;
}

// Must run after each change of aktuell_. Loading depends on what the page allows; saving is
// possible for Flachdach to Fenster, but not for the heating, in line with the ranges in
// ApplyMassnahme and SaveMassnahme.
void CSanEingabeDlg::UpdateDBButtons() {
  if (!ausDb_) return;
  if (aktuell_ >= Flachdach && aktuell_ <= Fenster) {
    ausDb_->setEnabled(Seite(aktuell_)->IsSanierbar());
    nachDb_->setEnabled(true);
  } else if (aktuell_ == Heizung) {
    ausDb_->setEnabled(HeizungSeite()->ZentralGewaehlt());
    nachDb_->setEnabled(false);
  } else {
    ausDb_->setEnabled(false);
    nachDb_->setEnabled(false);
  }
}

void CSanEingabeDlg::ApplyMassnahme() {
  // The pages show the wait cursor only while they work, not while their picker runs.
  if (aktuell_ < Flachdach || aktuell_ > Heizung) return;
  Seite(aktuell_)->ApplyMassnahme();
}

void CSanEingabeDlg::SaveMassnahme() {
  if (aktuell_ < Flachdach || aktuell_ > Fenster) return;
  Seite(aktuell_)->SaveMassnahme();
}

void CSanEingabeDlg::LoeseBedarf(bool behalten) {
  if (!rahmen_) return;
  CBedarfDlg* panel = rahmen_->BedarfPanel();
  if (behalten) {
    // After OK the panel shows the document again, within the variants it still has.
    if (panel) {
      panel->Binde();
      panel->ShowBedarf(nullptr);
    }
  } else if (panel && !panel->IstGebunden() && panel->GezeigtesHaus() == arbeitskopie_.get()) {
    // The working copy is about to go: the panel that shows it closes as by its own OK.
    panel->reject();
  }
  CBedarfView* ansicht = rahmen_->BedarfAnsicht();
  // Checked in both cases and after the panel was dealt with: a view still holding the working
  // copy would be left with a dangling pointer.
  if (ansicht && ansicht->GetHaus() == arbeitskopie_.get()) rahmen_->ShowBedarfView(false);
}

bool CSanEingabeDlg::UebernimmOffeneFelder() {
  for (CSanSeite* seite : seiten_) {
    if (!Feldverlassen::UebernimmOffeneFelder(seite)) return false;
  }
  return true;
}

// The steps build on each other: typed text goes into the pages, the heating into the working
// copy, then the pages are checked, and only then is the document touched. Any refusal returns
// with the editor open and the document unchanged.
void CSanEingabeDlg::OnOK() {
  if (geschlossen_) return;
  // Enter in a field, or a save of the document while a field typed into was not left.
  if (!UebernimmOffeneFelder()) return;
  if (!HeizungSeite()->StoreHeizung()) {
    SelectPage(Heizung);
    return;
  }
  if (!CheckSeiten()) return;
  Haus* doc = Dokument();
  if (doc && rahmen_) {
    // The same number serves for source and target, which holds because VarianteEntfernt renumbers
    // the copy along with the document.
    doc->CopyVariante(*arbeitskopie_, variante_, variante_, rahmen_->GetProgrammoptionen());
    const bool leer = VariantenRegeln::VarianteUnveraendert(*doc, variante_);
    if (leer) doc->DeleteVariante(variante_);
    // After a possible DeleteVariante, so that the panel binds to the variants that remain.
    LoeseBedarf(true);
    // Set before the main window is told, so that a call back into OnOK, OnCancel or Verwerfen
    // returns at once.
    geschlossen_ = true;
    rahmen_->OnSanEingabeDlgClosed(variante_, leer);
    // A variant that renovated nothing before and goes again unchanged ("Neu Manuell", then OK)
    // leaves the project as it was: nothing to save.
    if (!(leer && leerBeimOeffnen_)) rahmen_->SetModifiedFlag();
  }
  geschlossen_ = true;
  Schliesse();
}

void CSanEingabeDlg::OnCancel() {
  if (geschlossen_) return;
  LoeseBedarf(false);
  geschlossen_ = true;
  if (Haus* doc = Dokument(); doc && rahmen_) {
    // Asks the document, not the working copy: edits are dropped here, and what counts is whether
    // the variant renovated nothing before them. Such a variant is deleted, without setting the
    // modified flag.
    const bool leer = VariantenRegeln::VarianteUnveraendert(*doc, variante_);
    if (leer) doc->DeleteVariante(variante_);
    rahmen_->OnSanEingabeDlgClosed(variante_, leer);
  }
  Schliesse();
}

void CSanEingabeDlg::Verwerfen() {
  if (geschlossen_) return;
  LoeseBedarf(false);
  geschlossen_ = true;
  // Passes false and leaves the variant in the document, since the caller is about to remove or
  // replace it.
  if (rahmen_) rahmen_->OnSanEingabeDlgClosed(variante_, false);
  Schliesse();
}

bool CSanEingabeDlg::HatOffeneEingabe() const {
  const Haus* doc = Dokument();
  if (geschlossen_ || !gezaehlt_ || !doc) return false;
  // Input can be pending in three places: already in the working copy, in heating fields not
  // stored yet, or typed into a field that was not left.
  return !VariantenRegeln::VarianteGleich(*arbeitskopie_, *doc, variante_) ||
         HeizungSeite()->HatUngespeicherteFelder() ||
         std::any_of(seiten_.begin(), seiten_.end(),
                     [](const CSanSeite* seite) { return Feldverlassen::HatOffeneFelder(seite); });
}

bool CSanEingabeDlg::UebernimmEingabe() {
  OnOK();
  // OnOK has no result of its own; geschlossen_ stays false when one of its checks refused.
  return geschlossen_;
}

void CSanEingabeDlg::Schliesse() {
  hide();
  // The working copy goes with the editor: a detail view that shows it turns to the document.
  if (rahmen_) rahmen_->LoeseSanDetail(arbeitskopie_.get());
  if (gezaehlt_ && rahmen_) {
    // Cleared first, so that the count drops once per editor. The last editor sets it to 0 and
    // brings up the renovation page; with three open, the next close leaves 2.
    gezaehlt_ = false;
    if (rahmen_->GetOffeneEditoren() <= 1) {
      rahmen_->SetOffeneEditoren(0);
      rahmen_->ShowSanierungPage();
    } else {
      rahmen_->SetOffeneEditoren(rahmen_->GetOffeneEditoren() - 1);
    }
  }
  // The close may come from inside a page's handler.
  deleteLater();
}

void CSanEingabeDlg::VarianteEntfernt(int k) {
  // Deleting variant 1 while this editor holds 3 makes it 2, in the copy as well. A later variant
  // does not shift this one, and for the editor's own variant nothing is done here.
  if (k < 1 || k >= variante_) return;
  arbeitskopie_->DeleteVariante(k);
  --variante_;
  for (CSanSeite* s : seiten_) s->SetzeVariante(variante_);
  SetzeTitel();
}

void CSanEingabeDlg::ZeigeBedarf() {
  if (!rahmen_) return;
  CBedarfDlg* panel = rahmen_->ShowBedarf(variante_);
  if (!panel) return;
  // The panel shows this editor's working copy until the editor takes it back.
  panel->Loese();
  panel->ShowBedarf(arbeitskopie_.get());
  // Connected once, even if the panel is asked for again while still open. Vorholen resets the
  // connection, so the next call can connect anew.
  if (!beiseite_) beiseite_ = connect(panel, &QObject::destroyed, this, [this] { Vorholen(); });
  // Hidden, not minimised: a window manager minimises a dialog together with its owner.
  hide();
  if (QWidget* f = rahmen_->Fenster()) {
    f->raise();
    f->activateWindow();
  }
}

void CSanEingabeDlg::ZeigeDetail(int kennzahl) {
  if (!rahmen_) return;
  QWidget* ansicht = rahmen_->ShowSanDetail(kennzahl, variante_, arbeitskopie_.get());
  if (!ansicht) return;
  // Kept apart from beiseite_, because the panel and the detail view may both be open; whichever
  // goes first brings the editor back.
  if (!detailBeiseite_) detailBeiseite_ = connect(ansicht, &QObject::destroyed, this, [this] { Vorholen(); });
  hide();
  if (QWidget* f = rahmen_->Fenster()) {
    f->raise();
    f->activateWindow();
  }
}

void CSanEingabeDlg::Vorholen() {
  // Both connections are cut, so that the other view closing later does not pull the editor to the
  // front again.
  disconnect(beiseite_);
  beiseite_ = {};
  disconnect(detailBeiseite_);
  detailBeiseite_ = {};
  // A view may be destroyed after the editor was closed but before its deferred deletion; the
  // editor must not reappear then.
  if (geschlossen_) return;
  if (isMinimized()) showNormal();
  show();
  raise();
  activateWindow();
}

void CSanEingabeDlg::ZeigeGrafik() {
  // The diagram shows the working copy; the document's building stays where it is.
  CBilanzGrafikDlg dlg(rahmen_ ? rahmen_->Ergebnisse() : nullptr, seiten_[Berechnung], variante_, 2,
                       arbeitskopie_.get());
  dlg.DoModal();
}

bool CSanEingabeDlg::eventFilter(QObject* watched, QEvent* event) {
  if (watched == tabs_ && event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(event);
    // Plain Tab on the tab bar is consumed here; on the wall page it moves the focus to the
    // element list. Ctrl+Tab goes on to the base class, as does Shift+Tab, which Qt reports as
    // Key_Backtab.
    if (k->key() == Qt::Key_Tab && !(k->modifiers() & Qt::ControlModifier)) {
      if (aktuell_ == Wand) BauteilSeite(Wand)->Liste()->setFocus();
      return true;
    }
  }
  return ZaviDialog::eventFilter(watched, event);
}
