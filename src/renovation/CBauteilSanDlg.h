#pragma once

#include <QString>
#include <vector>

#include "calc/CSanAufbau.h"
#include "calc/GlaserBerechnung.h"
#include "catalog/BenutzerMassnahmen.h"
#include "model/SanBauteilZeile.h"
#include "platform/gui/Befehle.h"
#include "renovation/CSanSeite.h"

class DBauteilOpaque;
class QGroupBox;
class QTreeWidget;

// The measure page of one opaque element kind (flat roofs, pitched roofs, ceilings, walls,
// floors): every element of the kind with its measure in the edited variant, a catalogue
// measure for the selected rows ("Aus &DB..."), "Löschen" back to the existing state, the
// measure of the current row in a group of fields that "&Nach DB..." stores as a user measure,
// and, for roofs and walls, the condensation check with its Glaser diagram. The kinds differ
// only in what they say about themselves, their list and their picker (CBauteilSanArt).
class CBauteilSanDlg : public CSanSeite {
  Q_OBJECT
 public:
  static constexpr int kTemplate = 172;
  static constexpr int IdListe = 1110;
  static constexpr int IdGruppe = 1226;
  static constexpr int IdName = 1164;
  static constexpr int IdUWert = 1169;
  static constexpr int IdDicke = 1166;
  static constexpr int IdMu = 1057;
  static constexpr int IdFlaechenpreis = 1160;
  static constexpr int IdLebensdauer = 1161;
  static constexpr int IdInnen = 1216;
  static constexpr int IdAussen = 1217;
  static constexpr int IdZwischen = 1218;
  static constexpr int IdGlaser = 1121;
  static constexpr int IdLoeschen = 1030;

  // What a kind says about itself.
  struct Art {
    BenutzerMassnahmen::Tabelle tabelle;
    const char* keineAuswahl;  // "Aus &DB..." without a selected row
    const char* gruppe;        // caption prefix of the field group
    bool glaser;               // condensation check and its mark
    const char* mehrere;       // the kind in the plural, for the caption of a multiple selection
  };

  // What the picker of a kind is given and gives back.
  struct Wahl {
    int moeglichInnen = 0, moeglichZwischen = 0, moeglichAussen = 0;
    int variante = 0;
    int auswahl = -1;  // in: remembered list position, out: the picker's last one
    SanBauteilZeile zeile;
    double preisfix = 0, preisProQm = 0;
  };

  explicit CBauteilSanDlg(CSanEingabeDlg* editor);
  ~CBauteilSanDlg() override;

  bool IsSanierbar() override;
  bool CheckEingaben() override;
  void ApplyMassnahme() override;
  void SaveMassnahme() override;
  // The condensate of the element renovated with its measure of variant v (kg/m², 0 without
  // condensation); the calculator keeps this state for the diagram.
  double ComputeTauwassermenge(const DBauteilOpaque& e, int v);

  void OnLoeschen();
  void OnGlaserDiagramm();
  void OnItemchangedListe();
  // The user ended an entry in the field group (the field or radio group of that id): the
  // current row's measure takes it; false, after its message, when it is refused.
  bool OnFeldGeaendert(int id);

  QTreeWidget* Liste() const { return liste_; }
  int AktuelleZeile() const { return zeile_; }
  const GlaserBerechnung& Berechnung() const { return berechnung_; }

  // Values exchanged with the fields.
  double Dicke = 0;  // cm
  double Lebensdauer = 0;
  QString Name;
  double Flaechenpreis = 0;
  double UWert = 0;
  double Mu = 0;
  int Verwendung = -1;

 protected:
  virtual const Art& GetArt() const = 0;
  virtual int Anzahl() const = 0;
  virtual DBauteilOpaque* Element(int i) const = 0;
  // Runs the kind's picker; true after OK with the chosen row and its prices.
  virtual bool WaehleMassnahme(Wahl& wahl) = 0;

  bool OnInitDialog() override;
  void DoDataExchange(DatenAustausch& dx) override;
  void showEvent(QShowEvent* event) override;

  template <class P>
  bool LassWaehlen(Wahl& wahl) {
    P p(this, Dialograhmen());
    p.SanierungMoeglichInnen = wahl.moeglichInnen;
    p.SanierungMoeglichZwischen = wahl.moeglichZwischen;
    p.SanierungMoeglichAussen = wahl.moeglichAussen;
    p.Variante = wahl.variante;
    p.Auswahl = wahl.auswahl;
    const int ergebnis = p.DoModal();
    wahl.auswahl = p.GetSelection();
    if (ergebnis != IDOK || !p.MassnahmenSet || !p.MassnahmenSet->IsOpen()) return false;
    wahl.zeile = p.MassnahmenSet->GetZeile();
    wahl.preisfix = p.Preisfix;
    wahl.preisProQm = p.PreisProQm;
    return true;
  }

 private:
  void Baue();
  void FuelleListe();
  void UpdateZeile(int i, const DBauteilOpaque& e);
  void ShowMassnahme();
  // The field group for the selection: the current row's measure, or with several selected
  // rows none, and then no field takes input.
  void ZeigeAuswahl();
  void AktiviereFelder(bool an);
  // The place-of-use radios, which stay free whenever the fields stand for one row.
  void AktiviereOrt(bool an);
  void UpdateGlaserKnopf();
  std::vector<int> Ausgewaehlt() const;
  bool Bearbeitbar(const DBauteilOpaque* e) const;

  QTreeWidget* liste_ = nullptr;
  QGroupBox* gruppe_ = nullptr;
  int zeile_ = 0;
  int auswahl_ = -1;
  bool uebernimmt_ = false;  // a field's message box must not take the fields once more
  CSanAufbau aufbau_;
  GlaserBerechnung berechnung_;
};
