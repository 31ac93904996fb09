// Saving and reopening a large building, and the working-copy cycle of a variant calculation
// (copy the building, apply a variant), next to the bare byte work they stand on; reading a
// small document, where the climate every new building loads weighs most, next to reading
// its region from the file's text each time.
#include <benchmark/benchmark.h>

#include <cstring>
#include <map>
#include <memory>

#include "model/DOptionen.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "model/Projektdokument.h"
#include "platform/Archive.h"

namespace {

// n elements (two fifths walls, three tenths windows, a tenth each of floors, ceilings and
// pitched roofs), each wall with three layers, and 10 variants. 1,000 elements unless the
// benchmark gives another count.
Haus& GrossesHaus(int n = 1000) {
  static std::map<int, std::unique_ptr<Haus>> haeuser;
  auto& slot = haeuser[n];
  if (slot) return *slot;
  slot = std::make_unique<Haus>();
  Haus* h = slot.get();
  {
    DOptionen optionen;
    h->Waende.SetSize(4 * n / 10);
    h->Fenster.SetSize(3 * n / 10);
    h->Boeden.SetSize(n / 10);
    h->Decken.SetSize(n / 10);
    h->Steildaecher.SetSize(n / 10);
    int k = 0;
    for (auto* w : h->Waende) {
      w->Ebene.Code = *ElementCode::Make(0, 4, 0, 0, k++ % 100);
      w->kWert = 1.2;
      w->Schichtaufbau.SetSize(3);
      w->Massnahmen.SetSize(1);
    }
    for (auto* f : h->Fenster) f->SetMassnahmenAnzahl(1);
    for (auto* b : h->Boeden) b->Massnahmen.SetSize(1);
    for (auto* d : h->Decken) d->Massnahmen.SetSize(1);
    for (auto* s : h->Steildaecher) s->Massnahmen.SetSize(1);
    for (int v = 0; v < 10; ++v) h->AddVariante(true, optionen);
    for (auto* w : h->Waende) {
      for (int v = 1; v <= 10; ++v) w->Massnahmen[v]->kWert = 0.3;
    }
  }
  return *h;
}

// Saving and reopening for growing element counts: the time per element stays level when the
// cost grows linearly.
void BM_DokumentNachGroesse(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Haus& haus = GrossesHaus(n);
  DOptionen optionen;
  for (auto _ : state) {
    const auto bytes = Projektdokument::Schreibe(haus, optionen);
    auto back = Projektdokument::Lese(bytes, optionen);
    benchmark::DoNotOptimize(back);
  }
  state.SetItemsProcessed(state.iterations() * n);
  state.counters["s/Element"] =
      benchmark::Counter(n, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_DokumentNachGroesse)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

void BM_DokumentSpeichernUndLesen(benchmark::State& state) {
  Haus& haus = GrossesHaus();
  DOptionen optionen;
  for (auto _ : state) {
    const auto bytes = Projektdokument::Schreibe(haus, optionen);
    auto back = Projektdokument::Lese(bytes, optionen);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_DokumentSpeichernUndLesen)->Unit(benchmark::kMillisecond);

// Reference: copying the document's bytes, the least any save and reopen must do.
void BM_BytesKopieren(benchmark::State& state) {
  DOptionen optionen;
  const auto bytes = Projektdokument::Schreibe(GrossesHaus(), optionen);
  state.counters["bytes"] = static_cast<double>(bytes.size());
  for (auto _ : state) {
    std::vector<std::uint8_t> copy(bytes.size());
    std::memcpy(copy.data(), bytes.data(), bytes.size());
    benchmark::DoNotOptimize(copy.data());
  }
}
BENCHMARK(BM_BytesKopieren)->Unit(benchmark::kMillisecond);

void BM_ArbeitskopieMitVariante(benchmark::State& state) {
  Haus& haus = GrossesHaus();
  for (auto _ : state) {
    Haus kopie(haus);
    kopie.ApplyVariante(5);
    benchmark::DoNotOptimize(kopie.Waende[0]->kWert);
  }
}
BENCHMARK(BM_ArbeitskopieMitVariante)->Unit(benchmark::kMillisecond);

// A document of an empty building: what a reader of many small documents pays for each.
void BM_KleinesDokumentLesen(benchmark::State& state) {
  DOptionen optionen;
  Haus leer;
  const auto bytes = Projektdokument::Schreibe(leer, optionen);
  for (auto _ : state) {
    auto back = Projektdokument::Lese(bytes, optionen);
    benchmark::DoNotOptimize(back);
  }
}
BENCHMARK(BM_KleinesDokumentLesen)->Unit(benchmark::kMicrosecond);

// A building's climate: the region as the program loads it (each region of a file state read
// once), and as reference read from the file's text every time.
void BM_KlimaregionLaden(benchmark::State& state) {
  const std::string pfad = GetKlimadateiPfad();
  Klimadaten k;
  for (auto _ : state) {
    if (LeseKlimaregion(pfad, 13, k) != KlimaStatus::Ok) state.SkipWithError("Klimadatei");
    benchmark::DoNotOptimize(k);
  }
}
BENCHMARK(BM_KlimaregionLaden)->Unit(benchmark::kMicrosecond);

void BM_KlimaregionAusText(benchmark::State& state) {
  const auto text = KlimadateiText(GetKlimadateiPfad());
  if (!text) state.SkipWithError("Klimadatei");
  Klimadaten k;
  for (auto _ : state) {
    if (text) LeseKlimaregionAusText(*text, 13, k);
    benchmark::DoNotOptimize(k);
  }
}
BENCHMARK(BM_KlimaregionAusText)->Unit(benchmark::kMicrosecond);

}  // namespace
