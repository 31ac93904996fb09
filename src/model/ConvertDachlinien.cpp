#include <cmath>
#include <memory>

#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Linie2D.h"
#include "model/Polygon2D.h"

// Old documents drew a roof as a ridge line with hip lines from its ends to the corners of the
// outline. Each ridge becomes a hip roof over the corners its hip lines reach.
void ConvertDachlinien(Haus& haus) {
  const Punkt2DArray& first = haus.Firstlinien;
  const Punkt2DArray& grat = haus.Gratlinien;
  const int firste = first.GetSize() / 2;
  for (int k = 0; k < firste; ++k) {
    const Punkt2D b = first[2 * k];
    const Punkt2D h = first[2 * k + 1];

    Polygon2D ecken;
    for (int g = 0; g + 1 < grat.GetSize(); g += 2) {
      const Punkt2D& a = grat[g];
      const Punkt2D& l = grat[g + 1];
      if (a == b || a == h) {
        if (ecken.Find(l) < 0) ecken.Add(l);
      } else if (l == b || l == h) {
        if (ecken.Find(a) < 0) ecken.Add(a);
      }
    }
    ecken.SortEcken(1);

    // Bound to the building being read, not to the one the active document still holds.
    auto dach = std::make_unique<CDach>(CDach::Walmdach, haus);
    dach->GetPunktzahl();
    dach->InitKanten();
    dach->BuildDachkoerper();
    dach->Punkte[4] = b;
    dach->Punkte[5] = h;

    // A side that the ridge reaches is a hip side: the one nearer to b holds corners 0 and 1.
    const Linie2D ridge(b, h);
    const int n = ecken.GetSize();
    for (int i = 0; i < n; ++i) {
      const Punkt2D& ci = ecken[i];
      const Punkt2D& cn = ecken[(i + 1) % n];
      Punkt2D x;
      if (ridge.Intersect(Linie2D(ci, cn), x) != 1) continue;
      if ((h - ci).GetLaenge() > (b - ci).GetLaenge()) {
        dach->Punkte[0] = ci;
        dach->Punkte[1] = cn;
      } else {
        dach->Punkte[2] = ci;
        dach->Punkte[3] = cn;
      }
    }

    const Punkt2D d = dach->Punkte[2] - dach->Punkte[0];
    dach->Ausdehnung = Punkt2D(std::fabs(d.x), std::fabs(d.y));
    // The snap points of all converted roofs follow once, below.
    dach->Dachhoehe = haus.Dachhoehe;
    dach->ComputeKnickhoehen();
    dach->SetDachgeschosshoehe(haus.Dachgeschosshoehe);
    dach->SetFirstvektoren(true);
    dach->BuildFlaechen2D();
    dach->Bearbeitungsflags = CDach::kFirstFest;
    dach->FirstGedreht = 0;
    haus.Daecher.Add(std::move(dach));
  }
  if (firste > 1) CDach::IntersectDaecher(haus.Daecher);
}
