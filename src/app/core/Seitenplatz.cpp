/*
 * Computes a page's rectangle by treating width and height as two independent one-dimensional
 * problems. Platz reduces each rectangle to a stretch per axis, lets Achse size and position it,
 * and joins the results; Bereich beforehand decides how wide the available area is.
 */
#include "app/core/Seitenplatz.h"

#include <algorithm>

namespace Seitenplatz {
namespace {

// [anfang, anfang + laenge); no extent: no bound.
struct Strecke {
  int anfang = 0;
  int laenge = 0;
};

// One axis: randVorn and randHinten are the frame's parts before and after the page.
Strecke Achse(Strecke bereich, Strecke frei, int wunsch, int mindest, int randVorn, int randHinten) {
  const int rand = randVorn + randHinten;
  if (bereich.laenge <= 0) bereich = frei;
  int laenge = wunsch;
  if (bereich.laenge > 0) laenge = std::min(laenge, bereich.laenge - rand);
  if (frei.laenge > 0) laenge = std::min(laenge, frei.laenge - rand);
  laenge = std::max({laenge, mindest, 0});
  const int aussen = laenge + rand;
  int anfang = bereich.anfang;
  if (aussen <= bereich.laenge) anfang += (bereich.laenge - aussen) / 2;
  // The lower bound is applied last, so a page larger than the work area keeps its start visible
  // and overhangs at the far end.
  if (frei.laenge > 0) anfang = std::max(frei.anfang, std::min(anfang, frei.anfang + frei.laenge - aussen));
  return {anfang + randVorn, laenge};
}

Strecke Waagrecht(const Rechteck& r) {
  return r.Breite() > 0 && r.Hoehe() > 0 ? Strecke{r.left, r.Breite()} : Strecke{};
}
Strecke Senkrecht(const Rechteck& r) {
  return r.Breite() > 0 && r.Hoehe() > 0 ? Strecke{r.top, r.Hoehe()} : Strecke{};
}

}  // namespace

Rechteck Bereich(const Rechteck& mitte, const Rechteck& rechteLeiste, bool rechteLeisteLeer, int breite) {
  if (!rechteLeisteLeer || breite <= mitte.Breite() || rechteLeiste.Breite() <= 0 || rechteLeiste.Hoehe() <= 0)
    return mitte;
  Rechteck r = mitte;
  r.right = std::max(mitte.right, rechteLeiste.right);
  return r;
}

Rechteck Platz(const Rechteck& bereich, const Rechteck& frei, const Seite& seite, const Rand& rand) {
  const Strecke x =
      Achse(Waagrecht(bereich), Waagrecht(frei), seite.wunschBreite, seite.mindestBreite, rand.links, rand.rechts);
  const Strecke y =
      Achse(Senkrecht(bereich), Senkrecht(frei), seite.wunschHoehe, seite.mindestHoehe, rand.oben, rand.unten);
  return {x.anfang, y.anfang, x.anfang + x.laenge, y.anfang + y.laenge};
}

}  // namespace Seitenplatz
