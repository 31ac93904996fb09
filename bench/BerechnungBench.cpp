// One heat-demand evaluation of each method on a generated building of 200 elements, the
// final energy of a variant (working copy included) and one condensation check, next to the
// bare arithmetic of the monthly balance on plain arrays.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>
#include <vector>

#include "calc/CSanAufbau.h"
#include "calc/GlaserBerechnung.h"
#include "model/DOptionen.h"
#include "model/Haus.h"

namespace {

std::unique_ptr<Haus> Gebaeude200() {
  auto h = std::make_unique<Haus>();
  const double aussen[12] = {-1.3, 0.6, 4.1, 9.5, 12.9, 15.7, 18.0, 18.3, 14.4, 9.1, 4.7, 1.3};
  const double sued[12] = {30, 43, 70, 88, 99, 92, 101, 104, 84, 63, 34, 24};
  h->Klimaregion = 13;
  for (std::size_t m = 0; m < 12; ++m) {
    h->Aussentemperatur[m] = aussen[m];
    h->StrahlungSued[m] = sued[m];
    h->StrahlungOst[m] = h->StrahlungWest[m] = 0.7 * sued[m];
    h->StrahlungNord[m] = 0.4 * sued[m];
    h->StrahlungHorizontal[m] = 1.1 * sued[m];
    h->Heiztage[m] = aussen[m] < 15 ? h->Monatstage[m] : 10;
    h->Heizgradtage[m] = h->Heiztage[m] * (20 - aussen[m]);
  }
  h->Energiebezugsflaeche = 800;
  h->BeheiztesLuftvolumen = 2000;
  auto opak = [](auto& liste, int n, double u, int codes) {
    liste.SetSize(n);
    for (int i = 0; i < n; ++i) {
      liste[i]->kWert = u + 0.01 * i;
      liste[i]->Flaeche = 10 + i % 7;
      if constexpr (requires { liste[i]->Angrenzung; }) liste[i]->Angrenzung = i % codes;
    }
  };
  opak(h->Waende, 40, 1.1, 7);
  opak(h->Boeden, 20, 0.8, 7);
  opak(h->Decken, 20, 0.6, 5);
  opak(h->Flachdaecher, 20, 0.5, 1);
  opak(h->Steildaecher, 20, 0.7, 1);
  h->Fenster.SetSize(80);
  for (int i = 0; i < 80; ++i) {
    DFenster& f = *h->Fenster[i];
    f.Flaeche = 1.5 + 0.1 * (i % 5);
    f.kWertGlas = 2.8;
    f.gWert = 0.75;
    f.kWertRahmen = 2.0;
    f.Orientierung = i % 8;
    f.Neigung = i % 3;
  }
  h->Heizungen[0]->Leistung = 60;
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

void Verfahren(benchmark::State& state, int verfahren) {
  auto h = Gebaeude200();
  h->Berechnungsverfahren = verfahren;
  for (auto _ : state) benchmark::DoNotOptimize(h->ComputeHeizwaermebedarf());
}

void BM_EnEV(benchmark::State& s) { Verfahren(s, 0); }
void BM_Sia(benchmark::State& s) { Verfahren(s, 1); }
void BM_Wsvo(benchmark::State& s) { Verfahren(s, 2); }

void BM_EndenergieVariante(benchmark::State& state) {
  auto h = Gebaeude200();
  for (auto _ : state) benchmark::DoNotOptimize(h->ComputeEndenergie(1));
}

// The monthly balance on plain arrays: specific losses, monthly transmission, ventilation and
// gains, utilisation. The work of one method without the building's records.
void BM_BilanzReferenz(benchmark::State& state) {
  auto h = Gebaeude200();
  std::vector<double> spezifisch, flaeche;
  for (const DWand* e : h->Waende) spezifisch.push_back(e->kWert * e->Flaeche);
  for (const DBoden* e : h->Boeden) spezifisch.push_back(0.5 * e->kWert * e->Flaeche);
  for (const DDecke* e : h->Decken) spezifisch.push_back(0.8 * e->kWert * e->Flaeche);
  for (const DFlachdach* e : h->Flachdaecher) spezifisch.push_back(e->kWert * e->Flaeche);
  for (const DSteildach* e : h->Steildaecher) spezifisch.push_back(e->kWert * e->Flaeche);
  std::vector<double> glas;
  for (const DFenster* f : h->Fenster) {
    spezifisch.push_back(f->GetUWert() * f->Flaeche);
    glas.push_back((1 - f->Rahmenanteil) * f->gWert * f->Flaeche * 0.81);
  }
  std::vector<double> reihe(spezifisch.size());
  for (auto _ : state) {
    double summeH = 0;
    for (double v : spezifisch) summeH += v;
    const double hv = 0.34 * 0.8 * 2000;
    const double a = 1 + 50 * 2000 / (summeH + hv) / 16;
    std::fill(reihe.begin(), reihe.end(), 0.0);
    double bedarf = 0;
    for (std::size_t m = 0; m < 12; ++m) {
      const double k = (20 - h->Aussentemperatur[m]) * h->Monatstage[m] * 24 / 1000.0 / 800;
      double verluste = k * hv;
      for (std::size_t i = 0; i < spezifisch.size(); ++i) {
        const double q = k * spezifisch[i];
        reihe[i] += q;
        verluste += q;
      }
      double gewinne = h->Monatstage[m] * 1.6 * 2000 * 24 / 1000.0 / 800;
      for (double g : glas) gewinne += g * h->StrahlungSued[m] / 800;
      const double gamma = gewinne / verluste;
      bedarf += verluste - gewinne * (1 - std::pow(gamma, a)) / (1 - std::pow(gamma, a + 1));
    }
    benchmark::DoNotOptimize(bedarf);
    benchmark::DoNotOptimize(reihe.data());
  }
}

void BM_Glaser(benchmark::State& state) {
  DSchichtArray schichten;
  const struct {
    const char* name;
    double d, lambda, mu;
  } aufbau[] = {{"Putz", 0.015, 0.7, 15}, {"Mauerwerk", 0.24, 0.8, 10},
                {"Luftschicht", 0.04, 0, 1}, {"Dämmung", 0.1, 0.04, 1}, {"Sperre", 0.01, 1, 1000}};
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

BENCHMARK(BM_BilanzReferenz);
BENCHMARK(BM_EnEV);
BENCHMARK(BM_Sia);
BENCHMARK(BM_Wsvo);
BENCHMARK(BM_EndenergieVariante);
BENCHMARK(BM_Glaser);
