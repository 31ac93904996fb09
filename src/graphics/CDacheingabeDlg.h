#pragma once

#include <QPixmap>
#include <QPointer>
#include <vector>

#include "graphics/CEingabeassistentDlg.h"
#include "graphics/Felderpanel.h"

class C2DView;
class CBitmapCombo;
class CDach;
class CDachEingabe;
class DatenAustausch;
class Haus;
class Punkt2D;

// "Dacheingabe": the panel of the roof phase. The type of the next roof with its picture,
// the heights and the heated flag of the current roof, "First drehen", a new roof, and the
// step into the 3D phase, which builds the building from the 2D input. A height typed and not
// left yet is the panel's open input, which a save or a change of phase takes first.
class CDacheingabeDlg : public CEingabeassistentDlg, public Felderpanel {
  Q_OBJECT
 public:
  static constexpr int IDD = 256;
  static constexpr int IdDachtyp = 1005;
  static constexpr int IdDachhoehe = 1008;
  static constexpr int IdDachgeschosshoehe = 1013;
  static constexpr int IdMansardhoehe = 1341;
  static constexpr int IdMansardLabel = 1340;
  static constexpr int IdBeheizt = 1031;
  static constexpr int IdFirstDrehen = 1030;
  static constexpr int IdNeuesDach = 1130;
  // The link to the guide's section on mono-pitch roofs, which have no type of their own.
  static constexpr int IdPultdachHilfe = 1345;
  static constexpr int IdDachhoeheLabel = 1309;
  static constexpr int IdDachhoeheEinheit = 1338;

  CDacheingabeDlg(C2DView* ansicht, GrafikRahmen* rahmen, QWidget* parent);
  ~CDacheingabeDlg() override;

  bool CreatePanel();
  // Shows the panel in the roof phase, over the main window's 2D view, whose roofs it then
  // edits; in every other phase it hides. True when it shows.
  bool ZeigePhase(int phase) override;
  // The 2D view whose roofs the panel edits; every roof of the building reports to it.
  void Set2DView(C2DView* ansicht);
  C2DView* Get2DView() const;

  void SetAktDach(CDach* dach);
  CDach* GetAktDach() const { return m_pAktDach; }
  // The document's building was replaced: no roof is current, nothing is read back.
  void VergissDach() { m_pAktDach = nullptr; }
  // The roof under p becomes the current one; none while a roof is being drawn.
  CDach* FindDach(const Punkt2D& p);
  // A new roof of the selected type when there is none yet; the current roof.
  CDach* NewDach(bool flag);
  void DeleteDach(CDach* dach);
  void UpdateControls();

  // The picture of a roof type, drawn from its geometry (96 x 96), at the heights of haus when
  // there is one.
  static QPixmap Dachbild(int typ, Haus* haus);
  static QString TextWeiter3D();

  double m_Dachgeschosshoehe = 0;
  double m_Dachhoehe = 0;
  double m_Mansardhoehe = 0;
  int m_Beheizt = 0;  // a code of CDach::Beheizt, kUnbeheizt until shown
  int m_Typwahl = 1;

 public slots:
  void OnNeuesDach();
  void OnSelendokDachtyp();
  void OnFirstDrehen();
  void OnBeheizt();
  void OnWeiter() override;
  // A roof field left by Tab or a click elsewhere: it alone is read and checked, a wrong
  // value is said at once; false then.
  bool OnFeldVerlassen(int id);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  Haus* HoleHaus() const;
  void WerteAusVorgaben(const Haus& haus);
  // The editing of a roof through the panel's view; through none without one.
  CDachEingabe Dacheingabe(CDach& dach) const;

  CBitmapCombo* m_Dachtyp = nullptr;
  QPointer<C2DView> m_pView;
  std::vector<QPixmap> m_Bilder;
  CDach* m_pAktDach = nullptr;
  // A field refused on being left, until the events of that moment are done: the click that
  // took the focus from it checks nothing again.
  bool m_FeldAbgelehnt = false;
};
