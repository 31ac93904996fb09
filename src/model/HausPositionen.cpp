// Position codes ("Wa-EG-03-01") and net areas, both derived from the element codes of the
// elements' surfaces.
#include <cmath>
#include <cstdio>
#include <string>

#include "model/ElementCode.h"
#include "model/Haus.h"

namespace {

// The format must take exactly one int; output beyond 31 characters is cut off by snprintf.
std::string Format(const char* format, int value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, format, value);
  return buffer;
}

// Two digits for values below 10 ("0%d"), otherwise "%2d", followed by the suffix.
std::string Zweistellig(int value, const char* suffix) {
  // The width is a minimum: 7 gives "07", 12 gives "12", and 123 keeps its three digits and
  // lengthens the code.
  return Format(value < 10 ? "0%d" : "%2d", value) + suffix;
}

// Storey 0 gives "EG-", storey 2 gives "02-".
std::string Geschoss(int storey) { return storey == 0 ? "EG-" : Zweistellig(storey, "-"); }

// Names the list an element comes from; Positionscode needs it beside the band, because a window's
// band is counted from BandFenster.
enum class Art { Wand, Boden, Decke, Steildach, Flachdach, Fenster };

// The front and the two cheeks of a dormer.
bool IstGaubenwand(int band) {
  return band == ElementCode::BandGaubenfront || band == ElementCode::BandGaubenwangeLinks ||
         band == ElementCode::BandGaubenwangeRechts;
}

// Joins prefix, middle part, optional zone, number and part. A wall in storey 2, zone 1, number 3,
// part 1 becomes "Wa-02-01-03-01", or "Wa-02-03-01" when the building has a single zone.
std::string Positionscode(Art art, const Plane& ebene, int zonenZaehler) {
  const int band = ElementCode::GetBand(ebene.Code);
  // Taking off BandFenster leaves the band of the surface the window sits in, so the same band
  // constants serve windows and opaque elements below.
  const int b = art == Art::Fenster ? band - ElementCode::BandFenster : band;
  std::string prefix;
  std::string middle;
  bool zone = false;
  switch (art) {
    case Art::Wand:
      prefix = "Wa-";
      zone = true;
      // Walls in one of these special bands are named after the band; the remaining walls take
      // their storey.
      if (b == ElementCode::BandKellerwand) middle = "KE-";
      else if (b == ElementCode::BandDrempel) middle = "DR-";
      else if (b == ElementCode::BandGiebelwand) middle = "DG-";
      else if (IstGaubenwand(b)) middle = "GB-";
      else middle = Geschoss(ebene.GetGeschoss());
      break;
    case Art::Boden:
      prefix = "Bo-";
      zone = true;
      middle = b == ElementCode::BandBodenKeller ? "KE-" : "EG-";
      break;
    case Art::Decke:
      prefix = "De-";
      middle = "OG-";
      break;
    case Art::Steildach:
      prefix = "Sd-";
      middle = b == ElementCode::BandGaubendach ? "GB-" : "DG-";
      break;
    case Art::Flachdach:
      prefix = "Fd-";
      middle = "OG-";
      zone = true;
      break;
    case Art::Fenster:
      // For a window the prefix depends on the carrying surface too. Bands not listed count as
      // ordinary walls and are named by storey.
      switch (b) {
        case ElementCode::BandBodenKeller:
          prefix = "FB-";
          middle = "KE-";
          break;
        case ElementCode::BandBodenUnten:
          prefix = "FB-";
          middle = "EG-";
          break;
        case ElementCode::BandDecke:
          prefix = "FD-";
          middle = "DG-";
          break;
        case ElementCode::BandDrempel:
          prefix = "FW-";
          middle = "DR-";
          break;
        case ElementCode::BandFlachdach:
          prefix = "FF-";
          middle = "DG-";
          break;
        case ElementCode::BandDachflaeche:
          prefix = "FS-";
          middle = "DG-";
          break;
        case ElementCode::BandGaubendach:
          prefix = "FS-";
          middle = "GB-";
          break;
        case ElementCode::BandGaubenfront:
        case ElementCode::BandGaubenwangeLinks:
        case ElementCode::BandGaubenwangeRechts:
          prefix = "FG-";
          middle = "GB-";
          break;
        default:
          prefix = "FW-";
          middle = Geschoss(ebene.GetGeschoss());
          break;
      }
      break;
  }

  std::string code = prefix + middle;
  // Only walls, floors and flat roofs carry a zone, and only if there is more than one to tell
  // apart. Going from one zone to two therefore changes the codes of these elements.
  if (zone && zonenZaehler > 1) code += Zweistellig(ebene.GetZone(), "-");
  code += Zweistellig(ebene.GetNummer(), "-");

  const int teil = ebene.GetTeilNummer();
  // The letters L, M and R are kept to walls and windows; another kind of element with the same
  // band value gets the plain two-digit part.
  const bool dormerSides = art == Art::Wand || art == Art::Fenster;
  // The letter replaces the leading digit of the part: part 2 ends in "L2" here, but in "02" for
  // an ordinary wall.
  if (dormerSides && b == ElementCode::BandGaubenwangeLinks) code += Format("L%1d", teil);
  else if (dormerSides && b == ElementCode::BandGaubenfront) code += Format("M%1d", teil);
  else if (dormerSides && b == ElementCode::BandGaubenwangeRechts) code += Format("R%1d", teil);
  else if (art == Art::Fenster && b == ElementCode::BandGaubendach) code += Format("S%1d", teil);
  else code += Zweistellig(teil, "");
  // The record's text field holds 19 characters.
  if (code.size() > 19) code.resize(19);
  return code;
}

// Overwrites the position of each element in the list; empty slots are skipped.
template <class List>
void SetPositionen(List& list, Art art, int zonenZaehler) {
  for (auto* e : list) {
    if (e) e->Position = Positionscode(art, e->Ebene, zonenZaehler);
  }
}

// Sum of the surface areas of the list's elements (other than `self`) whose bearing code
// (or, with alsoOrigin, origin code) is `code`.
template <class List, class Self>
double SumTraeger(const List& list, const Self* self, int code, bool alsoOrigin) {
  double sum = 0;
  for (const auto* e : list) {
    // Comparing as void pointers lets `self` have another type than the list's elements. An
    // element must not be deducted from itself, even if its own codes match.
    if (!e || static_cast<const void*>(e) == static_cast<const void*>(self)) continue;
    // An element matching by both codes is still added once.
    if (e->Ebene.Traegercode == code || (alsoOrigin && e->Ebene.Ursprungscode == code)) {
      sum += e->Ebene.GetFlaeche();
    }
  }
  return sum;
}

// A partial area of another element of the list (its bearing code names one of them).
template <class List, class Element>
bool IsTeilflaeche(const List& list, const Element& self) {
  // Elements are told apart by address, so one whose bearing code equals its own code is not a
  // partial area on that account alone.
  for (const auto* e : list) {
    if (e && e != &self && e->Ebene.Code == self.Ebene.Traegercode) return true;
  }
  return false;
}

// Windows are matched by their origin code alone; the bearing code, which SumTraeger compares
// first, plays no part here.
double SumFenster(const DFensterArray& fenster, int code) {
  double sum = 0;
  for (const auto* f : fenster) {
    if (f && f->Ebene.Ursprungscode == code) sum += f->Ebene.GetFlaeche();
  }
  return sum;
}

}  // namespace

// The codes are stored in the elements, so this has to run again after a change to an element's
// plane codes or to ZonenZaehler.
void Haus::UpdatePositionen() {
  SetPositionen(Waende, Art::Wand, ZonenZaehler);
  SetPositionen(Boeden, Art::Boden, ZonenZaehler);
  SetPositionen(Decken, Art::Decke, ZonenZaehler);
  SetPositionen(Steildaecher, Art::Steildach, ZonenZaehler);
  SetPositionen(Flachdaecher, Art::Flachdach, ZonenZaehler);
  SetPositionen(Fenster, Art::Fenster, ZonenZaehler);
}

// Starts from the gross area of each plane, not from the stored Flaeche, so repeated calls give
// the same result. A surface of 20 with partial areas of 6 and windows of 4 is stored as 10.
// Windows only supply deductions; their own Flaeche is not written here. Returns how many elements
// were set to 0.
int Haus::ComputeNettoflaechen() {
  int negative = 0;
  auto store = [&negative](auto& e, double area) {
    // A net area below zero means the parts set into a surface exceed it; it is stored as 0
    // and counted for the caller.
    if (area < 0) {
      ++negative;
      area = 0;
    }
    e.Flaeche = area;
  };

  for (auto* w : Waende) {
    if (!w) continue;
    const int c = w->Ebene.Code;
    // Walls are the one list where parts are also deducted by origin code; the others go by the
    // bearing code alone.
    store(*w, w->Ebene.GetFlaeche() - SumTraeger(Waende, w, c, true) - SumFenster(Fenster, c));
  }
  for (auto* s : Steildaecher) {
    if (!s) continue;
    const int c = s->Ebene.Code;
    double area = s->Ebene.GetFlaeche() - SumTraeger(Steildaecher, s, c, false) - SumFenster(Fenster, c);
    for (const auto* g : Gauben) {
      // A dormer takes its surface 5 out of the roof face it names: a face of 50 with windows of 3
      // and a dormer surface of 8 keeps 39.
      if (g && g->Dachflaechencode == c) area -= g->Flaechen[5].GetFlaeche();
    }
    store(*s, area);
  }
  for (auto* d : Decken) {
    if (!d) continue;
    const int c = d->Ebene.Code;
    double area = d->Ebene.GetFlaeche() - SumTraeger(Decken, d, c, false) - SumFenster(Fenster, c);
    // The floor piece of a dormer widens only the top ceiling under its roof face: the
    // ceiling of the roof face's zone that is not itself a partial area of another ceiling.
    if (ElementCode::GetBand(d->Ebene.Code) == ElementCode::BandDecke && !IsTeilflaeche(Decken, *d)) {
      for (const auto* g : Gauben) {
        if (g && ElementCode::GetZone(g->Dachflaechencode) == d->Ebene.GetZone()) {
          area += g->Flaechen[1].GetFlaeche();
        }
      }
    }
    // Stored after the dormer pieces are added, so they can make up a deficit: 10 - 12 + 3 gives 1
    // and is not counted as negative.
    store(*d, area);
  }
  for (auto* f : Flachdaecher) {
    if (!f) continue;
    const int c = f->Ebene.Code;
    store(*f, f->Ebene.GetFlaeche() - SumTraeger(Flachdaecher, f, c, false) - SumFenster(Fenster, c));
  }
  for (auto* b : Boeden) {
    if (!b) continue;
    const int c = b->Ebene.Code;
    store(*b, b->Ebene.GetFlaeche() - SumTraeger(Boeden, b, c, false) - SumFenster(Fenster, c));
  }
  return negative;
}

namespace {

// Against heated rooms; a ceiling's code for it differs from a wall's and a floor's.
bool GegenBeheizt(const DDecke& e) { return e.Angrenzung == DDecke::kBeheizt; }
// Roofs and windows have no such overload, and Summe relies on its absence.
bool GegenBeheizt(const DWand& e) { return e.Angrenzung == DWand::kBeheizt; }
bool GegenBeheizt(const DBoden& e) { return e.Angrenzung == DBoden::kBeheizt; }

// Adds the stored net areas of the elements whose heated-side test equals `beheizt`, so calling it
// with true and with false splits a list without overlap.
template <class Liste>
double Summe(const Liste& liste, bool beheizt) {
  double sum = 0;
  for (const auto* e : liste) {
    if (!e) continue;
    bool gegenBeheizt = false;
    // Decided at compile time: a type without an overload stays false and counts towards the outer
    // envelope. A new overload has to stand above this template to be found.
    if constexpr (requires { GegenBeheizt(*e); }) gegenBeheizt = GegenBeheizt(*e);
    if (gegenBeheizt == beheizt) sum += e->Flaeche;
  }
  return sum;
}

}  // namespace

// Needs the net areas from ComputeNettoflaechen. Windows are added separately because they were
// taken out of their surfaces: a wall of 20 with a window of 4 gives 16 + 4.
double Haus::GetHuellflaeche() const {
  return Summe(Fenster, false) + Summe(Waende, false) + Summe(Decken, false) + Summe(Steildaecher, false) +
         Summe(Flachdaecher, false) + Summe(Boeden, false);
}

// The other three lists are left out because their elements have no heated-side test and would add
// 0.
double Haus::GetFlaecheGegenBeheizt() const {
  return Summe(Waende, true) + Summe(Decken, true) + Summe(Boeden, true);
}

// The smaller share applies only to a kEinZweifamilienhaus with at most two Vollgeschosse; with
// three it is 0.8 again.
double Haus::GetLuftvolumenAnteil() const {
  return Gebaeudetyp != kEinZweifamilienhaus || Vollgeschosse > 2 ? 0.8 : 0.76;
}

// The share is 0.8 or 0.76, so the divisor is never zero: 380 at 0.76 gives 500.
double Haus::GetBeheiztesBruttovolumen() const { return BeheiztesLuftvolumen / GetLuftvolumenAnteil(); }

double Haus::GetEnergiebezugsflaecheGerundet() const {
  // NaN and infinity become 0. Halves are rounded away from zero, so 149.5 gives 150.
  return std::isfinite(Energiebezugsflaeche) ? std::round(Energiebezugsflaeche) : 0.0;
}
