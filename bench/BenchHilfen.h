#pragma once

// What the benchmarks share: the climate of their generated buildings, and a main that fails
// the run when a benchmark found its results differing from the reference.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "model/Haus.h"

namespace bench_hilfen {

// A temperate climate: monthly outdoor temperatures and radiation on the south (other
// orientations and horizontal in fixed proportions), heating days below 15 °C.
inline void SetzeKlima(Haus& h) {
  const double aussen[12] = {-1.3, 0.6, 4.1, 9.5, 12.9, 15.7, 18.0, 18.3, 14.4, 9.1, 4.7, 1.3};
  const double sued[12] = {30, 43, 70, 88, 99, 92, 101, 104, 84, 63, 34, 24};
  h.Klimaregion = 13;
  for (std::size_t m = 0; m < 12; ++m) {
    h.Aussentemperatur[m] = aussen[m];
    h.StrahlungSued[m] = sued[m];
    h.StrahlungOst[m] = h.StrahlungWest[m] = 0.7 * sued[m];
    h.StrahlungNord[m] = 0.4 * sued[m];
    h.StrahlungHorizontal[m] = 1.1 * sued[m];
    h.Heiztage[m] = aussen[m] < 15 ? h.Monatstage[m] : 10;
    h.Heizgradtage[m] = h.Heiztage[m] * (20 - aussen[m]);
  }
}

inline bool& Fehlgeschlagen() {
  static bool fehler = false;
  return fehler;
}

// Marks the benchmark failed: its results differ from the reference.
inline void Fehler(benchmark::State& state, const std::string& text) {
  Fehlgeschlagen() = true;
  std::fprintf(stderr, "results differ from the reference: %s\n", text.c_str());
  state.SkipWithError(text.c_str());
}

// Runs the benchmarks; exit code 1 when one of them failed.
inline int Run(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return Fehlgeschlagen() ? 1 : 0;
}

}  // namespace bench_hilfen
