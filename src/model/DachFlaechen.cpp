// The surfaces and element records a roof contributes to the 3D model of its building: roof
// faces, gable walls and the top ceilings that close the heated space below it.
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "model/Dach.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Polygon3D.h"
#include "platform/Zahlen.h"

namespace {

Polygon2D Verschieden(const Punkt2DArray& punkte) {
  Polygon2D p;
  for (const Punkt2D& q : punkte) {
    if (p.Find(q) < 0) p.Add(q);
  }
  return p;
}

// The outline moved outwards by d from its centroid (the mean of its points), so that roofs
// that only touch are found as neighbours.
Polygon2D Erweitert(const Polygon2D& umriss, double d) {
  if (umriss.IsEmpty()) return umriss;
  Punkt2D mitte;
  for (const Punkt2D& p : umriss) mitte += p;
  mitte = mitte / umriss.GetSize();
  Polygon2D out;
  for (const Punkt2D& p : umriss) out.Add(p + (p - mitte).GetEinheitsvektor() * d);
  return out;
}

bool IstSenkrecht(const Punkt3D& n) { return std::fabs(n.y) <= 0.01; }

// Two vertical faces of one plane, laid flat in one frame of that plane (the horizontal
// direction along it, and the height), so that their outlines can be overlapped.
double UeberdeckungSenkrecht(const Plane& f, const Plane& c) {
  const Punkt3D n = f.GetNormale();
  double ux = -n.z;
  double uz = n.x;
  const double l = std::sqrt(ux * ux + uz * uz);
  if (!(l > 0)) return 0;
  ux /= l;
  uz /= l;
  auto flach = [&](const Plane& p) {
    Polygon2D q;
    for (const Punkt3D& e : p.Ecken) {
      const Punkt2D r(e.x * ux + e.z * uz, e.y);
      if (q.Find(r) < 0) q.Add(r);
    }
    return q;
  };
  Polygon2D schnitt;
  return flach(f).Intersect(flach(c), schnitt);
}

// On which side of the vertical face the centroid of the outline lies (-1, 0, 1).
int AufSeite(const Plane& f, const Polygon2D& umriss) {
  if (umriss.IsEmpty()) return 0;
  Punkt2D mitte;
  for (const Punkt2D& p : umriss) mitte += p;
  mitte = mitte / umriss.GetSize();
  const Punkt3D n = f.GetNormale();
  const Punkt3D& e = f.Ecken[3];
  const double d = n.x * (mitte.x - e.x) + n.z * (mitte.y - e.z);
  return d > 1e-9 ? 1 : (d < -1e-9 ? -1 : 0);
}

// The point of c's plane vertically above or below the plan point; false for a vertical c.
bool LotAufEbene(const Plane& c, const Punkt2D& p, Punkt3D& out) {
  const Punkt3D n = c.GetNormale();
  if (std::fabs(n.y) < 1e-9) return false;
  const Punkt3D& e = c.Ecken[3];
  const double y = e.y - (n.x * (p.x - e.x) + n.z * (p.y - e.z)) / n.y;
  out = Punkt3D(p.x, y, p.y);
  return true;
}

// The faces of a neighbouring roof as surfaces; a tent roof is the four triangles it is
// generated as, not its flat plan face.
std::vector<Plane> NachbarFlaechen(const CDach& e) {
  std::vector<Plane> out;
  if (e.GetTyp() == CDach::Zeltdach) {
    if (e.Punkte.GetSize() < 5) return out;
    const double h = e.GetDachhoehe();
    for (int i = 0; i < 4; ++i) out.push_back(e.BuildFlaeche({4, 4, i, (i + 1) % 4}, {h, h, 0, 0}));
    return out;
  }
  for (int j = 0; j < static_cast<int>(e.Flaechen.size()); ++j) out.push_back(e.GetFlaeche3D(j));
  return out;
}

int Zaehle(const PlaneArray& flaechen, std::int32_t typCode) {
  int n = 0;
  for (const Plane* p : flaechen) {
    if (p && p->GetTypCode() == typCode) ++n;
  }
  return n;
}

template <class T, class Extra>
void NeuerSatz(Haus& haus, OwnedArray<T>& liste, const std::unique_ptr<T>& vorlage, const Plane& f, double flaeche,
               Extra extra) {
  auto e = vorlage ? std::make_unique<T>(*vorlage) : std::make_unique<T>();
  e->Ebene = f;
  // Records hold their area by value: the surface itself stays in the surface list.
  e->Ebene.SetFlaeche(flaeche);
  e->Nummer = liste.GetSize();
  e->Flaeche = RoundSignificant(flaeche, 3);
  extra(*e);
  haus.InitMassnahmen(*e);
  liste.Add(std::move(e));
}

}  // namespace

Plane CDach::BuildFlaeche(const std::array<int, 4>& punkte, const std::array<double, 4>& hoehen) const {
  Plane f;
  for (std::size_t i = 0; i < 4; ++i) {
    const int k = punkte[i];
    const Punkt2D p = k >= 0 && k < Punkte.GetSize() ? P(k) : Punkt2D();
    f.Ecken[i] = Punkt3D(p.x, hoehen[i], p.y);
  }
  // A rectangle drawn the other way round would give its faces the other turning sense.
  const int o = GetFirstRichtung();
  const double xy = Ausdehnung.x * Ausdehnung.y;
  if ((o == 1 && xy < 0) || (o == 0 && xy > 0)) {
    std::swap(f.Ecken[0], f.Ecken[1]);
    std::swap(f.Ecken[2], f.Ecken[3]);
  }
  return f;
}

int SplitFlaeche(const Plane& f, double h, Plane& unten, Plane& oben) {
  const auto& e = f.Ecken;
  if (e[0].y < h && e[1].y < h) return -1;
  if (!(e[0].y > h && e[1].y > h && e[2].y < h && e[3].y < h)) return 1;
  auto aufHoehe = [h](const Punkt3D& a, const Punkt3D& b) {
    const double t = (h - a.y) / (b.y - a.y);
    // The split points stand exactly at h: the attic ceiling is found by that height.
    return Punkt3D(a.x + (b.x - a.x) * t, h, a.z + (b.z - a.z) * t);
  };
  const Punkt3D a = aufHoehe(e[0], e[3]);
  const Punkt3D b = aufHoehe(e[1], e[2]);
  unten = f;
  unten.Ecken = {a, b, e[2], e[3]};
  oben = f;
  oben.Ecken = {e[0], e[1], b, a};
  return 0;
}

bool CDach::CutNachbarn(const Plane& f, std::span<const Nachbar> nachbarn, double& bedeckt) const {
  bedeckt = 0;
  Polygon2D t;
  t.AddEcken(f);
  const double flaecheT = t.GetFlaeche();
  const double flaecheF = f.GetFlaeche();
  const Punkt3D nf = f.GetNormale();
  const bool senkrecht = IstSenkrecht(nf);
  for (const Nachbar& nb : nachbarn) {
    if (!nb.dach) continue;
    const CDach& e = *nb.dach;
    Polygon2D schnitt;
    const double g = t.Intersect(e.GetGrundriss(), schnitt);
    if (!(g > 0) && !senkrecht) continue;
    double gStrich = g;
    for (const Plane& c : NachbarFlaechen(e)) {
      int k = 0;
      for (const Punkt3D& ecke : c.Ecken) {
        if (f.ContainsPunkt(ecke)) ++k;
      }
      const Punkt3D nc = c.GetNormale();
      const double d = RoundSignificant((nf - nc).GetLaenge(), 2);
      if (k == 0 || !(std::fabs(d) < 0.01 || std::fabs(d - 2) < 0.01)) continue;
      if (senkrecht && IstSenkrecht(nc)) {
        // A wall between two heated roof spaces is no part of the envelope, on either side.
        // Two roofs on the same side of the wall share it as one outer wall, which the
        // earlier roof keeps.
        if (AufSeite(f, GetGrundriss()) == AufSeite(f, e.GetGrundriss()) && !nb.frueher) continue;
        const double ueber = UeberdeckungSenkrecht(f, c);
        bedeckt += ueber;
        if (std::fabs(flaecheF - ueber) < 0.1) {
          bedeckt = flaecheF;
          return false;
        }
        continue;
      }
      // Two sloped faces in one plane are one piece of roof: the roof earlier in the list
      // keeps the shared part and the later one gives it up, so that it is counted once.
      if (!nb.frueher) continue;
      if (!senkrecht && std::fabs(gStrich - flaecheT) < 0.1) {
        bedeckt = flaecheF;
        return false;
      }
      Polygon2D umrissC;
      umrissC.AddEcken(c);
      Polygon2D ueber;
      gStrich = umrissC.Intersect(t, ueber);
      Polygon3D gesammelt;
      for (const Punkt2D& p : ueber) {
        Punkt3D q;
        if (LotAufEbene(c, p, q) && f.ContainsPunkt(q) && gesammelt.Find(q) < 0) gesammelt.Add(q);
      }
      bedeckt += gesammelt.GetFlaeche();
    }
  }
  return true;
}

bool CDach::RegisterFlaeche(Plane& f, int art, int zone, int mitElement, double flaeche) {
  if (!m_pHaus) return false;
  Haus& haus = *m_pHaus;
  if (art == DachFlaechenDef::kDachflaeche && f.IsSenkrecht()) art = DachFlaechenDef::kGiebelwand;

  enum class Satz { Keiner, Flachdach, Steildach, Wand, Decke };
  Satz satz = Satz::Keiner;
  std::optional<std::int32_t> code;
  std::optional<std::int32_t> verknuepfung;
  if (art == DachFlaechenDef::kDachflaeche && Typ == Flachdach) {
    const int n = haus.Flachdaecher.GetSize() + 1;
    code = ElementCode::Make(zone, ElementCode::BandFlachdach, 0, 0, n);
    verknuepfung = ElementCode::Make(0, ElementCode::BandFlachdach, 0, 0, n);
    satz = Satz::Flachdach;
  } else if (art == DachFlaechenDef::kDachflaeche || art == DachFlaechenDef::kGiebelwand) {
    const bool dach = art == DachFlaechenDef::kDachflaeche;
    std::int32_t& zaehler = dach ? ZaehlerDachflaechen : ZaehlerGiebelwaende;
    // A negative area marks the copy that only shows the whole face.
    if (mitElement != 0 && !(flaeche < 0)) {
      code = ElementCode::Make(zone, dach ? ElementCode::BandDachflaeche : ElementCode::BandGiebelwand, 0, 0,
                               zaehler + 1);
      if (!code) return false;
      ++zaehler;
      satz = dach ? Satz::Steildach : Satz::Wand;
    } else {
      code = ElementCode::Make(zone, dach ? ElementCode::BandDachflaecheOhne : ElementCode::BandGiebelwandOhne, 0,
                               0, zaehler);
    }
    verknuepfung =
        ElementCode::Make(0, dach ? ElementCode::BandDachflaeche : ElementCode::BandGeschosswand, 0, 0, zaehler);
  } else if (art == DachFlaechenDef::kDecke) {
    code = ElementCode::Make(zone, ElementCode::BandDecke, 0, 0, ZaehlerDecken + 1);
    if (!code) return false;
    ++ZaehlerDecken;
    verknuepfung = ElementCode::Make(0, ElementCode::BandDecke, 0, 0, ZaehlerDecken);
    satz = Satz::Decke;
  }
  if (!code || !verknuepfung) return false;

  f.SetCodes(*code, *verknuepfung);

  switch (satz) {
    case Satz::Flachdach:
      NeuerSatz(haus, haus.Flachdaecher, haus.VorlageFlachdach, f, flaeche,
                [](DFlachdach& e) { e.Angrenzung = DFlachdach::kAussenluft; });
      break;
    case Satz::Steildach:
      NeuerSatz(haus, haus.Steildaecher, haus.VorlageSteildach, f, flaeche, [](DSteildach&) {});
      break;
    case Satz::Wand: NeuerSatz(haus, haus.Waende, haus.VorlageWand, f, flaeche, [](DWand&) {}); break;
    case Satz::Decke:
      // "unbeheizt + 4°C": the cold roof space or the attic above the ceiling.
      NeuerSatz(haus, haus.Decken, haus.VorlageDecke, f, flaeche,
                [](DDecke& e) { e.Angrenzung = DDecke::kUnbeheizt4K; });
      break;
    case Satz::Keiner: break;
  }
  return true;
}

int CDach::GenerateFlaechen(ZoneArray& zonen, PlaneArray& flaechen) {
  Haus* haus = m_pHaus;
  if (!haus || zonen.GetSize() == 0 || !HasPunkte() || Punkte.GetSize() != GetPunktzahl(Typ)) return 0;
  if (Flaechen.size() != GetFlaechenTabelle(Typ).size()) BuildFlaechen2D();

  const int start = flaechen.GetSize();
  const Polygon2D grundriss = GetGrundriss();

  // The roof stands on the zone it overlaps most.
  int z = 0;
  double besteFlaeche = 0;
  for (int i = 0; i < zonen.GetSize(); ++i) {
    if (!zonen[i]) continue;
    const Polygon2D umriss = Verschieden(zonen[i]->Umriss);
    if (umriss.IsEmpty()) continue;
    Polygon2D schnitt;
    const double a = grundriss.Intersect(umriss, schnitt);
    if (a > besteFlaeche) {
      besteFlaeche = a;
      z = i;
    }
  }
  if (!zonen[z]) return 0;
  const Zone& zone = *zonen[z];

  std::vector<Nachbar> nachbarn;
  if (Beheizt) {
    bool frueher = true;
    for (const CDach* p : haus->Daecher) {
      if (p == this) {
        frueher = false;
        continue;
      }
      if (!p || !p->IsBeheizt() || !p->HasPunkte() || p->Flaechen.empty()) continue;
      const Polygon2D umriss = p->GetGrundriss();
      Polygon2D schnitt;
      bool nachbar = grundriss.Intersect(umriss, schnitt) > 0;
      if (!nachbar) nachbar = grundriss.Intersect(Erweitert(umriss, 0.1), schnitt) > 0;
      if (nachbar) nachbarn.push_back(Nachbar{p, frueher});
    }
  }

  // Running numbers continue over all roofs of the building.
  ZaehlerDachflaechen = Zaehle(flaechen, ElementCode::TypCodeOf(ElementCode::BandDachflaeche));
  ZaehlerGiebelwaende = Zaehle(flaechen, ElementCode::TypCodeOf(ElementCode::BandGiebelwand));
  ZaehlerDecken = Zaehle(flaechen, ElementCode::TypCodeOf(ElementCode::BandDecke));
  Drempelhoehe = zone.Drempelhoehe;
  const double hc = Dachgeschosshoehe - zone.Drempelhoehe;

  // Every face, and each of the two ceilings, takes at most one running number: when the
  // last of them would not fit into its code, the roof is not generated at all rather than
  // in part.
  int dachflaechen = Typ == Zeltdach ? 4 : 0;
  int giebelwaende = 0;
  for (const DachFlaeche& fl : Flaechen) {
    if (Typ == Zeltdach || !fl.def) continue;
    ++(fl.def->art == DachFlaechenDef::kGiebelwand ? giebelwaende : dachflaechen);
  }
  const int hoechste =
      Typ == Flachdach
          ? haus->Flachdaecher.GetSize() + 1
          : std::max({ZaehlerDachflaechen + dachflaechen, ZaehlerGiebelwaende + giebelwaende, ZaehlerDecken + 2});
  const bool passt = ElementCode::Make(z, ElementCode::BandGiebelwandOhne, 0, 0, hoechste).has_value();
  if (!passt) return 0;

  const int mitElement = Beheizt != kUnbeheizt ? 1 : 0;
  auto registriere = [&](Plane f, int art, int mit, double a) {
    if (RegisterFlaeche(f, art, z, mit, a)) flaechen.Add(std::make_unique<Plane>(f));
  };

  std::vector<std::pair<int, Plane>> seiten;
  if (Typ == Zeltdach) {
    for (int i = 0; i < 4; ++i) {
      seiten.emplace_back(0, BuildFlaeche({4, 4, i, (i + 1) % 4}, {Dachhoehe, Dachhoehe, 0, 0}));
    }
  } else {
    for (const DachFlaeche& fl : Flaechen) {
      if (!fl.def) continue;
      std::array<int, 4> punkte{};
      std::array<double, 4> hoehen{};
      for (std::size_t i = 0; i < 4; ++i) {
        punkte[i] = fl.def->ecken[i].punkt;
        hoehen[i] = GetHoehe(fl.def->ecken[i].hoehe);
      }
      seiten.emplace_back(fl.def->art, BuildFlaeche(punkte, hoehen));
    }
  }

  for (const auto& [art, f] : seiten) {
    double bedeckt = 0;
    if (!CutNachbarn(f, nachbarn, bedeckt)) continue;
    if (!(hc < Dachhoehe) || (f.Ecken[0].y <= hc && f.Ecken[1].y <= hc)) {
      registriere(f, art, mitElement, f.GetFlaeche() - bedeckt);
    } else {
      // Above the attic ceiling the roof encloses no heated space.
      Plane unten;
      Plane oben;
      if (SplitFlaeche(f, hc, unten, oben) != 0) {
        registriere(f, art, 0, f.GetFlaeche());
      } else {
        registriere(oben, art, 0, oben.GetFlaeche());
        double bedecktUnten = 0;
        if (!CutNachbarn(unten, nachbarn, bedecktUnten)) continue;
        registriere(unten, art, mitElement, unten.GetFlaeche() - bedecktUnten);
      }
    }
    // The whole face once more, for the view and for dormers set into it.
    if (Typ != Flachdach) registriere(f, art, 0, -1.0);
  }

  if (Typ != Flachdach) {
    Plane basis;
    for (std::size_t i = 0; i < 4; ++i)
      basis.Ecken[i] = Punkt3D(P(static_cast<int>(i)).x, 0, P(static_cast<int>(i)).y);
    if (Beheizt) {
      // The part of the roof's base that overhangs its zone closes the heated space there.
      Polygon2D rest;
      const double ueberstand = grundriss.Subtract(Verschieden(zone.Umriss), rest);
      if (ueberstand > 0) registriere(basis, DachFlaechenDef::kDecke, 1, ueberstand);
      if (hc < Dachhoehe) {
        Polygon3D ecken;
        for (int i = start; i < flaechen.GetSize(); ++i) {
          const Plane* p = flaechen[i];
          if (!p || p->GetTypCode() != ElementCode::TypCodeOf(ElementCode::BandDachflaecheOhne)) continue;
          for (const Punkt3D& e : p->Ecken) {
            if (e.y == hc && ecken.Find(e) < 0) ecken.Add(e);
          }
        }
        if (ecken.GetSize() == 4) {
          ecken.SortEcken();
          Plane decke;
          for (int i = 0; i < 4; ++i) decke.Ecken[static_cast<std::size_t>(i)] = ecken[i];
          registriere(decke, DachFlaechenDef::kDecke, 1, ecken.GetFlaeche());
        }
      }
    } else {
      registriere(basis, DachFlaechenDef::kDecke, 1, grundriss.GetFlaeche());
    }
  }

  // The roof stands on the eaves of its zone.
  const double traufe = zone.Vollgeschosse * zone.Vollgeschosshoehe + zone.Kellerhoehe + zone.Drempelhoehe;
  for (int i = start; i < flaechen.GetSize(); ++i) {
    if (!flaechen[i]) continue;
    for (Punkt3D& e : flaechen[i]->Ecken) e.y += traufe;
  }
  return flaechen.GetSize() - start;
}
