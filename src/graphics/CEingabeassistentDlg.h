#pragma once

#include <QString>
#include <string>

#include "graphics/Eingabeanzeige.h"
#include "widgets/CRightBaseDialog.h"

class GrafikRahmen;
class QLabel;
class QPushButton;
class QVBoxLayout;

// "3D - Eingabeassistent": the panel of the floor-plan, north-direction, 3D and dormer
// phases. It shows what the 2D view reports while the mouse moves, opens the input options
// and moves the input forward or back.
class CEingabeassistentDlg : public CRightBaseDialog, public Eingabeanzeige {
  Q_OBJECT
 public:
  static constexpr int IDD = 211;
  // Read-out rows: label, value, unit.
  static constexpr int IdLabelA = 1283, IdWertA = 1009, IdEinheitA = 1284;
  static constexpr int IdLabelB = 1288, IdWertB = 1010, IdEinheitB = 1289;
  static constexpr int IdLabelC = 1290, IdWertC = 1011, IdEinheitC = 1291;
  static constexpr int IdLabelD = 1292, IdWertD = 1014, IdEinheitD = 1293;
  static constexpr int IdLabelE = 1323, IdWertE = 1324, IdEinheitE = 1325;
  static constexpr int IdLabelF = 1329, IdWertF = 1330, IdEinheitF = 1331;
  static constexpr int IdGruppeEingabe = 1308;
  static constexpr int IdGruppePosition = 1326;
  static constexpr int IdGruppeEingabeGross = 1332;
  static constexpr int IdGruppeGeometrie = 1316;
  static constexpr int IdOptionen = 1121;
  static constexpr int IdHilfe = 57670;
  static constexpr int IdZurueck = 1282;
  static constexpr int IdWeiter = 1281;

  CEingabeassistentDlg(GrafikRahmen* rahmen, QWidget* parent);
  ~CEingabeassistentDlg() override;

  // Creates the panel window under the parent given to the constructor.
  bool CreatePanel();
  // Repaints the main window's input views.
  void RefreshAnsichten();
  // Lays the panel out for the floor-plan, north, 3D or dormer phase (its rows, groups, texts
  // and title) and shows it; in the other phases, whose panels are others, it hides. True when
  // it shows.
  virtual bool ZeigePhase(int phase);

  void SetAnzeige(int id, const std::string& text) override;
  void LeseAnzeige() override;

  // Texts of the questions.
  // The warning when the generation of the building failed (a roof over no zone, say).
  static QString TextDachGenerator();
  static QString TextZurueck3D();

  // The areas and the heated volume of the drawn building, then its 3D model built anew.
  // With warnen, a model whose roofs could not be joined asks whether to go on; false when
  // the answer is No.
  static bool ErzeugeGebaeude(GrafikRahmen& rahmen, QWidget* parent, bool warnen);

 public slots:
  void OnEingabeOptionen();
  virtual void OnWeiter();
  void OnZurueck();

 protected:
  bool OnInitDialog() override;
  // The drawing flag of the 2D view in a 2D phase: no step while an outline is open.
  bool ZeichnetNoch() const;

  QVBoxLayout* m_layout = nullptr;
  GrafikRahmen* m_rahmen;
  QWidget* m_parent;

 private:
  void Zeile(int label, const QString& text, int wert, int einheit);
};
