// The enumeration without boilers with the progress dialog on screen (offscreen platform when
// no other is set): the dialog is told the progress every ten combinations and shows it at the
// pace of its message pump. Its results must equal the plain loop's (OptimiererReferenz.h).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <cstdio>

#include "OptimiererFaelle.h"
#include "OptimiererReferenz.h"
#include "renovation/CProgSanDlg.h"

namespace {

using namespace optimierer_faelle;

void MitDialog(benchmark::State& state, const Fall& f) {
  auto haus = Gebaeude(f);
  const DOptionen optionen = Optionen();
  Quelle quelle = Katalog(f, Leistungsbedarf(*haus, optionen));
  CProgSanDlg dialog(nullptr);
  CProgSan opt(*haus, optionen, quelle, dialog);
  if (!opt.RunOptimierung()) return bench_hilfen::Fehler(state, "no results");
  const std::string u = optimierer_referenz::Unterschied(opt, optimierer_referenz::Enumeriere(opt));
  if (!u.empty()) return bench_hilfen::Fehler(state, u);
  dialog.Create();
  for (auto _ : state) opt.Enumeriere();
  dialog.Close();
  const auto anzahl = opt.GetAnzahl();
  state.SetItemsProcessed(state.iterations() * anzahl);
  state.counters["s/Kombination"] = benchmark::Counter(
      static_cast<double>(anzahl), benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace

BENCHMARK_CAPTURE(MitDialog, OhneKessel, kOhneKessel)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  return bench_hilfen::Run(argc, argv);
}
