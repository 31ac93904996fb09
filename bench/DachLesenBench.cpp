// Reading a document with 400 roofs, next to the one pass over all roof pairs that finds
// their snap points: reading must cost about that pass and the bytes, not a pass per roof.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/DOptionen.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"

namespace {

constexpr int kDaecher = 400;

// A 20 x 20 grid of overlapping gable and hip roofs of two heights.
Haus& HausMitDaechern() {
  static Haus* haus = [] {
    auto* h = new Haus;
    for (int i = 0; i < kDaecher; ++i) {
      auto d = std::make_unique<CDach>(i % 3 == 0 ? CDach::Walmdach : CDach::Satteldach, *h);
      d->Punkte.RemoveAll();
      d->GetPunktzahl();
      d->InitKanten();
      d->Punkte[0] = Punkt2D(6.0 * (i % 20), 8.0 * (i / 20));
      d->Ausdehnung = Punkt2D(7 + i % 2, 9);
      d->Dachhoehe = 3 + (i % 2);
      d->BuildDachkoerper();
      d->SetFirstvektoren(true);
      d->BuildFlaechen2D();
      h->Daecher.Add(std::move(d));
    }
    return h;
  }();
  return *haus;
}

void BM_DokumentMit400DaechernLesen(benchmark::State& state) {
  DOptionen optionen;
  const auto bytes = Projektdokument::Schreibe(HausMitDaechern(), optionen);
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    auto haus = Projektdokument::Lese(bytes, optionen);
    if (!haus || haus->Daecher.GetSize() != kDaecher) state.SkipWithError("not read");
    benchmark::DoNotOptimize(haus);
  }
}
BENCHMARK(BM_DokumentMit400DaechernLesen)->Unit(benchmark::kMillisecond);

// Reference: one computation of the snap points of all 400 roofs.
void BM_Fangpunkte400Daecher(benchmark::State& state) {
  Haus& haus = HausMitDaechern();
  for (auto _ : state) {
    CDach::IntersectDaecher(haus.Daecher);
    benchmark::DoNotOptimize(haus.Daecher[0]->Fangpunkte.GetSize());
  }
}
BENCHMARK(BM_Fangpunkte400Daecher)->Unit(benchmark::kMillisecond);

}  // namespace
