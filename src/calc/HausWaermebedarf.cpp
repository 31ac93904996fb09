// The heat-demand dispatcher with the SIA 380/1 and the WSVO'95 methods.
#include <algorithm>
#include <cmath>
#include <vector>

#include "calc/Waermebedarf.h"
#include "model/Haus.h"

namespace {

constexpr double kMJjeWattTag = 0.0864;  // 1 W over one day in MJ
constexpr double kLuftMJ = 0.030168;     // ventilation loss per m³, air change and K·d, MJ
constexpr double kSiaInnentemperatur = 20.0;

template <class Liste, class F>
void FuerAlle(const Liste& liste, F f) {
  for (int i = 0; i < liste.GetSize(); ++i) {
    if (const auto* e = liste[i]) f(static_cast<std::size_t>(i), *e);
  }
}

double Summe(const std::vector<double>& reihe) {
  double s = 0;
  for (double v : reihe) s += v;
  return s;
}

void SummiereGruppen(DBedarf& b) {
  b.VerlusteFlachdach = Summe(b.VerlusteJeFlachdach);
  b.VerlusteSteildach = Summe(b.VerlusteJeSteildach);
  b.VerlusteDecke = Summe(b.VerlusteJeDecke);
  b.VerlusteWand = Summe(b.VerlusteJeWand);
  b.VerlusteBoden = Summe(b.VerlusteJeBoden);
  b.VerlusteFenster = Summe(b.VerlusteJeFenster);
  b.SolareGewinne = Summe(b.SolareGewinneJeFenster);
}

double SummeGruppen(const DBedarf& b) {
  return b.VerlusteFlachdach + b.VerlusteSteildach + b.VerlusteDecke + b.VerlusteWand +
         b.VerlusteBoden + b.VerlusteFenster;
}

// Monthly transmission loss in MJ of an element by the temperature reduction of its
// adjacency: in full with the degree days, not at all, or with the reduced temperature
// difference over the heating days (never negative).
double SiaVerlust(const Temperaturabschlag& a, double ua, double gradtage, double heiztage,
                  double deltaT) {
  switch (a.art) {
    case Temperaturabschlag::Voll: return ua * gradtage * kMJjeWattTag;
    case Temperaturabschlag::Keiner: return 0;
    case Temperaturabschlag::Reduziert: break;
  }
  return std::max(0.0, (deltaT - a.kelvin) * heiztage * ua * kMJjeWattTag);
}

double Sia(Haus& h, DBedarf& b, BerechnungsStatus& status) {
  h.Innentemperatur = kSiaInnentemperatur;
  if (h.Klimaregion < 1 || h.Klimaregion > 13) {
    status = BerechnungsStatus::KeineKlimadatenSia;
    return 0;
  }
  const double ae = h.Energiebezugsflaeche;
  // f turns MJ into kWh per m² of reference area.
  const double f = ae > 1 ? 1.0 / (3.6 * ae) : 0.0;
  status = ae > 1 ? BerechnungsStatus::Ok : BerechnungsStatus::KeineBezugsflaeche;
  const double ti = h.Innentemperatur;
  std::vector<double> solar(static_cast<std::size_t>(h.Fenster.GetSize()), 0.0);
  double summeVerluste = 0;

  for (std::size_t m = 0; m < 12; ++m) {
    for (Monatswerte* a : {&h.VerlusteFlachdach, &h.VerlusteSteildach, &h.VerlusteDecke,
                           &h.VerlusteWand, &h.VerlusteBoden, &h.VerlusteFenster,
                           &h.VerlusteLueftung, &h.GewinneSolar, &h.GewinneIntern}) {
      (*a)[m] = 0;
    }
    const double gt = h.Heizgradtage[m], ht = h.Heiztage[m];
    const double dT = ti - h.Aussentemperatur[m];
    const double tage = h.Monatstage[m] > 0 ? ht / h.Monatstage[m] : 0.0;
    double transmission = 0;
    auto buche = [&](std::vector<double>& reihe, std::size_t i, Monatswerte& monat, double q) {
      reihe[i] += f * q;
      monat[m] += f * q;
      transmission += q;
    };
    const Temperaturabschlag voll;
    FuerAlle(h.Flachdaecher, [&](std::size_t i, const DFlachdach& e) {
      buche(b.VerlusteJeFlachdach, i, h.VerlusteFlachdach,
            SiaVerlust(voll, e.kWert * e.Flaeche, gt, ht, dT));
    });
    FuerAlle(h.Steildaecher, [&](std::size_t i, const DSteildach& e) {
      buche(b.VerlusteJeSteildach, i, h.VerlusteSteildach,
            SiaVerlust(voll, e.kWert * e.Flaeche, gt, ht, dT));
    });
    FuerAlle(h.Decken, [&](std::size_t i, const DDecke& e) {
      buche(b.VerlusteJeDecke, i, h.VerlusteDecke,
            SiaVerlust(GetAbschlagDecke(e.Angrenzung), e.kWert * e.Flaeche, gt, ht, dT));
    });
    FuerAlle(h.Waende, [&](std::size_t i, const DWand& e) {
      buche(b.VerlusteJeWand, i, h.VerlusteWand,
            SiaVerlust(GetAbschlagWand(e.Angrenzung), e.kWert * e.Flaeche, gt, ht, dT));
    });
    FuerAlle(h.Boeden, [&](std::size_t i, const DBoden& e) {
      buche(b.VerlusteJeBoden, i, h.VerlusteBoden,
            SiaVerlust(GetAbschlagBoden(e.Angrenzung), e.kWert * e.Flaeche, gt, ht, dT));
    });
    double solarSumme = 0;
    FuerAlle(h.Fenster, [&](std::size_t i, const DFenster& e) {
      buche(b.VerlusteJeFenster, i, h.VerlusteFenster,
            SiaVerlust(voll, e.GetUWert() * e.Flaeche, gt, ht, dT));
      // The climate file holds kWh/m²; this method books MJ.
      const double strahlung = 3.6 * GetFensterstrahlung(h, e, static_cast<int>(m));
      solar[i] = (1 - e.Rahmenanteil) * strahlung * tage * e.Reduktionsfaktor * e.gWert *
                 e.Flaeche * (0.4 * tage + 0.6) * 0.85;
      b.SolareGewinneJeFenster[i] += f * solar[i];
      solarSumme += solar[i];
    });

    const double lueftung = gt * h.BeheiztesLuftvolumen * h.Luftwechsel * kLuftMJ;
    b.Lueftungsverluste += f * lueftung;
    h.VerlusteLueftung[m] = f * lueftung;

    const double strom = ht * h.Stromverbrauch * ae * 0.7 / 365;
    const double personen = h.Personen * h.Anwesenheit * ht * 0.288;
    b.InterneGewinneStrom += f * strom;
    b.InterneGewinnePersonen += f * personen;

    const double verluste = lueftung + transmission;
    summeVerluste += verluste;
    if (verluste > 1e-8) {
      const double eta = GetAusnutzungSia((strom + personen + solarSumme) / verluste);
      b.InterneGewinneStromNutzbar += f * eta * strom;
      b.InterneGewinnePersonenNutzbar += f * eta * personen;
      h.GewinneIntern[m] = f * eta * (strom + personen);
      FuerAlle(h.Fenster, [&](std::size_t i, const DFenster&) {
        b.SolareGewinneNutzbarJeFenster[i] += f * eta * solar[i];
        h.GewinneSolar[m] += f * eta * solar[i];
      });
    }
  }

  SummiereGruppen(b);
  b.SolareGewinneNutzbar = Summe(b.SolareGewinneNutzbarJeFenster);
  b.Heizwaermebedarf = SummeGruppen(b) + b.Lueftungsverluste;
  return summeVerluste;
}

// Annual solar radiation of the WSVO method by orientation, kWh/m².
double WsvoStrahlung(const DFenster& e) {
  if (e.Rahmenanteil > 0.4) return 0;
  if (e.Neigung == 2) return 275;
  switch (e.Orientierung) {
    case 4: return 400;
    case 2: case 3: case 5: case 6: return 275;
    default: return 160;
  }
}

double Wsvo(Haus& h, DBedarf& b, BerechnungsStatus& status) {
  h.Innentemperatur = kSiaInnentemperatur;
  const double ae = h.Energiebezugsflaeche;
  const double f = ae > 1 ? 1.0 / ae : 0.0;
  status = ae > 1 ? BerechnungsStatus::Ok : BerechnungsStatus::KeineBezugsflaeche;
  constexpr double kGradstunden = 84;  // kKh/a
  double s = 0;
  auto buche = [&](std::vector<double>& reihe, std::size_t i, double spezifisch) {
    reihe[i] = f * kGradstunden * spezifisch;
    s += spezifisch;
  };
  // Walls and floors: against outside air (and any unknown code) in full, heated not at all,
  // ground and unheated spaces half.
  auto wandBoden = [](int code, double ua) {
    if (code == 1) return 0.0;
    return code >= 2 && code <= 6 ? 0.5 * ua : ua;
  };
  FuerAlle(h.Flachdaecher, [&](std::size_t i, const DFlachdach& e) {
    buche(b.VerlusteJeFlachdach, i, 0.8 * e.kWert * e.Flaeche);
  });
  FuerAlle(h.Steildaecher, [&](std::size_t i, const DSteildach& e) {
    buche(b.VerlusteJeSteildach, i, 0.8 * e.kWert * e.Flaeche);
  });
  FuerAlle(h.Decken, [&](std::size_t i, const DDecke& e) {
    buche(b.VerlusteJeDecke, i, e.Angrenzung == 0 ? 0.0 : 0.8 * e.kWert * e.Flaeche);
  });
  FuerAlle(h.Waende, [&](std::size_t i, const DWand& e) {
    buche(b.VerlusteJeWand, i, wandBoden(e.Angrenzung, e.kWert * e.Flaeche));
  });
  FuerAlle(h.Boeden, [&](std::size_t i, const DBoden& e) {
    buche(b.VerlusteJeBoden, i, wandBoden(e.Angrenzung, e.kWert * e.Flaeche));
  });
  double solar = 0;
  FuerAlle(h.Fenster, [&](std::size_t i, const DFenster& e) {
    buche(b.VerlusteJeFenster, i, e.GetUWert() * e.Flaeche);
    const double q = 0.46 * WsvoStrahlung(e) * e.gWert * e.Flaeche;
    b.SolareGewinneJeFenster[i] = f * q;
    solar += q;
  });
  const double transmission = kGradstunden * s;
  const double lueftung = 22.85 * h.BeheiztesLuftvolumen;
  b.Lueftungsverluste = f * lueftung;
  const double intern = (h.Gebaeudetyp == 2 ? 12.5 : 10.0) * h.BeheiztesLuftvolumen;
  b.InterneGewinneStrom = f * intern;
  b.InterneGewinnePersonen = 0;
  SummiereGruppen(b);
  b.SolareGewinneNutzbar = b.SolareGewinne;
  const double bedarf = 0.9 * (transmission + lueftung) - intern - solar;
  b.Heizwaermebedarf = f * bedarf;
  return bedarf;
}

}  // namespace

double Haus::ComputeHeizwaermebedarf(BerechnungsStatus* status) {
  DBedarf& b = GetErgebnis0(*this);
  ResetErgebnis(*this, b);
  BerechnungsStatus st = BerechnungsStatus::Ok;
  double ergebnis = 0;
  switch (Berechnungsverfahren) {
    case 0:
      return ComputeHeizwaermebedarfEnEV(status);
    case 1: {
      Monatswerte* monate[] = {&VerlusteFlachdach, &VerlusteSteildach, &VerlusteDecke,
                                     &VerlusteWand,      &VerlusteBoden,     &VerlusteFenster,
                                     &VerlusteLueftung,  &GewinneSolar,      &GewinneIntern};
      ergebnis = Sia(*this, b, st);
      bool endlich = std::isfinite(ergebnis) && IstEndlich(b);
      for (Monatswerte* a : monate) {
        for (double v : *a) endlich = endlich && std::isfinite(v);
      }
      if (!endlich) {
        ResetErgebnis(*this, b);
        for (Monatswerte* a : monate) a->fill(0);
        return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
      }
      return MitStatus(ergebnis, st, status);
    }
    case 2:
      ergebnis = Wsvo(*this, b, st);
      if (!std::isfinite(ergebnis) || !IstEndlich(b)) {
        ResetErgebnis(*this, b);
        return MitStatus(0, BerechnungsStatus::UngueltigeWerte, status);
      }
      return MitStatus(ergebnis, st, status);
    default:
      return MitStatus(0, BerechnungsStatus::UnbekanntesVerfahren, status);
  }
}
