#pragma once

#include <QString>
#include <QStringList>

#include "elements/KesselFelder.h"
#include "renovation/CSanSeite.h"

class DHeizung;

// The heating page of the variant editor (tab "Heizung"): the heating of the edited variant,
// either a single-room heater with its efficiency or a central heating whose annual boiler
// efficiency follows from power, hours and three losses while the user types; price and
// service life in both cases. "Aus &DB..." takes a boiler of the renovation catalogue,
// "Löschen" the existing heating. The heating fields are those of the heating input page
// (KesselFelder); a typed boiler reaches the variant's record only when it heats.
class CHeizungSanDlg : public CSanSeite, public KesselFelder {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 185;
  static constexpr int IdPreis = 1055;
  static constexpr int IdLebensdauer = 1056;
  static constexpr int IdLoeschen = 1030;

  explicit CHeizungSanDlg(CSanEingabeDlg* editor);
  ~CHeizungSanDlg() override;

  bool CheckEingaben() override;
  void ApplyMassnahme() override;
  // Takes the fields into the variant's heating record and computes the variant's final
  // energy; false, with nothing written, when a field fails its check.
  bool StoreHeizung();
  // The radio button "&Zentralheizung" is checked.
  bool ZentralGewaehlt() const;
  // A field differs from what the page last showed or took: input the record does not have.
  bool HatUngespeicherteFelder() const;

  void OnHeizsystem();
  // The boiler as typed, at the building's heat demand; the record takes it when it heats.
  void UpdateKesselnutzungsgrad() override;
  void OnLoeschen();

  // Members exchanged with the controls besides the heating fields'.
  int Brennstoff = 0;
  double Lebensdauer = 0;
  double Preis = 0;

 protected:
  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void showEvent(QShowEvent* event) override;
  DHeizung* BearbeiteteHeizung() override { return Heizung(); }

 private:
  void Baue();
  void ShowHeizung();
  void UpdateHeizsystem();
  // The annual efficiency as the page shows it, three digits like the heating input page; the
  // record keeps its own value while the field still says what was shown.
  void ZeigeKesselnutzungsgrad();
  QString gezeigterKesselnutzungsgrad_;
  QStringList gezeigteFelder_;
  DHeizung* Heizung() const;
};
