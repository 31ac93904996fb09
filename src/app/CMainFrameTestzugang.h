/*
 * Forwards calls to a main window so that tests can reach its parts and trigger its steps
 * directly. The object keeps nothing but a reference to that window, so several of them over one
 * window see and change the same state. Pointers and references come back just as the window gives
 * them, and a step called here has its full effect on menus, editors and document. The static
 * functions need no window at all.
 */
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>
#include <utility>

#include "app/CMainFrame.h"

// The tests' view of the main window: the parts and bars they look at, the few settings they
// make in place of the user or the screen, and the window's own steps they take directly,
// which the program itself does not ask of the window. Made over a main window, for one call or a test's span.
class CMainFrameTestzugang {
 public:
  // Dereferences f at once, so it must not be null. The window is not owned and has to outlive
  // this object.
  explicit CMainFrameTestzugang(CMainFrame* f) : f_(*f) {}

  // Taken from the window's own constants, so a test follows when their values change. The kMenu
  // values are the positions that Menu() expects.
  static constexpr int kErstePaneId = CMainFrame::kErstePaneId;
  static constexpr int kMenuDatei = CMainFrame::kMenuDatei;
  static constexpr int kMenuBerechnung = CMainFrame::kMenuBerechnung;
  static constexpr int kMenuSanierung = CMainFrame::kMenuSanierung;

  // Entries of a variant are found by base plus number, for instance Befehl::SanVariante + 3 for
  // variant 3. UpdateVarianteMenu deletes the entries above the building's count, so don't keep
  // the pointer across such an update.
  QAction* Aktion(int id) const { return f_.Aktion(id); }
  CAnsichtDlg* Ansichtsseite() const { return f_.Ansichtsseite(); }
  CDacheingabeDlg* Dacheingabe() const { return f_.Dacheingabe(); }
  CEingabeassistentDlg* Eingabeassistent() const { return f_.Eingabeassistent(); }
  CEinzelSeite* EinzelSeite(int phase) const { return f_.EinzelSeite(phase); }
  CFlaechenView* FlaechenAnsicht() const { return f_.FlaechenAnsicht(); }
  CZAVIView* GetStartView() const { return f_.GetStartView(); }
  const Rechteck& Hauptbereich() const { return f_.Hauptbereich(); }
  CHeizungEingabeDlg* HeizungSeite() const { return f_.HeizungSeite(); }
  CHilfeFenster* Hilfefenster() const { return f_.Hilfefenster(); }
  CHoehenangabenDlg* Hoehenangaben() const { return f_.Hoehenangaben(); }
  CIntroDlg* IntroSeite() const { return f_.IntroSeite(); }
  CHideBar* LinkeLeiste() const { return f_.LinkeLeiste(); }
  CProjektDlg* ProjektSeite() const { return f_.ProjektSeite(); }
  CHideBar* RechteLeiste() const { return f_.RechteLeiste(); }
  CReportView* ReportAnsicht() const { return f_.ReportAnsicht(); }
  const CReportGen* ReportGenerator() const { return f_.ReportGenerator(); }
  CReportGenDlg* ReportPanel() const { return f_.ReportPanel(); }
  CRollupCtrl* Rollup() const { return f_.Rollup(); }
  CSanDetail* SanDetailAnsicht() const { return f_.SanDetailAnsicht(); }
  CSanDetailDia* SanDetailDiagramm() const { return f_.SanDetailDiagramm(); }
  // Only looks up the editor of the variant; OpenSanEingabeDlg is the call that creates one.
  CSanEingabeDlg* SanEingabe(int variante) const { return f_.SanEingabe(variante); }
  const Rechteck& Seitenbereich() const { return f_.Seitenbereich(); }
  void SetBildschirmgroesse(std::function<QSize()> groesse) const { f_.SetBildschirmgroesse(std::move(groesse)); }
  void SetHausbildSchreiber(std::function<bool(const QString&)> schreiber) const {
    f_.SetHausbildSchreiber(std::move(schreiber));
  }
  void SetStartordner(const QString& ordner) const { f_.SetStartordner(ordner); }
  QToolBar* ToolBar() const { return f_.ToolBar(); }
  // Null until SetupVariantenPanel has run in the result phase with a right bar present. In other
  // phases the panel is hidden, not deleted, so test its visibility, not just the pointer.
  CSanVariantenDlg* VariantenPanel() const { return f_.VariantenPanel(); }
  // The entries are QPointers: a view destroyed meanwhile reads as null instead of dangling.
  const Ansichtsverlauf<QPointer<QWidget>>& Verlauf() const { return f_.Verlauf(); }

  // The steps the tests take in place of a command, a message or a part of the window.
  void CreateEingabeViews(bool mit2D, bool mit3D) const { f_.CreateEingabeViews(mit2D, mit3D); }
  QWidget* GetActiveView() const { return f_.GetActiveView(); }
  void HideAllPhasePages() const { f_.HideAllPhasePages(); }
  QMenu* Menu(int position) const { return f_.Menu(position); }
  void OnFileNew() const { f_.OnFileNew(); }
  int OnFlaechenAnsicht(int wparam) const { return f_.OnFlaechenAnsicht(wparam); }
  void OnZurueckZurEingabe() const { f_.OnZurueckZurEingabe(); }
  // Creates the editor on the first call and brings the existing one forward on later ones. A
  // number below 1 gives null; the upper limit is checked by the window's commands, not here.
  CSanEingabeDlg* OpenSanEingabeDlg(int variante) const { return f_.OpenSanEingabeDlg(variante); }
  // While this is true, OnAutomatischeSanierung returns at once and OnSanierungTab opens no
  // editor.
  bool OptimiererLaeuft() const { return f_.OptimiererLaeuft(); }
  bool PushViewHistory(const CMainFrame::VerlaufEintrag& eintrag) const { return f_.PushViewHistory(eintrag); }
  const Editorplaetze<CSanEingabeDlg, QPointer<CSanEingabeDlg>>& Sanierungsfenster() const {
    return f_.Sanierungsfenster();
  }
  OffeneEingabe* SeiteMitOffenerEingabe() const { return f_.SeiteMitOffenerEingabe(); }
  QWidget* SichtbaresPanel() const { return f_.SichtbaresPanel(); }
  // Also brings the variant menus in line and refreshes the commands. OnNeueVariante passes the
  // new variant's number, while 0 is passed when there is no new one to show.
  void UpdateVariantenPanel(int zeigen = 0) const { f_.UpdateVariantenPanel(zeigen); }

  // The window's rules of size and its texts.
  static int SeitenleistenBreite(int fensterbreite) { return CMainFrame::SeitenleistenBreite(fensterbreite); }
  static QRect Fensterrechteck(const QRect& arbeitsbereich, const QMargins& rahmen) {
    return CMainFrame::Fensterrechteck(arbeitsbereich, rahmen);
  }
  static QString TextAlleVariantenLoeschen() { return CMainFrame::TextAlleVariantenLoeschen(); }
  static QString TextEditorenSchliessen(int n) { return CMainFrame::TextEditorenSchliessen(n); }
  static QString TextOptionenEingestellt() { return CMainFrame::TextOptionenEingestellt(); }
  // OnAutomatischeSanierung compares the status bar with this exact text to decide whether to
  // clear it after the run.
  static QString TextSchliessenImLauf() { return CMainFrame::TextSchliessenImLauf(); }
  static QString TextZurueckZurEingabe() { return CMainFrame::TextZurueckZurEingabe(); }

 private:
  // A const method may still change the window, because const does not reach through a reference.
  CMainFrame& f_;
};
