#pragma once

#include <QBasicTimer>
#include <QMainWindow>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "app/core/Ansichtsverlauf.h"
#include "app/core/Editorplaetze.h"
#include "app/core/Seitenplatz.h"
#include "calc/BerechnungsStatus.h"
#include "elements/EingabeRahmen.h"
#include "elements/ElementRahmen.h"
#include "graphics/AnsichtRahmen.h"
#include "graphics/GrafikRahmen.h"
#include "model/DOptionen.h"
#include "model/ErgebnisBeobachter.h"
#include "platform/Layoutregeln.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Befehlstabelle.h"
#include "platform/gui/Eingabesperre.h"
#include "platform/gui/Nachrichten.h"
#include "renovation/VariantenRahmen.h"
#include "reports/ErgebnisRahmen.h"
#include "reports/SanDetailFenster.h"

class C2DView;
class C3DView;
class CAnsichtDlg;
class CDacheingabeDlg;
class CEingabeassistentDlg;
class CHoehenangabenDlg;
class CBedarfView;
class CEinzelSeite;
class CIntroDlg;
class CBedarfDlg;
class CReportGenDlg;
class CReportView;
class CSanDetail;
class CSanDetailDia;
class CElementListeDlg;
class CFlaechenView;
class CHeizungEingabeDlg;
class CHilfeFenster;
class CHideBar;
class CProjektDlg;
class CReportGen;
class ReportFenster;
class CSanEingabeDlg;
class CSanVariantenDlg;
class OptionenSeiten;
class CRollupCtrl;
class CZAVIApp;
class CZAVIDoc;
class CZAVIView;
class OffeneEingabe;
class QAction;
class QMenu;
class QStatusBar;
class QToolBar;

// The program's one top-level window: menus, tool bar, status bar, the two side bars, the
// main area with the start view, and the program options of the run. It never keeps the
// building; every operation asks the active document for it.
class CMainFrame : public QMainWindow,
                   public BefehlsZiel,
                   public NachrichtenZiel,
                   public EingabeRahmen,
                   public ElementRahmen,
                   public GrafikRahmen,
                   public AnsichtRahmen,
                   public ErgebnisRahmen,
                   public VariantenRahmen,
                   public ErgebnisBeobachter {
  Q_OBJECT
 public:
  // arbeitsbereich: the work area the window covers; empty for the primary screen's.
  CMainFrame(CZAVIApp& app, QRect arbeitsbereich = {});
  ~CMainFrame() override;

  // Creates bars, side bars and the main area and reads the options from the profile; false
  // when the window cannot be used.
  bool Create();

  CZAVIDoc* GetActiveDocument() const;

  // The model changed: the views that draw it must redraw.
  void RedrawViews() override;
  // Closes the variant editors and deletes every variant of the building.
  void DeleteAllVarianten() override;
  // After a document was read: position codes, the final energy of the existing building,
  // the menus greyed.
  void OnDocumentLoaded();
  void HideStartView();

  // Window title "<document title> - ZAVI".
  void UpdateTitel();

  bool OnBefehl(int id) override;
  bool HatBefehl(int id) const override;
  bool OnUpdateBefehl(BefehlsStatus& status) override;
  int OnNachricht(const PrivateNachricht& nachricht) override;
  // The intro's "Zurück": the project is no longer under way, and the start page comes back.
  void ZurueckZurStartseite();
  // The open document asked for again: on the start page its phase comes back; anywhere
  // else nothing changes.
  void NimmProjektWiederAuf();

  QStatusBar* StatusBar() const override { return statusbar_; }
  // The program options of the run; a document read brings its own.
  void SetProgrammoptionen(const DOptionen& optionen) { programmoptionen_ = optionen; }

  // Writes the picture of the building to the path; false when there is no 3D view to take
  // it from. Empty until the window is created; tests may put another in.
  const std::function<bool(const QString&)>& HausbildSchreiber() const { return hausbildSchreiber_; }

  // Input phases: the user interface of the building's phase and the steps forward and back.
  void SetupPhase() override;
  void NextPhase() override;
  void PreviousPhase() override;
  // Everything whose typed input the building does not have yet: the pages, the panels of the
  // graphical input, then the variant editors from the last variant down.
  std::vector<OffeneEingabe*> OffeneEingaben() const;
  C2DView* Ansicht2D() const override;
  C3DView* Ansicht3D() const override;

  // Refreshes the side-bar pages "Objekt", "Geometrische Kenngrößen", "Heizung" and "Grafiken"
  // from the active document.
  void UpdateRollupPages() override;
  // The side bar follows every result the document's building stores (any method, any
  // caller): called whenever the document takes a building.
  void BeobachteErgebnisse();
  void ErgebnisGeaendert(int variante) override;

  // What every part of the program asks of the main window (HausRahmen, DialogRahmen).
  Haus* GetHaus() override;
  void SetModifiedFlag() override;
  // The pages' and dialogs' "&Hilfe" buttons name their section; without one the window in
  // front decides.
  void ZeigeHilfe(QWidget* von, const QString& thema) override;
  // File dialogs and the PDF file of a print start beside the active document.
  QString DokumentPfad() const override;
  // What the pages of the guided input ask of it beyond that.
  void OnHeizungPageClosed() override;

  // What the element list dialogs ask of the main window.
  std::unique_ptr<HausUmgebung> Umgebung(QWidget* parent) override;
  bool BestaetigeAenderung(QWidget* parent) override;
  void OnListeGeschlossen(ElementRahmen::Art art) override;

  // What the views, the result windows and the renovation pages ask of the main window
  // beyond that (CMainFrameRahmen.cpp).
  std::optional<QString> DokumentTitel() const override;
  QString GetStartordner() const override;
  const DOptionen& GetProgrammoptionen() const override;
  QString GetVersionstext() const override;
  QWidget* Fenster() override;
  ErgebnisRahmen* Ergebnisse() override { return this; }
  NachrichtenZiel* Nachrichtenziel() override;
  QWidget* RechteLeisteClient() const override;
  void ZeigeHilfe() override;
  int GetOffeneEditoren() const override;
  void SetOffeneEditoren(int anzahl) override;
  // The list dialogs of the bearing surface with that element code, picked in the 3D view.
  void EditWand(int code) override;
  void EditBoden(int code) override;
  void EditDecke(int code) override;
  void EditFlachdach(int code) override;
  // The dialog's modal result.
  int EditSteildach(int code) override;

  // ---- Renovation variants by hand (CMainFrameVarianten.cpp) ----
  // An editor closed; entfernt: its variant was removed, later editors move down.
  void OnSanEingabeDlgClosed(int variante, bool entfernt = false) override;
  // The user chose variant v in the panel: an open detail view follows it.
  void OnVarianteGewaehlt(int v) override;

  // Main-area views. Opening a result view records what the main area showed before;
  // closing it restores that.
  using VerlaufEintrag = Ansichtsverlauf<QPointer<QWidget>>::Eintrag;
  // The start view with the renovation menu page.
  void ShowSanierungPage() override;
  // ---- Results: demand panel, renovation detail view, report (CMainFrameErgebnisse.cpp) ----
  // Opens the demand view and the demand panel of variant n (re-targets the panel when open).
  CBedarfDlg* ShowBedarf(int variante) override;
  void ShowBedarfView(bool oeffnen) override;
  void OnBedarfDlgClosed() override;
  // While the demand view is open it shows the building and variant given.
  void UpdateBedarfView(Haus* haus, int variante) override;
  // The document's building and every editor's working copy compute with the method, and
  // every open view of results shows its figures.
  void BerechnungsverfahrenGeaendert(int verfahren) override;
  CBedarfDlg* BedarfPanel() const override;
  CBedarfView* BedarfAnsicht() const override;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void timerEvent(QTimerEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What only the tests look at or set: the parts and bars, and the few settings a test
  // makes in place of the user or the screen (CMainFrameTestzugang.h).
  friend class CMainFrameTestzugang;
  // The control ids of the window's parts and the places of its menus in the menu bar.
  static constexpr int kToolbarId = 0xE800;
  static constexpr int kStatusbarId = 0xE801;
  static constexpr int kLinkeLeisteId = 0xE8FE;
  static constexpr int kRechteLeisteId = 0xE8FD;
  static constexpr int kRollupId = 2;
  static constexpr int kErstePaneId = 0xE900;
  static constexpr int kMenuDatei = 0;
  static constexpr int kMenuBerechnung = 1;
  static constexpr int kMenuSanierung = 2;
  static constexpr int kMenuExtras = 3;
  static constexpr int kMenuHilfe = 4;

  CRollupCtrl* Rollup() const { return rollup_; }
  CAnsichtDlg* Ansichtsseite() const { return ansichtsseite_; }
  // The pages of the intro and of the typical constructions (wall to floor), null while they
  // do not exist.
  CEinzelSeite* EinzelSeite(int phase) const;
  CZAVIView* GetStartView() const { return startansicht_; }
  // The free main area and the right side bar's client area, as RecalcLayout stored them.
  const Rechteck& Hauptbereich() const { return hauptbereich_; }
  const Rechteck& Seitenbereich() const { return seitenbereich_; }
  // The page of the heating phase, null while it does not exist.
  CHeizungEingabeDlg* HeizungSeite() const;
  // The panels of the graphical phases in the right side bar, null until first used.
  CEingabeassistentDlg* Eingabeassistent() const;
  CDacheingabeDlg* Dacheingabe() const;
  CReportView* ReportAnsicht() const;
  CFlaechenView* FlaechenAnsicht() const;
  CHilfeFenster* Hilfefenster() const;
  CHoehenangabenDlg* Hoehenangaben() const;
  CIntroDlg* IntroSeite() const;
  CHideBar* LinkeLeiste() const { return linkeLeiste_; }
  CProjektDlg* ProjektSeite() const;
  CHideBar* RechteLeiste() const { return rechteLeiste_; }
  // Builds the report of the report view.
  const CReportGen* ReportGenerator() const;
  CReportGenDlg* ReportPanel() const;
  CSanDetail* SanDetailAnsicht() const;
  CSanDetailDia* SanDetailDiagramm() const;
  // The open editor of variant n, null when there is none.
  CSanEingabeDlg* SanEingabe(int variante) const;
  void SetBildschirmgroesse(std::function<QSize()> groesse) { bildschirmgroesse_ = std::move(groesse); }
  void SetHausbildSchreiber(std::function<bool(const QString&)> schreiber) {
    hausbildSchreiber_ = std::move(schreiber);
  }
  // The folder the companion pictures of the documents lie in.
  void SetStartordner(const QString& ordner) { startordner_ = ordner; }
  QToolBar* ToolBar() const { return toolbar_; }
  CSanVariantenDlg* VariantenPanel() const;
  const Ansichtsverlauf<QPointer<QWidget>>& Verlauf() const { return verlauf_; }

  // The window's own steps: what its command table, its messages, its timers and its parts
  // run (the tests through CMainFrameTestzugang.h).

  // The side-bar width for a window of that width: 242 up to 800 pixels, else a quarter.
  static int SeitenleistenBreite(int fensterbreite);
  static bool IstSchmal(int fensterbreite) { return fensterbreite <= 800; }
  // The client rectangle of a window whose frame, title bar included, covers the work area.
  static QRect Fensterrechteck(const QRect& arbeitsbereich, const QMargins& rahmen);

  // The view of the main area.
  QWidget* GetActiveView() const;

  // Grey or enable the menus "&Berechnung" and "&Sanierung".
  void EnableBerechnungSanierung(bool enable);
  QMenu* Menu(int position) const;
  // The action of the command (menu entry, key, tool-bar button), null when there is none.
  QAction* Aktion(int id) const;

  // Stores the free main area and the right side bar's client area.
  void RecalcLayout();

  // File New of the menu, tool bar and start page.
  void OnFileNew();
  // The options sheet over the program options; after OK they may become the defaults.
  void OnOptionen();

  int OnStartseite(bool kommandozeile);

  void HideAllPhasePages();
  // The open page of the input whose typed values the building does not have yet, null for
  // none.
  OffeneEingabe* SeiteMitOffenerEingabe() const;
  // The panels of the graphical input with a field typed into and not left yet.
  std::vector<OffeneEingabe*> OffenePanels() const;
  // Takes what those panels hold, each field with its check; false at a refusal.
  bool UebernimmPanels();

  void OnZurueckZurEingabe();
  static QString TextZurueckZurEingabe();

  // A calculation that failed says why.
  void ZeigeBerechnungsStatus(BerechnungsStatus status);

  // Help: the user guide at the topic's section; the section of the page or dialog in front,
  // else that of the phase.
  void OnHilfe(const QString& thema);
  QString AktuellesHilfethema() const;

  void OnWandDlgClosed();
  void OnBodenDlgClosed();
  void OnDeckeDlgClosed();
  void OnFlachdachDlgClosed();
  void OnSteildachDlgClosed();
  // Leaving the dormer phase ends the dormer input, whatever its outcome.
  void BeendeGaubeneingabe();
  // Message 0x601: the 3D view's picture of the building, 629 x 434 with its frame, into the
  // file name + ".jpg"; 1 when it was written.
  int OnHausbild(const QString& name);

  // "&Löschen" and "&Alle löschen" of the menu "&Sanierung".
  void OnVarianteLoeschen();
  void OnAlleVariantenLoeschen();
  static QString TextAlleVariantenLoeschen();

  // After the building was replaced: every page and view that exists shows the new one.
  void UpdateAllPanels();

  // The automatic renovation of command "Neu &Programm".
  void OnAutomatischeSanierung();
  static QString TextOptionenEingestellt();
  // The status bar's word when the window is to close while the optimiser runs.
  static QString TextSchliessenImLauf();

  // "Neu &Manuell": a new variant in its editor.
  void OnNeueVariante();
  // The editor of variant n: the open one brought to the front, or a new one.
  CSanEingabeDlg* OpenSanEingabeDlg(int variante);

  // Message 0x544: the editor of the variant on that tab.
  int OnSanierungTab(int variante, int tab);
  // The variant entries of "&Berechnung" and "&Sanierung" follow the building's variants.
  void UpdateVarianteMenu();
  int AddVarianteMenuItems(int n);
  // The variant panel shows the document's variants; zeigen (1..n), when given, is selected.
  void UpdateVariantenPanel(int zeigen = 0);

  // With the renovation page the variant panel comes back into the right side bar.
  void ZeigeVariantenPanel();

  // Closes the editors of variant ab and above without taking their input over.
  void VerwirfEditoren(int ab);
  static QString TextEditorenSchliessen(int n);
  // While the optimiser runs the main window takes no input but the progress dialog's.
  bool OptimiererLaeuft() const { return eingabesperre_.Gesperrt(); }
  // The places of the variant editors, one per variant number.
  const Editorplaetze<CSanEingabeDlg, QPointer<CSanEingabeDlg>>& Sanierungsfenster() const {
    return sanierungsfenster_;
  }

  // False, recording nothing, when the history is full.
  bool PushViewHistory(const VerlaufEintrag& eintrag);

  // Message 0x4EA: open the detail view, update its chart or close it.
  int OnSanDetail(const PrivateNachricht& nachricht);
  QWidget* ShowSanDetail(int kennzahl, int variante, const Haus* haus) override;
  void LoeseSanDetail(const Haus* haus) override;
  // Message 0x600: open, refresh, print, preview or close the report.
  int OnReportAnsicht(const PrivateNachricht& nachricht);

  // The right-hand panel the user sees now, null for none.
  QWidget* SichtbaresPanel() const;
  // -1 closes the areas view, any other value opens it.
  int OnFlaechenAnsicht(int wparam);
  // Creates the input views that are asked for and missing, hidden over the main area.
  void CreateEingabeViews(bool mit2D, bool mit3D);

  // The menus, keys and tool bar, from the command table.
  void ErzeugeMenues();
  void ErzeugeToolbar();
  QAction* ErzeugeAktion(const BefehlsEintrag<CMainFrame>& eintrag);
  void ErzeugeSeitenleisten();
  void FuelleLetzteDateien(QMenu* menu);
  void Aufraeumen();
  void LoescheSeiten();

  // Parts of the phase set-up.
  void SetupRechteLeiste(int phase);
  // Every command of the main window: what runs it, its state, its menu entry or key.
  static const Befehlstabelle<CMainFrame>& Befehle();
  void SetupSeitenphase(int phase);
  void SetupIntroSeite();
  void SetupEinzelSeite(int phase);
  // Shows a page of the input in the centre area between the side bars.
  void ZeigeSeite(QWidget* seite);
  // Sizes and places the page for the frame rand around it.
  void PlatziereSeite(QWidget* seite, const Seitenplatz::Rand& rand);
  // The screen's work area the page's frame stays on.
  QRect Arbeitsflaeche() const;
  // Hides the page and deletes it once its handlers have returned.
  void GibSeiteAuf(QWidget* seite);
  // The size of the screen the window is on; tests may name another.
  QSize Bildschirm() const;
  // On a screen below 800 x 600 the user learns that the program needs more.
  void PruefeBildschirm();
  void SetupProjektSeite(int phase);
  void SetupHeizungSeite();
  void SetupGrafikphase(int phase);
  void SetupErgebnisphase();
  // The 3D view of the 3D phase: created with the 2D view, shown only in that phase.
  void Erzeuge3DAnsicht();
  void Zeige3DAnsicht(bool zeigen);
  // Print and screenshot go to the 3D view in the 3D phase; false in every other phase.
  bool Befehl3D(int id);
  // The document's companion picture comes from the 3D view.
  void SetzeHausbildAus3D();
  // The step row of a guided page for that phase.
  template <class Seite>
  void SetzeSchritte(Seite& seite, int phase);
  void SetzeHinweis(int phase);
  // Closes the result views of the main area, whose pages show the building being replaced.
  void SchliesseErgebnisansichten();
  // The state of the demand commands.
  bool ErgebnisUpdate(BefehlsStatus& status);
  // Shows the panel alone in the right side bar, sized to it; null hides them all.
  void ZeigeNurPanel(QWidget* panel);
  void PlatzierePanels();
  // Runs a self-deleting list dialog modally with the input views disabled; slot holds it
  // while it runs.
  int EditListe(QPointer<CElementListeDlg>& slot, CElementListeDlg* dlg, int code);
  void EnableEingabe(bool enable);

  // Makes the result view the main-area view, recording the one before.
  void WechsleZu(QWidget* ansicht, QWidget* eigenesPanel);
  // Gives the main area back to the view recorded last and destroys the result view.
  void SchliesseAnsicht(QWidget* ansicht);
  QWidget* Hauptflaeche() const override;
  void PlatziereAnsicht(QWidget* ansicht) override;
  void ZeigeErgebnisansicht(QWidget* ansicht, QWidget* panel) override;
  void SchliesseErgebnisansicht(QWidget* ansicht) override;

  CZAVIApp& app_;
  QRect arbeitsbereich_;
  Rechteck hauptbereich_;
  Rechteck seitenbereich_;
  DOptionen programmoptionen_;
  int offeneEditoren_ = 0;
  QString versionstext_;
  QString startordner_;
  // The pages of the options sheet, reused by every run of it.
  std::unique_ptr<OptionenSeiten> optionsseiten_;
  std::function<bool(const QString&)> hausbildSchreiber_;
  std::function<QSize()> bildschirmgroesse_;
  // One place per variant number.
  Editorplaetze<CSanEingabeDlg, QPointer<CSanEingabeDlg>> sanierungsfenster_;
  Ansichtsverlauf<QPointer<QWidget>> verlauf_;
  // The active view at the moment the first input view was created.
  QPointer<QWidget> vorherigeAnsicht_;
  std::unique_ptr<ReportFenster> report_;
  QToolBar* toolbar_ = nullptr;
  QStatusBar* statusbar_ = nullptr;
  CHideBar* linkeLeiste_ = nullptr;
  CRollupCtrl* rollup_ = nullptr;
  CHideBar* rechteLeiste_ = nullptr;
  QWidget* hauptflaeche_ = nullptr;
  CZAVIView* startansicht_ = nullptr;
  QMenu* dateiMenu_ = nullptr;
  QAction* letzteDateiPlatz_ = nullptr;
  QList<QAction*> letzteDateiAktionen_;
  bool aufgeraeumt_ = false;
  // Fits the window, frame included, into the work area once its frame is known.
  void PasseInArbeitsbereich();
  bool eingepasst_ = false;
  QBasicTimer einpassen_;
  int einpassenVersuche_ = 0;
  static constexpr int kEinpassenTakt = 50;       // ms
  static constexpr int kEinpassenVersuche = 100;  // 5 s
  // A page shown before the window manager had framed this window (a document opened at the
  // start) was placed against where the window was then: it is placed again as the window
  // takes its fitted place, until it has it.
  void PlatziereVorlaeufigeSeite();
  QPointer<QWidget> vorlaeufigeSeite_;
  QRect eingepasstZiel_;

  QPointer<QWidget> aktiveAnsicht_;
  QPointer<CProjektDlg> projektSeite_;
  QPointer<CHeizungEingabeDlg> heizungSeite_;
  QPointer<CIntroDlg> introSeite_;
  // The pages of the typical constructions, by phase - Eingabephase::kWand.
  std::array<QPointer<CEinzelSeite>, 6> einzelSeiten_;
  CAnsichtDlg* ansichtsseite_ = nullptr;
  QPointer<CHilfeFenster> hilfe_;
  // Pages handed to deleteLater that may still be waiting for it.
  QList<QPointer<QWidget>> ausgedient_;
  QPointer<C2DView> ansicht2D_;
  QPointer<C3DView> ansicht3D_;
  // The panels of the graphical phases (CMainFrameGrafik.cpp).
  QPointer<CEingabeassistentDlg> eingabeassistent_;
  QPointer<CDacheingabeDlg> dacheingabe_;
  QPointer<CHoehenangabenDlg> hoehenangaben_;
  void ErzeugeGrafikPanels(int phase);
  void VerbergeGrafikPanels();
  void LoescheGrafikPanels();
  void PlatziereGrafikPanels();
  QPointer<CBedarfView> bedarfAnsicht_;
  QPointer<CFlaechenView> flaechenAnsicht_;
  QPointer<CBedarfDlg> bedarfPanel_;
  SanDetailFenster sanDetail_{this};
  // The list dialogs of floors, ceilings, flat roofs and pitched roofs while they run.
  QPointer<CElementListeDlg> bodenDlg_;
  QPointer<CElementListeDlg> deckeDlg_;
  QPointer<CElementListeDlg> flachdachDlg_;
  QPointer<CElementListeDlg> steildachDlg_;
  // Tool-bar state of "Zurück zur Eingabe", set by the phase set-up.
  bool zurueckAktiv_ = false;
  // A project is under way: a phase has been set up since the start or the intro's "Zurück".
  bool begonnen_ = false;
  bool kennzahlenFaellig_ = false;

  // Renovation variants by hand (CMainFrameVarianten.cpp).
  // The editor of the variant of a menu entry "Variante &n" of "&Sanierung".
  void OnSanVariante(int id);
  void SetupVariantenPanel(int phase);
  QPointer<CSanVariantenDlg> sanVarianten_;
  Eingabesperre eingabesperre_;
};
