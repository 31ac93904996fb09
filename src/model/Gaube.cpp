#include "model/Gaube.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(Gaube)

namespace {

Punkt3D Zwischen(const Punkt3D& a, const Punkt3D& b, double t) { return a + (b - a) * t; }

// The stored order of the faces.
constexpr int kFlaechenFolge[Gaube::AnzahlFlaechen] = {5, 1, 0, 4, 3, 2};

}  // namespace

double Gaube::GetSchnittflaeche(double h) const {
  const Plane& dach = Flaechen[0];
  const Plane& fuss = Flaechen[5];
  // Corners: back left/right where the dormer roof meets the roof face, the top of the front
  // wall, and its foot on the roof face.
  const Punkt3D& hintenL = fuss.Ecken[0];
  const Punkt3D& hintenR = fuss.Ecken[1];
  const Punkt3D& untenR = fuss.Ecken[2];
  const Punkt3D& untenL = fuss.Ecken[3];
  const Punkt3D& obenR = dach.Ecken[2];
  const Punkt3D& obenL = dach.Ecken[3];

  double unten = untenL.y;
  double oben = hintenR.y;
  if (oben == unten) oben = unten + 1e-12;
  // Height of the top of the front wall, where the section's front edge passes from the
  // front wall to the dormer roof.
  double mitte = obenL.y;
  if (mitte == unten) mitte = unten + 1e-12;
  if (mitte == oben) mitte = oben - 1e-12;
  if (!(unten < h && h < oben)) return 0.0;

  // Back edge: the footprint's side edges at height h.
  const double m = (h - unten) / (oben - unten);
  const Punkt3D x1 = Zwischen(untenL, hintenL, m);
  const Punkt3D x2 = Zwischen(untenR, hintenR, m);
  // Front edge: on the front wall below its top, on the dormer roof above it.
  Punkt3D y1, y2;
  if (h < mitte) {
    const double t = (h - unten) / (mitte - unten);
    y1 = Zwischen(untenL, obenL, t);
    y2 = Zwischen(untenR, obenR, t);
  } else {
    const double t = (h - mitte) / (oben - mitte);
    y1 = Zwischen(obenL, hintenL, t);
    y2 = Zwischen(obenR, hintenR, t);
  }
  Plane schnitt;
  schnitt.Ecken = {x1, x2, y2, y1};
  return schnitt.GetFlaeche();
}

void Gaube::Serialize(Archive& ar) {
  ar.Serialize(Code);
  ar.Serialize(Dachflaechencode);
  ar.Serialize(Dachtraegercode);
  if (ar.IsStoring() || ar.GetContext().version >= 4) {
    ar.Serialize(Verknuepfungscode);
  } else {
    Verknuepfungscode = Dachflaechencode;
  }
  for (int i : kFlaechenFolge) Flaechen[static_cast<std::size_t>(i)].Serialize(ar);
}
