#pragma once

#include <QSize>
#include <QString>
#include <functional>
#include <utility>

#include "app/CMainFrame.h"

// The tests' view of the main window: the parts and bars they look at and the few settings
// they make in place of the user or the screen, which the program itself does not ask of the
// window. Made over a main window, for one call or a test's span.
class CMainFrameTestzugang {
 public:
  explicit CMainFrameTestzugang(CMainFrame* f) : f_(*f) {}
  // Over a window the test holds as const: only the looks are meant.
  explicit CMainFrameTestzugang(const CMainFrame* f) : f_(const_cast<CMainFrame&>(*f)) {}

  CAnsichtDlg* Ansichtsseite() const { return f_.Ansichtsseite(); }
  CEinzelSeite* EinzelSeite(int phase) const { return f_.EinzelSeite(phase); }
  CZAVIView* GetStartView() const { return f_.GetStartView(); }
  const Rechteck& Hauptbereich() const { return f_.Hauptbereich(); }
  CHilfeFenster* Hilfefenster() const { return f_.Hilfefenster(); }
  CHoehenangabenDlg* Hoehenangaben() const { return f_.Hoehenangaben(); }
  CIntroDlg* IntroSeite() const { return f_.IntroSeite(); }
  CHideBar* LinkeLeiste() const { return f_.LinkeLeiste(); }
  CProjektDlg* ProjektSeite() const { return f_.ProjektSeite(); }
  CHideBar* RechteLeiste() const { return f_.RechteLeiste(); }
  const CReportGen* ReportGenerator() const { return f_.ReportGenerator(); }
  CReportGenDlg* ReportPanel() const { return f_.ReportPanel(); }
  CSanDetail* SanDetailAnsicht() const { return f_.SanDetailAnsicht(); }
  CSanDetailDia* SanDetailDiagramm() const { return f_.SanDetailDiagramm(); }
  CSanEingabeDlg* SanEingabe(int variante) const { return f_.SanEingabe(variante); }
  const Rechteck& Seitenbereich() const { return f_.Seitenbereich(); }
  void SetBildschirmgroesse(std::function<QSize()> groesse) const { f_.SetBildschirmgroesse(std::move(groesse)); }
  void SetHausbildSchreiber(std::function<bool(const QString&)> schreiber) const {
    f_.SetHausbildSchreiber(std::move(schreiber));
  }
  void SetStartordner(const QString& ordner) const { f_.SetStartordner(ordner); }
  QToolBar* ToolBar() const { return f_.ToolBar(); }
  CSanVariantenDlg* VariantenPanel() const { return f_.VariantenPanel(); }
  const Ansichtsverlauf<QPointer<QWidget>>& Verlauf() const { return f_.Verlauf(); }

 private:
  CMainFrame& f_;
};
