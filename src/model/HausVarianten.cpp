// Renovation variants of the building: every per-variant list (heating, results, and the
// measure list of every element) has one slot per variant index, 0 being the existing state.
#include <cmath>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/HausListen.h"
#include "model/SanierterUWert.h"
#include "model/Wertepruefung.h"
#include "platform/Zahlen.h"
#include "platform/Zahlenstil.h"

namespace {

// Service lives below this count as missing, which keeps the divisions for the yearly costs away
// from zero.
constexpr double kNull = 1e-8;

// Used for the opaque lists; windows are resized through SetMassnahmenAnzahl instead.
template <class List>
void GrowMassnahmen(List& list, int size) {
  for (auto* element : list) {
    if (element) element->Massnahmen.SetSize(size);
  }
}

// An element with too few slots is left as it is. Where the slot is removed, later measures move
// down by one, in step with the heating and result lists.
template <class List>
void RemoveMassnahme(List& list, int k) {
  for (auto* element : list) {
    if (element && k < element->Massnahmen.GetSize()) element->Massnahmen.RemoveAt(k, 1);
  }
}

// The measure at slot k of an element, or null when the element has no such slot.
template <class Element>
auto* MassnahmeAt(Element* e, int k) {
  // Callers take null as no measure: applying a variant leaves the element unchanged, and
  // AddKosten charges the costs due anyway.
  return (e && k >= 0 && k < e->Massnahmen.GetSize()) ? e->Massnahmen[k] : nullptr;
}

// The new value is computed from the current kWert and replaces it, so a second call for the same
// variant starts from the already changed value.
template <class List>
void ApplyOpaque(List& list, int k, int direction) {
  for (auto* e : list) {
    const auto* m = MassnahmeAt(e, k);
    if (!m) continue;
    e->kWert = GetSanierterUWert(e->kWert, *m, direction);
  }
}

// Inside and outside are judged separately: with 500 due inside and 800 outside where no
// renovation is required, the element adds 500.
template <class List>
double SowiesoOpaque(const List& list) {
  double sum = 0;
  for (const auto* e : list) {
    if (!e) continue;
    if (e->SanierungErforderlichInnen != DBauteilOpaque::kSanierungNichtErforderlich) sum += e->SowiesoKostenInnen;
    if (e->SanierungErforderlichAussen != DBauteilOpaque::kSanierungNichtErforderlich)
      sum += e->SowiesoKostenAussen;
  }
  return sum;
}

// Adds the costs of variant k of the list's elements: a measure's price (and price per year
// of service life), or, without a measure, the costs due anyway.
template <class List, class Sowieso>
bool AddKosten(const List& list, int k, double& total, double& perYear, Sowieso&& sowieso) {
  bool ok = true;
  for (const auto* e : list) {
    if (!e) continue;
    const auto* m = MassnahmeAt(e, k);
    // A slot that exists but holds no real measure is treated like a missing one. Its costs enter
    // the total only, not the yearly figure.
    if (!m || !m->IstMassnahme()) {
      total += sowieso(*e);
      continue;
    }
    total += m->Preis;
    // A price of 6000 over 30 years adds 200 per year. Without a usable service life the price
    // still counts in the total, but the result becomes false.
    if (m->Lebensdauer >= kNull) {
      perYear += m->Preis / m->Lebensdauer;
    } else {
      ok = false;
    }
  }
  return ok;
}

}  // namespace

// Extends all per-variant lists together and returns the new index. With two variants present, k
// is 3 and each list gets four slots, because slot 0 is the existing state.
int Haus::AddVariante(bool manuell, const DOptionen& optionen) {
  const int k = AnzahlVarianten + 1;
  AnzahlVarianten = k;

  // The slot must exist before it is assigned. Slot 0 must already be there, since the new heating
  // starts as its copy.
  Heizungen.SetSize(k + 1);
  *Heizungen[k] = *Heizungen[0];
  DHeizung& heizung = *Heizungen[k];
  // Each group of heating values is replaced by the options only if its own keep flag is off;
  // otherwise the copied value stays.
  if (!optionen.ms_BrennstoffBeibehalten) heizung.Brennstoff = optionen.ms_Brennstoff;
  if (!optionen.ms_baBeibehalten) heizung.Einschaltdauer = optionen.ms_ba;
  if (!optionen.ms_VertBeibehalten) {
    heizung.Verteilung = optionen.ms_Vert;
    heizung.Verteilungsnutzungsgrad = optionen.ms_EtaV;
  }

  Ergebnisse.SetSize(k + 1);

  GrowMassnahmen(Flachdaecher, k + 1);
  GrowMassnahmen(Steildaecher, k + 1);
  GrowMassnahmen(Decken, k + 1);
  GrowMassnahmen(Waende, k + 1);
  GrowMassnahmen(Boeden, k + 1);
  // A window's new measure computes with that window's frame share.
  for (auto* f : Fenster) {
    if (f) f->SetMassnahmenAnzahl(k + 1);
  }

  // The result records where the variant came from: made by hand with limit 0, or the index and
  // limit of the optimisation options.
  DBedarf& ergebnis = *Ergebnisse[k];
  if (manuell) {
    ergebnis.SetOptIndex(DBedarf::OptIndexVonHand);
    ergebnis.SetOptGrenze(0);
  } else {
    ergebnis.SetOptIndex(optionen.mo_Index);
    ergebnis.SetOptGrenze(optionen.mo_Grenze);
  }
  return k;
}

// The existing state at index 0 cannot be deleted, and an index out of range is ignored. Later
// variants are renumbered: after deleting 2 of 4, the former 3 and 4 are 2 and 3.
void Haus::DeleteVariante(int k) {
  if (k < 1 || k > AnzahlVarianten) return;
  --AnzahlVarianten;
  if (k < Heizungen.GetSize()) Heizungen.RemoveAt(k, 1);
  if (k < Ergebnisse.GetSize()) Ergebnisse.RemoveAt(k, 1);
  ForEachElementList(*this, [k](auto& list) { RemoveMassnahme(list, k); });
}

// Index 1 is deleted each time because the remaining variants move down; each call lowers the
// count, so the loop ends.
void Haus::DeleteAlleVarianten() {
  while (AnzahlVarianten > 0) DeleteVariante(1);
}

// Returns 1 if the change may go ahead, with no variants left, and 0 if they are kept. With `ask`
// equal to 1 and no environment to put the question, the answer counts as no; other values delete
// without asking.
int Haus::ConfirmAenderung(int ask, HausUmgebung* umgebung) {
  if (umgebung) umgebung->RefreshBedarf();
  if (AnzahlVarianten == 0) return 1;
  if (ask == 1 && !(umgebung && umgebung->FrageVariantenLoeschen())) return 0;
  // Editors are closed first, so none stays open on a variant being deleted.
  if (umgebung) umgebung->SchliesseVariantenEditoren();
  DeleteAlleVarianten();
  return 1;
}

// Writes variant k into the existing state. The variants themselves stay, and neither energy nor
// costs are recomputed here.
void Haus::ApplyVariante(int k) {
  if (k < 0 || k > AnzahlVarianten) return;
  ForEachOpaqueList(*this, [k](auto& list, int direction) { ApplyOpaque(list, k, direction); });
  for (auto* f : Fenster) {
    const auto* m = MassnahmeAt(f, k);
    // A window measure replaces the window's values outright, whereas an opaque measure is
    // combined with the old kWert.
    if (!m || !m->IstMassnahme()) continue;
    f->kWertGlas = m->kWertGlas;
    f->gWert = m->gWert;
    f->kWertRahmen = m->kWertRahmen;
    f->Rahmenanteil = m->Rahmenanteil;
  }
  if (k < Heizungen.GetSize() && Heizungen.GetSize() > 0) *Heizungen[0] = *Heizungen[k];
  if (k < Ergebnisse.GetSize() && Ergebnisse.GetSize() > 0) {
    Ergebnisse[0]->SetOptIndex(Ergebnisse[k]->GetOptIndex());
    Ergebnisse[0]->SetOptGrenze(Ergebnisse[k]->GetOptGrenze());
  }
}

// False can mean three things: an index out of range with nothing written, a failed value check
// with both costs set to 0, or a missing service life with the sums still stored.
bool Haus::ComputeVarianteKosten(int k, const DOptionen& optionen) {
  if (k < 0 || k >= Ergebnisse.GetSize()) return false;
  DBedarf& ergebnis = *Ergebnisse[k];
  if (k == 0) {
    ergebnis.Gesamtkosten = 0;
    ergebnis.KostenProJahr = 0;
    return true;
  }
  // Costs resting on an impossible price are none (the variant's energy figures say why).
  if (!Wertebereiche::PruefeVariante(*this, k, &optionen, Zahlenstil::Deutsch()).empty()) {
    ergebnis.Gesamtkosten = 0;
    ergebnis.KostenProJahr = 0;
    return false;
  }
  double total = 0;
  double perYear = 0;
  bool ok = true;
  auto opaque = [](const auto& e) {
    double sum = 0;
    if (e.SanierungErforderlichInnen != DBauteilOpaque::kSanierungNichtErforderlich) sum += e.SowiesoKostenInnen;
    if (e.SanierungErforderlichAussen != DBauteilOpaque::kSanierungNichtErforderlich) sum += e.SowiesoKostenAussen;
    return sum;
  };
  // The operator &= does not short-circuit, so the later lists are still summed after one has
  // reported a missing service life.
  ok &= AddKosten(Flachdaecher, k, total, perYear, opaque);
  ok &= AddKosten(Steildaecher, k, total, perYear, opaque);
  ok &= AddKosten(Decken, k, total, perYear, opaque);
  ok &= AddKosten(Waende, k, total, perYear, opaque);
  ok &= AddKosten(Boeden, k, total, perYear, opaque);
  ok &= AddKosten(Fenster, k, total, perYear, [](const DFenster& f) {
    return f.SanierungErforderlich != DFenster::kSanierungNichtErforderlich ? f.SowiesoKosten : 0.0;
  });

  if (k < Heizungen.GetSize()) {
    const DHeizung& heizung = *Heizungen[k];
    // A heating that differs from the existing one counts as a replacement and costs its price. An
    // unchanged one costs mk_AlteHeizung if its renovation is due.
    if (heizung != *Heizungen[0]) {
      total += heizung.Preis;
      if (heizung.Lebensdauer >= kNull) {
        perYear += heizung.Preis / heizung.Lebensdauer;
      } else {
        ok = false;
      }
    } else if (heizung.SanierungErforderlich != DHeizung::kSanierungNichtErforderlich) {
      total += optionen.mk_AlteHeizung;
    }
  }
  ergebnis.Gesamtkosten = total;
  ergebnis.KostenProJahr = perYear;
  return ok;
}

// Follows the same rules as ComputeVarianteKosten, so its sum matches the total of a variant with
// no measures and an unchanged heating.
double Haus::ComputeSowiesoKosten(const DOptionen& optionen) const {
  double sum = SowiesoOpaque(Waende) + SowiesoOpaque(Boeden) + SowiesoOpaque(Decken) +
               SowiesoOpaque(Flachdaecher) + SowiesoOpaque(Steildaecher);
  if (Heizungen.GetSize() > 0 && Heizungen[0]->SanierungErforderlich != DHeizung::kSanierungNichtErforderlich)
    sum += optionen.mk_AlteHeizung;
  for (const auto* f : Fenster) {
    if (f && f->SanierungErforderlich != DFenster::kSanierungNichtErforderlich) sum += f->SowiesoKosten;
  }
  return sum;
}

int Haus::ComputeVarianteLeer(int) { return 0; }

// Gives an element one slot per existing variant plus slot 0, so the variant indices are valid for
// it too.
void Haus::InitMassnahmen(DBoden& e) const { e.Massnahmen.SetSize(AnzahlVarianten + 1); }
void Haus::InitMassnahmen(DDecke& e) const { e.Massnahmen.SetSize(AnzahlVarianten + 1); }
void Haus::InitMassnahmen(DWand& e) const { e.Massnahmen.SetSize(AnzahlVarianten + 1); }
void Haus::InitMassnahmen(DFlachdach& e) const { e.Massnahmen.SetSize(AnzahlVarianten + 1); }
void Haus::InitMassnahmen(DSteildach& e) const { e.Massnahmen.SetSize(AnzahlVarianten + 1); }
// Uses the window's own setter, as AddVariante does.
void Haus::InitMassnahmen(DFenster& e) const { e.SetMassnahmenAnzahl(AnzahlVarianten + 1); }
