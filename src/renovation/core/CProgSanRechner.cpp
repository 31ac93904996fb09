/*
 * Evaluates many combinations in a row without applying them to the building. The constructor
 * copies the candidates' figures into arrays, prepares a heating record per boiler and captures
 * the envelope values that the element candidates produce in the test variant. Evaluate then adds
 * up the figures, tests the boiler's limits and asks Endenergie for the final energy if they are
 * met. Running sums and the last heat demand survive between calls, so the result of a call
 * depends on ab being right for the combination evaluated before it.
 */
#include "renovation/core/CProgSanRechner.h"

#include "calc/Waermebedarf.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/core/CProgSan.h"
#include "renovation/core/CProgSanKombination.h"
#include "renovation/core/SanBauteilKandidaten.h"
#include "renovation/core/XDBHeizungSanKandidat.h"

namespace {

constexpr int kTest = CProgSan::kTestvariante;

}  // namespace

CProgSanRechner::CProgSanRechner(CProgSan& opt) : Optimierer(opt) {
  Haus& h = opt.GetArbeitskopie();
  const DOptionen& o = opt.GetOptionen();
  for (int i = 0; i < kAnzahlBauteilArten; ++i) {
    const SanKandidatListe& liste = opt.GetListe(static_cast<SanArt>(i));
    Art& a = Arten[static_cast<std::size_t>(i)];
    a.Laenge = static_cast<int>(liste.size());
    // The arrays keep the order of the list, so a position in the combination's index addresses
    // the same candidate in both.
    for (const auto& k : liste) {
      a.Kosten.push_back(k->Kosten);
      a.Einsparung.push_back(k->Einsparung);
      a.Minderung.push_back(k->Heizwaermeminderung);
    }
  }
  Referenz = opt.GetReferenzbedarf();
  Verhaeltnis = opt.GetLeistungsverhaeltnis();
  const double flaeche = h.Energiebezugsflaeche;
  const int brennstoff0 = h.Heizungen.GetSize() > 0 ? h.Heizungen[0]->Brennstoff : 0;
  Flaechenpreis0 = flaeche * GetEnergiepreis(o, brennstoff0);

  const int kessel = opt.GetLaenge(SanArt::Heizung);
  bool mitKessel = false;
  for (int j = 0; j < kessel; ++j) {
    const XDBHeizungSanKandidat& k = opt.GetHeizkessel(j);
    Kessel ks;
    ks.KeineMassnahme = k.KeineMassnahme;
    ks.LeistungAb = k.Zeile.LeistungAb;
    ks.LeistungBis = k.Zeile.LeistungBis;
    ks.Kosten = k.Kosten;
    ks.Waermegrenze = o.ms_ba * k.Zeile.LeistungBis * 3.6;
    ks.Brennstoff = k.Zeile.Brennstoff;
    ks.Flaechenpreis = flaeche * GetEnergiepreis(o, k.Zeile.Brennstoff);
    if (!k.KeineMassnahme && h.Heizungen.GetSize() > kTest) {
      // What ApplyKombination makes of heating record 1 with this boiler.
      ks.Heizung = *h.Heizungen[kTest];
      CProgSanKombination::ApplyKessel(ks.Heizung, k, o);
      mitKessel = true;
    }
    Kesselliste.push_back(std::move(ks));
  }
  // The envelope tables below serve Endenergie alone, so they are not built when no boiler
  // received a heating record above.
  if (!mitKessel) return;

  // The envelope of every candidate, taken from variant 1 of the working copy with the
  // candidate in it; a kind without a list keeps what variant 1 holds.
  HuellenPuffer puffer;
  // One number is cast to both enumerations and also indexes Opak, so HuellenArt and SanArt must
  // list the element kinds in the same order.
  for (int i = 0; i < kAnzahlBauteilArten; ++i) {
    const HuellenArt art = static_cast<HuellenArt>(i);
    const SanKandidatListe& liste = opt.GetListe(static_cast<SanArt>(i));
    // Copies the values out of the buffer, because the same buffer is filled again for the next
    // candidate.
    auto merke = [&] {
      puffer.FuelleArt(h, art, kTest);
      if (art == HuellenArt::Fenster) {
        const auto w = puffer.GetFenster();
        Fenster.emplace_back(w.begin(), w.end());
      } else {
        const auto w = puffer.GetOpak(art);
        Opak[static_cast<std::size_t>(i)].emplace_back(w.begin(), w.end());
      }
    };
    // The single entry stored here is found again in Endenergie, which takes entry 0 of a table of
    // size one whatever the position says.
    if (liste.empty()) {
      merke();
      continue;
    }
    // ApplyKandidat clears the slot of an element before filling it, so no reset is needed between
    // two candidates of a kind.
    for (const auto& k : liste) {
      static_cast<const SanBauteilKandidat&>(*k).ApplyKandidat(h, kTest);
      merke();
    }
  }
  // The searches left variant 1 without measures; so it stays.
  opt.ResetTestVariante();
}

// Computes the heat demand only when an element position differs from the last call. If two calls
// differ just in the boiler, say 4 and then 5, the second reuses Q and runs the boiler model
// alone.
bool CProgSanRechner::Endenergie(const CProgSanIndex& index, int kessel, double& e) {
  bool gleich = HuelleBekannt;
  for (int i = 0; i < kAnzahlBauteilArten && gleich; ++i) {
    gleich = HuelleIndex[static_cast<std::size_t>(i)] == index.Positionen[static_cast<std::size_t>(i)];
  }
  const Haus& h = Optimierer.GetArbeitskopie();
  if (!gleich) {
    auto opak = [&](int i) -> std::span<const OpakWerte> {
      const auto& tabelle = Opak[static_cast<std::size_t>(i)];
      return tabelle[tabelle.size() == 1
                         ? 0
                         : static_cast<std::size_t>(index.Positionen[static_cast<std::size_t>(i)])];
    };
    const std::size_t f = Fenster.size() == 1 ? 0 : static_cast<std::size_t>(index[SanArt::Fenster]);
    const Huelle huelle{opak(0), opak(1), opak(2), opak(3), opak(4), Fenster[f]};
    Monatsbilanz monate;
    // Q, QStatus and Bilanz belong to the same envelope and are kept together; the status is
    // handed on to the calculation of every boiler that reuses them.
    Q = BerechneHeizwaermebedarf(h, huelle, Bilanz, monate, &QStatus, &Puffer);
    for (int i = 0; i < kAnzahlBauteilArten; ++i) {
      HuelleIndex[static_cast<std::size_t>(i)] = index.Positionen[static_cast<std::size_t>(i)];
    }
    HuelleBekannt = true;
  }
  BerechnungsStatus st = BerechnungsStatus::Ok;
  e = BerechneEndenergie(h, Q, QStatus, Bilanz, Kesselliste[static_cast<std::size_t>(kessel)].Heizung, &st);
  return st == BerechnungsStatus::Ok;
}

// Entry n + 1 of the running sums includes kind n. With ab = 2, entries 0 to 2 are taken over and
// 3 to 6 are computed anew; with ab = 6 just the boiler has changed and the loop does not run. The
// kinds before ab must hold the same positions as in the preceding call.
void CProgSanRechner::Evaluate(CProgSanKombination& k, int ab) {
  for (int i = ab < 0 ? 0 : ab; i < kAnzahlBauteilArten; ++i) {
    const std::size_t n = static_cast<std::size_t>(i);
    const Art& a = Arten[n];
    // The sums are carried across an empty kind, since the next kind builds on entry n + 1.
    if (a.Laenge == 0) {
      SummeKosten[n + 1] = SummeKosten[n];
      SummeEinsparung[n + 1] = SummeEinsparung[n];
      SummeMinderung[n + 1] = SummeMinderung[n];
      continue;
    }
    const std::size_t p = static_cast<std::size_t>(k.Index.Positionen[n]);
    SummeKosten[n + 1] = SummeKosten[n] + a.Kosten[p];
    SummeEinsparung[n + 1] = SummeEinsparung[n] + a.Einsparung[p];
    SummeMinderung[n + 1] = SummeMinderung[n] + a.Minderung[p];
  }
  k.HeizungBenutzt = 0;
  k.Kosten = SummeKosten[kAnzahlBauteilArten];
  k.Einsparung = SummeEinsparung[kAnzahlBauteilArten];
  k.Heizwaermeminderung = SummeMinderung[kAnzahlBauteilArten];
  k.SummierteEinsparung = k.Einsparung;

  double flaechenpreis = Flaechenpreis0;
  const int anzahl = static_cast<int>(Kesselliste.size());
  if (anzahl > 0) {
    // A reference into the combination: a boiler that is not used changes the caller's index
    // below.
    int& pos = k.Index[SanArt::Heizung];
    const Kessel& ks = Kesselliste[static_cast<std::size_t>(pos)];
    if (!ks.KeineMassnahme && Referenz > 0) {
      const double s = k.SummierteEinsparung;
      const double bedarf = s < 1e-5 ? Verhaeltnis * Referenz : Verhaeltnis * (Referenz - s);
      double e = 0;
      // The comparisons come first, so the energy calculation runs only for a boiler within its
      // limits; e is used only after it succeeded.
      if (ks.LeistungAb < bedarf && bedarf < ks.LeistungBis && k.Heizwaermeminderung < ks.Waermegrenze &&
          Endenergie(k.Index, pos, e)) {
        k.HeizungBenutzt = 1;
        k.Einsparung = Referenz - e;
        k.Kosten += ks.Kosten;
        flaechenpreis = ks.Flaechenpreis;
      }
    }
    // Of four boilers, a refused one at position 1 is recorded as position 3, the last.
    if (!k.HeizungBenutzt) pos = anzahl - 1;
  }
  k.Gewinn = ProTausendEuro(flaechenpreis * k.Einsparung, k.Kosten);
}
