// One step of the optimiser on a building of some 150 elements, next to the bare calculation
// it is built on: rating a catalogue row (measure into variant 1, one renovated copy, heat
// demand and final energy, costs) against ComputeEndenergie of a variant; and one combination
// without and with a boiler.
#include <benchmark/benchmark.h>

#include <memory>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/CProgSan.h"
#include "renovation/ProgSanAnzeige.h"
#include "renovation/SanBauteilKandidaten.h"
#include "renovation/SanMassnahmenQuelle.h"
#include "renovation/XDBHeizungSanKandidat.h"

namespace {

class KeineQuelle : public SanMassnahmenQuelle {
 public:
  void Oeffne() override {}
  std::vector<SanBauteilZeile> GetFlachdachZeilen(int) override { return {}; }
  std::vector<SanBauteilZeile> GetBauteilZeilen(SanArt, int, int, int) override { return {}; }
  std::vector<SanFensterZeile> GetFensterZeilen() override { return {}; }
  std::vector<SanHeizkesselZeile> GetHeizkesselZeilen() override { return {}; }
};

class StilleAnzeige : public ProgSanAnzeige {
 public:
  void Create() override {}
  void SetText(ProgSanText, const std::string&) override {}
  void SetBereich(std::int64_t) override {}
  void SetPosition(std::int64_t) override {}
  int PumpMessages() override { return 0; }
  void Close() override {}
  void Meldung(const std::string&) override {}
  void ShowSanierungPage() override {}
};

// Storeys of walls, windows and floors in the reference climate.
std::unique_ptr<Haus> Mehrfamilienhaus() {
  auto h = std::make_unique<Haus>();
  h->Klimaregion = 13;
  for (std::size_t m = 0; m < 12; ++m) {
    h->Aussentemperatur[m] = 9 - 9 * ((m + 6) % 12 < 6 ? 1.0 : -1.0) * (1 - (m % 6) / 6.0);
    h->Heiztage[m] = h->Aussentemperatur[m] < 14 ? h->Monatstage[m] : 0;
    h->Heizgradtage[m] = h->Heiztage[m] * (20 - h->Aussentemperatur[m]);
    h->StrahlungSued[m] = 20 + 8 * m;
    h->StrahlungHorizontal[m] = 25 + 9 * m;
    h->StrahlungOst[m] = h->StrahlungWest[m] = 15 + 5 * m;
    h->StrahlungNord[m] = 10 + 2 * m;
  }
  h->Energiebezugsflaeche = 600;
  h->BeheiztesLuftvolumen = 1500;
  const int geschosse = 5;
  h->Waende.SetSize(8 * geschosse);
  for (DWand* w : h->Waende) {
    w->kWert = 1.3;
    w->Flaeche = 30;
    w->SanierungMoeglichAussen = 1;
  }
  h->Fenster.SetSize(16 * geschosse);
  for (int i = 0; i < h->Fenster.GetSize(); ++i) {
    DFenster& f = *h->Fenster[i];
    f.Flaeche = 1.8;
    f.kWertGlas = 2.9;
    f.gWert = 0.76;
    f.kWertRahmen = 2.2;
    f.Orientierung = 2 * (i % 4);
  }
  h->Boeden.SetSize(10);
  h->Decken.SetSize(10);
  h->Steildaecher.SetSize(10);
  for (auto* e : h->Boeden) e->kWert = 0.9, e->Flaeche = 12;
  for (auto* e : h->Decken) e->kWert = 0.7, e->Flaeche = 12;
  for (auto* e : h->Steildaecher) e->kWert = 0.8, e->Flaeche = 14;
  DHeizung& k = *h->Heizungen[0];
  k.Brennstoff = 1;
  k.Leistung = 60;
  k.Abgasverlust = 0.1;
  k.Strahlungsverlust = 0.02;
  k.Bereitschaftsverlust = 0.01;
  k.Verteilungsnutzungsgrad = 0.9;
  return h;
}

SanBauteilZeile WandDaemmung() {
  SanBauteilZeile z;
  z.Name = "WDVS";
  z.Aussen = 1;
  z.kWert = 0.28;
  z.Dicke = 0.12;
  z.Lebensdauer = 40;
  z.Zusatzkosten = 110;
  return z;
}

struct Lauf {
  std::unique_ptr<Haus> haus = Mehrfamilienhaus();
  DOptionen optionen;
  KeineQuelle quelle;
  StilleAnzeige anzeige;
  CProgSan opt{*haus, optionen, quelle, anzeige};
  Lauf() { opt.ComputeReferenz(); }
};

// The reference: the final energy of a variant holding the same measure.
void BM_EndenergieVariante(benchmark::State& state) {
  Lauf l;
  Haus& h = l.opt.GetArbeitskopie();
  XDBWandSanKandidat(WandDaemmung()).ApplyKandidat(h, 1);
  for (auto _ : state) benchmark::DoNotOptimize(h.ComputeEndenergie(1));
}

void BM_KandidatBewerten(benchmark::State& state) {
  Lauf l;
  Haus& h = l.opt.GetArbeitskopie();
  XDBWandSanKandidat k(WandDaemmung());
  for (auto _ : state) {
    k.ApplyKandidat(h, 1);
    benchmark::DoNotOptimize(k.EvaluateMassnahme(h, l.optionen, l.opt.GetReferenz()));
  }
}

// Lists of a wall measure and a boiler, each with its no-measure entry.
void Listen(Lauf& l) {
  auto wand = std::make_unique<XDBWandSanKandidat>(WandDaemmung());
  wand->ApplyKandidat(l.opt.GetArbeitskopie(), 1);
  wand->EvaluateMassnahme(l.opt.GetArbeitskopie(), l.optionen, l.opt.GetReferenz());
  l.opt.GetListe(SanArt::Wand).push_back(std::move(wand));
  l.opt.GetListe(SanArt::Wand).push_back(std::make_unique<XDBWandSanKandidat>());
  l.opt.GetListe(SanArt::Wand).back()->KeineMassnahme = 1;
  const double p = l.opt.GetReferenz().Leistungsbedarf;
  SanHeizkesselZeile z;
  z.Name = "Brennwert";
  z.LeistungAb = 0.2 * p;
  z.LeistungBis = 1.2 * p;
  z.Brennstoff = 1;
  z.Preis = 6000;
  z.Lebensdauer = 20;
  l.opt.GetListe(SanArt::Heizung).push_back(std::make_unique<XDBHeizungSanKandidat>(z));
  l.opt.GetListe(SanArt::Heizung).push_back(std::make_unique<XDBHeizungSanKandidat>());
  l.opt.GetListe(SanArt::Heizung).back()->KeineMassnahme = 1;
}

void Kombination(benchmark::State& state, int kessel) {
  Lauf l;
  Listen(l);
  CProgSanIndex index;
  index[SanArt::Heizung] = kessel;
  for (auto _ : state) {
    CProgSanKombination k(l.opt, index);
    benchmark::DoNotOptimize(k.Gewinn);
  }
  state.counters["Kessel"] = CProgSanKombination(l.opt, index).HeizungBenutzt;
}

void BM_KombinationOhneKessel(benchmark::State& s) { Kombination(s, 1); }
void BM_KombinationMitKessel(benchmark::State& s) { Kombination(s, 0); }

}  // namespace

BENCHMARK(BM_EndenergieVariante);
BENCHMARK(BM_KandidatBewerten);
BENCHMARK(BM_KombinationOhneKessel);
BENCHMARK(BM_KombinationMitKessel);
