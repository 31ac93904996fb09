#pragma once

#include <QString>
#include <array>

#include "elements/CFensterDetailsDlg.h"
#include "elements/CZeilenDialog.h"
#include "model/DFenster.h"
#include "model/Plane.h"

class ElementRahmen;
class Haus;

// "Eingabe Fenster": the windows that sit on one row of an element list dialog (the bearing
// element or one of its partial areas), five rows at a time. The opener sets the bearing
// surface, its own working window list and, for walls and pitched roofs, the orientation and
// inclination before it runs the dialog; the dialog edits that list in place, and only on OK.
class Fenster : public CZeilenDialog, public FensterDetailsListe {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 142;
  // Ids of the five visible rows, row 1 first.
  static constexpr std::array<int, kZeilen> IdRadio{1152, 1153, 1151, 1135, 1136};
  static constexpr std::array<int, kZeilen> IdName{1137, 1107, 1139, 1140, 1141};
  static constexpr std::array<int, kZeilen> IdFlaeche{1082, 1083, 1084, 1085, 1086};
  static constexpr std::array<int, kZeilen> IdRahmenanteil{1087, 1088, 1089, 1090, 1091};
  static constexpr std::array<int, kZeilen> IdOrientierung{1143, 1144, 1145, 1146, 1147};
  static constexpr std::array<int, kZeilen> IdDetails{1069, 1070, 1071, 1072, 1073};

  static QString TextFensterflaeche() {
    return QStringLiteral(
        "Die gesamte Fensterfläche ist\ngrößer als die tragende Fläche.\nBitte korrigieren Sie die Eingabe.");
  }
  // "Fenster Nr. <n> löschen?"
  static QString LoeschFrage(int nummer);

  // rahmen (may be null: then there is no building) gives the building and the change guard.
  explicit Fenster(ElementRahmen* rahmen, QWidget* parent = nullptr);
  ~Fenster() override;

  // Set by the opener before the dialog runs.
  Plane Traeger;                   // the bearing row's surface
  DFensterArray* Liste = nullptr;  // the opener's working window list
  int Orientierung = -1;           // sector 0..7, -1: from the bearing surface
  int Neigungsklasse = -1;         // 0..2, -1: from the bearing surface

  // The windows of the bearing row while the dialog runs, and the opener's list as it was.
  DFensterArray Zeilen;
  DFensterArray Kopie;
  // Members exchanged with the five visible rows.
  std::array<double, kZeilen> Flaechen{};  // m²
  std::array<QString, kZeilen> Namen;
  std::array<double, kZeilen> Rahmenanteile{};  // per cent
  // The details dialog while it runs.
  CFensterDetailsDlg* Details = nullptr;

  int SaveZeilen(int speichern) override;
  void ShowZeilen() override;
  int CheckFensterflaeche();

  void ApplyDetails(CFensterDetailsDlg& details) override;
  void OnDetailsClosed() override;

  void OnKillfocusFlaeche(int k);  // k = 1..5
  void OnKillfocusRahmenanteil(int k);
  void OnSelchangeOrientierung(int k);
  void OnDetails(int k) override;
  void OnLoeschen() override;
  void OnAusDB() override;

  void done(int ergebnis) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void NeueZeile() override;

 private:
  ElementRahmen* rahmen_;
  void Baue();
  Haus* Gebaeude() const;
  // A copy of the building's template window.
  DFenster Vorlage() const;
  // Orientation and inclination as the opening gives every row.
  void Ausrichten(DFenster& fenster) const;
  DFenster& ZeileBei(int index) const { return *Zeilen[index]; }

  // The rows may be saved: the dialog runs and is not inside a save already.
  bool ZeilenBereit() const;
  // Reads and checks the one field left; false after its message.
  bool LiesFeld(int id);

  Haus* haus_ = nullptr;
  bool speichert_ = false;
  bool endet_ = false;
};
