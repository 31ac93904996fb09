/*
 * Sets up and copies a building, fills its climate fields from a file and passes on news of
 * changed results. Both constructors allocate the six templates first, because assignment writes
 * through those pointers. Assignment is a list kept by hand, so a member missing from it silently
 * keeps the target's value. A climate load reads into a local record and touches the monthly rows
 * only once the read has succeeded.
 */
#include "model/Haus.h"

#include <algorithm>
#include <cmath>

#include "model/DOptionen.h"
#include "model/Klimadaten.h"
#include "platform/Zahlen.h"

ZAVI_REGISTER_PERSISTENT(Haus)

namespace {

// One path shared by all buildings. As a function-local static it is constructed on first use, so
// even a building created during static initialisation finds it ready.
std::string& KlimadateiPfad() {
  static std::string path;
  return path;
}

}  // namespace

// Takes effect at the next LoadKlimadaten; rows already loaded stay as they are.
void Haus::SetKlimadateiPfad(const std::string& path) { KlimadateiPfad() = path; }

void Haus::InitVorlagen() {
  VorlageBoden = std::make_unique<DBoden>();
  VorlageDecke = std::make_unique<DDecke>();
  VorlageFenster = std::make_unique<DFenster>();
  VorlageFlachdach = std::make_unique<DFlachdach>();
  VorlageSteildach = std::make_unique<DSteildach>();
  VorlageWand = std::make_unique<DWand>();
}

Haus::Haus() {
  InitVorlagen();
  // If this load reports a failure the building is still constructed, with Klimaregion 0 and
  // KlimaGeladen false.
  LoadKlimadaten(13);
  Heizungen.SetSize(1);
  Ergebnisse.SetSize(1);
  Zonen.SetSize(1);
}

// Members the assignment leaves out start from their defaults here: no dormers, no roofs, zeroed
// monthly losses and gains, and ModellGeaendert true.
Haus::Haus(const Haus& other) : Persistent(other) {
  InitVorlagen();
  *this = other;
}

Haus::~Haus() = default;

// Null and repeated sign-ons are ignored. The pointer is not owned, so it must stay valid until
// MeldeAb.
void Haus::MeldeAn(ErgebnisBeobachter* beobachter) {
  if (beobachter && std::find(beobachter_.begin(), beobachter_.end(), beobachter) == beobachter_.end()) {
    beobachter_.push_back(beobachter);
  }
}

void Haus::MeldeAb(ErgebnisBeobachter* beobachter) { std::erase(beobachter_, beobachter); }

void Haus::MeldeErgebnis(int variante) {
  // A listener may sign off while it is told.
  const std::vector<ErgebnisBeobachter*> alle = beobachter_;
  for (ErgebnisBeobachter* b : alle) {
    // Testing the live list before each call protects against dangling pointers: if the first
    // listener signs off the second, the second is still in the snapshot but is skipped. One that
    // signs on during the round is first told in the next.
    if (std::find(beobachter_.begin(), beobachter_.end(), b) != beobachter_.end()) b->ErgebnisGeaendert(variante);
  }
}

// Besides roofs and dormers, the target keeps its own listeners, Version, AktuellesElement,
// monthly balance, ModellGeaendert and Modellstand. A new field that a working copy needs must be
// added here.
Haus& Haus::operator=(const Haus& other) {
  if (this == &other) return *this;
  Beschreibung = other.Beschreibung;
  Strasse = other.Strasse;
  Ort = other.Ort;
  Kommentar = other.Kommentar;
  Baujahr = other.Baujahr;
  Gebaeudetyp = other.Gebaeudetyp;
  Energiebezugsflaeche = other.Energiebezugsflaeche;
  Reserve1 = other.Reserve1;
  Innentemperatur = other.Innentemperatur;
  Luftwechsel = other.Luftwechsel;
  BeheiztesLuftvolumen = other.BeheiztesLuftvolumen;
  Stromverbrauch = other.Stromverbrauch;
  Personen = other.Personen;
  Anwesenheit = other.Anwesenheit;
  Heizgradtage = other.Heizgradtage;
  StrahlungHorizontal = other.StrahlungHorizontal;
  StrahlungSued = other.StrahlungSued;
  StrahlungWest = other.StrahlungWest;
  StrahlungOst = other.StrahlungOst;
  StrahlungNord = other.StrahlungNord;
  Aussentemperatur = other.Aussentemperatur;
  Heiztage = other.Heiztage;
  Monatstage = other.Monatstage;
  AnzahlVarianten = other.AnzahlVarianten;
  Klimaregion = other.Klimaregion;
  // The load state travels with the climate rows, so a copy refuses or calculates just as its
  // source would, without reading the file again.
  KlimaGeladen = other.KlimaGeladen;
  KlimaregionFehlt = other.KlimaregionFehlt;
  KlimaFehlertext = other.KlimaFehlertext;
  DachFehlerhaft = other.DachFehlerhaft;

  Flachdaecher = other.Flachdaecher;
  Steildaecher = other.Steildaecher;
  Decken = other.Decken;
  Waende = other.Waende;
  Boeden = other.Boeden;
  Fenster = other.Fenster;
  Heizungen = other.Heizungen;
  Ergebnisse = other.Ergebnisse;

  *VorlageBoden = *other.VorlageBoden;
  *VorlageDecke = *other.VorlageDecke;
  *VorlageFenster = *other.VorlageFenster;
  *VorlageFlachdach = *other.VorlageFlachdach;
  *VorlageSteildach = *other.VorlageSteildach;
  *VorlageWand = *other.VorlageWand;

  Flaechen = other.Flaechen;

  Vollgeschosshoehe = other.Vollgeschosshoehe;
  Vollgeschosse = other.Vollgeschosse;
  Dachhoehe = other.Dachhoehe;
  Drempelhoehe = other.Drempelhoehe;
  Dachgeschosshoehe = other.Dachgeschosshoehe;
  Kellerhoehe = other.Kellerhoehe;
  Nordwinkel = other.Nordwinkel;
  Reserve5 = other.Reserve5;
  GratlinienAutomatisch = other.GratlinienAutomatisch;
  FirstWaehrendLinienzug = other.FirstWaehrendLinienzug;
  FirstNachLinienzug = other.FirstNachLinienzug;
  Reserve2 = other.Reserve2;
  Reserve3 = other.Reserve3;
  Reserve4 = other.Reserve4;
  Pixelraster = other.Pixelraster;
  Dachvolumenschritte = other.Dachvolumenschritte;
  Eingabeflaeche = other.Eingabeflaeche;
  Umlaufsinn = other.Umlaufsinn;
  GrundrissStatus = other.GrundrissStatus;
  Markierungspunkt = other.Markierungspunkt;
  Berechnungsverfahren = other.Berechnungsverfahren;
  DachraumBeheizt = other.DachraumBeheizt;
  KellerBeheizt = other.KellerBeheizt;
  Dachform = other.Dachform;
  Phase = other.Phase;
  Rasterweite = other.Rasterweite;
  Eingabebreite = other.Eingabebreite;
  Eingabehoehe = other.Eingabehoehe;
  Eingabebreite3D = other.Eingabebreite3D;
  Eingabehoehe3D = other.Eingabehoehe3D;
  Rasterweite3D = other.Rasterweite3D;
  ZonenZaehler = other.ZonenZaehler;

  // Later code reads the first zone without a test; a working copy must never lack it, so
  // the zones travel with the copy (the dormers, roofs and old roof lines do not).
  Zonen = other.Zonen;
  if (Zonen.GetSize() == 0) Zonen.SetSize(1);
  return *this;
}

int Haus::LoadKlimadaten(int region) {
  Klimadaten daten;
  // A path set through SetKlimadateiPfad takes precedence over the installed file.
  const std::string path = KlimadateiPfad().empty() ? GetKlimadateiPfad() : KlimadateiPfad();
  KlimaFehler fehler;
  const KlimaStatus status = LeseKlimaregion(path, region, daten, &fehler);
  if (status != KlimaStatus::Ok) {
    // The monthly rows still hold the previous region's values here, so KlimaGeladen, not the
    // rows, tells whether they may be used. A caller that wants to keep its region number must
    // restore it afterwards, as ReadDocument does.
    Klimaregion = 0;
    KlimaGeladen = false;
    KlimaregionFehlt = status == KlimaStatus::UngueltigeRegion;
    KlimaFehlertext = fehler.Meldung();
    return 0;
  }
  StrahlungHorizontal = daten.StrahlungHorizontal;
  StrahlungSued = daten.StrahlungSued;
  StrahlungWest = daten.StrahlungWest;
  StrahlungOst = daten.StrahlungOst;
  StrahlungNord = daten.StrahlungNord;
  Aussentemperatur = daten.Aussentemperatur;
  Heiztage = daten.Heiztage;
  Heizgradtage = daten.Heizgradtage;
  // Set together with the rows, and the marks of an earlier failure are cleared, so number, rows
  // and state agree.
  Klimaregion = region;
  KlimaGeladen = true;
  KlimaregionFehlt = false;
  KlimaFehlertext.clear();
  return region;
}
