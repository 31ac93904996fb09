/*
 * Rates one choice of candidates, one position per kind. The costs, savings and heat-demand
 * reductions of the element candidates are added up first. If the chosen boiler passes
 * CheckHeizung, the whole combination is then written into the test variant of the optimiser's
 * working copy, and the final energy calculated there replaces the summed saving. ApplyKombination
 * serves that calculation and can equally fill a variant of another building, provided the
 * combination has been evaluated, because it reads HeizungBenutzt.
 */
#include "renovation/core/CProgSanKombination.h"

#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/core/CProgSan.h"
#include "renovation/core/XDBHeizungSanKandidat.h"

CProgSanKombination::CProgSanKombination(CProgSan& optimierer, const CProgSanIndex& index) : Index(index) {
  EvaluateKombination(optimierer);
}

void CProgSanKombination::EvaluateKombination(CProgSan& opt) {
  HeizungBenutzt = 0;
  Kosten = Einsparung = Gewinn = Heizwaermeminderung = 0;
  for (int i = 0; i < kAnzahlBauteilArten; ++i) {
    const SanArt art = static_cast<SanArt>(i);
    const SanKandidatListe& liste = opt.GetListe(art);
    // A kind without candidates adds nothing, and its position is not read.
    if (liste.empty()) continue;
    const SanKandidat& k = *liste.at(static_cast<std::size_t>(Index[art]));
    Kosten += k.Kosten;
    Einsparung += k.Einsparung;
    Heizwaermeminderung += k.Heizwaermeminderung;
  }
  // Kept apart because Einsparung may be overwritten below, while CheckHeizung needs the sum of
  // the element candidates.
  SummierteEinsparung = Einsparung;

  const Haus& h = opt.GetArbeitskopie();
  int brennstoff = h.Heizungen.GetSize() > 0 ? h.Heizungen[0]->Brennstoff : 0;
  const int kessel = opt.GetLaenge(SanArt::Heizung);
  if (kessel > 0) {
    const int pos = Index[SanArt::Heizung];
    const XDBHeizungSanKandidat& k = opt.GetHeizkessel(pos);
    if (!k.KeineMassnahme && CheckHeizung(opt, pos)) {
      // Set before the call, since ApplyKombination installs the boiler only when this flag is
      // set.
      HeizungBenutzt = 1;
      const auto e = ApplyKombination(opt, opt.GetArbeitskopie(), CProgSan::kTestvariante);
      if (e) {
        Einsparung = opt.GetReferenzbedarf() - *e;
        Kosten += k.Kosten;
        brennstoff = k.Zeile.Brennstoff;
      } else {
        // After a failed calculation, cost and saving stay the sums of the element candidates and
        // the existing fuel sets the price.
        HeizungBenutzt = 0;
      }
    }
    // Without a boiler the combination is recorded with the no-measure boiler, so that the
    // boilers refused with the same envelope give one result, not many.
    if (!HeizungBenutzt) Index[SanArt::Heizung] = kessel - 1;
  }
  Gewinn =
      ProTausendEuro(h.Energiebezugsflaeche * GetEnergiepreis(opt.GetOptionen(), brennstoff) * Einsparung, Kosten);
}

bool CProgSanKombination::CheckHeizung(const CProgSan& opt, int kessel) const {
  // Without a demand of the existing building there is no power to size a boiler by.
  const double referenz = opt.GetReferenzbedarf();
  if (!(referenz > 0)) return false;
  const double verhaeltnis = opt.GetLeistungsverhaeltnis();
  // With a ratio of 0.1, a reference of 200 and a summed saving of 50, the demand is 0.1 x 150 =
  // 15. A boiler from 10 to 20 fits, one from 15 to 20 does not, because both bounds are
  // exclusive.
  const double bedarf =
      SummierteEinsparung < 1e-5 ? verhaeltnis * referenz : verhaeltnis * (referenz - SummierteEinsparung);
  const SanHeizkesselZeile& z = opt.GetHeizkessel(kessel).Zeile;
  return z.LeistungAb < bedarf && bedarf < z.LeistungBis &&
         Heizwaermeminderung < opt.GetOptionen().ms_ba * z.LeistungBis * 3.6;
}

void CProgSanKombination::ApplyKessel(DHeizung& heizung, const XDBHeizungSanKandidat& k, const DOptionen& o) {
  heizung.ApplyMassnahme(k.Zeile);
  heizung.Preis = k.Kosten;
  // The options are written after the row, so they have the last word on fuel, operating hours and
  // distribution.
  if (!o.ms_BrennstoffBeibehalten) heizung.Brennstoff = o.ms_Brennstoff;
  if (!o.ms_baBeibehalten) heizung.Einschaltdauer = o.ms_ba;
  if (!o.ms_VertBeibehalten) {
    heizung.Verteilung = o.ms_Vert;
    heizung.Verteilungsnutzungsgrad = o.ms_EtaV;
  }
}

std::optional<double> CProgSanKombination::ApplyKombination(const CProgSan& opt, Haus& haus, int v) const {
  for (int i = 0; i < kAnzahlBauteilArten; ++i) {
    const SanArt art = static_cast<SanArt>(i);
    const SanKandidatListe& liste = opt.GetListe(art);
    if (liste.empty()) continue;
    static_cast<const SanBauteilKandidat&>(*liste.at(static_cast<std::size_t>(Index[art]))).ApplyKandidat(haus, v);
  }

  // Records v and 0 must both exist; record 0 supplies the heating when no boiler takes part.
  DHeizung& heizung = *haus.Heizungen[v];
  const DHeizung& bestand = *haus.Heizungen[0];
  if (HeizungBenutzt && opt.GetLaenge(SanArt::Heizung) > 0) {
    const XDBHeizungSanKandidat& k = opt.GetHeizkessel(Index[SanArt::Heizung]);
    if (k.KeineMassnahme) {
      heizung = bestand;
    } else {
      ApplyKessel(heizung, k, opt.GetOptionen());
    }
  } else {
    heizung = bestand;
  }

  BerechnungsStatus st = BerechnungsStatus::Ok;
  const double e = haus.ComputeEndenergie(v, &st);
  // The costs are brought up to date even when the energy calculation failed; the status is tested
  // afterwards.
  haus.ComputeVarianteKosten(v, opt.GetOptionen());
  if (st != BerechnungsStatus::Ok) return std::nullopt;
  return e;
}
