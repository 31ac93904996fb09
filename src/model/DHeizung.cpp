/*
 * Models a heating system: from the annual heat demand it computes fuel energy, losses and boiler
 * efficiency, and it can take over a catalogue boiler. Einzelheizung selects the single-room or
 * the central path. For a central boiler, three loss fractions of exactly zero mean that
 * Kesselnutzungsgrad is an input; otherwise the model overwrites it. Comparison follows the same
 * distinction.
 */
#include "model/DHeizung.h"

#include <limits>

#include "model/SanHeizkesselZeile.h"
#include "platform/Archive.h"
#include "platform/Zahlen.h"

ZAVI_REGISTER_PERSISTENT(DHeizung)

namespace {

// Power in kW times hours gives kWh, while the demand and all energy results are in MJ.
constexpr double kMJproKWh = 3.6;

// Indexed by fuel code, so the order must follow the codes: kStrom, 3, selects 0.648.
constexpr double kCo2Faktor[DHeizung::AnzahlBrennstoffe] = {0.22, 0.306, 0.00181, 0.648, 0.0, 0.141, 0.431, 0.368};

}  // namespace

bool DHeizung::operator==(const DHeizung& o) const {
  if (Name != o.Name || Langtext != o.Langtext || Sanierbar != o.Sanierbar ||
      SanierungErforderlich != o.SanierungErforderlich || Brennstoff != o.Brennstoff ||
      Einzelheizung != o.Einzelheizung || Wirkungsgrad != o.Wirkungsgrad || Leistung != o.Leistung) {
    return false;
  }
  // The annual efficiency counts only where it was entered; computed, it belongs to the
  // building it was computed for, not to the heating.
  if (NutzungsgradEingegeben() &&
      RoundSignificant(Kesselnutzungsgrad, 3) != RoundSignificant(o.Kesselnutzungsgrad, 3)) {
    return false;
  }
  return Einschaltdauer == o.Einschaltdauer && Strahlungsverlust == o.Strahlungsverlust &&
         Abgasverlust == o.Abgasverlust && Bereitschaftsverlust == o.Bereitschaftsverlust &&
         Verteilung == o.Verteilung && Verteilungsnutzungsgrad == o.Verteilungsnutzungsgrad && Preis == o.Preis &&
         Lebensdauer == o.Lebensdauer && Zusatzwert == o.Zusatzwert && Zusatztext == o.Zusatztext;
}

bool DHeizung::NutzungsgradEingegeben() const {
  return Einzelheizung == kZentralheizung && Abgasverlust == 0.0 && Strahlungsverlust == 0.0 &&
         Bereitschaftsverlust == 0.0;
}

bool DHeizung::IsEmpty() const {
  return Name.empty() && Langtext.empty() && Verteilung.empty() && Bitmappfad.empty() && Sanierbar == kSanierbar &&
         SanierungErforderlich == kSanierungNichtErforderlich && Brennstoff == kGas &&
         Einzelheizung == kEinzelheizung && Wirkungsgrad == 1.0 && Verteilungsnutzungsgrad == 1.0 &&
         Einschaltdauer == 8760.0 && Leistung == 0.0 && Strahlungsverlust == 0.0 && Abgasverlust == 0.0 &&
         Bereitschaftsverlust == 0.0 && Preis == 0.0 && Lebensdauer == 0.0 && Zusatzwert == 0.0;
}

double DHeizung::ComputeKesselnutzungsgrad(double q) {
  const auto keineErgebnisse = [this] {
    Volllaststunden = 0.0;
    Brennstoffenergie = 0.0;
    Erzeugerverluste = 0.0;
    Kesselnutzungsgrad = 0.0;
    Bereitschaftsverluste = 0.0;
    Verteilungsverluste = 0.0;
  };
  if (Einzelheizung != kZentralheizung) {
    keineErgebnisse();
    if (Wirkungsgrad > 1e-8) {
      // A demand of 9000 MJ at an efficiency of 0.9 needs 10000 MJ of fuel, 1000 of them lost.
      Brennstoffenergie = q / Wirkungsgrad;
      Erzeugerverluste = Brennstoffenergie - q;
    }
    return 0.0;
  }

  const double p = Leistung;
  const double h = Einschaltdauer;
  const double eV = Verteilungsnutzungsgrad;
  const double qS = Strahlungsverlust;
  const double qA = Abgasverlust;
  const double qB = Bereitschaftsverlust;
  // Written so that NaN anywhere makes the data invalid.
  const bool gueltig = eV > 0.01 && qB >= 0.0 && qB <= 1.0 && qS >= 0.0 && qS <= 1.0 && qA >= 0.0 && qA <= 1.0 &&
                       p > 0.1 && h >= 0.0 && h <= 8760.0;
  if (!gueltig) {
    keineErgebnisse();
    return 0.0;
  }

  const bool ohneVerluste = qB == 0.0 && qS == 0.0 && qA == 0.0;
  // The most the boiler can deliver in its operating hours: 10 kW over 8760 h is 315360 MJ.
  if (p * h * kMJproKWh > q) {
    // The boiler must produce q / eV. For q = 81000 and eV = 0.9 the distribution loses 9000, t is
    // 90000, and 10 kW need 2500 full-load hours.
    Verteilungsverluste = q * (1.0 - eV) / eV;
    const double t = q + Verteilungsverluste;
    Volllaststunden = t / (p * kMJproKWh);
    if (ohneVerluste) {
      // The efficiency was entered directly.
      Bereitschaftsverluste = 0.0;
      if (Kesselnutzungsgrad > 1e-8) {
        // With an entered efficiency of 0.9 the same demand takes 81000 / (0.9 * 0.9) = 100000 MJ
        // of fuel, 10000 of them lost in the boiler.
        Brennstoffenergie = q / (Kesselnutzungsgrad * eV);
        Erzeugerverluste = (1.0 - Kesselnutzungsgrad) * Brennstoffenergie;
      } else {
        Brennstoffenergie = 0.0;
        Erzeugerverluste = 0.0;
      }
      return Kesselnutzungsgrad;
    }
    Erzeugerverluste = (qA + qS) * p * Volllaststunden * kMJproKWh;
    // Standby losses accrue only in the hours without full load. Continuing the example with qA +
    // qS = 0.1, qB = 0.01 and h = 8760, the boiler loses 9000 and standby 2253.6; the fuel is
    // 101253.6 and the efficiency about 0.889.
    Bereitschaftsverluste = (h - Volllaststunden) * p * qB * kMJproKWh;
    Brennstoffenergie = q + Verteilungsverluste + Erzeugerverluste + Bereitschaftsverluste;
    Kesselnutzungsgrad = Brennstoffenergie > 1e-20 ? t / Brennstoffenergie : 0.0;
    return Kesselnutzungsgrad;
  }

  // The boiler cannot deliver the demand within its operating hours: it runs at full load
  // all the time, without standby.
  if (!ohneVerluste) Kesselnutzungsgrad = 1.0 - qS - qA;
  // Flue gas and radiation losses together may reach or exceed 1, leaving an efficiency of zero or
  // less. The factor 1e8 then avoids the division and yields a huge but finite fuel energy.
  Brennstoffenergie = Kesselnutzungsgrad > 1e-8 ? q / (Kesselnutzungsgrad * eV) : q * 1e8;
  Bereitschaftsverluste = 0.0;
  Erzeugerverluste = 0.0;
  Verteilungsverluste = 0.0;
  Volllaststunden = 0.0;
  return Kesselnutzungsgrad;
}

// The range check comes before the table access, since a code from outside may be no fuel.
double DHeizung::GetCo2Faktor(int brennstoff) { return IsBrennstoff(brennstoff) ? kCo2Faktor[brennstoff] : -1.0; }

// Each factor is the reciprocal of the energy content: 104 kWh of gas are 10 m3. Codes 5 to 7 have
// no case here and give -1.
double DHeizung::GetVerbrauchsFaktor(int brennstoff) {
  switch (brennstoff) {
    case kGas: return 1.0 / 10.4;  // m3
    case kOel: return 1.0 / 10.0;  // litres
    case kHolz: return 1.0 / 3.3;  // kg
    case kStrom: return 1.0;       // kWh
    case kSonstige: return std::numeric_limits<double>::infinity();
    default: return -1.0;
  }
}

double DHeizung::GetCo2Faktor() const { return GetCo2Faktor(Brennstoff); }
double DHeizung::GetVerbrauchsFaktor() const { return GetVerbrauchsFaktor(Brennstoff); }

bool DHeizung::ApplyMassnahme(const SanHeizkesselZeile& row) {
  // Checked before the first assignment, so a rejected row leaves the heating untouched.
  if (!IsBrennstoff(row.Brennstoff)) return false;
  // Only a former single-room heating gets default distribution data; a central one keeps its own.
  // This must run before Einzelheizung is overwritten below.
  if (Einzelheizung != kZentralheizung) {
    Verteilung = "(unbestimmt)";
    Verteilungsnutzungsgrad = 0.95;
  }
  Name = row.Name;
  Langtext = row.Langtext;
  Sanierbar = kSanierbar;
  SanierungErforderlich = kSanierungErforderlich;
  Brennstoff = row.Brennstoff;
  Einzelheizung = kZentralheizung;
  // Used only for single-room heating, so it plays no part in the central boiler's calculation.
  Wirkungsgrad = 0.0;
  Leistung = row.LeistungBis;
  // Lasts as the entered figure only if the row's three losses are zero; otherwise
  // ComputeKesselnutzungsgrad replaces it.
  Kesselnutzungsgrad = row.Kesselnutzungsgrad;
  Strahlungsverlust = row.Strahlungsverlust;
  Abgasverlust = row.Abgasverlust;
  Bereitschaftsverlust = row.Bereitschaftsverlust;
  Lebensdauer = row.Lebensdauer;
  Bitmappfad = row.Bitmappfad;
  return true;
}

// The order is the document's layout. The loss energies and Brennstoffenergie are not stored, so
// after loading they are out of date until ComputeKesselnutzungsgrad runs.
void DHeizung::Serialize(Archive& ar) {
  ar.Serialize(Name);
  ar.Serialize(Langtext);
  ar.Serialize(Sanierbar);
  ar.Serialize(SanierungErforderlich);
  ar.Serialize(Brennstoff);
  ar.Serialize(Einzelheizung);
  ar.Serialize(Wirkungsgrad);
  ar.Serialize(Leistung);
  ar.Serialize(Kesselnutzungsgrad);
  ar.Serialize(Einschaltdauer);
  ar.Serialize(Volllaststunden);
  ar.Serialize(Strahlungsverlust);
  ar.Serialize(Abgasverlust);
  ar.Serialize(Bereitschaftsverlust);
  ar.Serialize(Verteilung);
  ar.Serialize(Verteilungsnutzungsgrad);
  ar.Serialize(Preis);
  ar.Serialize(Lebensdauer);
  ar.Serialize(Bitmappfad);
  ar.Serialize(Zusatzwert);
  ar.Serialize(Zusatztext);
}
