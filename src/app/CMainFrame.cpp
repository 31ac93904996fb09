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

#include "app/CHideBar.h"
#include "app/CRollupCtrl.h"
#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "app/CZAVIView.h"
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
  Aufraeumen();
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

QWidget* CMainFrame::GetActiveView() const { return startansicht_; }

void CMainFrame::RecalcLayout() {
  if (!linkeLeiste_) return;
  const QRect frei = hauptflaeche_->geometry();
  Hauptbereich = {frei.left(), frei.top(), frei.left() + frei.width(), frei.top() + frei.height()};
  const QRect seite = rechteLeiste_->Client()->rect();
  Seitenbereich = {seite.left(), seite.top(), seite.left() + seite.width(), seite.top() + seite.height()};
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
  Haus& haus = *doc->GetHaus();
  haus.UpdatePositionen();
  // A failed calculation leaves its zeros in the results; the document opens all the same.
  haus.ComputeEndenergie(0);
  EnableBerechnungSanierung(false);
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
  doc->OnNewDocument();
  EnableBerechnungSanierung(false);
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
  return false;
}

int CMainFrame::OnNachricht(const PrivateNachricht& nachricht) {
  if (nachricht.id == Nachricht::Startseite) return OnStartseite(nachricht.wparam != 0);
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
