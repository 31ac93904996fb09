#include "reports/core/Kennzahlen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <utility>

#include "calc/ErgebnisAnzeige.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "platform/Zahlen.h"

int GanzeZahl(double wert) {
  if (std::isnan(wert)) return 0;
  const double gerundet = std::round(wert);
  if (gerundet >= static_cast<double>(std::numeric_limits<int>::max())) {
    return std::numeric_limits<int>::max();
  }
  if (gerundet <= static_cast<double>(std::numeric_limits<int>::min())) {
    return std::numeric_limits<int>::min();
  }
  return static_cast<int>(gerundet);
}

GeoKennzahlen BerechneGeoKennzahlen(double huellflaeche, double luftvolumen, double bezugsflaeche) {
  GeoKennzahlen k;
  // Areas and volumes are rounded to whole m² and m³ as everywhere else (the report, the areas
  // view), not cut: 743.6 m³ reads 744 wherever it stands.
  k.huellflaeche = GanzeZahl(huellflaeche);
  k.luftvolumen = GanzeZahl(luftvolumen);
  k.bezugsflaeche = GanzeZahl(bezugsflaeche);
  // The figure is taken from the area as shown, so that it agrees with the label above it.
  if (luftvolumen > 0 && std::isfinite(luftvolumen)) {
    const double a = std::isfinite(huellflaeche) ? std::round(huellflaeche) : 0.0;
    const double av = a / luftvolumen;
    k.kompaktheit = RoundSignificant(av, av < 1 ? 2 : 3);
  }
  return k;
}

double AktuelleHuellflaeche(const Haus& haus) {
  // The building's net areas are brought up to date at some steps of the input only; a window
  // or dormer entered since then already counts here. A building without generated surfaces
  // has no planes to take net areas from: its areas are those entered.
  if (haus.Flaechen.GetSize() == 0) return haus.GetHuellflaeche();
  Haus netto(haus);
  // A working copy leaves the dormers behind; their footprints count here.
  netto.Gauben = haus.Gauben;
  netto.ComputeNettoflaechen();
  return netto.GetHuellflaeche();
}

GeoKennzahlen GeoKennzahlenVon(const Haus& haus) {
  return BerechneGeoKennzahlen(AktuelleHuellflaeche(haus), haus.BeheiztesLuftvolumen, haus.Energiebezugsflaeche);
}

BrennstoffAnzeige BrennstoffAnzeigeFuer(int brennstoff) {
  switch (brennstoff) {
    case DHeizung::kGas: return {"Gas", "m³"};
    case DHeizung::kOel: return {"Öl", "l"};
    case DHeizung::kHolz: return {"Fester Brennstoff", "kg"};
    case DHeizung::kStrom: return {"Strom", "kWh"};
    default: return {"Sonstige", "kWh"};
  }
}

HeizKennzahlen BerechneHeizKennzahlen(const Haus& haus, int variante, const DOptionen& optionen) {
  HeizKennzahlen k;
  // Without both records there is no result: the zeros of the empty figures are none.
  const auto ohneErgebnis = [&k] {
    const ErgebnisAnzeige a = ErgebnisAnzeigeFuer(BerechnungsStatus::UngueltigeVariante);
    k.nichtBerechnet = a.kurz;
    k.grund = a.hinweis;
    return k;
  };
  if (variante < 0 || variante >= haus.Heizungen.GetSize() || variante >= haus.Ergebnisse.GetSize()) {
    return ohneErgebnis();
  }
  const DHeizung* h = haus.Heizungen[variante];
  const DBedarf* r = haus.Ergebnisse[variante];
  if (!h || !r) return ohneErgebnis();

  const BrennstoffAnzeige b = BrennstoffAnzeigeFuer(h->Brennstoff);
  k.energietraeger = b.name;
  k.verbrauchEinheit = b.einheit + "/a";
  k.verbrauchEinheitProFlaeche = b.einheit + "/(m²a)";
  const ErgebnisAnzeige anzeige = ErgebnisAnzeigeFuer(haus, variante, &optionen, r->Status);
  if (!anzeige.werte) {
    k.nichtBerechnet = anzeige.kurz;
    k.grund = anzeige.hinweis;
    return k;
  }
  k.vorbehalt = anzeige.vorbehalt;
  k.vorbehaltKurz = anzeige.vorbehaltKurz;
  // The annual method stops at the heat demand: its record's final energy is no figure.
  if (haus.Berechnungsverfahren == Haus::kVerfahrenWsvo) {
    k.nichtBerechnet = "nicht berechnet";
    k.grund = "Das Verfahren WSVO´95 berechnet den Heizwärmebedarf, keinen Heizenergiebedarf.";
    return k;
  }

  // A building whose demand was never computed (or could not be: no reference area, gains
  // beyond the losses of a building not yet drawn) consumes nothing; the pages show no
  // negative demand, consumption or cost.
  const double q = std::isfinite(r->Heizenergiebedarf) ? std::max(0.0, r->Heizenergiebedarf) : 0.0;
  const double e = std::isfinite(haus.Energiebezugsflaeche) ? std::max(0.0, haus.Energiebezugsflaeche) : 0.0;
  k.bedarf = q * e;
  k.bedarfProFlaeche = q;

  // Fuels without a quantity per kWh ("(sonstige)" has an infinite one, the coals and wood
  // chips none) are counted in kWh, as their unit says: the consumption is the energy itself.
  double f = h->GetVerbrauchsFaktor();
  if (!std::isfinite(f) || f < 0) f = 1.0;
  k.verbrauch = f * q * e;
  k.verbrauchProFlaeche = f * q;

  // A code that is no fuel has no price.
  const double p =
      DHeizung::IsBrennstoff(h->Brennstoff) ? optionen.mk_Preis[static_cast<std::size_t>(h->Brennstoff)] : 0.0;
  k.kosten = q * p * e;
  k.kostenProFlaeche = q * p;
  return k;
}

namespace {

constexpr int kLabelX = 2;
constexpr int kLabelBreite = 130;

KennzahlVorlage Stapel(int hoehe, int labelHoehe, int schritt,
                       std::initializer_list<std::pair<int, const char*>> labels) {
  KennzahlVorlage v;
  v.breite = 134;
  v.hoehe = hoehe;
  int y = 2;
  for (const auto& [id, caption] : labels) {
    v.labels.push_back({id, caption, {kLabelX, y, kLabelX + kLabelBreite, y + labelHoehe}});
    y += schritt;
  }
  return v;
}

}  // namespace

KennzahlVorlage ObjektVorlage() {
  return Stapel(82, 14, 16,
                {{1005, "Dateiname"}, {1006, "Projektname"}, {1123, "Straße"}, {1010, "Ort"}, {1125, "Baujahr"}});
}

KennzahlVorlage GeoKGVorlage() {
  return Stapel(
      66, 14, 16,
      {{1010, "Hüllfläche"}, {1011, "Kompaktheitsgrad"}, {1012, "Luftvolumen"}, {1013, "Energiebezugsfläche"}});
}

KennzahlVorlage HeizungVorlage() {
  return Stapel(92, 16, 18,
                {{1014, "Energieträger"},
                 {1018, "Heizenergiebedarf"},
                 {1015, "CO2-Ausstoß"},
                 {1016, "Verbrauch"},
                 {1017, "Heizkosten"}});
}

KennzahlVorlage SanKenndatenVorlage() {
  KennzahlVorlage v{142,
                    58,
                    {{1222, "Sanierungskosten", {2, 2, 140, 18}},
                     {1225, "Energieeinsparung", {2, 20, 140, 36}},
                     {1226, "Heizkosteneinsparung", {2, 38, 140, 54}}}};
  v.stil = kWertKlickbar;
  return v;
}

int KennzahlLabelHoehe(int schrifthoehe, unsigned stil) { return ValueLabelMindesthoehe(schrifthoehe, stil); }

int KennzahlZeileneinheit(int hoeheDu, int schrifthoehe, unsigned stil) {
  if (hoeheDu <= 0) return schrifthoehe;
  const int noetig = KennzahlLabelHoehe(schrifthoehe, stil);
  return std::max(schrifthoehe, (noetig * 8 + hoeheDu - 1) / hoeheDu);
}

Rechteck DialogPixel(const Rechteck& du, int basisX, int basisY) {
  return {du.left * basisX / 4, du.top * basisY / 8, du.right * basisX / 4, du.bottom * basisY / 8};
}

HeizungOhneCo2 HeizungOhneCo2Label(const Rechteck& co2, const Rechteck& verbrauch, const Rechteck& kosten,
                                   int seitenhoehe) {
  HeizungOhneCo2 e;
  const int schritt = verbrauch.top - co2.top;
  const int hoehe = co2.Hoehe();
  e.verbrauch = {verbrauch.left, verbrauch.top - schritt, verbrauch.right, verbrauch.bottom - schritt};
  e.kosten = {kosten.left, kosten.top - hoehe, kosten.right, kosten.bottom - hoehe};
  e.seitenhoehe = seitenhoehe - hoehe;
  return e;
}
