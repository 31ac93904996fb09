// The main window in the input phases: which page each phase shows, and the steps between them.
#include "app/CMainFrame.h"

#include <QAbstractButton>
#include <QScreen>
#include <QStatusBar>

#include <QTimer>
#include <algorithm>

#include "app/CAufloesungDlg.h"
#include "app/CIntroDlg.h"
#include "app/CProjektDlg.h"
#include "app/CZAVIApp.h"
#include "app/core/Eingabephasen.h"
#include "app/core/Seitenplatz.h"
#include "calc/BerechnungsStatus.h"
#include "elements/Boden_einzel.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "elements/Decke_einzel.h"
#include "elements/Fenster_einzel.h"
#include "elements/Flachdach_einzel.h"
#include "elements/Steildach_einzel.h"
#include "elements/Wand_einzel.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Wertepruefung.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Hilfe.h"
#include "renovation/CSanEingabeDlg.h"
#include "widgets/CHideBar.h"

// ---- Input phases ----

QString CMainFrame::TextZurueckZurEingabe() {
  // The variants are deleted only when the existing building really changes, and the change
  // guard asks first: the notice must not make the user believe they are gone already.
  return QStringLiteral(
      "Die Sanierungsvarianten bleiben erhalten.\nErst wenn Sie das bestehende Gebäude ändern, müssen alle\n"
      "Sanierungsvarianten gelöscht werden; ZAVI fragt Sie vorher.");
}

void CMainFrame::HideAllPhasePages() {
  if (introSeite_) introSeite_->hide();
  for (const QPointer<CEinzelSeite>& seite : einzelSeiten_) {
    if (seite) seite->hide();
  }
  if (projektSeite_) projektSeite_->hide();
  if (heizungSeite_) heizungSeite_->hide();
  if (ansicht2D_) ansicht2D_->hide();
  if (ansicht3D_) ansicht3D_->hide();
  VerbergeGrafikPanels();
}

OffeneEingabe* CMainFrame::SeiteMitOffenerEingabe() const {
  std::vector<OffeneEingabe*> seiten{projektSeite_.data(), heizungSeite_.data()};
  for (const QPointer<CEinzelSeite>& seite : einzelSeiten_) seiten.push_back(seite.data());
  for (OffeneEingabe* seite : seiten) {
    if (seite && seite->HatOffeneEingabe()) return seite;
  }
  return nullptr;
}

std::vector<OffeneEingabe*> CMainFrame::OffenePanels() const {
  std::vector<OffeneEingabe*> offen;
  for (OffeneEingabe* panel :
       {static_cast<OffeneEingabe*>(hoehenangaben_.data()), static_cast<OffeneEingabe*>(dacheingabe_.data())}) {
    if (panel && panel->HatOffeneEingabe()) offen.push_back(panel);
  }
  return offen;
}

bool CMainFrame::UebernimmPanels() {
  for (OffeneEingabe* panel : OffenePanels()) {
    if (!panel->UebernimmEingabe()) return false;
  }
  return true;
}

std::vector<OffeneEingabe*> CMainFrame::OffeneEingaben() const {
  std::vector<OffeneEingabe*> offen;
  if (OffeneEingabe* seite = SeiteMitOffenerEingabe()) offen.push_back(seite);
  for (OffeneEingabe* panel : OffenePanels()) offen.push_back(panel);
  for (int v = sanierungsfenster_.Anzahl() - 1; v >= 1; --v) {
    CSanEingabeDlg* editor = sanierungsfenster_.Get(v);
    if (editor && editor->HatOffeneEingabe()) offen.push_back(editor);
  }
  return offen;
}

void CMainFrame::NextPhase() {
  Haus* haus = GetHaus();
  // A height typed into a panel and not left yet belongs to the phase being left; a value its
  // check refuses keeps the phase, with the focus in its field.
  if (!haus || !UebernimmPanels()) return;
  BeendeGaubeneingabe();
  HideAllPhasePages();
  // The panels of the 2D input build the 3D model before they step on into the 3D phase.
  BerechnungsStatus status = BerechnungsStatus::Ok;
  Eingabephasen::Weiter(*haus, &status);
  ZeigeBerechnungsStatus(status);
  SetupPhase();
}

void CMainFrame::PreviousPhase() {
  Haus* haus = GetHaus();
  if (!haus || !UebernimmPanels()) return;
  BeendeGaubeneingabe();
  HideAllPhasePages();
  Eingabephasen::Zurueck(*haus);
  SetupPhase();
}

void CMainFrame::SetupPhase() {
  Haus* haus = GetHaus();
  if (!haus) return;
  const int phase = haus->Phase;
  begonnen_ = true;
  PruefeBildschirm();
  HideStartView();
  SetupRechteLeiste(phase);
  if (phase == Eingabephase::kErgebnis) {
    SetupErgebnisphase();
  } else {
    zurueckAktiv_ = false;
    switch (phase) {
      case Eingabephase::kProjekt:
      case Eingabephase::kProjekt2: SetupProjektSeite(phase); break;
      case Eingabephase::kHeizung: SetupHeizungSeite(); break;
      case Eingabephase::kGrundriss:
      case Eingabephase::kNordrichtung:
      case Eingabephase::kHoehen:
      case Eingabephase::kDachumrisse:
      case Eingabephase::k3D:
      case Eingabephase::kGaube: SetupGrafikphase(phase); break;
      default: SetupSeitenphase(phase); break;
    }
  }
  UpdateRollupPages();
  app_.Router().AktualisiereAlle();
}

QSize CMainFrame::Bildschirm() const {
  if (bildschirmgroesse_) return bildschirmgroesse_();
  const QScreen* s = screen();
  return s ? s->geometry().size() : QSize();
}

void CMainFrame::PruefeBildschirm() {
  const QSize groesse = Bildschirm();
  if (groesse.isEmpty() || !CAufloesungDlg::Frage(this, groesse)) return;
  // The user's input is not lost: the program ends through its close, which asks to save.
  QTimer::singleShot(0, this, &QWidget::close);
}

void CMainFrame::ZeigeBerechnungsStatus(BerechnungsStatus status) {
  if (status == BerechnungsStatus::Ok) return;
  QString text = QString::fromStdString(GetBerechnungsStatusText(status));
  // Which values, and where they stand.
  if (const Haus* haus = GetHaus(); haus && status == BerechnungsStatus::WerteAusserhalb) {
    for (const std::string& b : Wertebereiche::Pruefe(*haus, &GetProgrammoptionen(), BenutzerZahlenstil())) {
      text += QStringLiteral("\n\n") + QString::fromStdString(b);
    }
  }
  ZeigeMeldung(this, text, Knoepfe::Ok, Symbol::Warnung);
}

void CMainFrame::GibSeiteAuf(QWidget* seite) {
  if (!seite) return;
  // A page may still be in its own handler: it goes once that has returned.
  seite->hide();
  seite->deleteLater();
  ausgedient_.removeIf([](const QPointer<QWidget>& w) { return w.isNull(); });
  ausgedient_.push_back(seite);
}

CEinzelSeite* CMainFrame::EinzelSeite(int phase) const {
  if (phase < Eingabephase::kWand || phase > Eingabephase::kBoden) return nullptr;
  return einzelSeiten_[static_cast<std::size_t>(phase - Eingabephase::kWand)];
}

CIntroDlg* CMainFrame::IntroSeite() const { return introSeite_; }

void CMainFrame::SetupIntroSeite() {
  if (!introSeite_) {
    introSeite_ = new CIntroDlg(this);
    introSeite_->Create();
  } else {
    introSeite_->activateWindow();
  }
  SetzeSchritte(*introSeite_, Eingabephase::kIntro);
  ZeigeSeite(introSeite_);
  SetzeHinweis(Eingabephase::kIntro);
}

void CMainFrame::SetupEinzelSeite(int phase) {
  QPointer<CEinzelSeite>& seite = einzelSeiten_[static_cast<std::size_t>(phase - Eingabephase::kWand)];
  if (!seite) {
    switch (phase) {
      case Eingabephase::kWand: seite = new Wand_einzel(this, this); break;
      case Eingabephase::kFenster: seite = new Fenster_einzel(this, this); break;
      case Eingabephase::kSteildach: seite = new Steildach_einzel(this, this); break;
      case Eingabephase::kFlachdach: seite = new Flachdach_einzel(this, this); break;
      case Eingabephase::kDecke: seite = new Decke_einzel(this, this); break;
      default: seite = new Boden_einzel(this, this); break;
    }
    seite->Create();
  } else {
    seite->activateWindow();
  }
  SetzeSchritte(*seite, phase);
  ZeigeSeite(seite);
  SetzeHinweis(phase);
}

namespace {

Seitenplatz::Rand RandVon(const QWidget* fenster) {
  const QRect aussen = fenster->frameGeometry();
  const QRect innen = fenster->geometry();
  return {innen.left() - aussen.left(), innen.top() - aussen.top(), aussen.right() - innen.right(),
          aussen.bottom() - innen.bottom()};
}

}  // namespace

void CMainFrame::PlatziereSeite(QWidget* seite, const Seitenplatz::Rand& rand) {
  const QSize wunsch = seite->sizeHint().expandedTo(seite->minimumSizeHint());
  const QSize mindest = seite->minimumSizeHint().expandedTo(seite->minimumSize());
  // The centre area between the side bars, on the screen.
  const QPoint o = mapToGlobal(QPoint(0, 0));
  const Rechteck mitte{hauptbereich_.left + o.x(), hauptbereich_.top + o.y(), hauptbereich_.right + o.x(),
                       hauptbereich_.bottom + o.y()};
  // An empty right side bar beside it takes a page too wide for the centre alone.
  Rechteck rechts;
  const bool rechtsLeer = rechteLeiste_ && rechteLeiste_->isVisible() && !SichtbaresPanel();
  if (rechtsLeer) {
    rechts = AlsRechteck(QRect(rechteLeiste_->mapToGlobal(QPoint(0, 0)), rechteLeiste_->size()));
  }
  const Rechteck bereich =
      Seitenplatz::Bereich(mitte, rechts, rechtsLeer, wunsch.width() + rand.links + rand.rechts);
  const Rechteck frei = AlsRechteck(Arbeitsflaeche());
  const Rechteck r = Seitenplatz::Platz(
      bereich, frei, {wunsch.width(), wunsch.height(), mindest.width(), mindest.height()}, rand);
  seite->setGeometry(AlsQRect(r));
}

void CMainFrame::PlatziereVorlaeufigeSeite() {
  if (!eingepasst_ || !vorlaeufigeSeite_) return;
  QWidget* seite = vorlaeufigeSeite_;
  if (seite->isVisible()) {
    const Seitenplatz::Rand eigener = RandVon(seite);
    PlatziereSeite(seite, eigener != Seitenplatz::Rand{} ? eigener : RandVon(this));
  }
  // Once the window stands where it was fitted to, the page is the user's to move.
  if (!seite->isVisible() || geometry() == eingepasstZiel_) vorlaeufigeSeite_ = nullptr;
}

QRect CMainFrame::Arbeitsflaeche() const {
  const QScreen* s = screen();
  // The work area the window was fitted to, unless it has gone to another screen since.
  if (s && !s->availableGeometry().intersects(arbeitsbereich_)) return s->availableGeometry();
  return arbeitsbereich_;
}

void CMainFrame::ZeigeSeite(QWidget* seite) {
  if (!seite) return;
  // A page's frame is known once it is on the screen; until then it will be like this window's.
  const Seitenplatz::Rand rand = RandVon(this);
  const bool platzieren = !seite->isVisible();
  if (platzieren) PlatziereSeite(seite, rand);
  if (platzieren && !eingepasst_) vorlaeufigeSeite_ = seite;
  seite->show();
  if (platzieren) {
    // Placed again where its own frame differs from the guess: frame and title lie in the area
    // too. A frame the window manager has not told of yet (none at all) is no better guess:
    // placed without one, the page's title would go up over the menu bar.
    if (const Seitenplatz::Rand eigener = RandVon(seite); eigener != rand && eigener != Seitenplatz::Rand{}) {
      PlatziereSeite(seite, eigener);
    }
  }
  seite->raise();
  seite->activateWindow();
  // Typing and the page's shortcuts go to the page that has just come up, not to the one
  // before it.
  FokusAufErstesFeld(seite);
}

void CMainFrame::SetupRechteLeiste(int phase) {
  if (!rechteLeiste_) return;
  SetupVariantenPanel(phase);
  if (phase < Eingabephase::kErgebnis) {
    rechteLeiste_->SetButtonShown(false);
    rechteLeiste_->SetCollapsed(false);
  } else if (!rechteLeiste_->IsButtonShown()) {
    rechteLeiste_->SetButtonShown(true);
  }
}

void CMainFrame::SetzeHinweis(int phase) {
  const QString text = QString::fromStdString(Eingabephasen::Hinweistext(phase));
  if (text.isEmpty()) {
    statusbar_->clearMessage();
  } else {
    statusbar_->showMessage(text);
  }
}

template <class Seite>
void CMainFrame::SetzeSchritte(Seite& seite, int phase) {
  Haus* haus = GetHaus();
  Eingabephasen::Schritte s;
  if (haus && Eingabephasen::Schrittnamen(phase, haus->Dachform, &s)) seite.ZeigeSchritte(s.vor, s.ist, s.nach);
}

void CMainFrame::SetupSeitenphase(int phase) {
  if (phase == Eingabephase::kIntro) {
    SetupIntroSeite();
  } else if (phase >= Eingabephase::kWand && phase <= Eingabephase::kBoden) {
    SetupEinzelSeite(phase);
  } else {
    SetzeHinweis(phase);
  }
}

void CMainFrame::SetupProjektSeite(int phase) {
  if (phase == Eingabephase::kProjekt) {
    GibSeiteAuf(introSeite_);
    introSeite_ = nullptr;
  }
  if (!projektSeite_) {
    projektSeite_ = new CProjektDlg(this);
    projektSeite_->Create();
    connect(projektSeite_, &CProjektDlg::weiter, this, &CMainFrame::NextPhase);
    connect(projektSeite_, &CProjektDlg::zurueck, this, &CMainFrame::PreviousPhase);
  } else {
    projektSeite_->activateWindow();
  }
  SetHilfethema(projektSeite_, QString::fromStdString(Eingabephasen::Hilfethema(phase)));
  SetzeSchritte(*projektSeite_, phase);
  ZeigeSeite(projektSeite_);
  SetzeHinweis(phase);

  projektSeite_->ZeigeRunde(phase == Eingabephase::kProjekt, GetHaus());
  FokusAufErstesFeld(projektSeite_);
}

void CMainFrame::SetupHeizungSeite() {
  if (!heizungSeite_) {
    heizungSeite_ = new CHeizungEingabeDlg(this, this);
    heizungSeite_->Create();
  } else {
    heizungSeite_->activateWindow();
  }
  SetzeSchritte(*heizungSeite_, Eingabephase::kHeizung);
  ZeigeSeite(heizungSeite_);
  SetzeHinweis(Eingabephase::kHeizung);
}

void CMainFrame::SetupErgebnisphase() {
  // The pages of the input are done with.
  GibSeiteAuf(introSeite_);
  for (QPointer<CEinzelSeite>& seite : einzelSeiten_) {
    GibSeiteAuf(seite);
    seite = nullptr;
  }
  GibSeiteAuf(projektSeite_);
  GibSeiteAuf(heizungSeite_);
  introSeite_ = nullptr;
  projektSeite_ = nullptr;
  heizungSeite_ = nullptr;
  LoescheGrafikPanels();
  if (ansicht2D_) ansicht2D_->hide();
  if (ansicht3D_) ansicht3D_->hide();
  zurueckAktiv_ = true;
  statusbar_->clearMessage();
  EnableBerechnungSanierung(true);
  ShowSanierungPage();
}

void CMainFrame::OnZurueckZurEingabe() {
  // The input changes the building: no result view stays open over it.
  SchliesseErgebnisansichten();
  HideStartView();
  Haus* haus = GetHaus();
  if (!haus || haus->Phase != Eingabephase::kErgebnis) return;
  haus->Phase = Eingabephase::kProjekt2;
  ZeigeMeldung(this, TextZurueckZurEingabe(), Knoepfe::Ok, Symbol::Information);
  EnableBerechnungSanierung(false);
  SetupPhase();
}
