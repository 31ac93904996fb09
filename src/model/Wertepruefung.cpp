/*
 * Checks the numbers of a building, its options and its variants against their ranges and turns
 * each finding into a German sentence. The checks at the end of the file each make one Pruefer,
 * hand it through Gebaeude, Optionen and Variante as needed, and move its list out, in the order
 * found. A number goes through Wert, which formats text only for a failure; the floor plan words
 * its own sentences and adds them through Text. Messages for typed input and findings from a file
 * share one range text, so both name the same bounds.
 */
#include "model/Wertepruefung.h"

#include <cmath>
#include <iterator>
#include <string>
#include <tuple>

#include "model/DBauteilOpaque.h"
#include "model/DFenster.h"
#include "model/DHeizung.h"
#include "model/DOptionen.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Zone.h"
#include "platform/Zahlen.h"
#include "platform/Zahlenstil.h"

namespace Wertebereiche {

// Ties the range to the limit DOptionen keeps itself: changing one alone stops the build.
static_assert(kAnzahlErgebnisse.max == DOptionen::MaxAnzahlErgebnisse);
static_assert(std::size(kFeldBrennstoffpreise) == DHeizung::AnzahlBrennstoffe);

namespace {

constexpr Feld kFeldPreisProQm{"Der Preis je m²", "EUR/m²", kPreis};
constexpr Feld kFeldHeizungspreis{"Der Preis der Heizung", "EUR", kPreis};
constexpr Feld kFeldZentralheizung{"Der Preis einer Zentralheizung je m²", "EUR/m²", kPreis};
constexpr Feld kFeldKesseltausch{"Der Preis für das Austauschen des Heizkessels", "EUR", kPreis};
constexpr Feld kFeldAlteHeizung{"Der Preis für das Erneuern der alten Heizung", "EUR", kPreis};
// The fuels by code, as the options' cost page names them.
const char* const kBrennstoffe[] = {"Gas",        "Heizöl",    "Holz", "Strom", "(sonstige)", "Holz-Hackschnitzel",
                                    "Braunkohle", "Steinkohle"};

// A blank a message box never breaks a line at.
constexpr const char* kFest = "\u00A0";

// A count has an empty unit and stays a bare number; "3" with "m" becomes "3 m". The unit is
// dereferenced, so it must not be null.
std::string MitEinheit(const std::string& zahl, const Feld& feld, const char* blank = " ") {
  return *feld.einheit ? zahl + blank + feld.einheit : zahl;
}

// A value found in a file: as exact as a field shows it, whatever its size.
std::string Werttext(double wert, const Zahlenstil& stil) {
  // NaN and the infinities leave first, as the tests below are meant for finite values. Below 1e15
  // a double holds whole numbers exactly.
  if (std::isnan(wert)) return "keine Zahl";
  if (std::isinf(wert)) return wert > 0 ? "unendlich" : "minus unendlich";
  if (wert == std::floor(wert) && std::fabs(wert) < 1e15) return GeldText(wert, stil);
  return FormatFeldwert(wert, Feldgenauigkeit{-1, 6}, stil);
}

// Where a value stands ("Zone 2", "Optionen, Gas"), written out only for a finding: the check
// runs with every calculation.
struct Ort {
  // Without art there is no place and the text is empty. The pointers are borrowed, so their
  // strings must outlive the Ort.
  const char* art = nullptr;
  int nummer = 0;
  const char* name = nullptr;

  std::string Text() const {
    if (!art) return {};
    std::string text = art;
    // Number 0 is left out: {"Optionen", 0, "Gas"} gives "Optionen, Gas", {"Zone", 2} gives "Zone
    // 2".
    if (nummer > 0) text += " " + std::to_string(nummer);
    if (name) text += std::string(", ") + name;
    return text;
  }
};

// Collects the findings of one run. It keeps only a reference to the style, which must live as
// long as the Pruefer.
class Pruefer {
 public:
  explicit Pruefer(const Zahlenstil& stil) : stil_(stil) {}

  void Wert(const Ort& ort, const Feld& feld, double wert) {
    if (feld.Gueltig(wert)) return;
    std::string text = Befund(feld, wert, stil_);
    if (ort.art) text = ort.Text() + ": " + text;
    // The building's defaults repeat the first zone: one finding is enough.
    for (const std::string& t : befunde_) {
      // The place is part of the comparison, so "Zone 2: ..." stays beside the same sentence
      // without a place.
      if (t == text) return;
    }
    befunde_.push_back(std::move(text));
  }

  void Text(std::string text) { befunde_.push_back(std::move(text)); }

  // Empties the Pruefer, hence callable only on an rvalue: callers write std::move(p).Ergebnis()
  // as their last step.
  std::vector<std::string> Ergebnis() && { return std::move(befunde_); }

 private:
  const Zahlenstil& stil_;
  std::vector<std::string> befunde_;
};

// Used for the zones and for the building's defaults alike, so equal values give equal sentences
// and Wert can drop the repetition.
void PruefeHoehen(Pruefer& p, const Ort& ort, bool steil, int vollgeschosse, double vollgeschosshoehe,
                  double kellerhoehe, double drempelhoehe, double dachgeschosshoehe, double dachhoehe) {
  p.Wert(ort, kFeldVollgeschosse, vollgeschosse);
  p.Wert(ort, kFeldVollgeschosshoehe, vollgeschosshoehe);
  p.Wert(ort, kFeldKellerhoehe, kellerhoehe);
  if (!steil) return;
  p.Wert(ort, kFeldDrempelhoehe, drempelhoehe);
  p.Wert(ort, kFeldDachgeschosshoehe, dachgeschosshoehe);
  p.Wert(ort, kFeldDachhoehe, dachhoehe);
}

// Measures each closed outline by its axis-parallel bounding box, not by its true shape: an L
// counts with its outer sides, not with its narrowest arm.
void PruefeGrundriss(Pruefer& p, const Haus& haus, const Zahlenstil& stil) {
  for (int z = 0; z < haus.Zonen.GetSize(); ++z) {
    const Zone* zone = haus.Zonen[z];
    // The empty outline must be skipped here, since the box starts from point 0.
    if (!zone || zone->Geschlossen == Zone::kOffen || zone->Umriss.GetSize() == 0) continue;
    double xMin = zone->Umriss[0].x, xMax = xMin, yMin = zone->Umriss[0].y, yMax = yMin;
    for (const Punkt2D& q : zone->Umriss) {
      xMin = std::fmin(xMin, q.x);
      xMax = std::fmax(xMax, q.x);
      yMin = std::fmin(yMin, q.y);
      yMax = std::fmax(yMax, q.y);
    }
    const auto ort = [&] {
      // A closed outline is followed by an empty zone, so two entries can mean a single floor
      // plan, which needs no number. With three entries, z = 1 gives "Zone 2: ".
      return haus.Zonen.GetSize() > 2 ? "Zone " + std::to_string(z + 1) + ": " : std::string();
    };
    // A box from 0 to 8 by 0 to 3 gives 3, the shorter side.
    const double schmal = std::fmin(xMax - xMin, yMax - yMin);
    if (!(schmal >= kGrundrissmass.min)) {
      p.Text(ort() + "Der Grundriss ist nur " + Werttext(schmal, stil) + " m breit, er muss mindestens " +
             Grenztext(kGrundrissmass.min, stil) + " m breit sein.");
    }
    // Points on the border are allowed. Comparisons with NaN are false, so the negated form also
    // reports a NaN in the box or in the input area.
    if (!(xMin >= 0 && yMin >= 0 && xMax <= haus.Eingabebreite && yMax <= haus.Eingabehoehe)) {
      p.Text(ort() + "Der Grundriss reicht über die Eingabefläche von " + Werttext(haus.Eingabebreite, stil) +
             " m hinaus.");
    }
  }
}

void PruefeMassnahme(Pruefer& p, const DSBauteil& m, const char* art, int i, int n) {
  // Run for every measure of every calculation: the place is written only for a finding.
  if (kFeldPreis.Gueltig(m.Preis) && kFeldFestpreis.Gueltig(m.Preisfix) && kFeldPreisProQm.Gueltig(m.PreisProQm)) {
    return;
  }
  // Must stay a named local, because ort keeps its c_str(). With i = 2 and n = 1 the place reads
  // "Variante 1, Wand 3".
  const std::string stelle = art + std::string(" ") + std::to_string(i + 1);
  const Ort ort{"Variante", n, stelle.c_str()};
  // Each price is tested again, so only those outside their range give a finding.
  p.Wert(ort, kFeldPreis, m.Preis);
  p.Wert(ort, kFeldFestpreis, m.Preisfix);
  p.Wert(ort, kFeldPreisProQm, m.PreisProQm);
}

// Serves lists of different element types that share HatMassnahme and GetMassnahme. Null entries
// are skipped but still count in the numbering.
template <class Liste>
void PruefeMassnahmen(Pruefer& p, const Liste& liste, const char* art, int n) {
  for (int i = 0; i < liste.GetSize(); ++i) {
    const auto* e = liste[i];
    if (e && e->HatMassnahme(n)) PruefeMassnahme(p, e->GetMassnahme(n), art, i, n);
  }
}

}  // namespace

std::string Grenztext(double wert, const Zahlenstil& stil, bool jahr) {
  // Only a whole year avoids GeldText and with it the thousands separator; the limit of 1e15 keeps
  // the cast within long long.
  if (wert == std::floor(wert) && std::fabs(wert) < 1e15)
    return jahr ? std::to_string(static_cast<long long>(wert)) : GeldText(wert, stil);
  std::string text = FormatFeldwert(wert, Feldgenauigkeit{-1, 15}, stil);
  const auto trenner = text.find(stil.dezimaltrenner);
  // Pads a single decimal: in "1,5" one character follows the separator, so it becomes "1,50";
  // "0,25" has two and stays.
  if (trenner != std::string::npos && text.size() - trenner - stil.dezimaltrenner.size() < 2) text += "0";
  return text;
}

namespace {

// blank: between a bound and its unit.
std::string Bereichstext(const Feld& feld, const Zahlenstil& stil, const char* blank) {
  std::string text;
  if (feld.null) text = "0 (" + std::string(feld.null) + ") oder ";
  if (feld.ganz) text += "eine ganze Zahl ";
  text += "zwischen " + MitEinheit(Grenztext(feld.bereich.min, stil, feld.jahr), feld, blank) + " und " +
          MitEinheit(Grenztext(feld.bereich.max, stil, feld.jahr), feld, blank);
  return text;
}

// A number lies in a range; a whole number is one.
std::string Verb(const Feld& feld, const char* blank = " ") {
  return blank + std::string(feld.ganz ? "sein." : "liegen.");
}

}  // namespace

std::string Bereichstext(const Feld& feld, const Zahlenstil& stil) { return Bereichstext(feld, stil, " "); }

std::string Meldung(const Feld& feld, const Zahlenstil& stil) {
  // A message box breaks its lines between the words: a bound keeps its unit, the sentence
  // its last word.
  return std::string(feld.name) + (feld.mehrzahl ? " müssen " : " muss ") + Bereichstext(feld, stil, kFest) +
         Verb(feld, kFest);
}

std::string KommaHinweis(const std::string& getippt, const Zahlenstil& stil) {
  if (stil.dezimaltrenner != "," || getippt.find('.') == std::string::npos) return {};
  std::string mitKomma = getippt;
  // Every point is replaced, and ParseZahl then decides whether the result is a number in this
  // style.
  for (char& c : mitKomma) {
    if (c == '.') c = ',';
  }
  // Blanks around the number are allowed, and stay out of the example.
  const auto a = mitKomma.find_first_not_of(" \t");
  if (a == std::string::npos) return {};
  const auto e = mitKomma.find_last_not_of(" \t");
  mitKomma = mitKomma.substr(a, e - a + 1);
  double wert = 0;
  // Only the success counts, the parsed value is not used. Typed as " 1.5 ", the text reaches this
  // call as "1,5".
  if (!ParseZahl(mitKomma, stil, &wert)) return {};
  return " Trennen Sie die Dezimalstellen mit einem Komma ab:" + std::string(kFest) + mitKomma + ".";
}

// A finite year is written like its bounds, so 900 and 1000 look alike in style. The infinities
// lose their unit too, not only NaN.
std::string Befund(const Feld& feld, double wert, const Zahlenstil& stil) {
  // "keine Zahl" carries no unit.
  const std::string gefunden =
      feld.jahr && std::isfinite(wert) ? Grenztext(wert, stil, true) : Werttext(wert, stil);
  const std::string text = std::isfinite(wert) ? MitEinheit(gefunden, feld) : gefunden;
  return std::string(feld.name) + (feld.mehrzahl ? " sind " : " ist ") + text +
         (feld.mehrzahl ? " und müssen " : " und muss ") + Bereichstext(feld, stil) + Verb(feld);
}

namespace {

void Gebaeude(Pruefer& p, const Haus& haus, const Zahlenstil& stil) {
  // The roof's heights count only for a pitched roof: a flat roof's panel offers none.
  const bool steil = haus.Dachform == Haus::kSteildachform;
  const int zonen = haus.Zonen.GetSize();
  for (int z = 0; z < zonen; ++z) {
    const Zone* zone = haus.Zonen[z];
    if (!zone) continue;
    // Zones after the first count once they have an outline; the empty one that follows a
    // closed outline holds nothing yet.
    if (z > 0 && zone->Umriss.GetSize() == 0) continue;
    // The first zone gets no place, so its sentences equal those of the building's defaults below
    // and are kept once. Naming it would list both.
    const Ort ort = z > 0 ? Ort{"Zone", z + 1} : Ort{};
    PruefeHoehen(p, ort, steil, zone->Vollgeschosse, zone->Vollgeschosshoehe, zone->Kellerhoehe,
                 zone->Drempelhoehe, zone->Dachgeschosshoehe, zone->Dachhoehe);
    p.Wert(ort, kFeldHoeheUeberGrund, zone->HoeheUeberGrund);
  }
  PruefeHoehen(p, {}, steil, haus.Vollgeschosse, haus.Vollgeschosshoehe, haus.Kellerhoehe, haus.Drempelhoehe,
               haus.Dachgeschosshoehe, haus.Dachhoehe);
  // With another roof form the whole list is passed over; within it, flat roofs are skipped one by
  // one.
  for (int i = 0; steil && i < haus.Daecher.GetSize(); ++i) {
    const CDach* d = haus.Daecher[i];
    if (!d || d->GetTyp() == CDach::Flachdach) continue;
    const Ort ort{"Dach", i + 1};
    p.Wert(ort, kFeldDachhoehe, d->GetDachhoehe());
    p.Wert(ort, kFeldDachgeschosshoehe, d->GetDachgeschosshoehe());
    if (d->GetTyp() == CDach::Mansarddach) p.Wert(ort, kFeldMansardhoehe, d->GetMansardhoehe());
  }
  p.Wert({}, kFeldEingabebreite, haus.Eingabebreite);
  p.Wert({}, kFeldRasterweite, haus.Rasterweite);
  p.Wert({}, kFeldDachschritte, haus.Dachvolumenschritte);
  PruefeGrundriss(p, haus, stil);
}

void Optionen(Pruefer& p, const DOptionen& optionen) {
  // The loop indexes kBrennstoffe by the position in mk_Preis, so both need the same length.
  static_assert(std::size(kBrennstoffe) == std::tuple_size_v<decltype(optionen.mk_Preis)>);
  for (std::size_t i = 0; i < optionen.mk_Preis.size(); ++i) {
    p.Wert({"Optionen", 0, kBrennstoffe[i]}, kFeldEnergiepreis, optionen.mk_Preis[i]);
  }
  p.Wert({"Optionen"}, kFeldZentralheizung, optionen.mk_Zentralheizung);
  p.Wert({"Optionen"}, kFeldKesseltausch, optionen.mk_HeizkesselTauschen);
  p.Wert({"Optionen"}, kFeldAlteHeizung, optionen.mk_AlteHeizung);
}

// Expects n from 1 on. The callers ensure this.
void Variante(Pruefer& p, const Haus& haus, int n) {
  PruefeMassnahmen(p, haus.Flachdaecher, "Flachdach", n);
  PruefeMassnahmen(p, haus.Steildaecher, "Steildach", n);
  PruefeMassnahmen(p, haus.Decken, "Decke", n);
  PruefeMassnahmen(p, haus.Waende, "Wand", n);
  PruefeMassnahmen(p, haus.Boeden, "Boden", n);
  // Windows hold their measures in Massnahmen, so they need a loop of their own; the entry is
  // dereferenced only after HatMassnahme.
  for (int i = 0; i < haus.Fenster.GetSize(); ++i) {
    const DFenster* f = haus.Fenster[i];
    if (f && f->HatMassnahme(n)) PruefeMassnahme(p, *f->Massnahmen[n], "Fenster", i, n);
  }
  // Heatings are indexed by the variant number itself, and the list may be shorter or hold null.
  // Entry 0 is not visited from here.
  if (n < haus.Heizungen.GetSize() && haus.Heizungen[n]) {
    p.Wert({"Variante", n}, kFeldHeizungspreis, haus.Heizungen[n]->Preis);
  }
}

}  // namespace

std::vector<std::string> PruefeGebaeude(const Haus& haus, const Zahlenstil& stil) {
  Pruefer p(stil);
  Gebaeude(p, haus, stil);
  return std::move(p).Ergebnis();
}

std::vector<std::string> PruefeVariante(const Haus& haus, int n, const DOptionen* optionen,
                                        const Zahlenstil& stil) {
  Pruefer p(stil);
  if (optionen) Optionen(p, *optionen);
  // With n below 1 only the options are checked.
  if (n >= 1) Variante(p, haus, n);
  return std::move(p).Ergebnis();
}

// One Pruefer serves the whole run, so repetitions are dropped across all parts. Variants count
// from 1 up to and including AnzahlVarianten.
std::vector<std::string> Pruefe(const Haus& haus, const DOptionen* optionen, const Zahlenstil& stil) {
  Pruefer p(stil);
  Gebaeude(p, haus, stil);
  if (optionen) Optionen(p, *optionen);
  for (int n = 1; n <= haus.AnzahlVarianten; ++n) Variante(p, haus, n);
  return std::move(p).Ergebnis();
}

}  // namespace Wertebereiche
