/*
 * Holds the constant tables of heaters, distribution kinds and energy carriers, and the rules for
 * boiler input that need no window. The getters return views into the tables, valid for the whole
 * run. Boiler input is in per cent while DHeizung keeps fractions, so the two Uebernimm functions
 * convert on the way into the record.
 */
#include "elements/core/Heizsysteme.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "model/DHeizung.h"
#include "model/Haus.h"

namespace {

// Each row has name, fuel number and efficiency in per cent. Rows of one fuel must stay adjacent,
// or GetEinzelheizungen returns just the first block.
constexpr std::array<Heizsystem, 16> kEinzel{{
    {"Raumheizstrahler", 0, 88},
    {"Gasheizstrahler", 0, 73},
    {"Gasraumheizer", 0, 83},
    {"Außenwand-Gasraumheizer", 0, 83},
    {"Flüssiggasheizgerät", 0, 83},
    {"Ölofen mit Schornsteinanschluß", 1, 75},
    {"offener Kamin", 2, 18},
    {"Kamineinsatzofen", 2, 70},
    {"Kachelofen", 2, 70},
    {"Durchbrandofen", 2, 68},
    {"Unterbrandofen", 2, 73},
    {"Universal-Dauerbrandofen", 2, 70},
    {"Direktheizgerät", 3, 98},
    {"Direkt-Flächenheizung", 3, 98},
    {"Speicherheizgerät", 3, 98},
    {"Speicher-Flächenheizung", 3, 98},
}};

// The -1 marks rows without a fuel. KesselFelder picks rows by list position, so the order counts.
constexpr std::array<Heizsystem, 4> kVerteilung{{
    {"Stockwerksheizung mit (mehreren) Wärmeerzeugern in den Räumen", -1, 100},
    {"Stockwerksheizung mit einem Wärmeerzeuger innerhalb der Wohnung", -1, 98},
    {"Zentralheizung (Wärmeerzeugung im Gebäude)", -1, 96},
    {"Blockheizung (Wärmeerzeugung für mehrere Gebäude)", -1, 93},
}};

constexpr std::array<const char*, 8> kTraeger{
    "Gas", "Öl", "Holz", "Strom", "(sonstige)", "Holz-Hackschnitzel", "Braunkohle", "Steinkohle"};

}  // namespace

std::span<const Heizsystem> GetEinzelheizungen(int brennstoff) {
  // The rows of one fuel lie together.
  std::size_t anfang = 0;
  while (anfang < kEinzel.size() && kEinzel[anfang].Brennstoff != brennstoff) ++anfang;
  // For fuel 2 the block runs from index 6 up to 12, giving six rows. An unknown fuel leaves both
  // ends at 16 and gives an empty span.
  std::size_t ende = anfang;
  while (ende < kEinzel.size() && kEinzel[ende].Brennstoff == brennstoff) ++ende;
  return std::span<const Heizsystem>(kEinzel).subspan(anfang, ende - anfang);
}

// The name must match exactly; the result is in per cent, not a fraction.
std::optional<double> GetEinzelheizungWirkungsgrad(std::string_view name) {
  for (const Heizsystem& h : kEinzel)
    if (name == h.Name) return h.Prozent;
  return std::nullopt;
}

std::span<const Heizsystem> GetVerteilungen() { return kVerteilung; }

std::span<const char* const> GetEnergietraeger() { return kTraeger; }

bool IstKesselEingabeGueltig(const KesselEingabe& e) {
  auto verlust = [](double v) { return v >= 0.0 && v <= 100.0; };
  return e.Verteilungsnutzungsgrad > 1.0 && e.Verteilungsnutzungsgrad <= 100.0 && verlust(e.Abgasverlust) &&
         verlust(e.Strahlungsverlust) && verlust(e.Bereitschaftsverlust) && e.Leistung > 0.1 &&
         e.Einschaltdauer >= 0.0 && e.Einschaltdauer <= 8760.0;
}

bool IstKesselleistungImBereich(double kw) { return kw >= kKesselleistungMin && kw <= kKesselleistungMax; }

bool DecktWaermebedarf(double kw, double stunden, double qMJ) {
  constexpr double kMJproKWh = 3.6;
  // 10 kW over 2000 h give 72000 MJ, which covers a demand of exactly 72000.
  return !(kw * stunden * kMJproKWh < qMJ);
}

// All checks come before the first assignment, so a refused input leaves the record unchanged.
bool UebernimmKesselEingabe(DHeizung& h, const KesselEingabe& e, double qMJ) {
  constexpr double kMJproKWh = 3.6;
  if (!IstKesselEingabeGueltig(e)) return false;
  if (!(e.Leistung * e.Einschaltdauer * kMJproKWh > qMJ)) return false;
  // Three zero losses are what a typed annual efficiency leaves in the fields; they must not
  // replace the record's losses.
  if (e.Abgasverlust == 0.0 && e.Strahlungsverlust == 0.0 && e.Bereitschaftsverlust == 0.0) return false;
  h.Leistung = e.Leistung;
  h.Einschaltdauer = e.Einschaltdauer;
  h.Abgasverlust = e.Abgasverlust * 0.01;
  h.Strahlungsverlust = e.Strahlungsverlust * 0.01;
  h.Bereitschaftsverlust = e.Bereitschaftsverlust * 0.01;
  h.Verteilungsnutzungsgrad = e.Verteilungsnutzungsgrad * 0.01;
  return true;
}

void UebernimmGeaendert(double& ziel, double feld, double faktor) {
  // The comparison is made in the field's unit with a relative tolerance: 0.85 with factor 0.01
  // shows as 85, so a field of 85 changes nothing and 86 stores 0.86.
  const double gezeigt = ziel / faktor;
  if (std::fabs(gezeigt - feld) > 1e-9 * std::max({1.0, std::fabs(gezeigt), std::fabs(feld)}))
    ziel = feld * faktor;
}

bool IstUnerfasst(const DHeizung& h) {
  // The exact comparison works because an untouched record still holds the default constructor's
  // value.
  return h.Name.empty() && h.Verteilung.empty() && h.Verteilungsnutzungsgrad == DHeizung().Verteilungsnutzungsgrad;
}

void UpdateNettoflaechen(Haus& haus) {
  // Without surfaces there is nothing to compute.
  if (haus.Flaechen.GetSize() > 0) haus.ComputeNettoflaechen();
}

const char* TextJahresnutzungsgradEinheit() { return "% im Jahr bei diesem Gebäude"; }

const char* TipJahresnutzungsgrad() {
  return "Jahresnutzungsgrad des Kessels allein (ohne Verteilung) beim Wärmebedarf des bestehenden "
         "Gebäudes vor Abzug der Gewinne. Der Heizkesselkatalog nennt den Nennwert des Kessels, der "
         "Bericht den Gesamtnutzungsgrad von Kessel und Verteilung.";
}

const char* TextNennnutzungsgradEinheit() { return "% (Nennwert des Katalogs)"; }

const char* TipNennnutzungsgrad() {
  return "Nennwert des Kessels aus dem Katalog. Im Gebäude hängt der Jahresnutzungsgrad von dessen "
         "Wärmebedarf ab; die Heizungsseite rechnet ihn aus.";
}
