// The heat-demand dispatcher with the SIA 380/1 and the WSVO'95 methods.
#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "calc/Waermebedarf.h"
#include "model/Haus.h"

namespace {

// This turns U-value times area (W/K) times degree days (K·d) into MJ: 100 W/K over 500 K·d is 100
// * 500 * 0.0864 = 4320 MJ.
constexpr double kMJjeWattTag = 0.0864;  // 1 W over one day in MJ
constexpr double kLuftMJ = 0.030168;     // ventilation loss per m³, air change and K·d, MJ
constexpr double kSiaInnentemperatur = 20.0;

// f gets the slot's own index, not a running count, so a gap in the element list shifts no entry
// of the per-element series.
template <class Werte, class F>
void FuerAlle(std::span<const Werte> liste, F f) {
  for (std::size_t i = 0; i < liste.size(); ++i) {
    if (liste[i].Vorhanden) f(i, liste[i]);
  }
}

double Summe(const std::vector<double>& reihe) {
  double s = 0;
  for (double v : reihe) s += v;
  return s;
}

// The group totals are rebuilt from the per-element series, so this must run after the element
// loops and before anything reads a total. SolareGewinne becomes the sum of the gains before
// utilisation.
void SummiereGruppen(DBedarf& b) {
  b.VerlusteFlachdach = Summe(b.VerlusteJeFlachdach);
  b.VerlusteSteildach = Summe(b.VerlusteJeSteildach);
  b.VerlusteDecke = Summe(b.VerlusteJeDecke);
  b.VerlusteWand = Summe(b.VerlusteJeWand);
  b.VerlusteBoden = Summe(b.VerlusteJeBoden);
  b.VerlusteFenster = Summe(b.VerlusteJeFenster);
  b.SolareGewinne = Summe(b.SolareGewinneJeFenster);
}

// Transmission only; the ventilation losses are added by the caller. It reads the totals that
// SummiereGruppen sets.
double SummeGruppen(const DBedarf& b) {
  return b.VerlusteFlachdach + b.VerlusteSteildach + b.VerlusteDecke + b.VerlusteWand + b.VerlusteBoden +
         b.VerlusteFenster;
}

// Monthly transmission loss in MJ of an element by the temperature reduction of its
// adjacency: in full with the degree days, not at all, or with the reduced temperature
// difference over the heating days (never negative).
double SiaVerlust(const Temperaturabschlag& a, double ua, double gradtage, double heiztage, double deltaT) {
  switch (a.art) {
    case Temperaturabschlag::Voll: return ua * gradtage * kMJjeWattTag;
    case Temperaturabschlag::Keiner: return 0;
    case Temperaturabschlag::Reduziert: break;
  }
  // With 100 W/K, 30 heating days, a difference of 15 K and a reduction of 8 K this gives 7 * 30 *
  // 100 * 0.0864 = 1814.4 MJ. A difference of 5 K would turn the loss into a gain and is cut to 0.
  return std::max(0.0, (deltaT - a.kelvin) * heiztage * ua * kMJjeWattTag);
}

// SIA and WSVO compute with their own indoor temperature; the building's own value (which the
// monthly method and the norm heat load use) stays as it is, so no method depends on another.
double Sia(const Haus& h, const Huelle& e, DBedarf& b, Monatsbilanz& mb, BerechnungsStatus& status) {
  // This has to come before the first use of the monthly climate arrays, which hold nothing usable
  // without a loaded region.
  if (h.Klimaregion < 1 || h.Klimaregion > 13 || !h.KlimaGeladen) {
    status = h.KlimaregionFehlt ? BerechnungsStatus::KeineKlimaregion : BerechnungsStatus::KeineKlimadatenSia;
    return 0;
  }
  const double ae = h.Energiebezugsflaeche;
  // f turns MJ into kWh per m² of reference area.
  const double f = ae > 1 ? 1.0 / (3.6 * ae) : 0.0;
  // Without a usable area the balance still runs: f = 0 makes the specific figures 0, while the
  // returned MJ keep their value and the status tells why. With 100 m², f is 1/360, so 3600 MJ
  // become 10 kWh/m².
  status = ae > 1 ? BerechnungsStatus::Ok : BerechnungsStatus::KeineBezugsflaeche;
  const double ti = kSiaInnentemperatur;
  std::vector<double> solar(e.Fenster.size(), 0.0);
  double summeVerluste = 0;
  // The gain arrays below hold the utilised gains.
  mb.Ausnutzung.fill(1);

  for (std::size_t m = 0; m < 12; ++m) {
    // The month is cleared first because transmission and solar gains are added up with +=, and a
    // month without losses never writes its gains.
    for (Monatsbilanz::Werte* a :
         {&mb.VerlusteFlachdach, &mb.VerlusteSteildach, &mb.VerlusteDecke, &mb.VerlusteWand, &mb.VerlusteBoden,
          &mb.VerlusteFenster, &mb.VerlusteLueftung, &mb.GewinneSolar, &mb.GewinneIntern}) {
      (*a)[m] = 0;
    }
    const double gt = h.Heizgradtage[m], ht = h.Heiztage[m];
    const double dT = ti - h.Aussentemperatur[m];
    // Share of the month that is heated, e.g. 15 heating days of 30 give 0.5. A month length of 0
    // yields 0 instead of a division by zero.
    const double tage = h.Monatstage[m] > 0 ? ht / h.Monatstage[m] : 0.0;
    double transmission = 0;
    // Books one loss three times: per element over the year and per group for the month, both in
    // kWh/m², and in transmission as plain MJ. The gain/loss ratio below needs the MJ, as it must
    // also work when f is 0.
    auto buche = [&](std::vector<double>& reihe, std::size_t i, Monatsbilanz::Werte& monat, double q) {
      reihe[i] += f * q;
      monat[m] += f * q;
      transmission += q;
    };
    const Temperaturabschlag voll;
    FuerAlle(e.Flachdaecher, [&](std::size_t i, const OpakWerte& w) {
      buche(b.VerlusteJeFlachdach, i, mb.VerlusteFlachdach, SiaVerlust(voll, w.kWert * w.Flaeche, gt, ht, dT));
    });
    FuerAlle(e.Steildaecher, [&](std::size_t i, const OpakWerte& w) {
      buche(b.VerlusteJeSteildach, i, mb.VerlusteSteildach, SiaVerlust(voll, w.kWert * w.Flaeche, gt, ht, dT));
    });
    FuerAlle(e.Decken, [&](std::size_t i, const OpakWerte& w) {
      buche(b.VerlusteJeDecke, i, mb.VerlusteDecke,
            SiaVerlust(GetAbschlagDecke(w.Angrenzung), w.kWert * w.Flaeche, gt, ht, dT));
    });
    FuerAlle(e.Waende, [&](std::size_t i, const OpakWerte& w) {
      buche(b.VerlusteJeWand, i, mb.VerlusteWand,
            SiaVerlust(GetAbschlagWand(w.Angrenzung), w.kWert * w.Flaeche, gt, ht, dT));
    });
    FuerAlle(e.Boeden, [&](std::size_t i, const OpakWerte& w) {
      buche(b.VerlusteJeBoden, i, mb.VerlusteBoden,
            SiaVerlust(GetAbschlagBoden(w.Angrenzung), w.kWert * w.Flaeche, gt, ht, dT));
    });
    double solarSumme = 0;
    FuerAlle(e.Fenster, [&](std::size_t i, const FensterWerte& w) {
      buche(b.VerlusteJeFenster, i, mb.VerlusteFenster, SiaVerlust(voll, w.UWert * w.Flaeche, gt, ht, dT));
      // The climate file holds kWh/m²; this method books MJ.
      const double strahlung = 3.6 * GetFensterstrahlung(h, w.Orientierung, w.Neigung, static_cast<int>(m));
      // The heated share enters twice: at 0.5 the factors are 0.5 * (0.4 * 0.5 + 0.6) = 0.4, at a
      // full month 1. The result stays in MJ before utilisation, because the utilisation factor is
      // known only once all gains and losses of the month are summed.
      solar[i] = (1 - w.Rahmenanteil) * strahlung * tage * w.Reduktionsfaktor * w.gWert * w.Flaeche *
                 (0.4 * tage + 0.6) * 0.85;
      b.SolareGewinneJeFenster[i] += f * solar[i];
      solarSumme += solar[i];
    });

    const double lueftung = gt * h.BeheiztesLuftvolumen * h.Luftwechsel * kLuftMJ;
    b.Lueftungsverluste += f * lueftung;
    mb.VerlusteLueftung[m] = f * lueftung;

    // The yearly figure per m² is scaled to the area and to the month's heating days: 100 per m²
    // on 100 m² with 30 heating days gives 30 * 100 * 100 * 0.7 / 365, about 575 MJ.
    const double strom = ht * h.Stromverbrauch * ae * 0.7 / 365;
    const double personen = h.Personen * h.Anwesenheit * ht * 0.288;
    b.InterneGewinneStrom += f * strom;
    b.InterneGewinnePersonen += f * personen;

    const double verluste = lueftung + transmission;
    summeVerluste += verluste;
    // A month without losses has no ratio to divide by. Its utilised gains stay 0, although its
    // gains before utilisation are already booked.
    if (verluste > 1e-8) {
      // One factor holds for electricity, people and sun together, so it can be applied to each
      // window's share separately and the parts still add up.
      const double eta = GetAusnutzungSia((strom + personen + solarSumme) / verluste);
      b.InterneGewinneStromNutzbar += f * eta * strom;
      b.InterneGewinnePersonenNutzbar += f * eta * personen;
      mb.GewinneIntern[m] = f * eta * (strom + personen);
      FuerAlle(e.Fenster, [&](std::size_t i, const FensterWerte&) {
        b.SolareGewinneNutzbarJeFenster[i] += f * eta * solar[i];
        mb.GewinneSolar[m] += f * eta * solar[i];
      });
    }
  }

  // Must come before the heat demand, which is built from the group totals.
  SummiereGruppen(b);
  b.SolareGewinneNutzbar = Summe(b.SolareGewinneNutzbarJeFenster);
  // The gains are not deducted here: this is the sum of the losses, and BerechneEndenergie takes
  // the utilised gains off the final energy later.
  b.Heizwaermebedarf = SummeGruppen(b) + b.Lueftungsverluste;
  // Returned in MJ for the whole building, not per m², as the boiler model is fed with it.
  return summeVerluste;
}

// Annual solar radiation of the WSVO method by orientation, kWh/m².
double WsvoStrahlung(const FensterWerte& e) {
  // Tested before the orientation: a frame share above 0.4 gives no solar gain at all, while
  // exactly 0.4 still counts.
  if (e.Rahmenanteil > 0.4) return 0;
  if (e.Neigung == DFenster::kWaagerecht) return 275;
  switch (e.Orientierung) {
    case DFenster::kSued: return 400;
    case DFenster::kOst:
    case DFenster::kSuedost:
    case DFenster::kSuedwest:
    case DFenster::kWest: return 275;
    // Every orientation not listed above, an unknown code included, gets the lowest value.
    default: return 160;
  }
}

// One annual balance without months, so no Monatsbilanz is filled. It returns kWh where Sia
// returns MJ; HeizwaermebedarfInMJ evens this out with the factor 3.6.
double Wsvo(const Haus& h, const Huelle& e, DBedarf& b, BerechnungsStatus& status) {
  const double ae = h.Energiebezugsflaeche;
  const double f = ae > 1 ? 1.0 / ae : 0.0;
  status = ae > 1 ? BerechnungsStatus::Ok : BerechnungsStatus::KeineBezugsflaeche;
  constexpr double kGradstunden = 84;  // kKh/a
  double s = 0;
  // Takes the loss in W/K. A wall of 50 W/K loses 84 * 50 = 4200 kWh, which is 21 kWh/m² on 200
  // m². s collects the bare W/K, so the degree hours are applied to the total just once.
  auto buche = [&](std::vector<double>& reihe, std::size_t i, double spezifisch) {
    reihe[i] = f * kGradstunden * spezifisch;
    s += spezifisch;
  };
  // Walls and floors: against outside air (and any unknown code) in full, heated not at all,
  // ground and unheated spaces half.
  auto wandBoden = [](int code, double ua) {
    // The heated case is tested first and so wins over the range below. That range relies on the
    // numeric order of the DWand codes, and floors are read with the same codes.
    if (code == DWand::kBeheizt) return 0.0;
    return code >= DWand::kErdreich && code <= DWand::kUnbeheizt8K ? 0.5 * ua : ua;
  };
  FuerAlle(e.Flachdaecher,
           [&](std::size_t i, const OpakWerte& w) { buche(b.VerlusteJeFlachdach, i, 0.8 * w.kWert * w.Flaeche); });
  FuerAlle(e.Steildaecher,
           [&](std::size_t i, const OpakWerte& w) { buche(b.VerlusteJeSteildach, i, 0.8 * w.kWert * w.Flaeche); });
  FuerAlle(e.Decken, [&](std::size_t i, const OpakWerte& w) {
    // Only a heated room above removes the loss; every other adjoinment, an unknown one included,
    // counts with 0.8.
    buche(b.VerlusteJeDecke, i, w.Angrenzung == DDecke::kBeheizt ? 0.0 : 0.8 * w.kWert * w.Flaeche);
  });
  FuerAlle(e.Waende, [&](std::size_t i, const OpakWerte& w) {
    buche(b.VerlusteJeWand, i, wandBoden(w.Angrenzung, w.kWert * w.Flaeche));
  });
  FuerAlle(e.Boeden, [&](std::size_t i, const OpakWerte& w) {
    buche(b.VerlusteJeBoden, i, wandBoden(w.Angrenzung, w.kWert * w.Flaeche));
  });
  double solar = 0;
  FuerAlle(e.Fenster, [&](std::size_t i, const FensterWerte& w) {
    buche(b.VerlusteJeFenster, i, w.UWert * w.Flaeche);
    // A south window of 10 m² with a g-value of 0.6 gains 0.46 * 400 * 0.6 * 10 = 1104 kWh.
    const double q = 0.46 * WsvoStrahlung(w) * w.gWert * w.Flaeche;
    b.SolareGewinneJeFenster[i] = f * q;
    solar += q;
  });
  const double transmission = kGradstunden * s;
  // Depends on the volume alone; the building's own air change rate is not used by this method.
  const double lueftung = 22.85 * h.BeheiztesLuftvolumen;
  b.Lueftungsverluste = f * lueftung;
  // A flat figure per m³: 500 m³ give 6250 kWh in an administration building and 5000 otherwise.
  // It is booked whole under electricity, hence the 0 for people.
  const double intern = (h.Gebaeudetyp == Haus::kVerwaltungsgebaeude ? 12.5 : 10.0) * h.BeheiztesLuftvolumen;
  b.InterneGewinneStrom = f * intern;
  b.InterneGewinnePersonen = 0;
  SummiereGruppen(b);
  // The method knows no utilisation factor, so all solar gains count as usable. SummiereGruppen
  // has just set the sum read here.
  b.SolareGewinneNutzbar = b.SolareGewinne;
  // The 0.9 reduces only the losses: 20000 transmission, 11425 ventilation, 5000 internal and 3000
  // solar give 28282.5 - 8000 = 20282.5 kWh.
  const double bedarf = 0.9 * (transmission + lueftung) - intern - solar;
  b.Heizwaermebedarf = f * bedarf;
  return bedarf;
}

}  // namespace

double BerechneHeizwaermebedarf(const Haus& r, const Huelle& e, DBedarf& b, Monatsbilanz& mb,
                                BerechnungsStatus* status, BilanzPuffer* puffer) {
  // Comes first because Sia and Wsvo write into the series by index without sizing them, and
  // because a rejected calculation must not leave figures of an earlier run.
  ResetErgebnis(e, b);
  BerechnungsStatus st = BerechnungsStatus::Ok;
  double ergebnis = 0;
  switch (r.Berechnungsverfahren) {
    case Haus::kVerfahrenEnEV:
      // A document whose climate file could not be read keeps its region but has no climate.
      if (!r.KlimaGeladen) {
        return MitStatus(
            0, r.KlimaregionFehlt ? BerechnungsStatus::KeineKlimaregion : BerechnungsStatus::KeineKlimadaten,
            status);
      }
      return BerechneHeizwaermebedarfEnEV(r, e, b, mb, status, puffer);
    case Haus::kVerfahrenSia: {
      // One list serves both the check and the clearing, so a series added to Sia's output belongs
      // here too.
      Monatsbilanz::Werte* monate[] = {&mb.VerlusteFlachdach, &mb.VerlusteSteildach, &mb.VerlusteDecke,
                                       &mb.VerlusteWand,      &mb.VerlusteBoden,     &mb.VerlusteFenster,
                                       &mb.VerlusteLueftung,  &mb.GewinneSolar,      &mb.GewinneIntern};
      ergebnis = Sia(r, e, b, mb, st);
      // The returned sum alone is not enough: with f = 0 an infinite loss turns into NaN in the
      // record.
      bool endlich = std::isfinite(ergebnis) && IstEndlich(b);
      for (Monatsbilanz::Werte* a : monate) {
        for (double v : *a) endlich = endlich && std::isfinite(v);
      }
      if (!endlich) {
        // One bad value discards the whole result, so no half-usable record is shown beside the
        // error status.
        ResetErgebnis(e, b);
        for (Monatsbilanz::Werte* a : monate) a->fill(0);
        return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
      }
      return MitStatus(ergebnis, st, status);
    }
    case Haus::kVerfahrenWsvo:
      ergebnis = Wsvo(r, e, b, st);
      if (!std::isfinite(ergebnis) || !IstEndlich(b)) {
        ResetErgebnis(e, b);
        return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
      }
      return MitStatus(ergebnis, st, status);
    default: return MitStatus(0, BerechnungsStatus::UnbekanntesVerfahren, status);
  }
}

// Writes into the building's own record 0. BerechneEigeneHuelle supplies the envelope and the
// monthly balance to the lambda.
double BerechneEigenenHeizwaermebedarf(Haus& haus, BerechnungsStatus* status) {
  return BerechneEigeneHuelle(haus, [&](const Huelle& huelle, Monatsbilanz& mb) {
    return BerechneHeizwaermebedarf(haus, huelle, GetErgebnis0(haus), mb, status);
  });
}

// For the heat demand alone; ComputeEndenergie calls BerechneEigenenHeizwaermebedarf directly,
// since it goes on to fill in the final energy.
double Haus::ComputeHeizwaermebedarf(BerechnungsStatus* status) {
  // The reset record's final energy of 0 is no result: the side bar would show it as one.
  const double q = BerechneEigenenHeizwaermebedarf(*this, status);
  return OhneEndenergie(*this, q, status);
}
