#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "model/DBedarfArray.h"
#include "model/DBoden.h"
#include "model/DDecke.h"
#include "model/DFenster.h"
#include "model/DFlachdach.h"
#include "model/DHeizungArray.h"
#include "model/DSteildach.h"
#include "model/DWand.h"
#include "model/DachArray.h"
#include "model/ErgebnisBeobachter.h"
#include "model/GaubeArray.h"
#include "model/Phase.h"
#include "model/PlaneArray.h"
#include "model/Punkt2D.h"
#include "model/Punkt2DArray.h"
#include "model/ZoneArray.h"
#include "platform/Persistent.h"

class DOptionen;
enum class BerechnungsStatus : int;
class HausUmgebung;

using Monatswerte = std::array<double, 12>;

// The building: everything the user entered and everything generated from it. The document
// owns one; working copies (copy constructor or assignment) carry one renovation variant
// through a calculation or an editor.
class Haus : public Persistent {
  ZAVI_PERSISTENT(Haus)

 public:
  // The format version written by this program.
  static constexpr int kAktuelleVersion = 10;

  Haus();
  // Loads no climate file: the climate fields are copied from the source.
  Haus(const Haus& other);
  Haus& operator=(const Haus& other);
  ~Haus() override;

  void Serialize(Archive& ar) override;

  // Climate (see model/Klimadaten.h). Region 1-13; on failure Klimaregion becomes 0 and the
  // climate fields keep their values.
  int LoadKlimadaten(int region);
  // Whether the climate fields hold the region the last LoadKlimadaten asked for; the
  // calculations that need a climate compute nothing without it. Not stored.
  bool KlimaGeladen = false;
  // Whether the last LoadKlimadaten failed because the region is none (0, a document that
  // holds no region) rather than because of the climate file. Not stored.
  bool KlimaregionFehlt = false;
  // Whether the building generator's last run could not fit a roof to the walls (the warning
  // "Dach Generator Warnung"): every figure rests on that roof until one fits again. Not
  // stored; a document opened checks it again.
  bool DachFehlerhaft = false;
  // Why the last LoadKlimadaten failed (file, line and field), for the user; empty after a
  // success.
  std::string KlimaFehlertext;
  // Where LoadKlimadaten reads from; empty for the installed file of the program folder.
  static void SetKlimadateiPfad(const std::string& path);

  // Heat demand by the building's method, final energy and norm heat load of variant n.
  // Each leaves in *status (when given) what the caller must show (calc/BerechnungsStatus.h).
  double ComputeHeizwaermebedarf(BerechnungsStatus* status = nullptr);
  double ComputeHeizwaermebedarfEnEV(BerechnungsStatus* status = nullptr);
  double ComputeEndenergie(int n, BerechnungsStatus* status = nullptr);
  double ComputeNormwaermebedarf(int n, BerechnungsStatus* status = nullptr);
  // Whoever shows the results is told the variant index whenever a result record has changed
  // (ComputeEndenergie, or a heat demand computed alone into record 0), so that the figures
  // shown elsewhere follow. Each listener is told once however often it signed on; it signs off
  // before it goes. Not stored and not taken over by a copy: a working copy's results are its
  // own.
  void MeldeAn(ErgebnisBeobachter* beobachter);
  void MeldeAb(ErgebnisBeobachter* beobachter);
  void MeldeErgebnis(int variante);
  bool HatBeobachter() const { return !beobachter_.empty(); }

  // Renovation variants.
  int AddVariante(bool manuell, const DOptionen& optionen);
  void DeleteVariante(int k);
  void DeleteAlleVarianten();
  int ConfirmAenderung(int ask, HausUmgebung* umgebung);
  int CopyVariante(const Haus& quelle, int s, int t, const DOptionen& optionen);
  void ApplyVariante(int k);
  bool ComputeVarianteKosten(int k, const DOptionen& optionen);
  double ComputeSowiesoKosten(const DOptionen& optionen) const;
  int ComputeVarianteLeer(int k);

  // Gives an element made while variants exist (a copy of a template, or one a dialog adds)
  // one measure slot per variant index, so that every per-variant list stays in step.
  void InitMassnahmen(DBoden& e) const;
  void InitMassnahmen(DDecke& e) const;
  void InitMassnahmen(DWand& e) const;
  void InitMassnahmen(DFlachdach& e) const;
  void InitMassnahmen(DSteildach& e) const;
  void InitMassnahmen(DFenster& e) const;

  // Position codes and net areas.
  void UpdatePositionen();
  // Returns the number of elements whose net area would have been negative (stored as 0).
  int ComputeNettoflaechen();
  // The envelope: the areas through which heat leaves the heated volume, that is every
  // element but the walls, ceilings and floors against heated rooms or a heated neighbour.
  double GetHuellflaeche() const;
  // The areas of the elements left out of the envelope, against heated rooms.
  double GetFlaecheGegenBeheizt() const;
  // The share of the gross heated volume that the volume computation counts as air.
  double GetLuftvolumenAnteil() const;
  // The gross heated volume behind the air volume: what the volume computation summed up.
  double GetBeheiztesBruttovolumen() const;
  // The reference area as every view and the report show it: whole square metres.
  double GetEnergiebezugsflaecheGerundet() const;

  // Templates of the guided input pages.
  std::unique_ptr<DBoden> VorlageBoden;
  std::unique_ptr<DDecke> VorlageDecke;
  std::unique_ptr<DFenster> VorlageFenster;
  std::unique_ptr<DFlachdach> VorlageFlachdach;
  std::unique_ptr<DSteildach> VorlageSteildach;
  std::unique_ptr<DWand> VorlageWand;

  int Version = kAktuelleVersion;
  std::string Beschreibung;
  std::string Strasse;
  std::string Ort;
  std::string Kommentar;
  int Baujahr = 1955;
  // The stored codes of Gebaeudetyp, the index of the project page's list of building types.
  static constexpr int kEinZweifamilienhaus = 0;
  static constexpr int kMehrfamilienhaus = 1;
  static constexpr int kVerwaltungsgebaeude = 2;
  static constexpr int kSchule = 3;
  static constexpr int kHeim = 4;
  static constexpr int kSonstigesGebaeude = 5;
  int Gebaeudetyp = kEinZweifamilienhaus;
  double Reserve1 = 0;
  Monatswerte Heizgradtage{};
  double Energiebezugsflaeche = 0;
  int Klimaregion = 13;
  double Innentemperatur = 19.0;
  double Luftwechsel = 0.8;
  double BeheiztesLuftvolumen = 0;
  double Stromverbrauch = 80.0;
  double Personen = 2.0;
  double Anwesenheit = 12.0;
  int AnzahlVarianten = 0;
  // The stored codes of Berechnungsverfahren: the monthly method after EnEV, the monthly
  // method after SIA 380/1 and the annual method after WSVO´95.
  static constexpr int kVerfahrenEnEV = 0;
  static constexpr int kVerfahrenSia = 1;
  static constexpr int kVerfahrenWsvo = 2;
  int Berechnungsverfahren = kVerfahrenEnEV;
  // The stored codes of DachraumBeheizt, the space under a pitched roof.
  static constexpr int kDachraumUnbeheizt = 0;
  static constexpr int kDachraumBeheizt = 1;
  int DachraumBeheizt = kDachraumBeheizt;
  // The stored codes of KellerBeheizt.
  static constexpr int kKellerUnbeheizt = 0;
  static constexpr int kKellerBeheizt = 1;
  int KellerBeheizt = kKellerUnbeheizt;
  // The stored codes of Dachform.
  static constexpr int kFlachdachform = 0;
  static constexpr int kSteildachform = 1;
  int Dachform = kSteildachform;
  // Not stored: the building changed since a 3D view last built its picture.
  bool ModellGeaendert = true;
  // Not stored: the number a 3D view gave the building when it took up ModellGeaendert. The
  // first view to paint resets the flag; the others see by this number that their picture is
  // older. 0 until a view has painted it.
  int Modellstand = 0;
  int GratlinienAutomatisch = 0;
  int FirstWaehrendLinienzug = 0;
  int FirstNachLinienzug = 1;
  int Reserve2 = 1;
  int Reserve3 = 1;
  int Reserve4 = 1;
  int Pixelraster = 200;  // stored only, edited by no dialog: the areas follow from the outlines
  int Dachvolumenschritte = 10;
  // The stored codes of GrundrissStatus: whether the line being drawn crosses the outline, and
  // where it does, the kind of crossing the segment test found (one with or along an edge
  // parallel to the y axis counts apart).
  static constexpr int kGrundrissKreuzungsfrei = 0;
  static constexpr int kGrundrissKreuzt = 1;
  static constexpr int kGrundrissKreuztSenkrechte = 2;
  int GrundrissStatus = kGrundrissKreuzungsfrei;
  Punkt2D Markierungspunkt;
  double Nordwinkel = 90;
  double Dachhoehe = 3.0;
  double Dachgeschosshoehe = 3.0;
  double Drempelhoehe = 0;
  double Vollgeschosshoehe = 2.5;
  int Vollgeschosse = 1;
  double Kellerhoehe = 2.5;
  double Reserve5 = 8.0;
  double Eingabeflaeche = 400;
  // The stored codes of Umlaufsinn: the sense in which the outline of the first zone ran, seen
  // on the plan with y upwards, when its closing last tested it; the closing then leaves it
  // clockwise.
  static constexpr int kLinksdrehend = 0;
  static constexpr int kRechtsdrehend = 1;
  int Umlaufsinn = kLinksdrehend;
  int Phase = Eingabephase::kIntro;
  double Rasterweite = 0.1;
  double Eingabebreite = 20;
  double Eingabehoehe = 20;
  double Eingabebreite3D = 20;
  double Eingabehoehe3D = 20;
  double Rasterweite3D = 0.1;
  int AktuellesElement = 0;

  // Monthly balance of the last heat-demand calculation.
  Monatswerte VerlusteWand{};
  Monatswerte VerlusteDecke{};
  Monatswerte VerlusteBoden{};
  Monatswerte VerlusteFenster{};
  Monatswerte VerlusteSteildach{};
  Monatswerte VerlusteFlachdach{};
  Monatswerte VerlusteLueftung{};
  Monatswerte GewinneSolar{};
  Monatswerte GewinneIntern{};
  // The share of each month's gains the heating could use. The monthly method after EnEV keeps
  // the gains above before utilisation and its monthly factors here; the SIA method keeps the
  // gains already utilised, so its factors are 1.
  Monatswerte Ausnutzung = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1};

  // Climate rows of the region.
  Monatswerte StrahlungHorizontal{};
  Monatswerte StrahlungSued{};
  Monatswerte StrahlungWest{};
  Monatswerte StrahlungOst{};
  Monatswerte StrahlungNord{};
  Monatswerte Aussentemperatur{};
  Monatswerte Heiztage{};
  std::array<int, 12> Monatstage{31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

  DFlachdachArray Flachdaecher;
  DSteildachArray Steildaecher;
  DDeckeArray Decken;
  DWandArray Waende;
  DBodenArray Boeden;
  DFensterArray Fenster;
  DHeizungArray Heizungen;
  DBedarfArray Ergebnisse;
  int ZonenZaehler = 1;
  ZoneArray Zonen;
  Punkt2DArray Firstlinien;
  Punkt2DArray Gratlinien;
  PlaneArray Flaechen;
  GaubeArray Gauben;
  DachArray Daecher;

 private:
  std::vector<ErgebnisBeobachter*> beobachter_;
  void InitVorlagen();
  void ReadDocument(Archive& ar);
  void SerializeElemente(Archive& ar);
  void WriteDocument(Archive& ar);
};

// What the building's change guard needs of the application: the demand panel refreshed for
// the document's building, the question to the user, and the open variant editors closed
// through their OK action.
class HausUmgebung {
 public:
  virtual ~HausUmgebung() = default;
  virtual void RefreshBedarf() = 0;
  // "Für Änderungen am bestehenden Gebäude ..."; true only for Yes.
  virtual bool FrageVariantenLoeschen() = 0;
  virtual void SchliesseVariantenEditoren() = 0;
};
