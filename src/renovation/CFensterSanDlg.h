#pragma once

#include <QString>
#include <vector>

#include "renovation/CSanSeite.h"

class QGroupBox;
class QTreeWidget;
struct SanFensterZeile;

// The measure page of the windows (tab "Fenster" of the variant editor): every window with its
// measure in the edited variant, a catalogue measure for the selected rows, "Löschen" back to
// the existing state, and the measure of the current row in fields that "&Nach DB..." stores
// as a user measure.
class CFensterSanDlg : public CSanSeite {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 181;
  static constexpr int IdListe = 1231;
  static constexpr int IdGruppe = 1226;
  static constexpr int IdName = 1106;
  static constexpr int IdUGlas = 1229;
  static constexpr int IdURahmen = 1054;
  static constexpr int IdGWert = 1075;
  static constexpr int IdRahmenanteil = 1232;
  static constexpr int IdPreisfix = 1057;
  static constexpr int IdFlaechenpreis = 1055;
  static constexpr int IdLebensdauer = 1056;
  static constexpr int IdLoeschen = 1030;

  explicit CFensterSanDlg(CSanEingabeDlg* editor);
  ~CFensterSanDlg() override;

  bool IsSanierbar() override;
  void ApplyMassnahme() override;
  void SaveMassnahme() override;

  void OnLoeschen();
  void OnItemchangedListe();
  QTreeWidget* Liste() const { return liste_; }

  // What the picker gives back after OK.
  struct Wahl {
    int variante = 0;
    int auswahl = -1;
    bool rahmenaustausch = true;
    double preisfix = 0, preisProQm = 0;
  };

  double GWert = 0;  // per cent
  double UGlas = 0;
  double URahmen = 0;
  double Lebensdauer = 0;
  QString Name;
  double Flaechenpreis = 0;
  double Rahmenanteil = 0;  // per cent
  double Preisfix = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void showEvent(QShowEvent* event) override;

 private:
  void Baue();
  void FuelleListe();
  void UpdateZeile(int i);
  void ShowMassnahme();
  // The field group for the selection: the current row's measure, or with several selected
  // rows none, and then no field takes input.
  void ZeigeAuswahl();
  int Anzahl() const;

  QTreeWidget* liste_ = nullptr;
  QGroupBox* gruppe_ = nullptr;
  int zeile_ = 0;
  int auswahl_ = -1;
};
