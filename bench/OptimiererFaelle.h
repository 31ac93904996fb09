#pragma once

// The buildings and catalogues the optimiser's benchmarks run on: a house of 36 elements and
// one of 200, each kind with a few insulation measures, and boilers whose power ranges the
// envelope measures move the building into and out of.

#include <cmath>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "BenchHilfen.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/core/CProgSan.h"
#include "renovation/core/ProgSanAnzeige.h"
#include "renovation/core/SanMassnahmenQuelle.h"

namespace optimierer_faelle {

// The catalogue rows in memory; every opaque row may be applied outside.
class Quelle : public SanMassnahmenQuelle {
 public:
  void Oeffne() override {}
  std::vector<SanBauteilZeile> GetFlachdachZeilen(int warmdach) override {
    std::vector<SanBauteilZeile> r = Opak[SanArt::Flachdach];
    for (auto& z : r) z.Warmdach = warmdach;
    return r;
  }
  std::vector<SanBauteilZeile> GetBauteilZeilen(SanArt art, int, int, int) override { return Opak[art]; }
  std::vector<SanFensterZeile> GetFensterZeilen() override { return FensterZeilen; }
  std::vector<SanHeizkesselZeile> GetHeizkesselZeilen() override { return Kessel; }

  std::map<SanArt, std::vector<SanBauteilZeile>> Opak;
  std::vector<SanFensterZeile> FensterZeilen;
  std::vector<SanHeizkesselZeile> Kessel;
};

// Shows nothing and is never cancelled; the progress text is still made as for a dialog.
class StilleAnzeige : public ProgSanAnzeige {
 public:
  void Create() override {}
  void SetText(ProgSanText, const std::string& text) override { Laenge += text.size(); }
  void SetBereich(std::int64_t) override {}
  void SetPosition(std::int64_t) override {}
  int PumpMessages() override { return 0; }
  void Close() override {}
  void Meldung(const std::string&) override {}
  void ShowSanierungPage() override {}
  std::size_t Laenge = 0;
};

struct Fall {
  int Waende, Fenster, Boeden, Decken, Steildaecher, Flachdaecher;
  int Massnahmen;  // per kind
  int Kessel;      // 0: the heating is not to be renovated
};

// 36 elements, 5 measures per kind, 8 boilers: 6^6 x 9 = 419,904 combinations.
inline constexpr Fall kEinfamilienhaus{12, 16, 2, 2, 2, 2, 5, 8};
// 200 elements, 3 measures per kind, 8 boilers: 4^6 x 9 = 36,864 combinations.
inline constexpr Fall kMehrfamilienhaus{40, 80, 20, 20, 20, 20, 3, 8};
// 36 elements, 8 measures per kind, no boiler: 9^6 = 531,441 combinations.
inline constexpr Fall kOhneKessel{12, 16, 2, 2, 2, 2, 8, 0};

inline std::unique_ptr<Haus> Gebaeude(const Fall& f) {
  auto h = std::make_unique<Haus>();
  bench_hilfen::SetzeKlima(*h);
  const int n = f.Waende + f.Fenster + f.Boeden + f.Decken + f.Steildaecher + f.Flachdaecher;
  h->Energiebezugsflaeche = 4.0 * n;
  h->BeheiztesLuftvolumen = 10.0 * n;
  auto opak = [](auto& liste, int anzahl, double u, int codes) {
    liste.SetSize(anzahl);
    for (int i = 0; i < anzahl; ++i) {
      auto& e = *liste[i];
      e.kWert = u + 0.01 * i;
      e.Flaeche = 10 + i % 7;
      e.SanierungMoeglichAussen = 1;
      if constexpr (requires { e.Angrenzung; }) e.Angrenzung = i % codes;
    }
  };
  opak(h->Waende, f.Waende, 1.1, 2);
  opak(h->Boeden, f.Boeden, 0.8, 3);
  opak(h->Decken, f.Decken, 0.6, 5);
  opak(h->Flachdaecher, f.Flachdaecher, 0.5, 1);
  opak(h->Steildaecher, f.Steildaecher, 0.7, 1);
  h->Fenster.SetSize(f.Fenster);
  for (int i = 0; i < f.Fenster; ++i) {
    DFenster& w = *h->Fenster[i];
    w.Flaeche = 1.5 + 0.1 * (i % 5);
    w.kWertGlas = 2.8;
    w.gWert = 0.75;
    w.kWertRahmen = 2.0;
    w.Orientierung = i % 8;
    w.Neigung = i % 3 == 2 ? 1 : 0;
  }
  DHeizung& k = *h->Heizungen[0];
  k.Brennstoff = 1;
  k.Einzelheizung = 0;
  k.Sanierbar = f.Kessel > 0 ? 1 : 0;
  k.Leistung = 0.12 * n;
  k.Abgasverlust = 0.1;
  k.Strahlungsverlust = 0.02;
  k.Bereitschaftsverlust = 0.01;
  k.Verteilungsnutzungsgrad = 0.9;
  return h;
}

inline DOptionen Optionen() {
  DOptionen o;
  o.mo_Index = 0;
  o.mo_Anzahl = 5;
  o.ms_BrennstoffBeibehalten = 1;
  o.ms_baBeibehalten = 1;
  o.ms_VertBeibehalten = 1;
  o.ms_ba = 2000;
  return o;
}

// The catalogue of a case: measures of falling U-value and rising price; boilers spread over
// the power the existing building needs (leistung, kW).
inline Quelle Katalog(const Fall& f, double leistung) {
  Quelle q;
  for (int i = 0; i < f.Massnahmen; ++i) {
    SanBauteilZeile z;
    z.Name = "Dämmung " + std::to_string(i);
    z.Aussen = 1;
    z.kWert = 0.5 - 0.06 * i;
    z.Dicke = 0.06 + 0.03 * i;
    z.Lebensdauer = 40;
    z.Zusatzkosten = 40 + 17 * i;
    for (SanArt art : {SanArt::Flachdach, SanArt::Steildach, SanArt::Decke, SanArt::Wand, SanArt::Boden}) {
      q.Opak[art].push_back(z);
    }
    SanFensterZeile w;
    w.Name = "Verglasung " + std::to_string(i);
    w.kWertGlas = 1.3 - 0.12 * i;
    w.gWert = 0.62 - 0.02 * i;
    w.kWertRahmen = 1.5;
    w.Rahmenaustausch = true;
    w.Lebensdauer = 30;
    w.Zusatzkosten = 250 + 40 * i;
    q.FensterZeilen.push_back(w);
  }
  for (int i = 0; i < f.Kessel; ++i) {
    SanHeizkesselZeile z;
    z.Name = "Kessel " + std::to_string(i);
    const double mitte = leistung * (0.55 + 0.08 * i);
    z.LeistungAb = 0.66 * mitte;
    z.LeistungBis = 1.45 * mitte;
    z.Abgasverlust = 0.03 + 0.004 * i;
    z.Strahlungsverlust = 0.01;
    z.Bereitschaftsverlust = 0.005;
    z.Brennstoff = 1;
    z.Preis = 4000 + 450 * i;
    z.Lebensdauer = 20;
    q.Kessel.push_back(z);
  }
  return q;
}

// The power a new boiler must deliver for the existing building of a case.
inline double Leistungsbedarf(const Haus& h, const DOptionen& o) {
  Quelle leer;
  StilleAnzeige a;
  CProgSan probe(h, o, leer, a);
  probe.ComputeReferenz();
  return probe.GetReferenz().Leistungsbedarf;
}

}  // namespace optimierer_faelle
