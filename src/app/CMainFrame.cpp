#include "app/CMainFrame.h"

#include <QAction>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include <QStandardPaths>

#include "app/CHideBar.h"
#include "app/CProjektDlg.h"
#include "app/Eingabephasen.h"
#include "app/ReportOrdner.h"
#include "catalog/CKatalogDialog.h"
#include "app/FensterUmgebung.h"
#include "elements/Boden.h"
#include "elements/CHeizungEingabeDlg.h"
#include "elements/Decke.h"
#include "elements/Flachdach.h"
#include "elements/Steildach.h"
#include "elements/Wand.h"
#include "renovation/CSanLoeschenDlg.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CHausGenerator.h"
#include "graphics/CDach.h"
#include "renovation/CProgSan.h"
#include "renovation/CProgSanDlg.h"
#include "renovation/KatalogSanMassnahmenQuelle.h"
#include "reports/CBedarfView.h"
#include "reports/CFlaechenView.h"
#include "reports/CReportGen.h"
#include "app/CRollupCtrl.h"
#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "app/CZAVIView.h"
#include "app/Kennzahlseiten.h"
#include "app/OptionenSeiten.h"
#include "model/Haus.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"

namespace {

struct Eintrag {
  int id;  // 0: separator
  const char* text;
  const char* kurz = nullptr;
  const char* hinweis = nullptr;  // status-bar prompt
};

QKeySequence Kurz(const char* kurz) {
  return kurz ? QKeySequence(QString::fromLatin1(kurz)) : QKeySequence();
}

}  // namespace

CMainFrame::CMainFrame(CZAVIApp& app, QRect arbeitsbereich)
    : app_(app), arbeitsbereich_(arbeitsbereich) {
  setObjectName(QStringLiteral("CMainFrame"));
  if (arbeitsbereich_.isEmpty()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) arbeitsbereich_ = s->availableGeometry();
  }
  // Exactly over the work area of the screen.
  setGeometry(arbeitsbereich_);
}

CMainFrame::~CMainFrame() {
  // The pages report their end to this window: they go while it is still whole.
  LoescheSeiten();
  Aufraeumen();
  SetzeHausQuellen(false);
  if (rahmenGesetzt_ && ElementRahmen::Get() == this) ElementRahmen::Set(vorherigerRahmen_);
  app_.Router().SetAktiveAnsicht({});
  app_.Router().SetHauptfenster(nullptr);
}

int CMainFrame::SeitenleistenBreite(int fensterbreite) {
  return IstSchmal(fensterbreite) ? 242 : fensterbreite / 4;
}

bool CMainFrame::Create() {
  ErzeugeMenues();
  ErzeugeToolbar();
  if (!toolbar_) return false;

  statusbar_ = new QStatusBar(this);
  SetControlId(statusbar_, kStatusbarId);
  setStatusBar(statusbar_);
  if (!statusbar_) return false;

  Programmoptionen.SetVorgaben();
  Programmoptionen.LoadFromRegistry(app_.GetProfil());
  Optionsseiten = std::make_unique<OptionenSeiten>();
  EnableBerechnungSanierung(false);
  Versionstext = QStringLiteral("ZAVI Version Nr.: 2.1");
  Startordner = QDir::currentPath();

  // The main area: the start view is its pane.
  hauptflaeche_ = new QWidget(this);
  auto* layout = new QVBoxLayout(hauptflaeche_);
  layout->setContentsMargins(0, 0, 0, 0);
  startansicht_ = new CZAVIView(hauptflaeche_);
  SetControlId(startansicht_, kErstePaneId);
  layout->addWidget(startansicht_);
  setCentralWidget(hauptflaeche_);
  hauptflaeche_->installEventFilter(this);

  ErzeugeSeitenleisten();

  const QString ausgabe = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Ovik-DMT/ZAVI/Report");
  ReportGenerator = std::make_unique<CReportGen>(GetReportFolder(), QFile::encodeName(ausgabe).toStdString(),
                                                 Versionstext.toStdString());
  SetzeHausQuellen(true);
  vorherigerRahmen_ = ElementRahmen::Set(this);
  rahmenGesetzt_ = true;
  SetzeHausbildSchreiber();

  // Commands go to the main-area view first when it takes commands (the result views).
  app_.Router().SetAktiveAnsicht([this] { return dynamic_cast<BefehlsZiel*>(GetActiveView()); });
  app_.Router().SetHauptfenster(this);
  app_.Router().AktualisiereAlle();
  RecalcLayout();
  return true;
}

void CMainFrame::ErzeugeMenues() {
  BefehlsRouter& router = app_.Router();
  const auto fuelle = [&](QMenu* menu, std::initializer_list<Eintrag> eintraege) {
    for (const Eintrag& e : eintraege) {
      if (e.id == 0) {
        menu->addSeparator();
        continue;
      }
      QAction* a = router.Aktion(e.id, QString::fromUtf8(e.text), this);
      a->setShortcut(Kurz(e.kurz));
      if (e.hinweis) a->setStatusTip(QString::fromUtf8(e.hinweis));
      menu->addAction(a);
    }
    router.BindeMenue(menu);
  };

  dateiMenu_ = menuBar()->addMenu(QStringLiteral("&Datei"));
  connect(dateiMenu_, &QMenu::aboutToShow, this, [this] { FuelleLetzteDateien(dateiMenu_); });
  fuelle(dateiMenu_, {{Befehl::DateiNeu, "&Neu", "Ctrl+N", "Erstellt ein neues Projekt."},
                      {Befehl::DateiOeffnen, "Ö&ffnen...", "Ctrl+O", "Öffnet ein vorhandenes Projekt."},
                      {Befehl::DateiSpeichern, "S&peichern", "Ctrl+S", "Speichert das Projekt."},
                      {Befehl::DateiSpeichernUnter, "Speichern &unter...", "F12",
                       "Speichert das Projekt unter einem neuen Namen."},
                      {0, ""},
                      {Befehl::DruckerEinrichtung, "Drucker&einrichtung..."},
                      {0, ""},
                      {Befehl::LetzteDatei, "Letzte Datei"},
                      {0, ""},
                      {Befehl::Beenden, "&Beenden", nullptr, "Beendet das Programm."}});
  letzteDateiPlatz_ = Aktion(Befehl::LetzteDatei);

  QMenu* berechnung = menuBar()->addMenu(QStringLiteral("&Berechnung"));
  fuelle(berechnung, {{Befehl::BedarfBestand, "&Bestand", nullptr,
                       "Öffnet das Berechnungsfenster für das bestehende Gebäude"}});
  QMenu* sanierung = menuBar()->addMenu(QStringLiteral("&Sanierung"));
  fuelle(sanierung, {{Befehl::NeueVariante, "Neu &Manuell", nullptr, "Fügt eine neue Sanierungsvariante hinzu."},
                     {Befehl::AutomatischeSanierung, "Neu &Programm", nullptr,
                      "Fügt eine neue Sanierungsvariante hinzu und führt eine automatische Sanierung durch."},
                     {Befehl::VarianteLoeschen, "&Löschen", nullptr, "Löscht eine Sanierungsvariante."},
                     {Befehl::AlleVariantenLoeschen, "&Alle löschen"}});
  QMenu* extras = menuBar()->addMenu(QStringLiteral("E&xtras"));
  fuelle(extras, {{Befehl::Symbolleiste, "&Symbolleiste ", nullptr, "Blendet die Symbolleiste ein oder aus."},
                  {Befehl::Statusleiste, "S&tatusleiste", nullptr, "Blendet die Statusleiste ein oder aus."},
                  {0, ""},
                  {Befehl::Optionen, "&Optionen ..."}});
  Aktion(Befehl::Symbolleiste)->setCheckable(true);
  Aktion(Befehl::Statusleiste)->setCheckable(true);
  QMenu* hilfe = menuBar()->addMenu(QStringLiteral("&Hilfe"));
  fuelle(hilfe, {{Befehl::HilfeThemen, "&Hilfethemen"},
                 {0, ""},
                 {Befehl::InfoUeber, "Inf&o über ZAVI...", nullptr,
                  "Zeigt die Versionsnummer des Programms an."}});

  // Accelerators without a menu entry.
  for (const Eintrag& e : {Eintrag{Befehl::Drucken, "Drucken", "Ctrl+P"}, Eintrag{Befehl::Hilfe, "Hilfe", "F1"},
                           Eintrag{Befehl::KontextHilfe, "Direkthilfe", "Shift+F1"}}) {
    QAction* a = router.Aktion(e.id, QString::fromUtf8(e.text), this);
    a->setShortcut(Kurz(e.kurz));
    addAction(a);
  }
  Aktion(Befehl::Drucken)->setStatusTip(QStringLiteral("Druckt die Ansicht."));
}

void CMainFrame::ErzeugeToolbar() {
  toolbar_ = new QToolBar(this);
  toolbar_->setObjectName(QStringLiteral("Symbolleiste"));
  SetControlId(toolbar_, kToolbarId);
  toolbar_->setAllowedAreas(Qt::AllToolBarAreas);
  addToolBar(Qt::TopToolBarArea, toolbar_);
  const struct {
    int id;
    QStyle::StandardPixmap bild;
  } knoepfe[] = {{Befehl::DateiNeu, QStyle::SP_FileIcon},
                 {Befehl::DateiOeffnen, QStyle::SP_DialogOpenButton},
                 {0, {}},
                 {Befehl::DateiSpeichern, QStyle::SP_DialogSaveButton},
                 {0, {}},
                 {Befehl::Drucken, QStyle::SP_FileDialogDetailedView},
                 {Befehl::InfoUeber, QStyle::SP_MessageBoxInformation},
                 {0, {}},
                 {Befehl::KontextHilfe, QStyle::SP_TitleBarContextHelpButton},
                 {Befehl::ZurueckZurEingabe, QStyle::SP_ArrowBack},
                 {Befehl::Bildschirmfoto, QStyle::SP_DesktopIcon}};
  for (const auto& k : knoepfe) {
    if (k.id == 0) {
      toolbar_->addSeparator();
      continue;
    }
    QAction* a = Aktion(k.id);
    if (!a) {
      a = app_.Router().Aktion(k.id, QString(), this);
    }
    a->setIcon(style()->standardIcon(k.bild));
    toolbar_->addAction(a);
  }
  QAction* zurueck = Aktion(Befehl::ZurueckZurEingabe);
  zurueck->setText(QStringLiteral("Eingabephase"));
  zurueck->setStatusTip(QStringLiteral("Zurück zur Eingabe"));
  QAction* foto = Aktion(Befehl::Bildschirmfoto);
  foto->setText(QStringLiteral("Bildschirmfoto"));
  foto->setStatusTip(QStringLiteral(
      "Erstellt ein Bildschirmfoto der 3-D Ansicht und speichert dieses als Bitmap ab. "));
  // Hidden until the user shows it.
  toolbar_->hide();
}

void CMainFrame::ErzeugeSeitenleisten() {
  const int breite = arbeitsbereich_.width();
  const int w = SeitenleistenBreite(breite);
  const bool schmal = IstSchmal(breite);
  const std::uint32_t stil = schmal ? CSizingControlBar::kMitScrollbar : 0;
  const std::uint32_t layout = schmal ? CSizingControlBar::kScrollen : CSizingControlBar::kFuellen;

  linkeLeiste_ = new CHideBar(this);
  linkeLeiste_->Create(QString(), this, QSize(w, 200), true, kLinkeLeisteId, stil);
  linkeLeiste_->m_BarFlags = layout;
  linkeLeiste_->setAllowedAreas(Qt::LeftDockWidgetArea);
  addDockWidget(Qt::LeftDockWidgetArea, linkeLeiste_);

  rollup_ = new CRollupCtrl(linkeLeiste_->Client());
  rollup_->Create(QRect(0, 0, w, 200), linkeLeiste_->Client(), kRollupId);
  Kennzahlseiten::Erzeuge(*this, *rollup_);
  rollup_->ExpandAllPages(true);

  rechteLeiste_ = new CHideBar(this);
  rechteLeiste_->Create(QString(), this, QSize(w, 200), true, kRechteLeisteId, stil);
  rechteLeiste_->m_BarFlags = layout;
  rechteLeiste_->SetButtonShown(false);
  addDockWidget(Qt::RightDockWidgetArea, rechteLeiste_);
  resizeDocks({linkeLeiste_, rechteLeiste_}, {w, w}, Qt::Horizontal);
  rechteLeiste_->Client()->installEventFilter(this);
}

QAction* CMainFrame::Aktion(int id) const {
  for (QAction* a : findChildren<QAction*>()) {
    if (BefehlsRouter::BefehlsId(a) == id) return a;
  }
  return nullptr;
}

QMenu* CMainFrame::Menu(int position) const {
  const QList<QAction*> menus = menuBar()->actions();
  if (position < 0 || position >= menus.size()) return nullptr;
  return menus[position]->menu();
}

void CMainFrame::EnableBerechnungSanierung(bool enable) {
  for (int pos : {kMenuBerechnung, kMenuSanierung}) {
    if (QMenu* m = Menu(pos)) m->menuAction()->setEnabled(enable);
  }
  menuBar()->update();
}

void CMainFrame::FuelleLetzteDateien(QMenu* menu) {
  for (QAction* a : letzteDateiAktionen_) {
    menu->removeAction(a);
    delete a;
  }
  letzteDateiAktionen_.clear();
  const QStringList& eintraege = app_.GetLetzteDateien().Eintraege();
  // With no recent file the greyed "Letzte Datei" stands in their place.
  letzteDateiPlatz_->setVisible(eintraege.isEmpty());
  for (int i = 0; i < eintraege.size(); ++i) {
    QAction* a = app_.Router().Aktion(Befehl::LetzteDatei + i, LetzteDateien::MenueText(i, eintraege[i]), this);
    a->setStatusTip(eintraege[i]);
    menu->insertAction(letzteDateiPlatz_, a);
    letzteDateiAktionen_.push_back(a);
  }
}

CZAVIDoc* CMainFrame::GetActiveDocument() const { return app_.GetDocument(); }

QWidget* CMainFrame::GetActiveView() const {
  return aktiveAnsicht_ ? aktiveAnsicht_.data() : static_cast<QWidget*>(startansicht_);
}

void CMainFrame::RecalcLayout() {
  if (!linkeLeiste_) return;
  const QRect frei = hauptflaeche_->geometry();
  Hauptbereich = {frei.left(), frei.top(), frei.left() + frei.width(), frei.top() + frei.height()};
  const QRect seite = rechteLeiste_->Client()->rect();
  Seitenbereich = {seite.left(), seite.top(), seite.left() + seite.width(), seite.top() + seite.height()};
  if (ansicht2D_) ansicht2D_->setGeometry(frei);
  if (ansicht3D_) ansicht3D_->setGeometry(frei);
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == hauptflaeche_ || (rechteLeiste_ && watched == rechteLeiste_->Client())) &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    RecalcLayout();
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::RedrawViews() {
  if (CZAVIDoc* doc = GetActiveDocument(); doc && doc->GetHaus()) doc->GetHaus()->ModellGeaendert = 1;
  if (ansicht3D_ && ansicht3D_->isVisible()) ansicht3D_->update();
}

void CMainFrame::DeleteAllVarianten() {
  CZAVIDoc* doc = GetActiveDocument();
  if (!doc || !doc->GetHaus()) return;
  doc->GetHaus()->DeleteAlleVarianten();
  RedrawViews();
}

void CMainFrame::OnDocumentLoaded() {
  CZAVIDoc* doc = GetActiveDocument();
  if (!doc || !doc->GetHaus()) return;
  SchliesseErgebnisansichten();
  HideAllPhasePages();
  Haus& haus = *doc->GetHaus();
  haus.UpdatePositionen();
  // A failed calculation leaves its zeros in the results; the document opens all the same.
  haus.ComputeEndenergie(0);
  UpdateAllPanels();
  EnableBerechnungSanierung(false);
  SetupPhase();
}

void CMainFrame::HideStartView() {
  if (GetActiveView() != startansicht_) return;
  if (startansicht_->GetMode() != 0) {
    // No link of the old page stays active.
    startansicht_->SetMode(0);
    startansicht_->LoadFromResource(CZAVIView::kLeereSeite);
  }
  startansicht_->hide();
}

int CMainFrame::OnStartseite(bool kommandozeile) {
  if (kommandozeile) app_.ProcessCommandLine();
  CZAVIDoc* doc = GetActiveDocument();
  if (doc && doc->GetHaus() && doc->GetHaus()->Phase == 0 && GetActiveView() == startansicht_) {
    startansicht_->SetMode(1);
    startansicht_->show();
    startansicht_->LoadFromResource(CZAVIView::kStartseite);
  }
  return 1;
}

void CMainFrame::OnFileNew() {
  Programmoptionen.SetVorgaben();
  Programmoptionen.LoadFromRegistry(app_.GetProfil());
  HideStartView();
  CZAVIDoc* doc = GetActiveDocument();
  if (!doc) return;
  if (doc->IsModified() &&
      ZeigeMeldung(this,
                   QStringLiteral("Die Änderungen wurden noch nicht gespeichert.\nMöchten Sie ohne zu "
                                  "speichern fortfahren?"),
                   Knoepfe::JaNein, Symbol::Frage, Antwort::Nein) != Antwort::Ja) {
    return;
  }
  DeleteAllVarianten();
  SchliesseErgebnisansichten();
  HideAllPhasePages();
  doc->OnNewDocument();
  UpdateAllPanels();
  EnableBerechnungSanierung(false);
  SetupPhase();
}

void CMainFrame::OnOptionen() {
  if (!Optionsseiten) return;
  // Changed options do not make the document modified, although it stores them.
  Optionsseiten->Bearbeiten(this, Programmoptionen, app_.GetProfil());
}

void CMainFrame::UpdateTitel() {
  const CZAVIDoc* doc = GetActiveDocument();
  const QString titel = doc ? doc->GetTitle() : QString();
  setWindowTitle(titel.isEmpty() ? ProgrammTitel() : titel + QStringLiteral(" - ") + ProgrammTitel());
}

bool CMainFrame::OnBefehl(int id) {
  CZAVIDoc* doc = GetActiveDocument();
  switch (id) {
    case Befehl::DateiNeu: OnFileNew(); return true;
    case Befehl::DateiSpeichern:
      if (doc) doc->DoFileSave();
      return true;
    case Befehl::DateiSpeichernUnter:
      if (doc) doc->DoSave(QString());
      return true;
    case Befehl::Beenden: close(); return true;
    case Befehl::Symbolleiste: toolbar_->setVisible(toolbar_->isHidden()); return true;
    case Befehl::Statusleiste: statusbar_->setVisible(statusbar_->isHidden()); return true;
    case Befehl::Optionen: OnOptionen(); return true;
    case Befehl::ZurueckZurEingabe: OnZurueckZurEingabe(); return true;
    case Befehl::AutomatischeSanierung: OnAutomatischeSanierung(); return true;
    case Befehl::VarianteLoeschen: OnVarianteLoeschen(); return true;
    case Befehl::AlleVariantenLoeschen: OnAlleVariantenLoeschen(); return true;
    case Befehl::Drucken:
    case Befehl::Bildschirmfoto: Befehl3D(id); return true;
    default: return false;
  }
}

bool CMainFrame::HatBefehl(int id) const {
  switch (id) {
    case Befehl::DateiNeu:
    case Befehl::DateiSpeichern:
    case Befehl::DateiSpeichernUnter:
    case Befehl::Beenden:
    case Befehl::Symbolleiste:
    case Befehl::Statusleiste:
    case Befehl::Optionen:
    case Befehl::ZurueckZurEingabe:
    case Befehl::AutomatischeSanierung:
    case Befehl::VarianteLoeschen:
    case Befehl::AlleVariantenLoeschen:
    case Befehl::Drucken:
    case Befehl::Bildschirmfoto:
      return true;
    default:
      return false;
  }
}

bool CMainFrame::OnUpdateBefehl(BefehlsStatus& status) {
  if (status.id == Befehl::Symbolleiste) {
    status.checked = !toolbar_->isHidden();
    return true;
  }
  if (status.id == Befehl::Statusleiste) {
    status.checked = !statusbar_->isHidden();
    return true;
  }
  if (status.id == Befehl::VarianteLoeschen || status.id == Befehl::AlleVariantenLoeschen) {
    const Haus* haus = const_cast<CMainFrame*>(this)->GetHaus();
    status.enabled = haus && haus->AnzahlVarianten > 0;
    return true;
  }
  if (status.id == Befehl::ZurueckZurEingabe) {
    status.enabled = zurueckAktiv_;
    return true;
  }
  if (status.id == Befehl::Drucken || status.id == Befehl::Bildschirmfoto) {
    // A result view in the main area prints itself.
    if (auto* ansicht = dynamic_cast<BefehlsZiel*>(GetActiveView()); ansicht && ansicht->HatBefehl(status.id)) {
      return false;
    }
    Haus* haus = const_cast<CMainFrame*>(this)->GetHaus();
    status.enabled = ansicht3D_ && haus && haus->Phase == Eingabephasen::k3D;
    return true;
  }
  return false;
}

int CMainFrame::OnNachricht(const PrivateNachricht& nachricht) {
  if (nachricht.id == Nachricht::Startseite) return OnStartseite(nachricht.wparam != 0);
  if (nachricht.id == Nachricht::FlaechenAnsicht) return OnFlaechenAnsicht(nachricht.wparam);
  return 0;
}

bool CMainFrame::event(QEvent* event) {
  if (VerteileNachricht(event, this)) return true;
  return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  CZAVIDoc* doc = GetActiveDocument();
  if (doc && !doc->SaveModified()) {
    event->ignore();
    return;
  }
  hide();
  if (doc) doc->OnCloseDocument();
  Aufraeumen();
  event->accept();
}

void CMainFrame::Aufraeumen() {
  if (aufgeraeumt_) return;
  aufgeraeumt_ = true;
  // The screenshot of an untitled project is not kept beyond the run; a missing one is fine.
  if (!Startordner.isEmpty()) QFile::remove(Startordner + QStringLiteral("/Unben.bmp"));
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  for (const QUrl& url : event->mimeData()->urls()) {
    if (!url.isLocalFile()) continue;
    event->acceptProposedAction();
    app_.OpenDocumentFile(url.toLocalFile());
    return;
  }
}

// ---- The building sources and the pages ----

void CMainFrame::SetzeHausQuellen(bool setzen) {
  if (!setzen) {
    CDach::SetHausQuelle(nullptr);
    CKatalogDialog::SetHausQuelle({});
    return;
  }
  // Nothing keeps the building: each asks the active document when it needs it.
  CDach::SetHausQuelle([]() -> Haus* {
    CZAVIApp* app = CZAVIApp::Instanz();
    CMainFrame* rahmen = app ? app->GetMainWnd() : nullptr;
    return rahmen ? rahmen->GetHaus() : nullptr;
  });
  CKatalogDialog::SetHausQuelle([this] { return GetHaus(); });
}

void CMainFrame::LoescheSeiten() {
  delete heizungSeite_.data();
  delete projektSeite_.data();
  for (const QPointer<QWidget>& seite : ausgedient_) delete seite.data();
  ausgedient_.clear();
}

CProjektDlg* CMainFrame::ProjektSeite() const { return projektSeite_; }
CHeizungEingabeDlg* CMainFrame::HeizungSeite() const { return heizungSeite_; }
C2DView* CMainFrame::Ansicht2D() const { return ansicht2D_; }
C3DView* CMainFrame::Ansicht3D() const { return ansicht3D_; }
CBedarfView* CMainFrame::BedarfAnsicht() const { return bedarfAnsicht_; }
CFlaechenView* CMainFrame::FlaechenAnsicht() const { return flaechenAnsicht_; }

Haus* CMainFrame::GetHaus() {
  CZAVIDoc* doc = GetActiveDocument();
  return doc ? doc->GetHaus() : nullptr;
}

void CMainFrame::SetModifiedFlag() {
  if (CZAVIDoc* doc = GetActiveDocument()) doc->SetModifiedFlag(true);
}

void CMainFrame::OnHeizungPageClosed() {
  heizungSeite_ = nullptr;
  RedrawViews();
}

void CMainFrame::UpdateAllPanels() {
  if (projektSeite_) projektSeite_->Laden();
  if (ansicht2D_) {
    ansicht2D_->BindeDaecher();
    ansicht2D_->SetupProjection();
  }
  if (ansicht3D_) {
    // The camera starts again from the new building.
    ansicht3D_->SetHausQuelle([this] { return GetHaus(); });
    ansicht3D_->SetupScene(0);
  }
  Kennzahlseiten::Aktualisiere(*this);
}

// ---- Input phases ----

QString CMainFrame::TextZurueckZurEingabe() {
  return QStringLiteral(
      "Nach Änderungen am bestehenden Gebäude müssen alle\nSanierungsvarianten gelöscht werden.");
}

void CMainFrame::HideAllPhasePages() {
  if (projektSeite_) projektSeite_->hide();
  if (heizungSeite_) heizungSeite_->hide();
  if (ansicht2D_) ansicht2D_->hide();
  if (ansicht3D_) ansicht3D_->hide();
}

void CMainFrame::NextPhase() {
  Haus* haus = GetHaus();
  if (!haus) return;
  HideAllPhasePages();
  const int vorher = haus->Phase;
  Eingabephasen::Weiter(*haus);
  // Only the way from the 2D input builds the model; coming back from the dormer or the
  // heating keeps the windows and the element edits of the 3D phase.
  if (haus->Phase == Eingabephasen::k3D &&
      (vorher == Eingabephasen::kHoehen || vorher == Eingabephasen::kDachumrisse) && !ErzeugeHausmodell()) {
    haus->Phase = vorher;
  }
  SetupPhase();
}

void CMainFrame::PreviousPhase() {
  Haus* haus = GetHaus();
  if (!haus) return;
  HideAllPhasePages();
  Eingabephasen::Zurueck(*haus);
  SetupPhase();
}

void CMainFrame::SetupPhase() {
  Haus* haus = GetHaus();
  if (!haus) return;
  const int phase = haus->Phase;
  HideStartView();
  SetupRechteLeiste(phase);
  if (phase == Eingabephasen::kErgebnis) {
    SetupErgebnisphase();
  } else {
    HideStartView();
    zurueckAktiv_ = false;
    switch (phase) {
      case Eingabephasen::kProjekt:
      case Eingabephasen::kProjekt2: SetupProjektSeite(phase); break;
      case Eingabephasen::kHeizung: SetupHeizungSeite(); break;
      case Eingabephasen::kGrundriss:
      case Eingabephasen::kNordrichtung:
      case Eingabephasen::kHoehen:
      case Eingabephasen::kDachumrisse:
      case Eingabephasen::k3D:
      case Eingabephasen::kGaube: SetupGrafikphase(phase); break;
      default: SetupSeitenphase(phase); break;
    }
  }
  app_.Router().AktualisiereAlle();
}

void CMainFrame::SetupRechteLeiste(int phase) {
  if (!rechteLeiste_) return;
  if (phase < Eingabephasen::kErgebnis) {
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

void CMainFrame::SetzeSchritte(QWidget* seite, int phase, int vor, int ist, int nach) {
  Haus* haus = GetHaus();
  Eingabephasen::Schritte s;
  if (!seite || !haus || !Eingabephasen::Schrittnamen(phase, haus->Dachform, haus->DachraumBeheizt, &s)) return;
  const std::pair<int, const std::string*> knoepfe[] = {{vor, &s.vor}, {ist, &s.ist}, {nach, &s.nach}};
  for (const auto& [id, text] : knoepfe) {
    if (QWidget* k = FindControl(seite, id)) SetFensterText(k, QString::fromStdString(*text));
  }
}

void CMainFrame::SetupSeitenphase(int phase) {
  // The intro page and the guided element pages are shown by their own windows; the status
  // bar gets the phase's guidance in any case.
  SetzeHinweis(phase);
}

void CMainFrame::SetupProjektSeite(int phase) {
  if (!projektSeite_) {
    projektSeite_ = new CProjektDlg(this);
    projektSeite_->Create();
    connect(projektSeite_, &CProjektDlg::weiter, this, &CMainFrame::NextPhase);
    connect(projektSeite_, &CProjektDlg::zurueck, this, &CMainFrame::PreviousPhase);
  } else {
    projektSeite_->activateWindow();
  }
  SetzeSchritte(projektSeite_, phase, CProjektDlg::kSchrittVor, CProjektDlg::kSchrittIst, CProjektDlg::kSchrittNach);
  projektSeite_->show();
  SetzeHinweis(phase);

  const bool erste = phase == Eingabephasen::kProjekt;
  if (QWidget* k = projektSeite_->GetDlgItem(CProjektDlg::kAusNutzflaeche)) k->hide();
  if (!erste) {
    // Showing loaded the building's values; the second round shows the computed ones as
    // whole numbers.
    Haus* haus = GetHaus();
    const std::pair<int, double> felder[] = {{CProjektDlg::kNutzflaeche, haus->Energiebezugsflaeche},
                                             {CProjektDlg::kLuftvolumen, haus->BeheiztesLuftvolumen}};
    for (const auto& [id, wert] : felder) {
      if (QWidget* f = projektSeite_->GetDlgItem(id)) SetFensterText(f, QString::asprintf("%.0f", wert));
    }
  }
  // Roof form and heated spaces are fixed once the building is drawn.
  for (int id : {CProjektDlg::kSteildach, CProjektDlg::kFlachdach, CProjektDlg::kDachraumBeheizt,
                 CProjektDlg::kKellerBeheizt}) {
    if (QWidget* k = projektSeite_->GetDlgItem(id)) k->setEnabled(erste);
  }
}

void CMainFrame::SetupHeizungSeite() {
  if (!heizungSeite_) {
    heizungSeite_ = new CHeizungEingabeDlg(this, this);
    heizungSeite_->Create();
  } else {
    heizungSeite_->activateWindow();
  }
  SetzeSchritte(heizungSeite_, Eingabephasen::kHeizung, CHeizungEingabeDlg::IdSchrittVor,
                CHeizungEingabeDlg::IdSchrittIst, CHeizungEingabeDlg::IdSchrittNach);
  heizungSeite_->show();
  SetzeHinweis(Eingabephasen::kHeizung);
}

void CMainFrame::SetupGrafikphase(int phase) {
  Haus* haus = GetHaus();
  if (phase == Eingabephasen::k3D) haus->UpdatePositionen();
  CreateEingabeViews(true, true);
  QString titel;
  bool zeige2D = true;
  switch (phase) {
    case Eingabephasen::kGrundriss: titel = QStringLiteral("Grundrißeingabe"); break;
    case Eingabephasen::kNordrichtung: titel = QStringLiteral("Geographische Ausrichtung"); break;
    case Eingabephasen::kHoehen:
      titel = QStringLiteral("Höhenangaben");
      repaint();
      ansicht2D_->HighlightZone(0);
      break;
    case Eingabephasen::kDachumrisse:
      titel = QStringLiteral("Dacheingabe");
      repaint();
      break;
    case Eingabephasen::k3D:
      // The 3D phase draws the building anew.
      repaint();
      haus->ModellGeaendert = 1;
      zeige2D = false;
      break;
    case Eingabephasen::kGaube: titel = QStringLiteral("Gaubeneingabe"); break;
    default: break;
  }
  if (zeige2D) {
    ansicht2D_->setWindowTitle(titel);
    ansicht2D_->setGeometry(hauptflaeche_->geometry());
    ansicht2D_->show();
    ansicht2D_->raise();
  } else {
    ansicht2D_->hide();
  }
  Zeige3DAnsicht(phase == Eingabephasen::k3D);
  SetzeHinweis(phase);
}

void CMainFrame::SetupErgebnisphase() {
  // The pages of the input are done with; a page may still be in its own handler, so it goes
  // once that has returned.
  for (QWidget* seite : {static_cast<QWidget*>(projektSeite_.data()), static_cast<QWidget*>(heizungSeite_.data())}) {
    if (!seite) continue;
    seite->hide();
    seite->deleteLater();
    ausgedient_.push_back(seite);
  }
  projektSeite_ = nullptr;
  heizungSeite_ = nullptr;
  if (ansicht2D_) ansicht2D_->hide();
  if (ansicht3D_) ansicht3D_->hide();
  zurueckAktiv_ = true;
  statusbar_->clearMessage();
  EnableBerechnungSanierung(true);
  ShowSanierungPage();
}

void CMainFrame::OnZurueckZurEingabe() {
  if (VerlaufOben >= 0) ShowBedarfView(false);
  HideStartView();
  Haus* haus = GetHaus();
  if (!haus || haus->Phase != Eingabephasen::kErgebnis) return;
  haus->Phase = Eingabephasen::kProjekt2;
  ZeigeMeldung(this, TextZurueckZurEingabe(), Knoepfe::Ok, Symbol::Information);
  EnableBerechnungSanierung(false);
  SetupPhase();
}

// ---- Automatic renovation ----

QString CMainFrame::TextOptionenEingestellt() {
  return QStringLiteral("Haben Sie schon die Optionen für die programmgesteuerte Sanierung eingestellt?");
}

void CMainFrame::OnAutomatischeSanierung() {
  HideStartView();
  const Antwort a =
      ZeigeMeldung(this, TextOptionenEingestellt(), Knoepfe::JaNeinAbbrechen, Symbol::Frage, Antwort::Ja);
  if (a == Antwort::Abbrechen) {
    ShowSanierungPage();
    return;
  }
  if (a == Antwort::Nein) OnOptionen();
  repaint();
  Haus* haus = GetHaus();
  if (!haus) return;
  KatalogSanMassnahmenQuelle quelle;
  CProgSanDlg anzeige(this);
  anzeige.SetSanierungsseite([this] { ShowSanierungPage(); });
  CProgSan optimierer(*haus, Programmoptionen, quelle, anzeige, BenutzerZahlenstil());
  if (optimierer.RunOptimierung()) {
    if (optimierer.AddVarianten(*haus) > 0) SetModifiedFlag();
  }
}

// ---- Deleting variants ----

QString CMainFrame::TextAlleVariantenLoeschen() { return QStringLiteral("Alle Sanierungsvarianten löschen?"); }

void CMainFrame::OnVarianteLoeschen() {
  CSanLoeschenDlg dlg(this);
  const int n = dlg.DoModal();
  if (n < 1) return;
  // The building is asked for only now: the dialog's modal loop may have replaced it.
  Haus* haus = GetHaus();
  if (!haus || n > haus->AnzahlVarianten) return;
  haus->DeleteVariante(n);
  SetModifiedFlag();
  RedrawViews();
  app_.Router().AktualisiereAlle();
}

void CMainFrame::OnAlleVariantenLoeschen() {
  if (ZeigeMeldung(this, TextAlleVariantenLoeschen(), Knoepfe::JaNein, Symbol::Frage, Antwort::Ja) != Antwort::Ja) {
    return;
  }
  Haus* haus = GetHaus();
  const bool hatte = haus && haus->AnzahlVarianten > 0;
  DeleteAllVarianten();
  // The deleted variants are a change of the project; without the mark closing would not ask.
  if (hatte) SetModifiedFlag();
  app_.Router().AktualisiereAlle();
}

// ---- Element list dialogs ----

std::unique_ptr<HausUmgebung> CMainFrame::Umgebung(QWidget* parent) {
  return std::make_unique<FensterUmgebung>(this, parent);
}

void CMainFrame::OnListeGeschlossen(ElementRahmen::Art art) {
  switch (art) {
    case ElementRahmen::Art::Wand: OnWandDlgClosed(); break;
    case ElementRahmen::Art::Boden: OnBodenDlgClosed(); break;
    case ElementRahmen::Art::Decke: OnDeckeDlgClosed(); break;
    case ElementRahmen::Art::Flachdach: OnFlachdachDlgClosed(); break;
    case ElementRahmen::Art::Steildach: OnSteildachDlgClosed(); break;
  }
}

void CMainFrame::EnableEingabe(bool enable) {
  if (ansicht2D_) ansicht2D_->setEnabled(enable);
  if (ansicht3D_) ansicht3D_->setEnabled(enable);
}

void CMainFrame::EditWand(int code) {
  Haus* haus = GetHaus();
  if (!haus) return;
  haus->AktuellesElement = code;
  Wand dlg(this);
  dlg.DoModal();
}

int CMainFrame::EditListe(QPointer<CElementListeDlg>& slot, CElementListeDlg* dlg, int code) {
  Haus* haus = GetHaus();
  if (!haus) {
    delete dlg;
    return IDCANCEL;
  }
  EnableEingabe(false);
  haus->AktuellesElement = code;
  slot = dlg;
  const QPointer<CElementListeDlg> lauf = dlg;
  const int ergebnis = dlg->DoModal();
  // The dialog deletes itself once it has ended; a second request is harmless and covers an
  // end that did not pass through it.
  if (lauf) lauf->deleteLater();
  slot = nullptr;
  return ergebnis;
}

void CMainFrame::EditBoden(int code) { EditListe(bodenDlg_, new Boden(this), code); }
void CMainFrame::EditDecke(int code) { EditListe(deckeDlg_, new Decke(this), code); }
void CMainFrame::EditFlachdach(int code) { EditListe(flachdachDlg_, new Flachdach(this), code); }
int CMainFrame::EditSteildach(int code) { return EditListe(steildachDlg_, new Steildach(this), code); }

void CMainFrame::OnWandDlgClosed() {
  EnableEingabe(true);
  RedrawViews();
}

void CMainFrame::OnBodenDlgClosed() {
  bodenDlg_ = nullptr;
  OnWandDlgClosed();
}

void CMainFrame::OnDeckeDlgClosed() {
  deckeDlg_ = nullptr;
  OnWandDlgClosed();
}

void CMainFrame::OnFlachdachDlgClosed() {
  flachdachDlg_ = nullptr;
  OnWandDlgClosed();
}

void CMainFrame::OnSteildachDlgClosed() {
  steildachDlg_ = nullptr;
  OnWandDlgClosed();
}

// ---- Main-area views ----

bool CMainFrame::PushViewHistory(const VerlaufEintrag& eintrag) {
  if (VerlaufOben >= kVerlaufGroesse - 1) return false;
  Ansichtsverlauf[++VerlaufOben] = eintrag;
  return true;
}

void CMainFrame::WechsleZu(QWidget* ansicht, QWidget* eigenesPanel) {
  QWidget* vorher = GetActiveView();
  if (ansicht != vorher) {
    // A full history still switches; it only records nothing.
    PushViewHistory({vorher, nullptr, eigenesPanel});
    const int id = GetControlId(ansicht);
    SetControlId(ansicht, kErstePaneId);
    SetControlId(vorher, id);
    ansicht->show();
    vorher->hide();
    aktiveAnsicht_ = ansicht;
    RecalcLayout();
  }
  HideStartView();
  ansicht->show();
  // The commands of the new main-area view (print) are live now.
  app_.Router().AktualisiereAlle();
}

void CMainFrame::SchliesseAnsicht(QWidget* ansicht) {
  if (ansicht != GetActiveView()) {
    // Closed out of order: the main area stays as it is. The view opened over this one
    // returns to where this one would have, and this one's own entry goes.
    for (int j = 0; j <= VerlaufOben; ++j) {
      if (Ansichtsverlauf[j].Ansicht != ansicht) continue;
      if (j == 0) {
        Ansichtsverlauf[0].Ansicht = nullptr;
        continue;
      }
      Ansichtsverlauf[j].Ansicht = Ansichtsverlauf[j - 1].Ansicht;
      for (int k = j - 1; k < VerlaufOben; ++k) Ansichtsverlauf[k] = Ansichtsverlauf[k + 1];
      Ansichtsverlauf[VerlaufOben--] = {};
      --j;
    }
    SetControlId(ansicht, 0);
    ansicht->hide();
    ansicht->deleteLater();
    return;
  }
  QWidget* zurueck = nullptr;
  VerlaufEintrag eintrag;
  if (VerlaufOben >= 0) eintrag = Ansichtsverlauf[VerlaufOben--];
  zurueck = eintrag.Ansicht;
  // An empty history or a view that is gone gives the main area back to the start view; the
  // view being closed never becomes the active one.
  if (!zurueck || zurueck == ansicht) zurueck = startansicht_;
  SetControlId(zurueck, kErstePaneId);
  SetControlId(ansicht, 0);
  zurueck->show();
  aktiveAnsicht_ = zurueck == startansicht_ ? nullptr : zurueck;
  ansicht->hide();
  // The close may come from inside the view's own handler.
  ansicht->deleteLater();
  if (eintrag.Verbergen) eintrag.Verbergen->hide();
  if (eintrag.Zeigen) eintrag.Zeigen->show();
  RecalcLayout();
  app_.Router().AktualisiereAlle();
}

void CMainFrame::ShowSanierungPage() {
  if (GetActiveView() != startansicht_) return;
  startansicht_->SetMode(2);
  startansicht_->show();
  startansicht_->LoadFromResource(CZAVIView::kSanierungsseite);
}

void CMainFrame::ShowBedarf(int variante) {
  if (!bedarfAnsicht_) ShowBedarfView(true);
  UpdateBedarfView(GetHaus(), variante);
}

void CMainFrame::ShowBedarfView(bool oeffnen) {
  if (!oeffnen) {
    if (!bedarfAnsicht_) return;
    CBedarfView* ansicht = bedarfAnsicht_;
    bedarfAnsicht_ = nullptr;
    SchliesseAnsicht(ansicht);
    ShowSanierungPage();
    return;
  }
  if (!bedarfAnsicht_) {
    bedarfAnsicht_ = new CBedarfView(hauptflaeche_);
    hauptflaeche_->layout()->addWidget(bedarfAnsicht_);
    bedarfAnsicht_->hide();
    bedarfAnsicht_->OnInitialUpdate();
  }
  WechsleZu(bedarfAnsicht_, nullptr);
}

void CMainFrame::OnBedarfDlgClosed() {
  ShowBedarfView(false);
  ShowSanierungPage();
}

void CMainFrame::UpdateBedarfView(Haus* haus, int variante) {
  if (bedarfAnsicht_) bedarfAnsicht_->SetData(haus, variante);
}

void CMainFrame::SchliesseErgebnisansichten() {
  // The demand view holds the building it was given; it must not outlive it.
  OnFlaechenAnsicht(Nachricht::Schliessen);
  if (bedarfAnsicht_) {
    CBedarfView* ansicht = bedarfAnsicht_;
    bedarfAnsicht_ = nullptr;
    SchliesseAnsicht(ansicht);
  }
}

int CMainFrame::OnFlaechenAnsicht(int wparam) {
  if (wparam == Nachricht::Schliessen) {
    if (flaechenAnsicht_) {
      CFlaechenView* ansicht = flaechenAnsicht_;
      flaechenAnsicht_ = nullptr;
      SchliesseAnsicht(ansicht);
    }
    return 1;
  }
  if (!flaechenAnsicht_) {
    flaechenAnsicht_ = new CFlaechenView(hauptflaeche_);
    hauptflaeche_->layout()->addWidget(flaechenAnsicht_);
    flaechenAnsicht_->hide();
    flaechenAnsicht_->OnInitialUpdate();
  }
  WechsleZu(flaechenAnsicht_, nullptr);
  return 1;
}

void CMainFrame::CreateEingabeViews(bool mit2D, bool mit3D) {
  // The 3D view is not part of the program yet; only the 2D view is made.
  (void)mit3D;
  if (mit2D && !ansicht2D_) {
    VorherigeAnsicht = GetActiveView();
    ansicht2D_ = new C2DView(this, 0);
    SetControlId(ansicht2D_, kErstePaneId);
    ansicht2D_->hide();
  }
  if (ansicht2D_) ansicht2D_->setGeometry(hauptflaeche_->geometry());
  if (mit3D) Erzeuge3DAnsicht();
}

// ---- The 3D view ----

void CMainFrame::Erzeuge3DAnsicht() {
  if (!ansicht3D_) {
    if (!VorherigeAnsicht) VorherigeAnsicht = GetActiveView();
    ansicht3D_ = new C3DView(this, 0);
    ansicht3D_->SetHausQuelle([this] { return GetHaus(); });
    SetControlId(ansicht3D_, kErstePaneId);
    ansicht3D_->hide();
  }
  ansicht3D_->setGeometry(hauptflaeche_->geometry());
}

void CMainFrame::Zeige3DAnsicht(bool zeigen) {
  if (!ansicht3D_) return;
  if (!zeigen) {
    ansicht3D_->hide();
    return;
  }
  ansicht3D_->setWindowTitle(QStringLiteral("3D-Editiermodus"));
  ansicht3D_->setGeometry(hauptflaeche_->geometry());
  if (ansicht3D_->isVisible()) {
    ansicht3D_->update();
  } else {
    ansicht3D_->show();
  }
  ansicht3D_->raise();
}

bool CMainFrame::ErzeugeHausmodell() {
  Haus* haus = GetHaus();
  if (!haus) return false;
  CHausGenerator generator(this, haus);
  const std::int32_t ergebnis = generator.GenerateHaus();
  SetModifiedFlag();
  // The 3D view compiles the new surfaces at its next paint.
  haus->ModellGeaendert = 1;
  if (ergebnis != 0) return true;
  Meldung m;
  m.titel = QStringLiteral("Dach Generator Warnung");
  m.text = QStringLiteral(
      "Das Dach konnte nicht ohne Schnittpunkte mit den Wänden konstruiert werden.\n\nMöchten Sie dennoch "
      "fortfahren?\n\nWarnung: Die Berechnung kann nicht korrekt durchgeführt werden.");
  m.knoepfe = Knoepfe::JaNein;
  m.symbol = Symbol::Warnung;
  m.vorgabe = Antwort::Ja;
  return ZeigeMeldung(this, m) == Antwort::Ja;
}

bool CMainFrame::Befehl3D(int id) {
  Haus* haus = GetHaus();
  if (!ansicht3D_ || !haus || haus->Phase != Eingabephasen::k3D) return false;
  if (id == Befehl::Drucken) {
    ansicht3D_->PrintHausansicht();
  } else if (id == Befehl::Bildschirmfoto) {
    ansicht3D_->SaveBildschirmfoto();
  } else {
    return false;
  }
  return true;
}

void CMainFrame::SetzeHausbildSchreiber() {
  // The view writes the picture under the document title in the start folder, which is the
  // name the document asks for.
  HausbildSchreiber = [this](const QString&) { return ansicht3D_ && ansicht3D_->SaveBild(); };
}
