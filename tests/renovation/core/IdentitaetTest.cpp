// The enumeration's results against the algorithm written out plainly: every combination is
// evaluated on its own, one with a boiler on a copy of the working copy with the combination
// taken in, and ranked into a list. Same combinations, same order, every value to the bit.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "ProgSanFixture.h"
#include "calc/BerechnungsStatus.h"
#include "renovation/SanBauteilKandidaten.h"
#include "renovation/XDBHeizungSanKandidat.h"

namespace {

struct Ergebnis {
  CProgSanIndex Index;
  int HeizungBenutzt = 0;
  double Kosten = 0, Einsparung = 0, Gewinn = 0, Minderung = 0;
};

double Wert(const Ergebnis& e, int ziel) {
  return ziel == 0 ? e.Gewinn : ziel == 1 ? e.Einsparung : e.Kosten;
}

// The final energy of variant 1 of a copy of the working copy that takes the combination.
bool EndenergieMitKessel(const CProgSan& opt, const CProgSanIndex& index, double& e) {
  Haus t(opt.GetArbeitskopie());
  for (int i = 0; i < kAnzahlBauteilArten; ++i) {
    const SanKandidatListe& liste = opt.GetListe(static_cast<SanArt>(i));
    if (liste.empty()) continue;
    static_cast<const SanBauteilKandidat&>(*liste[static_cast<std::size_t>(index.Positionen[static_cast<std::size_t>(i)])])
        .ApplyKandidat(t, 1);
  }
  const XDBHeizungSanKandidat& k = opt.GetHeizkessel(index[SanArt::Heizung]);
  const DOptionen& o = opt.GetOptionen();
  DHeizung& heizung = *t.Heizungen[1];
  heizung.ApplyMassnahme(k.Zeile);
  heizung.Preis = k.Kosten;
  if (!o.ms_BrennstoffBeibehalten) heizung.Brennstoff = o.ms_Brennstoff;
  if (!o.ms_baBeibehalten) heizung.Einschaltdauer = o.ms_ba;
  if (!o.ms_VertBeibehalten) {
    heizung.Verteilung = o.ms_Vert;
    heizung.Verteilungsnutzungsgrad = o.ms_EtaV;
  }
  Haus kopie(t);
  kopie.ApplyVariante(1);
  BerechnungsStatus st = BerechnungsStatus::Ok;
  e = kopie.ComputeEndenergie(0, &st);
  return st == BerechnungsStatus::Ok;
}

Ergebnis Bewerte(const CProgSan& opt, CProgSanIndex index) {
  Ergebnis r;
  for (int i = 0; i < kAnzahlBauteilArten; ++i) {
    const SanKandidatListe& liste = opt.GetListe(static_cast<SanArt>(i));
    if (liste.empty()) continue;
    const SanKandidat& k = *liste[static_cast<std::size_t>(index.Positionen[static_cast<std::size_t>(i)])];
    r.Kosten += k.Kosten;
    r.Einsparung += k.Einsparung;
    r.Minderung += k.Heizwaermeminderung;
  }
  const Haus& h = opt.GetArbeitskopie();
  int brennstoff = h.Heizungen[0]->Brennstoff;
  const int kessel = opt.GetLaenge(SanArt::Heizung);
  if (kessel > 0) {
    const XDBHeizungSanKandidat& k = opt.GetHeizkessel(index[SanArt::Heizung]);
    const double ref = opt.GetReferenzbedarf();
    const double s = r.Einsparung;
    const double b = s < 1e-5 ? opt.GetLeistungsverhaeltnis() * ref : opt.GetLeistungsverhaeltnis() * (ref - s);
    double e = 0;
    if (!k.KeineMassnahme && ref > 0 && k.Zeile.LeistungAb < b && b < k.Zeile.LeistungBis &&
        r.Minderung < opt.GetOptionen().ms_ba * k.Zeile.LeistungBis * 3.6 &&
        EndenergieMitKessel(opt, index, e)) {
      r.HeizungBenutzt = 1;
      r.Einsparung = ref - e;
      r.Kosten += k.Kosten;
      brennstoff = k.Zeile.Brennstoff;
    } else {
      index[SanArt::Heizung] = kessel - 1;
    }
  }
  r.Index = index;
  r.Gewinn = ProTausendEuro(h.Energiebezugsflaeche * GetEnergiepreis(opt.GetOptionen(), brennstoff) * r.Einsparung,
                            r.Kosten);
  return r;
}

std::vector<Ergebnis> Referenz(const CProgSan& opt) {
  const int ziel = opt.GetZiel();
  const double grenze = opt.GetOptionen().mo_Grenze;
  std::vector<Ergebnis> liste;
  CProgSanIndex pos;
  for (bool fertig = false; !fertig;) {
    const Ergebnis r = Bewerte(opt, pos);
    const bool zulaessig = ziel == 0 || (ziel == 1 && r.Kosten < grenze) ||
                           (ziel == 2 && opt.GetReferenzbedarf() - r.Einsparung < grenze);
    if (zulaessig) {
      std::size_t i = 0;
      bool doppelt = false;
      for (; i < liste.size(); ++i) {
        const double w = Wert(r, ziel), v = Wert(liste[i], ziel);
        if (ziel == 2 ? w < v : w > v) break;
        if (w == v && liste[i].Index == r.Index) doppelt = true;
        if (doppelt) break;
      }
      if (!doppelt) {
        liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(i), r);
        if (liste.size() > opt.GetKapazitaet()) liste.pop_back();
      }
    }
    fertig = true;
    for (int i = kAnzahlSanArten - 1; i >= 0 && fertig; --i) {
      int& p = pos.Positionen[static_cast<std::size_t>(i)];
      if (++p < std::max(opt.GetLaenge(static_cast<SanArt>(i)), 1)) {
        fertig = false;
      } else {
        p = 0;
      }
    }
  }
  return liste;
}

bool Bitgleich(double a, double b) { return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b); }

struct Fall {
  int verfahren;
  int ziel;
  int einzelheizung;
  double grenze;  // target 1: EUR; target 2: share of the existing final energy
  int anzahl;  // mo_Anzahl: 5 keeps the best 20, 5000 every combination that passes
};

class Identitaet : public ::testing::TestWithParam<Fall> {};

TEST_P(Identitaet, TheEnumerationGivesTheReferenceToTheBit) {
  const Fall fall = GetParam();
  auto haus = TestHaus();
  haus->Berechnungsverfahren = fall.verfahren;
  haus->Heizungen[0]->Einzelheizung = fall.einzelheizung;
  haus->Heizungen[0]->Wirkungsgrad = 0.85;
  auto opak = [](auto& liste, int n, double u) {
    liste.SetSize(n);
    for (int i = 0; i < n; ++i) {
      liste[i]->kWert = u + 0.1 * i;
      liste[i]->Flaeche = 20 + 5 * i;
      liste[i]->SanierungMoeglichAussen = 1;
    }
  };
  opak(haus->Boeden, 2, 0.9);
  opak(haus->Decken, 1, 0.8);
  opak(haus->Steildaecher, 2, 0.7);
  opak(haus->Flachdaecher, 1, 0.6);
  haus->Flachdaecher[0]->Warmdach = 0;

  DOptionen optionen;
  optionen.mo_Index = fall.ziel;
  optionen.mo_Grenze = fall.grenze;
  optionen.mo_Anzahl = fall.anzahl;
  optionen.ms_BrennstoffBeibehalten = 1;
  optionen.ms_ba = 1800;
  optionen.ms_VertBeibehalten = 0;
  optionen.ms_EtaV = 0.93;
  TestQuelle quelle;
  for (SanArt art : {SanArt::Flachdach, SanArt::Steildach, SanArt::Decke, SanArt::Wand, SanArt::Boden}) {
    quelle.Opak[art].push_back(Daemmung("a", 0.35, 40));
    quelle.Opak[art].push_back(Daemmung("b", 0.2, 75));
  }
  quelle.FensterZeilen = {Verglasung("2fach", 1.1, 250), Verglasung("3fach", 0.7, 420)};
  TestAnzeige probeAnzeige;
  CProgSan probe(*haus, optionen, quelle, probeAnzeige);
  ASSERT_TRUE(probe.ComputeReferenz());
  const double p = probe.GetReferenz().Leistungsbedarf;
  if (fall.ziel == 2) optionen.mo_Grenze = fall.grenze * probe.GetReferenzbedarf();
  // Ranges that the envelope measures move the power needed into and out of.
  quelle.Kessel = {Kessel("breit", 0.5 * p, 1.2 * p, 1, 5200), Kessel("eng", 0.8 * p, 1.1 * p, 1, 4100),
                   Kessel("gross", 0.95 * p, 1.5 * p, 1, 6100), Kessel("klein", 0.35 * p, 0.98 * p, 1, 3900),
                   Kessel("Gas", 0.5 * p, 1.2 * p, 0, 4000)};

  TestAnzeige anzeige;
  CProgSan opt(*haus, optionen, quelle, anzeige);
  ASSERT_TRUE(opt.RunOptimierung());
  ASSERT_EQ(opt.GetLaenge(SanArt::Heizung), 5);  // four boilers of the existing fuel and none
  const std::vector<Ergebnis> erwartet = Referenz(opt);
  const auto& ist = opt.GetErgebnisse();
  ASSERT_EQ(ist.size(), erwartet.size());
  int mitKessel = 0;
  for (std::size_t i = 0; i < ist.size(); ++i) {
    SCOPED_TRACE(i);
    const CProgSanKombination& k = *ist[i];
    EXPECT_EQ(k.Index.Positionen, erwartet[i].Index.Positionen);
    EXPECT_EQ(k.HeizungBenutzt, erwartet[i].HeizungBenutzt);
    EXPECT_TRUE(Bitgleich(k.Kosten, erwartet[i].Kosten)) << k.Kosten << " " << erwartet[i].Kosten;
    EXPECT_TRUE(Bitgleich(k.Einsparung, erwartet[i].Einsparung)) << k.Einsparung << " " << erwartet[i].Einsparung;
    EXPECT_TRUE(Bitgleich(k.Gewinn, erwartet[i].Gewinn)) << k.Gewinn << " " << erwartet[i].Gewinn;
    EXPECT_TRUE(Bitgleich(k.Heizwaermeminderung, erwartet[i].Minderung));
    mitKessel += k.HeizungBenutzt;
  }
  // With every combination kept, both kinds are compared (the annual method has no final
  // energy, so no boiler can be sized).
  if (fall.anzahl > 1000 && fall.verfahren != 2) {
    EXPECT_GT(mitKessel, 100);
    EXPECT_LT(mitKessel, static_cast<int>(ist.size()));
  }
}

INSTANTIATE_TEST_SUITE_P(Faelle, Identitaet,
                         ::testing::Values(Fall{0, 0, 0, 0, 5}, Fall{0, 1, 0, 9000, 5}, Fall{0, 2, 0, 0.7, 5},
                                           Fall{0, 0, 0, 0, 5000}, Fall{0, 2, 1, 0.8, 5000},
                                           Fall{0, 1, 1, 40000, 5000}, Fall{1, 0, 0, 0, 5000},
                                           Fall{1, 2, 1, 0.7, 5}, Fall{2, 0, 0, 0, 5000}));

}  // namespace
