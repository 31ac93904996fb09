#include "app/CMainFrame.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMoveEvent>
#include <QPointer>
#include <QResizeEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTimer>
#include <QTimerEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWindow>

#include <QStandardPaths>

#include "app/CAnsichtDlg.h"
#include "app/CIntroDlg.h"
#include "app/CProjektDlg.h"
#include "app/CStatusAnzeigen.h"
#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "app/CZAVIView.h"
#include "app/Kennzahlseiten.h"
#include "app/OptionenSeiten.h"
#include "app/core/Phasenansicht.h"
#include "app/core/ReportOrdner.h"
#include "catalogdialogs/CKatalogDialog.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "graphics/core/CHausGenerator.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Fenster.h"
#include "reports/CBedarfView.h"
#include "reports/CFlaechenView.h"
#include "reports/ReportFenster.h"
#include "widgets/CHideBar.h"
#include "widgets/CRollupCtrl.h"
#include "widgets/CStatusleiste.h"

CMainFrame::CMainFrame(CZAVIApp& app, QRect arbeitsbereich) : app_(app), arbeitsbereich_(arbeitsbereich) {
  setObjectName(QStringLiteral("CMainFrame"));
  if (arbeitsbereich_.isEmpty()) {
    if (QScreen* s = QGuiApplication::primaryScreen()) arbeitsbereich_ = s->availableGeometry();
  }
  // Exactly over the work area of the screen, the frame included: its size is known once the
  // window is on the screen.
  resize(arbeitsbereich_.size());
  move(arbeitsbereich_.topLeft());
}

QRect CMainFrame::Fensterrechteck(const QRect& arbeitsbereich, const QMargins& rahmen) {
  return arbeitsbereich.marginsRemoved(rahmen);
}

void CMainFrame::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  PasseInArbeitsbereich();
  if (eingepasst_ || einpassen_.isActive()) return;
  // The window manager adds its frame around the client area after the first show and reports
  // its size later still, each at its own pace: the window is fitted once the frame is known.
  // A desktop without frames leaves the window as it is.
  QTimer::singleShot(0, this, &CMainFrame::PasseInArbeitsbereich);
  einpassenVersuche_ = 0;
  einpassen_.start(kEinpassenTakt, this);
}

void CMainFrame::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  PasseInArbeitsbereich();
  PlatziereVorlaeufigeSeite();
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  PasseInArbeitsbereich();
  PlatziereVorlaeufigeSeite();
}

void CMainFrame::timerEvent(QTimerEvent* event) {
  if (event->timerId() != einpassen_.timerId()) {
    QMainWindow::timerEvent(event);
    return;
  }
  PasseInArbeitsbereich();
  if (++einpassenVersuche_ >= kEinpassenVersuche) einpassen_.stop();
}

void CMainFrame::PasseInArbeitsbereich() {
  if (eingepasst_ || !isVisible()) return;
  // The title bar stays on the screen, and so does the status bar with the guidance texts:
  // the client area gets the work area less the frame.
  const QMargins rahmen = windowHandle() ? windowHandle()->frameMargins() : QMargins();
  if (rahmen.isNull()) return;
  eingepasst_ = true;
  einpassen_.stop();
  // The user's own choice stands.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)) {
    eingepasstZiel_ = geometry();
  } else {
    eingepasstZiel_ = Fensterrechteck(arbeitsbereich_, rahmen);
    if (geometry() != eingepasstZiel_) setGeometry(eingepasstZiel_);
  }
  PlatziereVorlaeufigeSeite();
}

CMainFrame::~CMainFrame() {
  // The building may outlive this window.
  if (Haus* haus = GetHaus()) haus->MeldeAb(this);
  // The pages report their end to this window: they go while it is still whole.
  LoescheSeiten();
  delete ansichtsseite_;
  ansichtsseite_ = nullptr;
  // So do the other windows, bars and panels on it, which may hold its interfaces too: left to
  // the base class they would go when only a plain widget is left of this window. The newest
  // go first, as members do, so an editor goes before the panel it stands aside for; the
  // layout no longer follows them as they go.
  hauptflaeche_->removeEventFilter(this);
  if (rechteLeiste_) rechteLeiste_->Client()->removeEventFilter(this);
  const QList<QWidget*> kinder = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
  QList<QPointer<QWidget>> bleibend(kinder.begin(), kinder.end());
  for (auto it = bleibend.rbegin(); it != bleibend.rend(); ++it) delete it->data();
  Aufraeumen();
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

  statusbar_ = new CStatusleiste(this);
  SetControlId(statusbar_, kStatusbarId);
  setStatusBar(statusbar_);
  if (!statusbar_) return false;
  new CStatusAnzeigen(statusbar_);

  programmoptionen_.SetVorgaben();
  programmoptionen_.LoadFromRegistry(app_.GetProfil());
  optionsseiten_ = std::make_unique<OptionenSeiten>(this);
  EnableBerechnungSanierung(false);
  versionstext_ = QStringLiteral("ZAVI Version Nr.: 2.1");
  startordner_ = QDir::currentPath();

  // The main area: the start view is its pane.
  hauptflaeche_ = new QWidget(this);
  auto* layout = new QVBoxLayout(hauptflaeche_);
  layout->setContentsMargins(0, 0, 0, 0);
  startansicht_ = new CZAVIView(&app_, this, hauptflaeche_);
  SetControlId(startansicht_, kErstePaneId);
  layout->addWidget(startansicht_);
  setCentralWidget(hauptflaeche_);
  hauptflaeche_->installEventFilter(this);

  ErzeugeSeitenleisten();

  const QString ausgabe = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
                          QStringLiteral("/Ovik-DMT/ZAVI/Report");
  report_ = std::make_unique<ReportFenster>(this, GetReportFolder(), QFile::encodeName(ausgabe).toStdString(),
                                            versionstext_.toStdString());
  SetzeHausbildAus3D();

  // Commands go to the main-area view first when it takes commands (the result views).
  app_.Router().SetAktiveAnsicht([this] { return dynamic_cast<BefehlsZiel*>(GetActiveView()); });
  app_.Router().SetHauptfenster(this);
  app_.Router().AktualisiereAlle();
  RecalcLayout();
  return true;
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
  // Scrolled sideways on a narrow screen, the stack starts as wide as the bar shows it: its
  // scroll strip and its captions are seen whole.
  rollup_->Create(QRect(0, 0, schmal ? linkeLeiste_->ClientBreite(w) : w, 200), linkeLeiste_->Client(), kRollupId);
  Kennzahlseiten::Erzeuge(*this, *rollup_);
  ansichtsseite_ = new CAnsichtDlg(this, rollup_);
  ansichtsseite_->Create(rollup_);
  rollup_->InsertPage(QStringLiteral("Grafiken"), ansichtsseite_, false);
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
  hauptbereich_ = AlsRechteck(frei);
  seitenbereich_ = AlsRechteck(rechteLeiste_->Client()->rect());
  if (ansicht2D_) ansicht2D_->setGeometry(frei);
  if (ansicht3D_) ansicht3D_->setGeometry(frei);
  PlatziereGrafikPanels();
  PlatzierePanels();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
  if ((watched == hauptflaeche_ || (rechteLeiste_ && watched == rechteLeiste_->Client())) &&
      (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
    RecalcLayout();
  }
  return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::RedrawViews() {
  if (CZAVIDoc* doc = GetActiveDocument(); doc && doc->GetHaus()) doc->GetHaus()->ModellGeaendert = true;
  if (ansicht3D_ && ansicht3D_->isVisible()) ansicht3D_->update();
  if (ansichtsseite_) ansichtsseite_->Neuzeichnen();
}

void CMainFrame::DeleteAllVarianten() {
  CZAVIDoc* doc = GetActiveDocument();
  // The editors go first: their variants are about to be deleted.
  VerwirfEditoren(1);
  if (!doc || !doc->GetHaus()) return;
  doc->GetHaus()->DeleteAlleVarianten();
  RedrawViews();
  UpdateVariantenPanel();
}

void CMainFrame::OnDocumentLoaded() {
  CZAVIDoc* doc = GetActiveDocument();
  if (!doc || !doc->GetHaus()) return;
  SchliesseErgebnisansichten();
  HideAllPhasePages();
  Haus& haus = *doc->GetHaus();
  haus.UpdatePositionen();
  // The file does not keep whether the roof fitted: the figures shown say so again.
  CHausGenerator::PruefeDach(haus);
  // A failed calculation leaves its zeros in the results; the document opens all the same,
  // and the user learns why.
  BerechnungsStatus status = BerechnungsStatus::Ok;
  haus.ComputeEndenergie(0, &status);
  // Before the results phase the input is not complete and a calculation has nothing to say.
  if (haus.Phase == Eingabephase::kErgebnis) ZeigeBerechnungsStatus(status);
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
  // The intro phase of a project under way is the intro page: a document just opened or a cancelled
  // file dialog leaves the start page where it is, hidden.
  if (!doc || !doc->GetHaus() || GetActiveView() != startansicht_) return 1;
  const Phasenansicht::Startansicht start = Phasenansicht::Von(doc->GetHaus()->Phase, begonnen_).start;
  if (start == Phasenansicht::Startansicht::Startseite) {
    startansicht_->SetMode(1);
    startansicht_->show();
    startansicht_->LoadFromResource(CZAVIView::kStartseite);
  } else if (start == Phasenansicht::Startansicht::Sanierungsseite && GetOffeneEditoren() == 0 &&
             !OptimiererLaeuft()) {
    // The results' renovation page, unless an editor or the optimiser has the main area.
    ShowSanierungPage();
  }
  return 1;
}

void CMainFrame::ZurueckZurStartseite() {
  begonnen_ = false;
  HideAllPhasePages();
  OnStartseite(false);
}

void CMainFrame::NimmProjektWiederAuf() {
  if (!begonnen_) SetupPhase();
}

void CMainFrame::OnFileNew() {
  CZAVIDoc* doc = GetActiveDocument();
  if (!doc) return;
  // Cancel keeps everything, the options of the project included: they are read only after
  // the question.
  if (!doc->SaveModified()) return;
  HideStartView();
  programmoptionen_.SetVorgaben();
  programmoptionen_.LoadFromRegistry(app_.GetProfil());
  SchliesseErgebnisansichten();
  HideAllPhasePages();
  doc->OnNewDocument();
  UpdateAllPanels();
  EnableBerechnungSanierung(false);
  SetupPhase();
}

void CMainFrame::OnOptionen() {
  if (!optionsseiten_) return;
  // The document stores the options: changed, they are a change of the project, whether or
  // not they also became the defaults.
  const DOptionen vorher = programmoptionen_;
  if (optionsseiten_->Bearbeiten(this, programmoptionen_, app_.GetProfil()) && !(programmoptionen_ == vorher)) {
    SetModifiedFlag();
  }
}

void CMainFrame::UpdateTitel() {
  const CZAVIDoc* doc = GetActiveDocument();
  const QString titel = doc ? doc->GetTitle() : QString();
  setWindowTitle(titel.isEmpty() ? ProgrammTitel() : titel + QStringLiteral(" - ") + ProgrammTitel());
}

int CMainFrame::OnNachricht(const PrivateNachricht& nachricht) {
  if (nachricht.id == Nachricht::Startseite) return OnStartseite(nachricht.wparam != 0);
  if (nachricht.id == Nachricht::FlaechenAnsicht) return OnFlaechenAnsicht(nachricht.wparam);
  if (nachricht.id == Nachricht::SanierungTab) return OnSanierungTab(nachricht.wparam, nachricht.lparam);
  if (nachricht.id == Nachricht::SanDetail) return OnSanDetail(nachricht);
  if (nachricht.id == Nachricht::ReportAnsicht) return OnReportAnsicht(nachricht);
  if (nachricht.id == Nachricht::Hausbild) return OnHausbild(nachricht.name.value_or(QString()));
  return 0;
}

bool CMainFrame::event(QEvent* event) {
  if (VerteileNachricht(event, this)) return true;
  return QMainWindow::event(event);
}

void CMainFrame::closeEvent(QCloseEvent* event) {
  // The optimiser writes into the document's building until its run ends.
  if (OptimiererLaeuft()) {
    statusbar_->showMessage(TextSchliessenImLauf());
    event->ignore();
    return;
  }
  CZAVIDoc* doc = GetActiveDocument();
  if (doc && !doc->SaveModified()) {
    event->ignore();
    return;
  }
  hide();
  // No page, panel or dialog of the program stays behind on its own: with the main window
  // goes the program.
  for (QWidget* fenster : QApplication::topLevelWidgets()) {
    if (fenster != this && fenster->isVisible()) fenster->hide();
  }
  if (doc) doc->OnCloseDocument();
  Aufraeumen();
  event->accept();
  BeendeProgramm(0);
}

void CMainFrame::Aufraeumen() {
  if (aufgeraeumt_) return;
  aufgeraeumt_ = true;
  // The screenshot of an untitled project is not kept beyond the run; a missing one is fine.
  if (!startordner_.isEmpty()) QFile::remove(startordner_ + QStringLiteral("/Unben.bmp"));
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  // The optimiser writes into the document's building until its run ends.
  if (OptimiererLaeuft()) {
    event->ignore();
    return;
  }
  if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  if (OptimiererLaeuft()) {
    event->ignore();
    return;
  }
  QStringList dateien;
  for (const QUrl& url : event->mimeData()->urls()) {
    if (url.isLocalFile()) dateien << url.toLocalFile();
  }
  if (dateien.isEmpty()) return;
  event->acceptProposedAction();
  // One document at a time: the first one opens, and the user learns why the others do not.
  if (dateien.size() > 1) ZeigeMeldung(this, CZAVIDoc::TextNurEinDokument(dateien.front()), Knoepfe::Ok);
  app_.OpenDocumentFile(dateien.front());
}

// ---- The building sources and the pages ----

void CMainFrame::LoescheSeiten() {
  delete introSeite_.data();
  for (const QPointer<CEinzelSeite>& seite : einzelSeiten_) delete seite.data();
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
  for (const QPointer<CEinzelSeite>& seite : einzelSeiten_) {
    if (seite) seite->Neu();
  }
  // The heating page shows the new building's boiler, not the one before.
  if (heizungSeite_) heizungSeite_->Laden();
  if (ansicht2D_) {
    ansicht2D_->VergissAktDach();
    ansicht2D_->SetupProjection();
  }
  if (ansicht3D_) {
    // The camera starts again from the new building.
    ansicht3D_->NeueKamera();
    ansicht3D_->SetupScene(0);
  }
  if (hoehenangaben_) hoehenangaben_->Reinitialize();
  if (eingabeassistent_) eingabeassistent_->RefreshAnsichten();
  BeobachteErgebnisse();
  UpdateRollupPages();
}

void CMainFrame::BeobachteErgebnisse() {
  Haus* haus = GetHaus();
  if (!haus) return;
  haus->MeldeAn(this);
}

void CMainFrame::ErgebnisGeaendert(int) {
  // One refresh after a run of computations: a method change computes every variant.
  if (kennzahlenFaellig_) return;
  kennzahlenFaellig_ = true;
  QTimer::singleShot(0, this, [this] {
    kennzahlenFaellig_ = false;
    Kennzahlseiten::Aktualisiere(*this);
  });
}

void CMainFrame::UpdateRollupPages() {
  CZAVIDoc* doc = GetActiveDocument();
  if (!doc) return;
  Kennzahlseiten::Aktualisiere(*this);
  if (ansichtsseite_) ansichtsseite_->UpdatePhase(*doc);
}
