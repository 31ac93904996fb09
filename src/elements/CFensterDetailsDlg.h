#pragma once

#include "model/DFenster.h"
#include "platform/gui/ZaviDialog.h"

class CFensterDetailsDlg;
class DialogRahmen;

// The window list that opened a details dialog: it takes the edited window over into its
// current row on OK, and learns of the dialog's end on OK and Cancel.
class FensterDetailsListe {
 public:
  virtual ~FensterDetailsListe() = default;
  virtual void ApplyDetails(CFensterDetailsDlg& details) = 0;
  virtual void OnDetailsClosed() = 0;
};

// "Fensterdetails": the values of one window that the window list does not show: glazing and
// frame U-value, g-value, reduction factor, inclination, renovation possible. The opener
// copies the window into Bauteil, sets Eingebettet and runs the dialog.
class CFensterDetailsDlg : public ZaviDialog {
  Q_OBJECT
 public:
  static constexpr int kTemplateId = 143;
  static constexpr int IdNummer = 1074;
  static constexpr int IdGWert = 1075;
  static constexpr int IdKWertGlas = 1132;
  static constexpr int IdKWertRahmen = 1055;
  static constexpr int IdNeigungWand = 1144;
  static constexpr int IdNeigung45 = 1145;
  static constexpr int IdNeigungDecke = 1146;
  static constexpr int IdReduktion = 1054;
  static constexpr int IdMoeglich = 1180;
  static constexpr int IdErforderlich = 1181;
  static constexpr int IdWert = 1000;
  static constexpr int IdGesamteFassade = 1031;
  static constexpr int IdHilfe = 57670;

  // dialograhmen (may be null: no help) is what the dialog asks of the main window.
  explicit CFensterDetailsDlg(QWidget* parent = nullptr, DialogRahmen* dialograhmen = nullptr);
  ~CFensterDetailsDlg() override;

  // The edited window.
  DFenster Bauteil;
  // 1 embedded by a guided page (the page owns the dialog and reads Bauteil itself), 0 opened
  // by the window list: the dialog then reports to Liste and deletes itself once it has ended.
  int Eingebettet = 0;
  FensterDetailsListe* Liste = nullptr;

  // Members exchanged with the controls.
  double gWert = 0.0;        // per cent
  double kWertGlas = 0.0;    // W/(m²K)
  double kWertRahmen = 0.0;  // W/(m²K)
  int Neigung = 0;           // 0 wall, 1 45°, 2 ceiling
  double Reduktionsfaktor = 0.0;
  int SanierungMoeglich = 1;
  int SanierungErforderlich = 0;
  double Wert = 0.0;
  int GesamteFassade = 0;

  void OnMoeglich();
  void OnErforderlich();

  void done(int ergebnis) override;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;

 private:
  void Baue();
  void Aktiviere(int id, bool an);

  DialogRahmen* dialograhmen_;
};
