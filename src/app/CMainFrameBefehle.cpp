// The main window's commands: one table says what runs each, what decides its state and where
// the menus, keys and tool bar show it; routing, menus and tool bar all read it.
#include "app/CMainFrame.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QStyle>
#include <QToolBar>

#include "app/CZAVIApp.h"
#include "app/CZAVIDoc.h"
#include "graphics/C3DView.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"

namespace {
using E = BefehlsEintrag<CMainFrame>;
}

// The helpers, the entry array and the table are function-local statics, so they are built on the
// first call and every later call returns the same object. The lambdas capture nothing and get the
// frame as a parameter; that the helpers are static constexpr is what lets an entry's own lambda
// name them without a capture. A status handler returns true when it has settled the state and
// false when it leaves it open.
const Befehlstabelle<CMainFrame>& CMainFrame::Befehle() {
  // The order within a menu, and the order of the tool bar's buttons, is the order here.
  static constexpr auto kVarianten = [](CMainFrame& f, BefehlsStatus&) {
    // Opening the menus brings their variant entries in line; the state follows the handler.
    f.UpdateVarianteMenu();
    // The false matters for Befehl::BedarfBestand, whose status is kVarianten(f, s) ||
    // f.ErgebnisUpdate(s): with true the second half would be skipped and ErgebnisUpdate would no
    // longer set that entry's state.
    return false;
  };
  // Shared by Drucken and Bildschirmfoto; s.id tells which of the two is being asked about, so a
  // result view can take over one and leave the other to the frame.
  static constexpr auto kDrucken = [](CMainFrame& f, BefehlsStatus& s) {
    // A result view in the main area prints itself.
    if (auto* ansicht = dynamic_cast<BefehlsZiel*>(f.GetActiveView()); ansicht && ansicht->HatBefehl(s.id)) {
      // Leaves s.enabled untouched. The cast gives null for a missing view and for one that is no
      // BefehlsZiel, and both fall through to the 3D test below.
      return false;
    }
    Haus* haus = f.GetHaus();
    // All three must hold: a 3D view, a loaded house and the 3D phase. The order of the tests
    // keeps haus->Phase from being read without a house.
    s.enabled = f.ansicht3D_ && haus && haus->Phase == Eingabephase::k3D;
    return true;
  };
  // State of the two delete commands: no house or a count of 0 disables them, and one variant is
  // enough to enable them.
  static constexpr auto kMitVarianten = [](CMainFrame& f, BefehlsStatus& s) {
    const Haus* haus = f.GetHaus();
    s.enabled = haus && haus->AnzahlVarianten > 0;
    return true;
  };
  static constexpr auto kHilfe = [](CMainFrame& f, int) { f.OnHilfe(f.AktuellesHilfethema()); };
  static constexpr auto kHilfeThemen = [](CMainFrame& f, int) { f.OnHilfe(QString()); };
  // Passes the id on, so that Befehl3D can tell print from screenshot although both entries use
  // this one handler.
  static constexpr auto kIm3D = [](CMainFrame& f, int id) { f.Befehl3D(id); };
  // Designated initialisers have to follow the member order of BefehlsEintrag, and members left
  // out keep their defaults. An entry with nothing but .ort is a separator in that menu. Moving an
  // entry moves it in its menu and on the tool bar alike.
  static const E eintraege[] = {
      // "&Datei"
      {.id = Befehl::DateiNeu,
       .ausfuehren = [](CMainFrame& f, int) { f.OnFileNew(); },
       .ort = kMenuDatei,
       .text = "&Neu",
       .kurz = "Ctrl+N",
       .hinweis = "Erstellt ein neues Projekt.",
       .knopf = QStyle::SP_FileIcon},
      {.id = Befehl::DateiOeffnen,
       .ort = kMenuDatei,
       .text = "Ö&ffnen...",
       .kurz = "Ctrl+O",
       .hinweis = "Öffnet ein vorhandenes Projekt.",
       .knopf = QStyle::SP_DialogOpenButton},
      {.id = Befehl::DateiSpeichern,
       .ausfuehren =
           [](CMainFrame& f, int) {
             // Without an active document the command does nothing.
             if (CZAVIDoc* doc = f.GetActiveDocument()) doc->DoFileSave();
           },
       .ort = kMenuDatei,
       .text = "S&peichern",
       .kurz = "Ctrl+S",
       .hinweis = "Speichert das Projekt.",
       .knopf = QStyle::SP_DialogSaveButton,
       .knopfNachTrenner = true},
      {.id = Befehl::DateiSpeichernUnter,
       .ausfuehren =
           [](CMainFrame& f, int) {
             if (CZAVIDoc* doc = f.GetActiveDocument()) doc->DoSave(QString());
           },
       .ort = kMenuDatei,
       .text = "Speichern &unter...",
       .kurz = "F12",
       .hinweis = "Speichert das Projekt unter einem neuen Namen."},
      // A key without a menu entry, and a button.
      {.id = Befehl::Drucken,
       .ausfuehren = kIm3D,
       .status = kDrucken,
       .ort = Befehlsort::Taste,
       .text = "Drucken",
       .kurz = "Ctrl+P",
       .hinweis = "Druckt die Ansicht.",
       .knopf = QStyle::SP_FileDialogDetailedView,
       .knopfNachTrenner = true},
      {.ort = kMenuDatei},
      {.id = Befehl::DruckerEinrichtung, .ort = kMenuDatei, .text = "Drucker&einrichtung..."},
      {.ort = kMenuDatei},
      {.id = Befehl::LetzteDatei, .ort = kMenuDatei, .text = "Letzte Datei"},
      {.ort = kMenuDatei},
      {.id = Befehl::Beenden,
       .ausfuehren = [](CMainFrame& f, int) { f.close(); },
       .ort = kMenuDatei,
       .text = "&Beenden",
       .hinweis = "Beendet das Programm."},
      // "&Berechnung"
      {.id = Befehl::BedarfBestand,
       .ausfuehren = [](CMainFrame& f, int) { f.ShowBedarf(0); },
       .status = [](CMainFrame& f, BefehlsStatus& s) { return kVarianten(f, s) || f.ErgebnisUpdate(s); },
       .ort = kMenuBerechnung,
       .text = "&Bestand",
       .hinweis = "Öffnet das Berechnungsfenster für das bestehende Gebäude"},
      // The entries "Variante &n", added as the variants come (UpdateVarianteMenu).
      {.id = Befehl::BedarfVarianteErste,
       .bis = Befehl::BedarfVarianteLetzte - 1,
       .ausfuehren =
           [](CMainFrame& f, int id) {
             Haus* haus = f.GetHaus();
             // The distance from Befehl::BedarfVariante is the variant number handed to
             // ShowBedarf, where BedarfBestand passes 0. The id range is fixed while the number of
             // variants is not, hence the check: with 2 variants, BedarfVariante + 2 opens the
             // second and BedarfVariante + 3 is ignored.
             if (haus && id - Befehl::BedarfVariante <= haus->AnzahlVarianten)
               f.ShowBedarf(id - Befehl::BedarfVariante);
           },
       .status = [](CMainFrame& f, BefehlsStatus& s) { return f.ErgebnisUpdate(s); }},
      // "&Sanierung"
      {.id = Befehl::NeueVariante,
       .ausfuehren = [](CMainFrame& f, int) { f.OnNeueVariante(); },
       .status = kVarianten,
       .ort = kMenuSanierung,
       .text = "Neu &Manuell",
       .hinweis = "Fügt eine neue Sanierungsvariante hinzu."},
      {.id = Befehl::AutomatischeSanierung,
       .ausfuehren = [](CMainFrame& f, int) { f.OnAutomatischeSanierung(); },
       .ort = kMenuSanierung,
       .text = "Neu &Programm",
       .hinweis = "Fügt eine neue Sanierungsvariante hinzu und führt eine automatische Sanierung durch."},
      {.id = Befehl::VarianteLoeschen,
       .ausfuehren = [](CMainFrame& f, int) { f.OnVarianteLoeschen(); },
       .status = kMitVarianten,
       .ort = kMenuSanierung,
       .text = "&Löschen",
       .hinweis = "Löscht eine Sanierungsvariante."},
      {.id = Befehl::AlleVariantenLoeschen,
       .ausfuehren = [](CMainFrame& f, int) { f.OnAlleVariantenLoeschen(); },
       .status = kMitVarianten,
       .ort = kMenuSanierung,
       .text = "&Alle löschen"},
      {.id = Befehl::SanVarianteErste,
       .bis = Befehl::SanVarianteLetzte,
       .ausfuehren = [](CMainFrame& f, int id) { f.OnSanVariante(id); }},
      // "E&xtras"
      {.id = Befehl::Symbolleiste,
       .ausfuehren = [](CMainFrame& f, int) { f.toolbar_->setVisible(f.toolbar_->isHidden()); },
       .status =
           [](CMainFrame& f, BefehlsStatus& s) {
             // Read from the widget, so there is no separate flag to keep in step. isHidden()
             // reports only an explicit hide; isVisible() would also be false while the main
             // window itself is not shown, and the mark would be wrong then.
             s.checked = !f.toolbar_->isHidden();
             return true;
           },
       .ort = kMenuExtras,
       .text = "&Symbolleiste ",
       .hinweis = "Blendet die Symbolleiste ein oder aus.",
       .abhaken = true},
      {.id = Befehl::Statusleiste,
       .ausfuehren = [](CMainFrame& f, int) { f.statusbar_->setVisible(f.statusbar_->isHidden()); },
       .status =
           [](CMainFrame& f, BefehlsStatus& s) {
             s.checked = !f.statusbar_->isHidden();
             return true;
           },
       .ort = kMenuExtras,
       .text = "S&tatusleiste",
       .hinweis = "Blendet die Statusleiste ein oder aus.",
       .abhaken = true},
      {.ort = kMenuExtras},
      {.id = Befehl::Optionen,
       .ausfuehren = [](CMainFrame& f, int) { f.OnOptionen(); },
       .ort = kMenuExtras,
       .text = "&Optionen ..."},
      // "&Hilfe"
      {.id = Befehl::HilfeThemen, .ausfuehren = kHilfeThemen, .ort = kMenuHilfe, .text = "&Hilfethemen"},
      {.ort = kMenuHilfe},
      {.id = Befehl::InfoUeber,
       .ort = kMenuHilfe,
       .text = "Inf&o über ZAVI...",
       .hinweis = "Zeigt die Versionsnummer des Programms an.",
       .knopf = QStyle::SP_MessageBoxInformation},
      {.id = Befehl::HilfeIndex, .ausfuehren = kHilfeThemen},
      // Keys without a menu entry; help answers in every window of the program, the pages
      // included.
      {.id = Befehl::Hilfe, .ausfuehren = kHilfe, .ort = Befehlsort::TasteUeberall, .text = "Hilfe", .kurz = "F1"},
      {.id = Befehl::KontextHilfe,
       .ausfuehren = kHilfe,
       .ort = Befehlsort::TasteUeberall,
       .text = "Direkthilfe",
       .kurz = "Shift+F1",
       .knopf = QStyle::SP_TitleBarContextHelpButton,
       .knopfNachTrenner = true},
      // Only on the tool bar.
      {.id = Befehl::ZurueckZurEingabe,
       .ausfuehren = [](CMainFrame& f, int) { f.OnZurueckZurEingabe(); },
       .status =
           [](CMainFrame& f, BefehlsStatus& s) {
             s.enabled = f.zurueckAktiv_;
             return true;
           },
       .ort = Befehlsort::Symbolleiste,
       .text = "Eingabephase",
       .hinweis = "Zurück zur Eingabe",
       .knopf = QStyle::SP_ArrowBack},
      {.id = Befehl::Bildschirmfoto,
       .ausfuehren = kIm3D,
       .status = kDrucken,
       .ort = Befehlsort::Symbolleiste,
       .text = "Bildschirmfoto",
       .hinweis = "Erstellt ein Bildschirmfoto der 3D-Ansicht und speichert dieses als Bitmap ab. ",
       .knopf = QStyle::SP_DesktopIcon},
  };
  static const Befehlstabelle<CMainFrame> tabelle{eintraege};
  return tabelle;
}

bool CMainFrame::OnBefehl(int id) { return Befehle().Ausfuehren(*this, id); }

// Asks the table by id alone; no frame is passed, so no handler of this window runs.
bool CMainFrame::HatBefehl(int id) const { return Befehle().Hat(id); }

bool CMainFrame::OnUpdateBefehl(BefehlsStatus& status) { return Befehle().Status(*this, status); }

// Carries an entry's text, key, tip and check mark over to the router's action for its id.
// Separators must not come here, as they have no command.
QAction* CMainFrame::ErzeugeAktion(const E& e) {
  QAction* a = app_.Router().Aktion(e.id, QString::fromUtf8(e.text), this);
  // An entry without a key sets an empty sequence, which clears any shortcut the action already
  // has.
  a->setShortcut(e.kurz ? QKeySequence(QString::fromLatin1(e.kurz)) : QKeySequence());
  // The guided pages and the editors are windows of their own: the menu's keys work while one
  // of them has the focus, as they do in the main window (a modal dialog still holds them).
  if (e.kurz) a->setShortcutContext(Qt::ApplicationShortcut);
  if (e.hinweis) a->setStatusTip(QString::fromUtf8(e.hinweis));
  // Qt shows no check mark on an action that is not checkable, so s.checked would have no visible
  // effect without this.
  if (e.abhaken) a->setCheckable(true);
  return a;
}

// Creates the actions in three passes over the table: menu entries, keys without a menu, and tool
// bar commands. It belongs before ErzeugeToolbar, which looks the actions up by id.
void CMainFrame::ErzeugeMenues() {
  BefehlsRouter& router = app_.Router();
  // The index of a title is the value compared with an entry's ort, so an entry with ort 1 lands
  // under "&Berechnung". The order here and the kMenu constants must change together.
  const char* const titel[] = {"&Datei", "&Berechnung", "&Sanierung", "E&xtras", "&Hilfe"};
  for (int pos = 0; pos < static_cast<int>(std::size(titel)); ++pos) {
    QMenu* menu = menuBar()->addMenu(QString::fromUtf8(titel[pos]));
    if (pos == kMenuDatei) {
      dateiMenu_ = menu;
      // Refills the recent files each time the menu is about to open, so the list is current
      // without being tracked in between.
      connect(menu, &QMenu::aboutToShow, this, [this] { FuelleLetzteDateien(dateiMenu_); });
    }
    for (const E& e : Befehle().Eintraege()) {
      if (e.ort != pos) continue;
      if (e.Trenner()) {
        menu->addSeparator();
      } else {
        menu->addAction(ErzeugeAktion(e));
      }
    }
    router.BindeMenue(menu);
  }
  // Has to follow the menu loop, which creates the action for Befehl::LetzteDatei.
  letzteDateiPlatz_ = Aktion(Befehl::LetzteDatei);
  for (const E& e : Befehle().Eintraege()) {
    if (e.ort != Befehlsort::Taste && e.ort != Befehlsort::TasteUeberall) continue;
    QAction* a = ErzeugeAktion(e);
    if (e.ort == Befehlsort::TasteUeberall) a->setShortcutContext(Qt::ApplicationShortcut);
    // A Qt shortcut fires only if its action belongs to a widget; no menu holds these, so the
    // window itself does.
    addAction(a);
  }
  // The tool bar places these.
  for (const E& e : Befehle().Eintraege()) {
    if (e.ort == Befehlsort::Symbolleiste) ErzeugeAktion(e);
  }
}

void CMainFrame::ErzeugeToolbar() {
  toolbar_ = new QToolBar(this);
  // QMainWindow::saveState and restoreState recognise a tool bar by its object name, so it should
  // stay stable.
  toolbar_->setObjectName(QStringLiteral("Symbolleiste"));
  SetControlId(toolbar_, kToolbarId);
  toolbar_->setAllowedAreas(Qt::AllToolBarAreas);
  addToolBar(Qt::TopToolBarArea, toolbar_);
  for (const E& e : Befehle().Eintraege()) {
    // Entries without a picture get no button, and the test has to come before knopf is
    // dereferenced below.
    if (!e.knopf) continue;
    // The separator goes in front of the flagged button. With the present table the groups are:
    // new, open; save; print, info; context help, back to input, screenshot.
    if (e.knopfNachTrenner) toolbar_->addSeparator();
    // The button shares the action of the menu entry or key; a command that has neither
    // gets its own.
    QAction* a = Aktion(e.id);
    if (!a) a = ErzeugeAktion(e);
    // The icon is set on the shared action, so a menu entry using the same action carries it too.
    a->setIcon(KnopfBild(style()->standardIcon(*e.knopf)));
    toolbar_->addAction(a);
  }
  // Hidden until the user shows it.
  toolbar_->hide();
}
