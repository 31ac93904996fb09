#pragma once

#include <QString>
#include <array>
#include <memory>
#include <vector>

#include "elements/core/SchichtaufbauRegeln.h"
#include "model/Wertepruefung.h"
#include "platform/gui/ZaviDialog.h"

class CBauteilDetailsDlg;
class CBitmapKnopf;
class DBauteilOpaque;
class DSchicht;
class DialogRahmen;
class Haus;
class QLabel;
class SchichtKatalog;
class QLineEdit;
class QPushButton;
class QRadioButton;

// The element list dialog that opened a details dialog: it takes the edited element over into
// its current row on OK, and learns of the dialog's end on OK and Cancel.
class DetailsListe {
 public:
  virtual ~DetailsListe() = default;
  virtual void ApplyDetails(CBauteilDetailsDlg& details) = 0;
  virtual void OnDetailsClosed() = 0;
};

// The details dialog of one opaque element: name, U-value and thickness (typed, or computed
// from the layers), renovation flags and the layer build-up, five rows at a time. The opener
// copies the element into the dialog's record, sets Eingebettet and runs it; IDOK means the
// record holds the edited element. The kinds differ only in their texts, the heat-flow
// direction of air layers and a few controls (Art).
class CBauteilDetailsDlg : public ZaviDialog {
  Q_OBJECT
 public:
  // Control ids.
  static constexpr int IdLabel = 1100;
  static constexpr int IdSchichtenBenutzen = 1008;
  static constexpr int IdUWert = 1053;
  static constexpr int IdDicke = 1052;
  static constexpr int IdName = 1051;
  static constexpr int IdMoeglichInnen = 1131;
  static constexpr int IdMoeglichZwischen = 1132;
  static constexpr int IdMoeglichAussen = 1133;
  static constexpr int IdErforderlichInnen = 1134;
  static constexpr int IdErforderlichAussen = 1136;
  static constexpr int IdWertInnen = 1000;
  static constexpr int IdWertAussen = 1001;
  static constexpr int IdGesamteFassade = 1031;
  static constexpr int IdWarmdach = 1264;
  static constexpr int IdKaltdach = 1265;
  static constexpr int IdErste = 1038;
  static constexpr int IdHoch = 1054;
  static constexpr int IdRunter = 1055;
  static constexpr int IdLetzte = 1039;
  static constexpr int IdAusDB = 3;
  static constexpr int IdNachDB = 6;
  static constexpr int IdLoeschen = 4;
  static constexpr int IdAbbrechen = 2;
  static constexpr int IdOk = 1;
  static constexpr int IdHilfe = 57670;
  static constexpr int kZeilen = Schichtfenster::kZeilen;
  // Ids of the five rows, row 1 (inside) first.
  static constexpr std::array<int, kZeilen> IdRadio{1046, 1047, 1048, 1049, 1050};
  static constexpr std::array<int, kZeilen> IdMaterial{1022, 1023, 1024, 1025, 1026};
  static constexpr std::array<int, kZeilen> IdLambda{1095, 1096, 1097, 1015, 1016};
  static constexpr std::array<int, kZeilen> IdZeileDicke{1017, 1018, 1019, 1098, 1021};
  static constexpr std::array<int, kZeilen> IdMu{1020, 1027, 1028, 1099, 1029};
  static constexpr std::array<int, kZeilen> IdR{1090, 1091, 1092, 1093, 1094};
  // Beside each row: "innen" at the inside layer, "außen" at the outside one.
  static constexpr std::array<int, kZeilen> IdSeite{1110, 1111, 1112, 1113, 1114};
  // The scroll bar over the whole list, beside the rows.
  static constexpr int IdRollbalken = 1115;

  static QString TextNichtKorrekt() { return QStringLiteral("Der Schichtaufbau ist nicht korrekt ausgefüllt."); }

  // What sets the kinds apart.
  struct Art {
    const char* Titel;       // caption, e.g. "Details Wand"
    const char* Praefix;     // label 1100 before the element number
    int Richtung;            // heat-flow direction of air layers
    Wertebereiche::Feld Mu;  // the range of mu
    bool Flachdach;          // roof-kind radios, "erforderlich" column and 1031 shown
    bool Boden;              // "A&ußenseite" only over a cold basement of full height
  };

  ~CBauteilDetailsDlg() override;

  // The edited element (the kind's record held by the derived class).
  virtual DBauteilOpaque& Element() = 0;

  // 1 opened by a guided page (the opener owns the dialog), 0 by a list dialog: the dialog
  // then reports to Liste and deletes itself when it has ended.
  int Eingebettet = 0;
  DetailsListe* Liste = nullptr;

  // Members exchanged with the controls.
  int SchichtenBenutzen = 0;
  double kWert = 0.0;  // W/(m²K)
  double Dicke = 0.0;  // cm
  QString Name;
  std::array<QString, kZeilen> ZeileName;
  std::array<double, kZeilen> ZeileLambda{};
  std::array<double, kZeilen> ZeileDicke{};  // cm
  std::array<double, kZeilen> ZeileMu{};
  int MoeglichInnen = 0;
  int MoeglichZwischen = 0;
  int MoeglichAussen = 0;
  int ErforderlichInnen = 0;
  int ErforderlichAussen = 0;
  double WertInnen = 0.0;
  double WertAussen = 0.0;
  int GesamteFassade = 0;
  int Dachart = 0;  // flat roof: 0 "Warmdach", 1 "Kaltdach"

  // The row window while the dialog runs (null before its initialisation).
  const Schichtfenster* Fenster() const { return fenster_.get(); }

  void ShowZeilen();
  bool SaveZeilen();
  void ComputeUWert();
  double ComputeZeileR(int zeile, bool* belueftet);
  void UpdateButtons();
  bool CheckSchichtaufbau();

  void OnSchichtaufbauBenutzen();
  void OnAusDB();
  void OnNachDB();
  void OnLoeschen();
  void OnErste();
  void OnHoch();
  void OnRunter();
  void OnLetzte();
  void OnZeile(int zeile);

  void done(int ergebnis) override;

 protected:
  // katalog (null: the material catalogue's own picker and save dialog) serves the layers.
  // haus (null: none) tells whether a floor can be insulated from outside. rahmen (null: no
  // help) is what the dialog and its catalogue dialogs ask of the main window.
  CBauteilDetailsDlg(const Art& art, QWidget* parent, SchichtKatalog* katalog, const Haus* haus,
                     DialogRahmen* rahmen);

  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void OnOK() override;
  void OnCancel() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

  // The flat roof's roof kind: from the record into Dachart, and back.
  virtual void LiesArt() {}
  virtual void SchreibeArt() {}

 private:
  void Baue();
  // The layers as the rows show them now, the others as their records hold them.
  std::vector<DSchicht> AktuelleSchichten();
  // "Zwischenräume" follows the cavity rule on the layers as shown (always free without the
  // build-up); greyed it keeps its mark and says why it is not stored.
  void ZeigeZwischenraeume(bool moeglich);
  void Blaettere(void (Schichtfenster::*schritt)());
  void OnRollbalken(int offset);
  // The scroll bar and the "innen" / "außen" labels for the list as it stands.
  void ZeigeLage(const std::vector<DSchicht>& schichten);
  // One number field of a row (column 1 lambda, 2 thickness, 3 mu) in the exchange.
  void TauscheZeilenfeld(DatenAustausch& dx, int k, int spalte);
  // The check of that field as the user leaves it.
  void PruefeZeilenfeld(int k, int spalte);
  // A row's thickness (cm) and lambda as the read-outs count them: what the field shows, a text
  // that is no number as missing, a number outside the field's range as the layer's value
  // before it was typed.
  double ZeilenDicke(int k) const;
  double ZeilenLambda(int k) const;
  void Aktiviere(int id, bool an);
  // Moves the focus from a control that is being disabled.
  void Weg(int id, int ziel);
  QLineEdit* Edit(int id) const;

  const Art& art_;

  SchichtKatalog* katalog_;
  const Haus* haus_;
  DialogRahmen* rahmen_;
  std::unique_ptr<Schichtfenster> fenster_;
  bool zeigt_ = false;
  bool titelErgaenzt_ = false;
  bool zwischenGeklickt_ = false;  // "Zwischenräume" ticked by the user, now or before
};
