// One heat-demand evaluation of each method on generated buildings of 50 to 3,200 elements
// (the time per element shows that the cost grows linearly), the final energy of a variant,
// and one condensation check; next to them the monthly balance written as a plain loop over
// its arithmetic on arrays prepared beforehand (specific losses, solar apertures, window
// radiation): it must give the "EnEV" method's result to the bit, else the run fails.
#include <benchmark/benchmark.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <vector>

#include "BenchHilfen.h"
#include "calc/CSanAufbau.h"
#include "calc/GlaserBerechnung.h"
#include "calc/Waermebedarf.h"
#include "model/DOptionen.h"
#include "model/Haus.h"

namespace {

// n elements: a fifth walls, a tenth each of floors, ceilings, flat and pitched roofs, the
// rest windows; a variant with new walls.
std::unique_ptr<Haus> Gebaeude(int n) {
  auto h = std::make_unique<Haus>();
  bench_hilfen::SetzeKlima(*h);
  h->Energiebezugsflaeche = 4.0 * n;
  h->BeheiztesLuftvolumen = 10.0 * n;
  auto opak = [](auto& liste, int anzahl, double u, int codes) {
    liste.SetSize(anzahl);
    for (int i = 0; i < anzahl; ++i) {
      liste[i]->kWert = u + 0.01 * (i % 50);
      liste[i]->Flaeche = 10 + i % 7;
      if constexpr (requires { liste[i]->Angrenzung; }) liste[i]->Angrenzung = i % codes;
    }
  };
  const int zehntel = n / 10;
  opak(h->Waende, 2 * zehntel, 1.1, 7);
  opak(h->Boeden, zehntel, 0.8, 7);
  opak(h->Decken, zehntel, 0.6, 5);
  opak(h->Flachdaecher, zehntel, 0.5, 1);
  opak(h->Steildaecher, zehntel, 0.7, 1);
  const int fenster = n - 6 * zehntel;
  h->Fenster.SetSize(fenster);
  for (int i = 0; i < fenster; ++i) {
    DFenster& f = *h->Fenster[i];
    f.Flaeche = 1.5 + 0.1 * (i % 5);
    f.kWertGlas = 2.8;
    f.gWert = 0.75;
    f.kWertRahmen = 2.0;
    f.Orientierung = i % 8;
    f.Neigung = i % 3;
  }
  h->Heizungen[0]->Leistung = 0.3 * n;
  h->Heizungen[0]->Abgasverlust = 0.08;
  h->Heizungen[0]->Verteilungsnutzungsgrad = 0.9;
  DOptionen optionen;
  h->AddVariante(true, optionen);
  for (DWand* w : h->Waende) {
    w->GetMassnahme(1).kWert = 0.25;
    w->GetMassnahme(1).Verwendung = 1;
  }
  return h;
}

void ProElement(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * state.range(0));
  state.counters["s/Element"] =
      benchmark::Counter(static_cast<double>(state.range(0)),
                         benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Verfahren(benchmark::State& state, int verfahren) {
  auto h = Gebaeude(static_cast<int>(state.range(0)));
  h->Berechnungsverfahren = verfahren;
  for (auto _ : state) benchmark::DoNotOptimize(h->ComputeHeizwaermebedarf());
  ProElement(state);
}

void BM_EnEV(benchmark::State& s) { Verfahren(s, 0); }
void BM_Sia(benchmark::State& s) { Verfahren(s, 1); }
void BM_Wsvo(benchmark::State& s) { Verfahren(s, 2); }

void BM_EndenergieVariante(benchmark::State& state) {
  auto h = Gebaeude(static_cast<int>(state.range(0)));
  for (auto _ : state) benchmark::DoNotOptimize(h->ComputeEndenergie(1));
  ProElement(state);
}

// The arithmetic of the monthly balance on arrays. Per element: the factor of its adjacency
// times its U-value (windows: their U-value) and its area; per window its solar aperture before
// the division by the reference area and its twelve radiation values. The lists in the order
// walls, pitched roofs, flat roofs, ceilings, windows, floors.
struct Bilanzdaten {
  std::vector<double> faktorU, flaeche;
  std::vector<std::size_t> gruppe;  // start of each list, and the end
  std::vector<double> apertur;
  std::vector<std::array<double, 12>> strahlung;
  double ae = 0, volumen = 0, luftwechsel = 0, innen = 0, intern = 0;
  std::array<double, 12> aussen{};
  std::array<int, 12> tage{};
};

Bilanzdaten Vorbereite(const Haus& h) {
  Bilanzdaten d;
  auto opak = [&](const auto& liste, auto faktor) {
    d.gruppe.push_back(d.faktorU.size());
    for (const auto* e : liste) {
      d.faktorU.push_back(faktor(*e) * e->kWert);
      d.flaeche.push_back(e->Flaeche);
    }
  };
  opak(h.Waende, [](const DWand& e) { return GetFaktorWandEnEV(e.Angrenzung, e.kWert); });
  opak(h.Steildaecher, [](const DSteildach&) { return 1.0; });
  opak(h.Flachdaecher, [](const DFlachdach&) { return 1.0; });
  opak(h.Decken, [](const DDecke& e) { return GetFaktorDeckeEnEV(e.Angrenzung); });
  d.gruppe.push_back(d.faktorU.size());
  for (const DFenster* f : h.Fenster) {
    d.faktorU.push_back(f->GetUWert());
    d.flaeche.push_back(f->Flaeche);
    d.apertur.push_back((1 - f->Rahmenanteil) * f->gWert * f->Flaeche * 0.81);
    std::array<double, 12> s{};
    for (int m = 0; m < 12; ++m) s[static_cast<std::size_t>(m)] = GetFensterstrahlung(h, *f, m);
    d.strahlung.push_back(s);
  }
  opak(h.Boeden, [&h](const DBoden& e) {
    return GetFaktorBodenEnEV(e.Angrenzung, e.kWert, h.KellerBeheizt != Haus::kKellerUnbeheizt);
  });
  d.gruppe.push_back(d.faktorU.size());
  d.ae = h.Energiebezugsflaeche;
  d.volumen = h.BeheiztesLuftvolumen;
  d.luftwechsel = h.Luftwechsel;
  d.innen = h.Innentemperatur;
  d.intern = (h.Gebaeudetyp == 2 ? 1.92 : 1.6) * h.BeheiztesLuftvolumen;
  d.aussen = h.Aussentemperatur;
  d.tage = h.Monatstage;
  return d;
}

// Returns the heat demand; reihe takes the per-element series, as the records do.
double Bilanz(const Bilanzdaten& d, std::vector<double>& reihe) {
  const std::size_t n = d.faktorU.size();
  std::vector<double> hSpez(n);
  double flaechen = 0, summeH = 0;
  for (std::size_t i = 0; i < n; ++i) {
    hSpez[i] = d.faktorU[i] * d.flaeche[i];
    flaechen += d.flaeche[i];
  }
  for (double v : hSpez) summeH += v;
  const double ht = summeH + 0.1 * flaechen;
  const double hv = 0.34 * d.luftwechsel * d.volumen;
  const double jeTag = 24.0 / (1000.0 * d.ae);
  std::array<double, 12> intern{}, solar{}, gradtag{};
  for (std::size_t m = 0; m < 12; ++m) {
    intern[m] = d.tage[m] * d.intern * jeTag;
    gradtag[m] = (d.innen - d.aussen[m]) * d.tage[m] * jeTag;
  }
  for (std::size_t w = 0; w < d.apertur.size(); ++w) {
    const double a = d.apertur[w] / d.ae;
    for (std::size_t m = 0; m < 12; ++m) solar[m] += a * d.strahlung[w][m];
  }
  // The monthly losses of the six lists, then ventilation.
  std::array<std::array<double, 12>, 7> verluste{};
  std::fill(reihe.begin(), reihe.end(), 0.0);
  for (std::size_t g = 0; g + 1 < d.gruppe.size(); ++g) {
    for (std::size_t i = d.gruppe[g]; i < d.gruppe[g + 1]; ++i) {
      for (std::size_t m = 0; m < 12; ++m) {
        const double q = gradtag[m] * hSpez[i];
        reihe[i] += q;
        verluste[g][m] += q;
      }
    }
  }
  for (std::size_t m = 0; m < 12; ++m) verluste[6][m] = gradtag[m] * hv;
  const double a = 1 + 50 * d.volumen / (hv + ht) / 16;
  // The lists in the order the balance sums them: flat roofs, pitched roofs, ceilings, walls,
  // floors, windows, ventilation.
  constexpr std::size_t kFolge[7] = {2, 1, 3, 0, 5, 4, 6};
  for (std::size_t m = 0; m < 12; ++m) {
    double v = 0;
    for (std::size_t k : kFolge) v += verluste[k][m];
    benchmark::DoNotOptimize(GetAusnutzungEnEV(intern[m] + solar[m], v, a));
  }
  double jahr[7] = {};
  for (std::size_t g = 0; g < 7; ++g) {
    for (double v : verluste[g]) jahr[g] += v;
  }
  // walls, pitched roofs, flat roofs, ceilings, windows, floors, ventilation
  const double bedarf = jahr[0] + jahr[1] + jahr[2] + jahr[3] + jahr[4] + jahr[5] + jahr[6];
  return d.ae * 3.6 * bedarf;
}

void BM_BilanzSchleife(benchmark::State& state) {
  auto h = Gebaeude(static_cast<int>(state.range(0)));
  const Bilanzdaten d = Vorbereite(*h);
  std::vector<double> reihe(d.faktorU.size());
  const double erwartet = h->ComputeHeizwaermebedarf();
  if (std::bit_cast<std::uint64_t>(Bilanz(d, reihe)) != std::bit_cast<std::uint64_t>(erwartet)) {
    char text[96];
    std::snprintf(text, sizeof text, "the plain loop gives %a, the method %a", Bilanz(d, reihe), erwartet);
    return bench_hilfen::Fehler(state, text);
  }
  for (auto _ : state) benchmark::DoNotOptimize(Bilanz(d, reihe));
  ProElement(state);
}

void BM_Glaser(benchmark::State& state) {
  DSchichtArray schichten;
  const struct {
    const char* name;
    double d, lambda, mu;
  } aufbau[] = {{"Putz", 0.015, 0.7, 15},
                {"Mauerwerk", 0.24, 0.8, 10},
                {"Luftschicht", 0.04, 0, 1},
                {"Dämmung", 0.1, 0.04, 1},
                {"Sperre", 0.01, 1, 1000}};
  for (const auto& l : aufbau) {
    DSchicht s;
    s.Name = l.name;
    s.Dicke = l.d;
    s.Lambda = l.lambda;
    s.Mu = l.mu;
    schichten.InsertAt(schichten.GetSize(), s);
  }
  CSanAufbau a;
  a.SetBestand(schichten);
  GlaserBerechnung g;
  g.SetAufbau(&a);
  for (auto _ : state) benchmark::DoNotOptimize(g.ComputeTauwasser());
}

}  // namespace

BENCHMARK(BM_BilanzSchleife)->Arg(50)->Arg(200)->Arg(800)->Arg(3200);
BENCHMARK(BM_EnEV)->Arg(50)->Arg(200)->Arg(800)->Arg(3200);
BENCHMARK(BM_Sia)->Arg(200)->Arg(3200);
BENCHMARK(BM_Wsvo)->Arg(200)->Arg(3200);
BENCHMARK(BM_EndenergieVariante)->Arg(200)->Arg(3200);
BENCHMARK(BM_Glaser);

int main(int argc, char** argv) { return bench_hilfen::Run(argc, argv); }
