#pragma once

// The optimiser's enumeration written out plainly, as the reference its results must equal to
// the bit: every combination evaluated on its own - the candidates' values added up, and one
// with a usable boiler on a copy of the working copy that takes the combination (copy, apply,
// demand, final energy) - and ranked into a list by scanning it from the front.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/core/CProgSan.h"
#include "renovation/core/SanBauteilKandidaten.h"
#include "renovation/core/XDBHeizungSanKandidat.h"

namespace optimierer_referenz {

struct Ergebnis {
  CProgSanIndex Index;
  int HeizungBenutzt = 0;
  double Kosten = 0, Einsparung = 0, Gewinn = 0, Minderung = 0;
};

inline double Wert(const Ergebnis& e, int ziel) {
  return ziel == 0 ? e.Gewinn : ziel == 1 ? e.Einsparung : e.Kosten;
}

// The final energy of variant 1 of a copy of the working copy that takes the combination.
inline bool EndenergieMitKessel(const CProgSan& opt, const CProgSanIndex& index, double& e) {
  Haus t(opt.GetArbeitskopie());
  for (int i = 0; i < kAnzahlBauteilArten; ++i) {
    const SanKandidatListe& liste = opt.GetListe(static_cast<SanArt>(i));
    if (liste.empty()) continue;
    static_cast<const SanBauteilKandidat&>(
        *liste[static_cast<std::size_t>(index.Positionen[static_cast<std::size_t>(i)])])
        .ApplyKandidat(t, 1);
  }
  CProgSanKombination::ApplyKessel(*t.Heizungen[1], opt.GetHeizkessel(index[SanArt::Heizung]), opt.GetOptionen());
  // The copy is the working copy: the variant is taken into it and computed as its own state.
  t.ApplyVariante(1);
  BerechnungsStatus st = BerechnungsStatus::Ok;
  e = t.ComputeEndenergie(0, &st);
  return st == BerechnungsStatus::Ok;
}

inline Ergebnis Bewerte(const CProgSan& opt, CProgSanIndex index) {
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
        r.Minderung < opt.GetOptionen().ms_ba * k.Zeile.LeistungBis * 3.6 && EndenergieMitKessel(opt, index, e)) {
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

// Every combination of the optimiser's lists, ranked as the optimiser ranks them; *mitKessel
// counts the combinations computed with a boiler. With texte, the progress text is made every
// ten combinations and the best-value text whenever the best value changes, as the optimiser
// shows them (their length is added to *texte).
inline std::vector<Ergebnis> Enumeriere(const CProgSan& opt, std::int64_t* mitKessel = nullptr,
                                        std::size_t* texte = nullptr) {
  const int ziel = opt.GetZiel();
  const double grenze = opt.GetOptionen().mo_Grenze;
  std::vector<Ergebnis> liste;
  CProgSanIndex pos;
  std::int64_t zaehler = 0;
  double besterWert = 0;
  char text[96];
  for (bool fertig = false; !fertig; ++zaehler) {
    if (texte && zaehler % 10 == 0) {
      *texte += static_cast<std::size_t>(std::snprintf(text, sizeof text, "Analysiere Variante %lld von %lld...",
                                                       static_cast<long long>(zaehler),
                                                       static_cast<long long>(opt.GetAnzahl())));
    }
    const Ergebnis r = Bewerte(opt, pos);
    if (mitKessel) *mitKessel += r.HeizungBenutzt;
    const bool zulaessig = ziel == 0 || (ziel == 1 && r.Kosten < grenze) ||
                           (ziel == 2 && opt.GetReferenzbedarf() - r.Einsparung < grenze);
    if (zulaessig) {
      std::size_t i = 0;
      bool doppelt = false;
      for (; i < liste.size(); ++i) {
        const double w = Wert(r, ziel), v = Wert(liste[i], ziel);
        if (ziel == 2 ? w < v : w > v) break;
        if (w == v && liste[i].Index == r.Index) {
          doppelt = true;
          break;
        }
      }
      if (!doppelt) {
        liste.insert(liste.begin() + static_cast<std::ptrdiff_t>(i), r);
        if (liste.size() > opt.GetKapazitaet()) liste.pop_back();
        if (texte && Wert(liste.front(), ziel) != besterWert) {
          besterWert = Wert(liste.front(), ziel);
          *texte += static_cast<std::size_t>(std::snprintf(text, sizeof text, "Bester Wert: %.2f", besterWert));
        }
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

inline bool Bitgleich(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b);
}

// Empty when the optimiser's results are the reference's, else what differs first.
inline std::string Unterschied(const CProgSan& opt, const std::vector<Ergebnis>& erwartet) {
  const auto& ist = opt.GetErgebnisse();
  if (ist.size() != erwartet.size()) {
    return std::to_string(ist.size()) + " results instead of " + std::to_string(erwartet.size());
  }
  for (std::size_t i = 0; i < ist.size(); ++i) {
    const CProgSanKombination& k = *ist[i];
    const Ergebnis& r = erwartet[i];
    if (k.Index.Positionen != r.Index.Positionen || k.HeizungBenutzt != r.HeizungBenutzt ||
        !Bitgleich(k.Kosten, r.Kosten) || !Bitgleich(k.Einsparung, r.Einsparung) ||
        !Bitgleich(k.Gewinn, r.Gewinn) || !Bitgleich(k.Heizwaermeminderung, r.Minderung)) {
      return "result " + std::to_string(i) + " differs";
    }
  }
  return {};
}

}  // namespace optimierer_referenz
