// The optimiser's enumeration on a house of 36 elements (420k combinations, about half with a
// boiler calculation) and one of 200 elements, next to what it replaces, in the same run:
//  - Enumeration: the real enumeration of CProgSan over the lists its searches filled;
//  - Optimierer: the whole run, catalogue searches included;
//  - VolleBewertung: one combination evaluated fully (copy the building, take the combination
//    in, heat demand, final energy), which every combination would cost without the
//    precomputed candidates;
//  - Referenz: the enumeration written out plainly (OptimiererReferenz.h), once over every
//    combination; its results must equal the optimiser's to the bit, else the benchmark fails;
//  - Schleife/OhneKessel: the plain loop of the algorithm for a building whose heating stays,
//    with the progress texts, against Enumeration/OhneKessel.
// A run whose results differ from the reference ends with exit code 1.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "OptimiererFaelle.h"
#include "OptimiererReferenz.h"

namespace {

using namespace optimierer_faelle;
namespace ref = optimierer_referenz;

using bench_hilfen::Fehler;

struct Lauf {
  explicit Lauf(const Fall& f) : haus(Gebaeude(f)), optionen(Optionen()) {
    quelle = Katalog(f, Leistungsbedarf(*haus, optionen));
    opt = std::make_unique<CProgSan>(*haus, optionen, quelle, anzeige);
    ok = opt->RunOptimierung();
  }
  std::unique_ptr<Haus> haus;
  DOptionen optionen;
  Quelle quelle;
  StilleAnzeige anzeige;
  std::unique_ptr<CProgSan> opt;
  bool ok = false;
};

void Kombinationen(benchmark::State& state, std::int64_t anzahl) {
  state.SetItemsProcessed(state.iterations() * anzahl);
  state.counters["Kombinationen"] = static_cast<double>(anzahl);
  state.counters["s/Kombination"] = benchmark::Counter(
      static_cast<double>(anzahl), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void Enumeration(benchmark::State& state, const Fall& f) {
  Lauf l(f);
  if (!l.ok) return Fehler(state, "no results");
  for (auto _ : state) {
    l.opt->Enumeriere();
    benchmark::DoNotOptimize(l.opt->GetErgebnisse().data());
  }
  Kombinationen(state, l.opt->GetAnzahl());
}

void Optimierer(benchmark::State& state, const Fall& f) {
  Lauf l(f);
  for (auto _ : state) {
    CProgSan opt(*l.haus, l.optionen, l.quelle, l.anzeige);
    if (!opt.RunOptimierung()) return Fehler(state, "no results");
  }
  Kombinationen(state, l.opt->GetAnzahl());
}

// The combinations in the order of the enumeration, one per iteration, each evaluated fully.
void VolleBewertung(benchmark::State& state, const Fall& f) {
  Lauf l(f);
  const CProgSan& opt = *l.opt;
  CProgSanIndex pos;
  for (auto _ : state) {
    Haus t(opt.GetArbeitskopie());
    for (int i = 0; i < kAnzahlBauteilArten; ++i) {
      const SanKandidatListe& liste = opt.GetListe(static_cast<SanArt>(i));
      if (!liste.empty()) {
        static_cast<const SanBauteilKandidat&>(
            *liste[static_cast<std::size_t>(pos.Positionen[static_cast<std::size_t>(i)])])
            .ApplyKandidat(t, 1);
      }
    }
    if (opt.GetLaenge(SanArt::Heizung) > 0) {
      const XDBHeizungSanKandidat& k = opt.GetHeizkessel(pos[SanArt::Heizung]);
      if (!k.KeineMassnahme) t.Heizungen[1]->ApplyMassnahme(k.Zeile);
    }
    t.ApplyVariante(1);
    benchmark::DoNotOptimize(t.ComputeEndenergie(0));
    for (int i = kAnzahlSanArten - 1; i >= 0; --i) {
      int& p = pos.Positionen[static_cast<std::size_t>(i)];
      if (++p < std::max(opt.GetLaenge(static_cast<SanArt>(i)), 1)) break;
      p = 0;
    }
  }
  state.SetItemsProcessed(state.iterations());
}

void Referenz(benchmark::State& state, const Fall& f) {
  Lauf l(f);
  if (!l.ok) return Fehler(state, "no results");
  std::int64_t mitKessel = 0;
  for (auto _ : state) {
    mitKessel = 0;
    const std::vector<ref::Ergebnis> r = ref::Enumeriere(*l.opt, &mitKessel);
    const std::string u = ref::Unterschied(*l.opt, r);
    if (!u.empty()) return Fehler(state, u);
  }
  Kombinationen(state, l.opt->GetAnzahl());
  state.counters["mit Kessel %"] =
      100.0 * static_cast<double>(mitKessel) / static_cast<double>(l.opt->GetAnzahl());
}

void Schleife(benchmark::State& state, const Fall& f) {
  Lauf l(f);
  if (!l.ok) return Fehler(state, "no results");
  std::size_t texte = 0;
  for (auto _ : state) {
    const std::vector<ref::Ergebnis> r = ref::Enumeriere(*l.opt, nullptr, &texte);
    const std::string u = ref::Unterschied(*l.opt, r);
    if (!u.empty()) return Fehler(state, u);
  }
  benchmark::DoNotOptimize(texte);
  Kombinationen(state, l.opt->GetAnzahl());
}

}  // namespace

BENCHMARK_CAPTURE(Enumeration, Einfamilienhaus, kEinfamilienhaus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimierer, Einfamilienhaus, kEinfamilienhaus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VolleBewertung, Einfamilienhaus, kEinfamilienhaus)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Referenz, Einfamilienhaus, kEinfamilienhaus)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK_CAPTURE(Enumeration, Mehrfamilienhaus, kMehrfamilienhaus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Optimierer, Mehrfamilienhaus, kMehrfamilienhaus)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(VolleBewertung, Mehrfamilienhaus, kMehrfamilienhaus)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Referenz, Mehrfamilienhaus, kMehrfamilienhaus)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(1);
BENCHMARK_CAPTURE(Enumeration, OhneKessel, kOhneKessel)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Schleife, OhneKessel, kOhneKessel)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench_hilfen::Run(argc, argv); }
