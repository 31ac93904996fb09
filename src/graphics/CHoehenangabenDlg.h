#pragma once

#include "graphics/Felderpanel.h"
#include "graphics/core/Hoehenwerte.h"
#include "widgets/CRightBaseDialog.h"

class DatenAustausch;
class GrafikRahmen;
class Haus;
class QComboBox;
class QLineEdit;
class QVBoxLayout;

// "Höhenangaben": storey count and heights of the building, written into the first zone and
// the building's default heights as soon as a field is left; the 2D and 3D views follow at
// once. A field typed into and not left yet is the panel's open input, which a save or a
// change of phase takes first. Going on generates the 3D model when there is no pitched roof
// to enter.
class CHoehenangabenDlg : public CRightBaseDialog, public Felderpanel {
  Q_OBJECT
 public:
  static constexpr int IDD = 241;
  static constexpr int IdDachhoehe = 1008;
  static constexpr int IdZone = 1333;
  static constexpr int IdBodenabschluss = 1005;
  static constexpr int IdKellerhoehe = 1021;
  static constexpr int IdHoeheUeberGrund = 1000;
  static constexpr int IdDrempelhoehe = 1012;
  static constexpr int IdDachgeschosshoehe = 1013;
  static constexpr int IdVollgeschosshoehe = 1018;
  static constexpr int IdVollgeschosse = 1015;
  static constexpr int IdAlleZonen = 1334;
  static constexpr int IdEineZone = 1335;
  static constexpr int IdGruppe = 1344;
  static constexpr int IdBild = 1345;
  // Says which values read from the document lie outside their range.
  static constexpr int IdHinweis = 1346;
  // The line below the heights that says how a building without a basement is entered.
  static constexpr int IdOhneKeller = 1347;
  static QString TextOhneKeller() { return QStringLiteral("Ohne Keller: Kellerhöhe 0 eingeben."); }
  static constexpr int IdHilfe = 57670;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdWeiter = 1281;

  CHoehenangabenDlg(GrafikRahmen* rahmen, QWidget* parent);
  ~CHoehenangabenDlg() override;

  // Creates the panel under the given parent, or under the one given to the constructor.
  bool CreatePanel(QWidget* parent = nullptr);
  // The values of the first zone again (after a phase change or a new document).
  void Reinitialize();
  // Shows the panel in the heights phase with the first zone's values and the focus in its
  // first field; in every other phase it hides. True when it shows.
  bool ZeigePhase(int phase);
  // Writes the values into the zone(s) and the building and repaints the views.
  void ApplyHoehen();

  // The explanatory picture of the focused field (0 to 7).
  int GetBild() const { return m_Bild; }

  int m_Bild = 0;
  Hoehenwerte m_Werte;
  int m_Zone = 0;
  int m_AlleZonen = 0;

 public slots:
  void OnSelchangeZone();
  void OnWeiter();
  void OnZurueck();
  void OnAlleZonen();
  void OnEineZone();
  void OnChangeHoehe();
  // The field with that id was left or changed: it alone is read, checked and applied; false
  // when its check refused the value.
  bool OnKillfocusHoehe(int id);

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void Initialisieren();
  void ZeigeBefunde();
  Haus* HoleHaus() const;

  GrafikRahmen* m_rahmen;
  QWidget* m_parent;
  QVBoxLayout* m_layout = nullptr;
  QComboBox* m_Bodenabschluss = nullptr;
  QComboBox* m_Zonen = nullptr;
  QWidget* m_pBild = nullptr;
};
