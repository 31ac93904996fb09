#include "graphics/core/CGeschossflaechen.h"

#include <algorithm>
#include <cmath>

#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Polygon2D.h"
#include "model/PolygonClip.h"

namespace {

Polygon2D Umriss(const Zone& z) {
  Polygon2D p;
  for (const Punkt2D& q : z.Umriss) p.Add(q);
  return p;
}

// An outline that encloses something: three points or more, all of them finite (a damaged
// document's points are not handed to the clipper).
bool Brauchbar(const Zone& z) {
  if (z.Umriss.GetSize() < 3) return false;
  for (const Punkt2D& p : z.Umriss) {
    if (!std::isfinite(p.x) || !std::isfinite(p.y)) return false;
  }
  return true;
}

double Traufhoehe(const Zone& z) { return z.Vollgeschosse * z.Vollgeschosshoehe + z.Kellerhoehe + z.Drempelhoehe; }

// The basement is heated when the project data say so: the building's flag, which the
// generator and the 3D view read as well. The zone's own flag is kept in the document only.
bool KellerZaehlt(const Haus& haus, const Zone& z) {
  return haus.KellerBeheizt != Haus::kKellerUnbeheizt && z.Kellerhoehe > 0;
}

}  // namespace

double CGeschossflaechen::GetGeschossflaeche(double h, int z) const {
  if (z < 0 || z >= m_haus.Zonen.GetSize() || !m_haus.Zonen[z]) return 0;
  const Zone& zone = *m_haus.Zonen[z];
  const double traufe = Traufhoehe(zone);
  if (h < 0 || h > traufe + zone.Dachhoehe) return 0;

  if (h > traufe) {
    // The roof space: what the dormers add. The slice of an old document's ridge and hip
    // lines is left empty; such roofs are converted into roof objects when read.
    double summe = 0;
    for (const Gaube* g : m_haus.Gauben) {
      if (g) summe += g->GetSchnittflaeche(h);
    }
    return summe;
  }

  // The outline's own area, read by the crossing rule as the 2D view's point test reads it
  // (the clipper also runs over a lone outline, so a crossing one counts what it encloses);
  // overlaps belong to the later zone.
  if (!Brauchbar(zone)) return 0;
  ClipPolygon spaeter;
  for (int j = z + 1; j < std::min(m_haus.ZonenZaehler, m_haus.Zonen.GetSize()); ++j) {
    if (!m_haus.Zonen[j] || !Brauchbar(*m_haus.Zonen[j])) continue;
    ClipPolygon umriss;
    PolygonToClipPolygon(Umriss(*m_haus.Zonen[j]), 0, umriss);
    PolygonClip(ClipUnion, spaeter, umriss, spaeter);
  }
  ClipPolygon flaeche;
  PolygonToClipPolygon(Umriss(zone), 0, flaeche);
  PolygonClip(ClipDifference, flaeche, spaeter, flaeche);
  return ClipPolygonFlaeche(flaeche);
}

double CGeschossflaechen::ComputeFlaechen() {
  double summe = 0;
  for (int z = 0; z < m_haus.Zonen.GetSize(); ++z) {
    const Zone* zone = m_haus.Zonen[z];
    if (!zone) continue;
    if (z < m_haus.ZonenZaehler && KellerZaehlt(m_haus, *zone)) {
      summe += GetGeschossflaeche(0, z);
    }
    if (zone->Vollgeschosshoehe > 0 && zone->Vollgeschosse > 0) {
      for (int j = 1; j <= zone->Vollgeschosse; ++j) {
        summe += GetGeschossflaeche((j - 1) * zone->Vollgeschosshoehe + zone->Kellerhoehe, z);
      }
    }
  }
  // The attic storey counts where it is high enough to stand in: fully above 2 m, half
  // between 1 m and 2 m.
  if (m_haus.Dachform == Haus::kSteildachform && m_haus.Dachgeschosshoehe >= 2.0) {
    for (const CDach* d : m_haus.Daecher) {
      if (!d || !d->IsBeheizt()) continue;
      const double a1 = d->GetQuerschnitt(1.0);
      const double a2 = d->GetQuerschnitt(2.0);
      summe += a2 < a1 ? a2 + 0.5 * (a1 - a2) : a2;
    }
  }
  m_haus.Energiebezugsflaeche = summe;
  return summe;
}

double CGeschossflaechen::ComputeVolumen() {
  double brutto = 0;
  for (int z = 0; z < m_haus.Zonen.GetSize(); ++z) {
    const Zone* zone = m_haus.Zonen[z];
    if (!zone) continue;
    if (KellerZaehlt(m_haus, *zone)) brutto += GetGeschossflaeche(0, z) * zone->Kellerhoehe;
    if (zone->Vollgeschosshoehe > 0 && zone->Vollgeschosse > 0) {
      for (int j = 1; j <= zone->Vollgeschosse; ++j) {
        brutto +=
            GetGeschossflaeche((j - 1) * zone->Vollgeschosshoehe + zone->Kellerhoehe, z) * zone->Vollgeschosshoehe;
      }
    }
  }
  if (m_haus.Dachform == Haus::kSteildachform) {
    // The knee-wall storey by the midpoint rule, with the building's own heights.
    const int k = m_haus.Dachvolumenschritte > 0 ? std::min(m_haus.Dachvolumenschritte, 100) : 0;
    const double c = k > 0 ? m_haus.Drempelhoehe / k : 0;
    if (c > 0) {
      const double basis = m_haus.Vollgeschosse * m_haus.Vollgeschosshoehe + m_haus.Kellerhoehe;
      for (int i = 0; i < k; ++i) brutto += GetGeschossflaeche(basis + c / 2 + i * c, 0) * c;
    }
    for (const CDach* d : m_haus.Daecher) {
      if (d && d->IsBeheizt()) brutto += d->ComputeVolumen();
    }
  }
  m_haus.BeheiztesLuftvolumen = brutto * m_haus.GetLuftvolumenAnteil();
  return m_haus.BeheiztesLuftvolumen;
}
