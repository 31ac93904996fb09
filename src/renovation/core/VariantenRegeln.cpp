/*
 * Holds the rules by which renovation variants are edited, compared and shown. Catalogue rows and
 * typed fields are turned into measures in an element's slot v, where slot 0 stands for the
 * existing state, and opaque elements get their price from SetzePreis in both cases. The
 * comparisons walk the element lists slot by slot and then look at the heating record.
 * BerechneWerte and BerechneKenndaten read the results stored in the building, so these must have
 * been calculated before. The functions keep no state of their own between calls.
 */
#include "renovation/core/VariantenRegeln.h"

#include <algorithm>
#include <cmath>

#include "calc/ErgebnisAnzeige.h"
#include "calc/Waermebedarf.h"
#include "model/DBedarf.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/SanBauteilZeile.h"
#include "model/SanFensterZeile.h"
#include "model/SanierterUWert.h"
#include "model/Wertepruefung.h"
#include "platform/Zahlen.h"
#include "platform/Zahlenstil.h"
#include "reports/core/SanDetailSeite.h"

namespace VariantenRegeln {

double NeuerUWert(const DBauteilOpaque& e, const DSBauteilOpaque& m) {
  // Heat flows horizontally through walls, downwards through floors, upwards elsewhere.
  const int richtung = dynamic_cast<const DWand*>(&e) ? 0 : dynamic_cast<const DBoden*>(&e) ? 2 : 1;
  return GetSanierterUWert(e.kWert, m, richtung);
}

// A slot that is out of range, null or without a measure yields the U-value of the existing
// window.
double NeuerFensterUWert(const DFenster& w, int v) {
  const DSFenster* m = v >= 0 && v < w.Massnahmen.GetSize() ? w.Massnahmen[v] : nullptr;
  if (!m || !m->IstMassnahme()) return w.GetUWert();
  return GetFensterUWert(m->Rahmenanteil, m->kWertGlas, m->kWertRahmen);
}

namespace {

// Stores both price parts along with the total, so that the total can be formed again later: 80
// per square metre on 25 square metres plus 500 fixed gives 2500.
void SetzePreis(const DBauteilOpaque& e, DSBauteilOpaque& m, double preisfix, double preisProQm) {
  m.Preisfix = preisfix;
  m.PreisProQm = preisProQm;
  m.Preis = preisProQm * e.Flaeche + preisfix;
}

// Declared ahead because UebernimmFelder needs it before its definition further down. The
// tolerance is relative above 1 and absolute below: 20000 and 20000.00001 are equal, as their
// difference stays under 0.00002. A value that is not a number equals nothing, not even itself.
bool Gleich(double a, double b);

}  // namespace

namespace {

// True when the insulation can fill an air layer known from the element's layers. The threshold
// also guarantees UebernimmMassnahme a thickness it can divide by.
bool MitHohlraum(const DBauteilOpaque& e, const SanBauteilZeile& r) {
  return r.Zwischen && e.SchichtenBenutzen != DBauteilOpaque::kOhneSchichtaufbau && e.GetLuftschichtDicke() > 1e-8;
}

}  // namespace

// Refuses only a row that offers nothing but the cavity, on an element whose layers are in use and
// show no air layer. A row that can also go inside or outside passes, and so does an element
// without a layer structure, about whose cavity nothing is known.
bool HatHohlraumFuer(const DBauteilOpaque& e, const SanBauteilZeile& r) {
  const bool nurZwischen = r.Zwischen && !r.Innen && !r.Aussen;
  return !nurZwischen || e.SchichtenBenutzen == DBauteilOpaque::kOhneSchichtaufbau || MitHohlraum(e, r);
}

// The numbers 2, 5 and 7 become "2, 5 und 7", and a single number switches the sentence to the
// singular. The list must not be empty, or the sentence would name no element.
std::string TextOhneHohlraum(const std::vector<int>& nummern) {
  std::string liste;
  for (std::size_t i = 0; i < nummern.size(); ++i) {
    if (i > 0) liste += i + 1 == nummern.size() ? " und " : ", ";
    liste += std::to_string(nummern[i]);
  }
  const bool eines = nummern.size() == 1;
  return std::string(eines ? "Bauteil Nr. " : "Die Bauteile Nr. ") + liste +
         (eines ? " hat in seinem" : " haben in ihrem") +
         " Schichtaufbau keine Luftschicht und keine Hinterlüftung, die eine Dämmung im "
         "Zwischenbereich füllen könnte. Die Maßnahme wird nicht übernommen.";
}

// The cavity test comes before the first write, so a refused row leaves the slot as it was.
bool UebernimmMassnahme(DBauteilOpaque& e, int v, const SanBauteilZeile& r, double preisfix, double preisProQm) {
  if (!HatHohlraumFuer(e, r)) return false;
  DSBauteilOpaque& m = e.GetMassnahme(v);
  m.Name = r.Name;
  m.Langtext = r.Langtext;
  m.Lebensdauer = r.Lebensdauer;
  m.Schichten = r.Schichten;
  // A row may offer several placements; inside goes before outside, and outside before the cavity.
  // If it offers none, the slot keeps its previous placement.
  if (r.Innen) {
    m.Verwendung = DSBauteilOpaque::VerwendungInnen;
  } else if (r.Aussen) {
    m.Verwendung = DSBauteilOpaque::VerwendungAussen;
  } else if (r.Zwischen) {
    m.Verwendung = DSBauteilOpaque::VerwendungZwischen;
  }
  SetzePreis(e, m, preisfix, preisProQm);
  if (MitHohlraum(e, r)) {
    m.Dicke = e.GetLuftschichtDicke();
    // The product of U-value and thickness stays the same while the thickness becomes that of the
    // air layer. A row with 0.4 at 0.10 m in a layer of 0.05 m gives 0.4 x 0.10 / 0.05 = 0.8.
    m.kWert = r.kWert * r.Dicke / m.Dicke;
  } else {
    m.Dicke = r.Dicke;
    m.kWert = r.kWert;
  }
  return true;
}

// Slot v must exist, as it is dereferenced without a test. Without a frame exchange the slot takes
// the frame U-value of the existing window, so that calculations on the measure find a value for
// the frame too. The frame share in the slot is left untouched.
void UebernimmFensterMassnahme(DFenster& w, int v, const SanFensterZeile& r, double preisfix, double preisProQm,
                               bool rahmenaustausch) {
  DSFenster& m = *w.Massnahmen[v];
  m.Name = r.Name;
  m.Langtext = r.Langtext;
  m.kWertGlas = r.kWertGlas;
  m.gWert = r.gWert;
  m.kWertRahmen = rahmenaustausch ? r.kWertRahmen : w.kWertRahmen;
  m.Lebensdauer = r.Lebensdauer;
  m.Preis = preisProQm * w.Flaeche + preisfix;
  m.Preisfix = preisfix;
  m.PreisProQm = preisProQm;
}

// Reads the last part of the layer text, the one after the last blank, which is where
// BenutzerSchichten puts mu. With a comma as separator, a text ending in "/ 0,04000/ 5,5" gives
// 5.5. Text without a readable finite number at that place gives 0.
double MuAusSchichten(const std::string& schichten, const Zahlenstil& stil) {
  const std::size_t blank = schichten.rfind(' ');
  std::string rest = blank == std::string::npos ? schichten : schichten.substr(blank + 1);
  // Only the number at the start of the part counts; what follows it does not.
  std::size_t n = 0;
  // The separator is a string, so it is compared and skipped with its full length rather than as
  // one character.
  while (n < rest.size() &&
         (std::isdigit(static_cast<unsigned char>(rest[n])) || rest[n] == '-' || rest[n] == '+' ||
          rest.compare(n, stil.dezimaltrenner.size(), stil.dezimaltrenner) == 0)) {
    n += rest.compare(n, stil.dezimaltrenner.size(), stil.dezimaltrenner) == 0 ? stil.dezimaltrenner.size() : 1;
  }
  double mu = 0;
  if (n == 0 || !ParseZahl(rest.substr(0, n), stil, &mu) || !std::isfinite(mu)) return 0;
  return mu;
}

// Joins five parts with "/ ": name, placement code, thickness, U-value times thickness, and mu.
// For an outside measure of 0.1 m with a U-value of 0.4, the code is -1 and the fourth part is
// 0.04. Mu has to stay last, because MuAusSchichten looks for it there.
std::string BenutzerSchichten(const std::string& name, int verwendung, double dickeM, double uWert, double mu) {
  const int code = verwendung == DSBauteilOpaque::VerwendungInnen    ? 11
                   : verwendung == DSBauteilOpaque::VerwendungAussen ? -1
                                                                     : 0;
  return name + "/ " + std::to_string(code) + "/ " + FormatZahlKomma(dickeM, 5) + "/ " +
         FormatZahlKomma(uWert * dickeM, 5) + "/ " + FormatZahlKomma(mu, 5);
}

std::string BenutzerLangtext() { return "Benutzerdefinierte Sanierungsmaßnahme!!!"; }

// Takes the typed fields over in three steps: leave if nothing changed, check the input, then
// write. The result distinguishes the outcomes: geaendert is set after writing, fehler carries a
// message after refused input, and neither is set if there was nothing to do. Slot 0, the existing
// state, cannot be edited.
Felduebernahme UebernimmFelder(DBauteilOpaque& e, int v, const MassnahmenFelder& f, const Zahlenstil& stil) {
  Felduebernahme ergebnis;
  if (v < 1 || v >= e.GetMassnahmenAnzahl()) return ergebnis;
  constexpr int kNicht = DBauteilOpaque::kSanierungNichtMoeglich;
  // An element that allows no renovation in any of the three placements takes no input, and no
  // message is given.
  if (e.SanierungMoeglichInnen == kNicht && e.SanierungMoeglichZwischen == kNicht &&
      e.SanierungMoeglichAussen == kNicht)
    return ergebnis;
  DSBauteilOpaque& m = e.GetMassnahme(v);
  const bool neu = m.Name.empty();
  // The field is in centimetres, the measure in metres: 12 becomes 0.12. The same factor applies
  // to the comparison and to the value stored.
  const double dicke = f.dickeCm * 0.01;
  // Leaving here protects a catalogue measure whose fields were merely displayed: writing them
  // back would replace its Langtext and Schichten with the user-defined texts. The comparison
  // tolerates differences in the last digits, except for name and placement.
  if (!neu && Gleich(m.kWert, f.uWert) && Gleich(m.Dicke, dicke) && Gleich(m.PreisProQm, f.flaechenpreis) &&
      Gleich(m.Lebensdauer, f.lebensdauer) && m.Verwendung == f.verwendung && m.Name == f.name &&
      Gleich(MuAusSchichten(m.Schichten, stil), f.mu)) {
    return ergebnis;
  }
  // A row without a measure waits for its name and U-value.
  if (neu && (f.name.empty() || f.uWert == 0)) return ergebnis;
  // The first problem found is the one reported. The conditions are written as a negated
  // comparison so that a value that is not a number is refused as well.
  if (f.name.empty()) {
    ergebnis.fehler = "Bitte Sanierungsmaßnahme benennen!";
  } else if (const std::string name = PruefeMassnahmenName(f.name); !name.empty()) {
    ergebnis.fehler = name;
  } else if (!(f.uWert > 0) || !std::isfinite(f.uWert)) {
    ergebnis.fehler = "Bitte einen U-Wert größer 0 eingeben!";
  } else if (!(dicke >= 0) || !std::isfinite(dicke)) {
    ergebnis.fehler = "Bitte eine Dicke von mindestens 0 cm eingeben!";
  }
  // Nothing has been written up to this point, so refused input leaves the earlier measure intact.
  if (!ergebnis.fehler.empty()) return ergebnis;
  m.Name = f.name;
  m.Langtext = BenutzerLangtext();
  m.kWert = f.uWert;
  m.Dicke = dicke;
  m.Lebensdauer = f.lebensdauer;
  m.Verwendung = f.verwendung;
  // The fields have no fixed price, so the one already in the slot is kept and enters the new
  // total.
  SetzePreis(e, m, m.Preisfix, f.flaechenpreis);
  m.Schichten = BenutzerSchichten(f.name, f.verwendung, dicke, f.uWert, f.mu);
  ergebnis.geaendert = true;
  return ergebnis;
}

// Reports a new row that was begun but not finished, which UebernimmFelder passes over without a
// message. A slot that already has a name is not looked at.
std::string AngefangeneMassnahme(const DBauteilOpaque& e, int v, const MassnahmenFelder& f, bool* nameFehlt) {
  if (v < 1 || v >= e.GetMassnahmenAnzahl() || !e.GetMassnahme(v).Name.empty()) return {};
  constexpr int kNicht = DBauteilOpaque::kSanierungNichtMoeglich;
  if (e.SanierungMoeglichInnen == kNicht && e.SanierungMoeglichZwischen == kNicht &&
      e.SanierungMoeglichAussen == kNicht)
    return {};
  const bool mitName = !f.name.empty();
  const bool mitUWert = f.uWert != 0;
  // Both filled is complete and both empty is untouched; just one of the two leads to a message.
  // nameFehlt may be null and is written only in that case.
  if (mitName == mitUWert) return {};
  if (nameFehlt) *nameFehlt = !mitName;
  return mitName ? "Bitte einen U-Wert größer 0 eingeben!" : "Bitte Sanierungsmaßnahme benennen!";
}

std::string PruefeMassnahmenName(const std::string& name) {
  // A slash in the name would add a part to the text that BenutzerSchichten joins with slashes.
  if (name.find('/') != std::string::npos || name.find(';') != std::string::npos) {
    return "Der Name einer Sanierungsmaßnahme darf die Zeichen \"/\" und \";\" nicht enthalten.";
  }
  return {};
}

namespace {

// Compares exactly, without the tolerance of Gleich, so a difference in the last digit of a price
// already counts as a change.
bool GleicheBasis(const DSBauteil& a, const DSBauteil& b) {
  return a.Name == b.Name && a.Langtext == b.Langtext && a.Lebensdauer == b.Lebensdauer && a.Preis == b.Preis &&
         a.Preisfix == b.Preisfix && a.PreisProQm == b.PreisProQm && a.Bitmappfad == b.Bitmappfad;
}

bool GleicheMassnahme(const DSBauteilOpaque& a, const DSBauteilOpaque& b) {
  return GleicheBasis(a, b) && a.Schichten == b.Schichten && a.Dicke == b.Dicke && a.kWert == b.kWert &&
         a.Verwendung == b.Verwendung;
}

bool GleicheMassnahme(const DSFenster& a, const DSFenster& b) {
  // The frame share of a slot without a measure changes nothing.
  if (a.IsEmpty() && b.IsEmpty()) return true;
  return GleicheBasis(a, b) && a.kWertGlas == b.kWertGlas && a.gWert == b.gWert &&
         a.kWertRahmen == b.kWertRahmen && a.Rahmenanteil == b.Rahmenanteil;
}

// The heating page reads its fields back through per-cent values, so equal means equal up to
// the last digits; and only the fields of the heating's own kind count (a single-room heater
// has no boiler data; a computed annual efficiency is the building's, not the heating's).
bool Gleich(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max({1.0, std::fabs(a), std::fabs(b)}); }

bool GleicheHeizung(const DHeizung& a, const DHeizung& b) {
  if (a.Name != b.Name || a.Langtext != b.Langtext || a.Brennstoff != b.Brennstoff ||
      a.Einzelheizung != b.Einzelheizung || !Gleich(a.Preis, b.Preis) || !Gleich(a.Lebensdauer, b.Lebensdauer)) {
    return false;
  }
  // The kinds are known to be equal here, so looking at one of the two is enough to choose the
  // fields that count.
  if (a.Einzelheizung != DHeizung::kZentralheizung) return Gleich(a.Wirkungsgrad, b.Wirkungsgrad);
  return Gleich(a.Leistung, b.Leistung) && Gleich(a.Einschaltdauer, b.Einschaltdauer) &&
         (!a.NutzungsgradEingegeben() || Gleich(a.Kesselnutzungsgrad, b.Kesselnutzungsgrad)) &&
         Gleich(a.Abgasverlust, b.Abgasverlust) && Gleich(a.Strahlungsverlust, b.Strahlungsverlust) &&
         Gleich(a.Bereitschaftsverlust, b.Bereitschaftsverlust) && a.Verteilung == b.Verteilung &&
         Gleich(a.Verteilungsnutzungsgrad, b.Verteilungsnutzungsgrad);
}

// Compares slot v of the elements with their own slot 0. A null element, or one without slot v,
// counts as unchanged.
template <class Liste>
bool OpakUnveraendert(const Liste& liste, int v) {
  for (int i = 0; i < liste.GetSize(); ++i) {
    const auto* e = liste[i];
    if (!e || v >= e->GetMassnahmenAnzahl()) continue;
    if (!GleicheMassnahme(e->GetMassnahme(v), e->GetMassnahme(0))) return false;
  }
  return true;
}

// The measure slots of an element, opaque or window, by one pair of names.
int MassnahmenAnzahl(const DBauteilOpaque& e) { return e.GetMassnahmenAnzahl(); }
int MassnahmenAnzahl(const DFenster& e) { return e.Massnahmen.GetSize(); }
const DSBauteilOpaque& MassnahmeIn(const DBauteilOpaque& e, int v) { return e.GetMassnahme(v); }
const DSFenster& MassnahmeIn(const DFenster& e, int v) { return *e.Massnahmen[v]; }

// Pairs the elements by position, so the same elements in another order count as different. Two
// null entries match, one null entry does not, and a slot v that exists on one side only is a
// difference.
template <class Liste>
bool GleicheMassnahmen(const Liste& a, const Liste& b, int v) {
  if (a.GetSize() != b.GetSize()) return false;
  for (int i = 0; i < a.GetSize(); ++i) {
    const auto* x = a[i];
    const auto* y = b[i];
    if (!x || !y) {
      if (x != y) return false;
      continue;
    }
    const bool mitX = v < MassnahmenAnzahl(*x);
    if (mitX != (v < MassnahmenAnzahl(*y))) return false;
    if (mitX && !GleicheMassnahme(MassnahmeIn(*x, v), MassnahmeIn(*y, v))) return false;
  }
  return true;
}

}  // namespace

// Compares the same variant in two buildings, by its measures and heating alone; areas and other
// building data are not looked at. A negative v names no variant and counts as equal.
bool VarianteGleich(const Haus& a, const Haus& b, int v) {
  if (v < 0) return true;
  if (!GleicheMassnahmen(a.Waende, b.Waende, v) || !GleicheMassnahmen(a.Boeden, b.Boeden, v) ||
      !GleicheMassnahmen(a.Decken, b.Decken, v) || !GleicheMassnahmen(a.Flachdaecher, b.Flachdaecher, v) ||
      !GleicheMassnahmen(a.Steildaecher, b.Steildaecher, v) || !GleicheMassnahmen(a.Fenster, b.Fenster, v)) {
    return false;
  }
  const DHeizung* hx = v < a.Heizungen.GetSize() ? a.Heizungen[v] : nullptr;
  const DHeizung* hy = v < b.Heizungen.GetSize() ? b.Heizungen[v] : nullptr;
  // At least one pointer is null here, so the comparison is true exactly when both are.
  if (!hx || !hy) return hx == hy;
  return GleicheHeizung(*hx, *hy);
}

// Compares a variant with the existing state of the same building, unlike VarianteGleich, which
// compares two buildings. Numbers outside 1 to AnzahlVarianten give false.
bool VarianteUnveraendert(const Haus& haus, int v) {
  if (v < 1 || v > haus.AnzahlVarianten) return false;
  if (!OpakUnveraendert(haus.Waende, v) || !OpakUnveraendert(haus.Boeden, v) ||
      !OpakUnveraendert(haus.Decken, v) || !OpakUnveraendert(haus.Flachdaecher, v) ||
      !OpakUnveraendert(haus.Steildaecher, v)) {
    return false;
  }
  for (int i = 0; i < haus.Fenster.GetSize(); ++i) {
    const DFenster* w = haus.Fenster[i];
    if (!w || v >= w->Massnahmen.GetSize()) continue;
    if (!GleicheMassnahme(*w->Massnahmen[v], *w->Massnahmen[0])) return false;
  }
  // If either heating record is missing, there is nothing to compare and the elements alone
  // decide.
  if (v < haus.Heizungen.GetSize() && haus.Heizungen[v] && haus.Heizungen[0]) {
    return GleicheHeizung(*haus.Heizungen[v], *haus.Heizungen[0]);
  }
  return true;
}

// Numbers below 1 mean the existing state, which the building computes itself; the others go
// through the variant calculation with a balance of their own. Both results pass through the same
// conversion, so they can be compared directly.
double HeizwaermebedarfMJ(Haus& haus, int variante) {
  if (variante < 1) return HeizwaermebedarfInMJ(haus, haus.ComputeHeizwaermebedarf());
  DBedarf b;
  return HeizwaermebedarfInMJ(haus, BerechneVariantenHeizwaermebedarf(haus, variante, {}, b, nullptr));
}

// Infinite values and those that are not a number are shown as "###" instead of being formatted;
// the two money functions below follow the same rule.
std::string FeldText(double x, const Zahlenstil& stil) { return std::isfinite(x) ? WertText(x, stil) : "###"; }

std::string GeldFeldText(double x, const Zahlenstil& stil) { return std::isfinite(x) ? GeldText(x, stil) : "###"; }

std::string GeldProFlaecheFeldText(double x, const Zahlenstil& stil) {
  return std::isfinite(x) ? GeldProFlaecheText(x, stil) : "###";
}

namespace {

// A missing heating record or a code that is no fuel gives the price 0. IsBrennstoff is asked
// first because the code serves as an index into the price table.
double Preis(const Haus& haus, int v, const DOptionen& optionen) {
  if (v >= haus.Heizungen.GetSize() || !haus.Heizungen[v]) return 0;
  const int b = haus.Heizungen[v]->Brennstoff;
  return DHeizung::IsBrennstoff(b) ? optionen.mk_Preis[static_cast<std::size_t>(b)] : 0.0;
}

const DBedarf* Ergebnis(const Haus& haus, int v) {
  return v >= 0 && v < haus.Ergebnisse.GetSize() ? haus.Ergebnisse[v] : nullptr;
}

}  // namespace

// Returns nothing if one of the two results is missing or the calculation method is none of those
// handled below. The fields with Qm are per square metre, the others for the whole building.
std::optional<Berechnungswerte> BerechneWerte(const Haus& haus, int i, const DOptionen& optionen) {
  const DBedarf* r0 = Ergebnis(haus, 0);
  const DBedarf* ri = Ergebnis(haus, i);
  if (!r0 || !ri) return std::nullopt;
  const double a = haus.Energiebezugsflaeche;
  Berechnungswerte w;
  if (haus.Berechnungsverfahren == Haus::kVerfahrenEnEV || haus.Berechnungsverfahren == Haus::kVerfahrenSia) {
    const double q0 = r0->Heizenergiebedarf;
    const double qi = ri->Heizenergiebedarf;
    const double p0 = Preis(haus, 0, optionen);
    const double pi = Preis(haus, i, optionen);
    w.vorher = q0 * a;
    w.vorherQm = q0;
    w.nachher = qi * a;
    w.nachherQm = qi;
    // With 200 before, 120 after and 150 square metres, 30000 falls to 18000 and 12000 are saved.
    // At prices of 0.10 and 0.08 the costs fall from 3000 to 1440, so 1560 are saved.
    w.gespart = (q0 - qi) * a;
    w.gespartQm = q0 - qi;
    w.kostenVorher = p0 * q0 * a;
    w.kostenVorherQm = p0 * q0;
    w.kostenNachher = pi * qi * a;
    w.kostenNachherQm = pi * qi;
    w.kostenGespart = (p0 * q0 - pi * qi) * a;
    w.kostenGespartQm = p0 * q0 - pi * qi;
    w.gesamt = ri->Gesamtkosten;
    w.sowieso = haus.ComputeSowiesoKosten(optionen);
    // The yield per 1000 EUR is set only if there are costs to divide by. With the figures above
    // and costs of 20000, it is 80 x 0.08 x 150 / 20 = 48.
    w.proJahr = ri->KostenProJahr;
    // The saved final energy valued at the price of the variant's fuel.
    if (w.gesamt != 0) w.proTausend = (q0 - qi) * pi * a / (w.gesamt * 0.001);
    return w;
  }
  if (haus.Berechnungsverfahren == Haus::kVerfahrenWsvo) {
    const double h0 = r0->Heizwaermebedarf;
    const double hi = ri->Heizwaermebedarf;
    // The specific values relate to an area derived from the air volume, not to the energy
    // reference area. A volume of 500 gives 200; a demand of 100 on 150 square metres is 15000 in
    // total and 15000 / 200 = 75 specific.
    const double bezug = 0.4 * haus.BeheiztesLuftvolumen;
    // This method fills no cost fields, and the flag tells the caller so.
    w.mitKosten = false;
    w.vorher = h0 * a;
    w.vorherQm = h0 * a / bezug;
    w.nachher = hi * a;
    w.nachherQm = hi * a / bezug;
    w.gespart = (h0 - hi) * a;
    w.gespartQm = (h0 - hi) * a / bezug;
    return w;
  }
  return std::nullopt;
}

// Without both results the default values are returned. Otherwise the figures are computed first
// and then cleared in two independent steps: the savings if the results may not be shown, the
// costs if the input checks object. One group can therefore be present without the other.
Kenndaten BerechneKenndaten(const Haus& haus, int v, const DOptionen& optionen) {
  Kenndaten k;
  const DBedarf* r0 = Ergebnis(haus, 0);
  const DBedarf* rv = Ergebnis(haus, v);
  if (!r0 || !rv) return k;
  const double a = haus.Energiebezugsflaeche;
  const double q0 = r0->Heizenergiebedarf;
  const double qv = rv->Heizenergiebedarf;
  k.kosten = rv->Gesamtkosten;
  k.kostenQm = rv->Gesamtkosten / a;
  k.einsparung = a * (q0 - qv);
  k.einsparungQm = q0 - qv;
  // Each state is valued at the price of its own fuel, so a dearer fuel can make this negative
  // although energy is saved.
  const double d = Preis(haus, 0, optionen) * q0 - Preis(haus, v, optionen) * qv;
  k.heizkosten = a * d;
  k.heizkostenQm = d;
  const ErgebnisAnzeige anzeige = ErgebnisAnzeigeFuer(haus, v, &optionen, r0->Status, rv->Status);
  // The savings are set to zero together with a short text and a reason, so that the zeros can be
  // told from calculated ones.
  if (!anzeige.werte) {
    k.einsparung = k.einsparungQm = k.heizkosten = k.heizkostenQm = 0;
    k.nichtBerechnet = anzeige.kurz;
    k.grund = anzeige.hinweis;
  }
  const Zahlenstil stil = Zahlenstil::Deutsch();
  // One message from either the building check or the variant check is enough to drop the costs.
  k.ohneKosten = !Wertebereiche::PruefeGebaeude(haus, stil).empty() ||
                 !Wertebereiche::PruefeVariante(haus, v, &optionen, stil).empty();
  if (k.ohneKosten) k.kosten = k.kostenQm = 0;
  return k;
}

std::string TipDetailansicht(int kennzahl) {
  // The key figures with figures of their own; "KEA" and "CO2" are shown nowhere.
  if (kennzahl != 0 && kennzahl != 3 && kennzahl != 4) return {};
  const std::string name = SanDetail::KennzahlName(kennzahl);
  std::string gruppen;
  for (int g = 0; g < SanDetail::kGruppen; ++g) {
    // Puts " und " before the last group and commas between the others.
    if (g > 0) gruppen += g + 1 == SanDetail::kGruppen ? " und " : ", ";
    gruppen += SanDetail::GruppenName(g);
  }
  return "Ein Klick zeigt die " + name + " nach Bauteilgruppen: " + gruppen + ".";
}

std::string ZielText(int optIndex, double grenze, const Zahlenstil& stil) {
  // The limit as a whole number of the user's style; a limit with decimals keeps them.
  const auto grenzeText = [&] {
    std::string text = std::to_string(grenze);
    // FormatZahlLocale works on the text in place. If it does not succeed, the text is formed anew
    // below, and the plain conversion is the last resort. A limit of 20000 takes this path, one of
    // 99.5 the next.
    if (std::isfinite(grenze) && grenze == std::floor(grenze) && FormatZahlLocale(text, true, -1, stil))
      return text;
    // A limit with decimals keeps all of them.
    if (!FormatZahl(grenze, text, 10, stil)) text = std::to_string(grenze);
    return text;
  };
  switch (optIndex) {
    case 0: return "des maximalen jährlichen Gewinns pro 1.000 EUR Investition";
    case 1: return "der maximalen Einsparung bei " + grenzeText() + " EUR Kosten";
    case 2: return "minimaler Kosten bei vorgegebenem Heizenergiebedarf von " + grenzeText() + " kWh/(m²a)";
    default: return "Unbekannt";
  }
}

bool DachAufFlachdach(const Haus& haus) {
  return haus.Flachdaecher.GetSize() > 0 && haus.Steildaecher.GetSize() == 0;
}

// Places the frames of successive variants in steps of 30 from the centre, separately along both
// axes, and wraps round at the end of the free room. With 1000 available and a frame of 600, the
// room is 400: variant 1 gets offset 200, variant 3 gets 260, and variant 8 gets 410 modulo 401 =
// 9.
Platz Kaskade(int variante, int ax, int ay, int aw, int ah, int ew, int eh) {
  constexpr int kSchritt = 30;
  // Widened before multiplying, so that a large variant number does not overflow. Numbers below 1
  // are placed like variant 1.
  const long long schritt = static_cast<long long>(std::max(0, variante - 1)) * kSchritt;
  auto achse = [schritt](int a, int laenge, int e) {
    const int raum = laenge - e;  // the places the frame can take along this axis
    // A frame that fills or exceeds the area starts at its edge, which also keeps the divisor
    // below positive.
    if (raum <= 0) return a;
    const int mitte = raum / 2;
    return a + static_cast<int>((mitte + schritt) % (raum + 1));
  };
  return {achse(ax, aw, ew), achse(ay, ah, eh)};
}

// Intersects the window with the work area and moves the top below the menu. A window from 0,0 to
// 800,600 with the menu ending at 50, inside a larger work area starting at 0,0, gives 0,50 to
// 800,600.
Rechteck EditorBereich(const Rechteck& fenster, int menueUnten, const Rechteck& arbeitsbereich) {
  const Rechteck r{std::max(fenster.left, arbeitsbereich.left),
                   std::max({fenster.top, menueUnten, arbeitsbereich.top}),
                   std::min(fenster.right, arbeitsbereich.right), std::min(fenster.bottom, arbeitsbereich.bottom)};
  // Without an overlap, for instance when the window lies outside the work area, the whole work
  // area is used, so the editor does not get an empty or negative size as long as that area has
  // one.
  if (r.Breite() <= 0 || r.Hoehe() <= 0) return arbeitsbereich;
  return r;
}

}  // namespace VariantenRegeln
