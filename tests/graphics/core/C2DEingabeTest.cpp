#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "graphics/core/C2DEingabe.h"
#include "model/Haus.h"
#include "model/Zone.h"

namespace {

// The user at the mouse: every click is preceded by a move to the same point, as the view
// sees it.
struct Benutzer {
  Haus haus;
  C2DEingabe e;

  Grundrissanzeige Bewegen(double x, double y) {
    return e.GrundrissBewegung(haus, C2DEingabe::Rasterpunkt(haus, Punkt2D(x, y)));
  }
  void Klick(double x, double y) {
    Bewegen(x, y);
    e.AddGrundrissPunkt(haus, C2DEingabe::Rasterpunkt(haus, Punkt2D(x, y)));
  }
  void Ecken(const std::vector<Punkt2D>& ecken) {
    for (const Punkt2D& p : ecken) Klick(p.x, p.y);
  }
  const Punkt2DArray& Umriss(int z = 0) const { return haus.Zonen[z]->Umriss; }
};

void ErwartePunkte(const Punkt2DArray& u, const std::vector<Punkt2D>& soll) {
  ASSERT_EQ(u.GetSize(), static_cast<int>(soll.size()));
  for (int i = 0; i < u.GetSize(); ++i) {
    EXPECT_NEAR(u[i].x, soll[static_cast<std::size_t>(i)].x, 1e-9) << "point " << i;
    EXPECT_NEAR(u[i].y, soll[static_cast<std::size_t>(i)].y, 1e-9) << "point " << i;
  }
}

}  // namespace

TEST(C2DEingabe, RichtungInGradUndMinusEinsFuerGleichePunkte) {
  struct Fall {
    Punkt2D b;
    double grad;
  };
  const Fall faelle[] = {{{1, 0}, 0}, {{0, 1}, 90}, {{-1, 0}, 180}, {{0, -1}, 270}, {{1, 1}, 45}, {{1, -1}, 315}};
  for (const Fall& f : faelle) {
    EXPECT_NEAR(C2DEingabe::GetRichtung(Punkt2D(0, 0), f.b), f.grad, 1e-4) << f.b.x << "," << f.b.y;
  }
  EXPECT_EQ(C2DEingabe::GetRichtung(Punkt2D(2, 3), Punkt2D(2, 3)), -1);
  const double r = C2DEingabe::GetRichtung(Punkt2D(0, 0), Punkt2D(1, -1e-300));
  EXPECT_GE(r, 0);
  EXPECT_LT(r, 360);
}

TEST(C2DEingabe, RasterRundetHalbAufwaertsUndSchneidetNegativeZurNull) {
  struct Fall {
    double v, s, soll;
  };
  const Fall faelle[] = {{0.24, 0.1, 0.2}, {0.26, 0.1, 0.3}, {-0.26, 0.1, -0.2},
                         {3.0, 0.5, 3.0},  {3.3, 0.5, 3.5},  {1.234, 0, 1.234}};
  for (const Fall& f : faelle) {
    EXPECT_NEAR(C2DEingabe::Rasterwert(f.v, f.s), f.soll, 1e-12) << f.v << " step " << f.s;
  }
}

TEST(C2DEingabe, ProjektionKuerzereSeiteSpanntEingabebreite) {
  Haus haus;  // X = 20
  C2DEingabe e;
  e.SetupProjektion(haus, 400, 200);
  EXPECT_DOUBLE_EQ(e.Aspekt, 2.0);
  EXPECT_DOUBLE_EQ(e.GetXMax(), 40.0);
  EXPECT_DOUBLE_EQ(e.GetYMax(), 20.0);
  Punkt2D p = e.FensterZuModell(haus, 100, 50, false);
  EXPECT_DOUBLE_EQ(p.x, 10.0);
  EXPECT_DOUBLE_EQ(p.y, 15.0);
  Punkt2D w = e.ModellZuFenster(p);
  EXPECT_DOUBLE_EQ(w.x, 100);
  EXPECT_DOUBLE_EQ(w.y, 50);

  e.SetupProjektion(haus, 200, 300);
  EXPECT_DOUBLE_EQ(e.Aspekt, 1.5);
  EXPECT_DOUBLE_EQ(e.GetXMax(), 20.0);
  EXPECT_DOUBLE_EQ(e.GetYMax(), 30.0);
  p = e.FensterZuModell(haus, 12.3, 0, true);
  EXPECT_NEAR(p.x, 1.2, 1e-12);
  EXPECT_NEAR(p.y, 30.0, 1e-12);

  e.SetupProjektion(haus, 0, 100);
  EXPECT_EQ(e.Aspekt, 0);
}

// The side bar's copy shows the whole plan in its middle, as large as its box allows with a
// margin, whatever the shape of the input view it was drawn in and wherever it was drawn.
TEST(C2DEingabe, TheDisplayCopyShowsThePlanWholeInItsMiddle) {
  struct Fall {
    const char* was;
    std::vector<Punkt2D> ecken;
    int w, h;
  };
  const Fall faelle[] = {
      {"up to the input view's top", {{2, 2}, {2, 27}, {18, 27}, {18, 2}}, 300, 200},
      {"small, near the origin", {{2, 2}, {2, 8}, {9, 8}}, 300, 200},
      {"small, far from the origin", {{14, 15}, {14, 19}, {19, 19}, {19, 15}}, 200, 300},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.was);
    Haus haus;  // X = 20
    for (const Punkt2D& p : f.ecken) haus.Zonen[0]->Umriss.Add(p);
    C2DEingabe kopie(C2DEingabe::Ansichtsart::Anzeige);
    kopie.SetupProjektion(haus, f.w, f.h);
    double links = f.w, rechts = 0, oben = f.h, unten = 0;
    for (const Punkt2D& p : f.ecken) {
      const Punkt2D q = kopie.ModellZuFenster(p);
      links = std::min(links, q.x);
      rechts = std::max(rechts, q.x);
      oben = std::min(oben, q.y);
      unten = std::max(unten, q.y);
    }
    // Inside the box, centred both ways.
    EXPECT_GT(links, 0);
    EXPECT_GT(oben, 0);
    EXPECT_LT(rechts, f.w);
    EXPECT_LT(unten, f.h);
    EXPECT_NEAR(links, f.w - rechts, 1e-6);
    EXPECT_NEAR(oben, f.h - unten, 1e-6);
    // Filling the box along one side but for the margin.
    EXPECT_TRUE(rechts - links > 0.85 * f.w || unten - oben > 0.85 * f.h)
        << rechts - links << " x " << unten - oben;
    // The way back to the model.
    const Punkt2D mitte = kopie.FensterZuModell(haus, (links + rechts) / 2, (oben + unten) / 2, false);
    const Punkt2D ecke = kopie.FensterZuModell(haus, links, unten, false);
    double x0 = f.ecken[0].x, y0 = f.ecken[0].y, y1 = y0;
    for (const Punkt2D& p : f.ecken) {
      x0 = std::min(x0, p.x);
      y0 = std::min(y0, p.y);
      y1 = std::max(y1, p.y);
    }
    EXPECT_NEAR(ecke.x, x0, 1e-6);
    EXPECT_NEAR(ecke.y, y0, 1e-6);
    EXPECT_NEAR(mitte.y, (y0 + y1) / 2, 1e-6);
  }
  // The input view keeps its projection from the origin.
  Haus haus;
  for (const Punkt2D& p : faelle[2].ecken) haus.Zonen[0]->Umriss.Add(p);
  C2DEingabe eingabe(C2DEingabe::Ansichtsart::Eingabe);
  eingabe.SetupProjektion(haus, 200, 300);
  EXPECT_EQ(eingabe.GetXMin(), 0);
  EXPECT_DOUBLE_EQ(eingabe.GetYMax(), 30.0);
}

TEST(C2DEingabe, TestSegmente) {
  struct Fall {
    const char* name;
    Punkt2D a1, a2, b1, b2;
    int art;
    Punkt2D s;
  };
  const Fall faelle[] = {
      {"cross", {0, 0}, {4, 4}, {0, 4}, {4, 0}, 1, {2, 2}},
      {"shared end", {0, 0}, {2, 1}, {2, 1}, {5, -3}, 1, {2, 1}},
      {"apart in x", {0, 0}, {1, 1}, {2, 0}, {3, 1}, 0, {}},
      {"parallel", {0, 0}, {4, 0}, {0, 1}, {4, 1}, 0, {}},
      {"no cross", {0, 0}, {4, 0}, {1, 1}, {3, 2}, 0, {}},
      // Given upwards, a vertical segment counts as turned round: the lower end of the
      // overlap is reported; given downwards, the upper one.
      {"vertical overlap, a upwards", {1, 0}, {1, 3}, {1, 2}, {1, 5}, 2, {1, 2}},
      {"vertical overlap, a downwards", {1, 3}, {1, 0}, {1, 5}, {1, 2}, 2, {1, 3}},
      {"vertical touching", {1, 0}, {1, 2}, {1, 2}, {1, 5}, 0, {}},
      {"vertical apart", {1, 0}, {1, 3}, {2, 0}, {2, 3}, 0, {}},
      {"vertical crossed", {2, 0}, {2, 4}, {0, 1}, {4, 3}, 2, {2, 2}},
      {"vertical met at its end", {2, 0}, {2, 4}, {0, 4}, {4, 4}, 0, {}},
      {"vertical met by an end", {2, 0}, {2, 4}, {2, 1}, {4, 3}, 0, {}},
  };
  for (const Fall& f : faelle) {
    C2DEingabe e;
    Punkt2D s(-99, -99);
    EXPECT_EQ(e.TestSegmente(f.a1, f.a2, f.b1, f.b2, s), f.art) << f.name;
    if (f.art) {
      EXPECT_NEAR(s.x, f.s.x, 1e-9) << f.name;
      EXPECT_NEAR(s.y, f.s.y, 1e-9) << f.name;
      EXPECT_EQ(e.Segmentart, f.art) << f.name;
    } else {
      EXPECT_EQ(s.x, -99) << f.name;
    }
  }
  // The marker gets the ends ordered by x (and a vertical one by y).
  C2DEingabe e;
  Punkt2D s;
  ASSERT_EQ(e.TestSegmente(Punkt2D(4, 4), Punkt2D(0, 0), Punkt2D(2, 5), Punkt2D(2, -1), s), 2);
  EXPECT_EQ(e.Segmentpunkte[0], Punkt2D(0, 0));
  EXPECT_EQ(e.Segmentpunkte[1], Punkt2D(4, 4));
  EXPECT_EQ(e.Segmentpunkte[2], Punkt2D(2, -1));
  EXPECT_EQ(e.Segmentpunkte[3], Punkt2D(2, 5));
  // Collinear overlap: a point of the overlap.
  ASSERT_EQ(e.TestSegmente(Punkt2D(0, 0), Punkt2D(4, 2), Punkt2D(2, 1), Punkt2D(6, 3), s), 1);
  EXPECT_NEAR(s.x, 3, 1e-9);
  EXPECT_NEAR(s.y, 1.5, 1e-9);
}

TEST(C2DEingabe, SnapLotNimmtDenLotfusspunktNurInDerNaehe) {
  Haus haus;  // raster unit 0.1: 0.4 m
  C2DEingabe e;
  Punkt2D fuss;
  // The perpendicular of a horizontal segment is vertical (both its ends share the x that
  // the degree factor leaves): kind 2.
  EXPECT_EQ(e.SnapLot(haus, Punkt2D(1, 1), Punkt2D(9, 1), Punkt2D(4, 1.3), fuss), 2);
  EXPECT_NEAR(fuss.x, 4, 1e-3);
  EXPECT_NEAR(fuss.y, 1, 1e-4);
  EXPECT_EQ(haus.Markierungspunkt, fuss);
  EXPECT_EQ(e.Segmentpunkte[0], Punkt2D(1, 1));
  Punkt2D weit(-5, -5);
  EXPECT_EQ(e.SnapLot(haus, Punkt2D(1, 1), Punkt2D(9, 1), Punkt2D(4, 1.5), weit), 0);
  EXPECT_EQ(weit, Punkt2D(-5, -5));
  EXPECT_EQ(e.SnapLot(haus, Punkt2D(1, 1), Punkt2D(1, 1), Punkt2D(1, 1.1), weit), 0);
}

TEST(C2DEingabe, InnenUndUmlaufsinn) {
  Haus haus;
  Punkt2DArray& u = haus.Zonen[0]->Umriss;
  for (Punkt2D p : {Punkt2D(1, 1), Punkt2D(1, 5), Punkt2D(6, 5), Punkt2D(6, 1)}) u.Add(p);
  EXPECT_EQ(C2DEingabe::ContainsPunkt(Punkt2D(3, 3), u), 1);
  EXPECT_EQ(C2DEingabe::ContainsPunkt(Punkt2D(7, 3), u), 0);
  EXPECT_EQ(C2DEingabe::ContainsPunkt(Punkt2D(3, 0.5), u), 0);
  EXPECT_EQ(C2DEingabe::IsRechtsdrehend(haus, 0), Haus::kRechtsdrehend);
  C2DEingabe::ReversePunkte(u);
  ErwartePunkte(u, {{6, 1}, {6, 5}, {1, 5}, {1, 1}});
  EXPECT_EQ(C2DEingabe::IsRechtsdrehend(haus, 0), Haus::kLinksdrehend);
  EXPECT_EQ(C2DEingabe::IsRechtsdrehend(haus, 3), Haus::kLinksdrehend);
  u.SetSize(1);
  EXPECT_EQ(C2DEingabe::IsRechtsdrehend(haus, 0), Haus::kLinksdrehend);
}

TEST(C2DEingabe, TestKreuzungUebergehtKreuzungenNaheDenEnden) {
  C2DEingabe e;
  Punkt2DArray offen;  // two edges and the moving end
  for (Punkt2D p : {Punkt2D(2, 2), Punkt2D(10, 2), Punkt2D(10, 8), Punkt2D(0, 0)}) offen.Add(p);
  Punkt2D s;
  // Across the first edge, far from both ends.
  EXPECT_EQ(e.TestKreuzung(Punkt2D(5, 0), Punkt2D(5, 5), s, offen, 1), 2);
  EXPECT_NEAR(s.x, 5, 1e-9);
  EXPECT_NEAR(s.y, 2, 1e-9);
  // The same edge crossed 0.5 m from the band's end: not a crossing.
  EXPECT_EQ(e.TestKreuzung(Punkt2D(5, -3), Punkt2D(5.5, 2.5), s, offen, 1), 0);
  EXPECT_EQ(e.TestKreuzung(Punkt2D(5.5, 1.5), Punkt2D(5, 6), s, offen, 1), 0);
  // The edge to the moving end is not tested in mode 1.
  EXPECT_EQ(e.TestKreuzung(Punkt2D(4, 6), Punkt2D(6, 3), s, offen, 1), 0);
  // Mode 0 tests the closing edge as well.
  Punkt2DArray dreieck;
  for (Punkt2D p : {Punkt2D(2, 2), Punkt2D(10, 2), Punkt2D(10, 8)}) dreieck.Add(p);
  EXPECT_EQ(e.TestKreuzung(Punkt2D(8, 2.5), Punkt2D(4, 6), s, dreieck, 0), 1);
  EXPECT_EQ(e.TestKreuzung(Punkt2D(8, 2.5), Punkt2D(4, 6), s, dreieck, 1), 0);
  EXPECT_EQ(e.TestKreuzung(Punkt2D(5, 0), Punkt2D(5, 5), s, dreieck, 2), 0);
}

TEST(Grundrisseingabe, RechteckDurchKlickAufDenAnfangGeschlossen) {
  Benutzer b;
  b.Klick(2, 2);
  EXPECT_EQ(b.e.Zeichnen, 1);
  ErwartePunkte(b.Umriss(), {{2, 2}, {2, 2}});
  b.Ecken({{2, 8}, {9, 8}});
  // The rubber band and its read-outs follow the mouse.
  const Grundrissanzeige a = b.Bewegen(9.04, 2.96);
  EXPECT_TRUE(a.linie);
  EXPECT_NEAR(a.position.x, 9.0, 1e-12);
  EXPECT_NEAR(a.position.y, 3.0, 1e-12);
  EXPECT_NEAR(a.laenge, 5.0, 1e-9);
  EXPECT_NEAR(a.xVersatz, 0.0, 1e-9);
  EXPECT_NEAR(a.yVersatz, 5.0, 1e-9);
  b.Klick(9, 2);
  ErwartePunkte(b.Umriss(), {{2, 2}, {2, 8}, {9, 8}, {9, 2}, {9, 2}});
  b.Klick(2.3, 2.2);  // within 0.4 m of the first corner
  EXPECT_EQ(b.e.Zeichnen, 0);
  EXPECT_EQ(b.haus.ZonenZaehler, 2);
  ASSERT_EQ(b.haus.Zonen.GetSize(), 2);
  EXPECT_EQ(b.haus.Zonen[0]->Geschlossen, Zone::kGeschlossen);
  EXPECT_TRUE(b.Umriss(1).IsEmpty());
  EXPECT_EQ(b.haus.Umlaufsinn, Haus::kRechtsdrehend);
  ErwartePunkte(b.Umriss(), {{2, 2}, {2, 8}, {9, 8}, {9, 2}});
  // Once closed, clicks and double clicks change nothing.
  b.Klick(5, 5);
  EXPECT_FALSE(b.e.GrundrissDoppelklick(b.haus));
  EXPECT_EQ(b.Umriss().GetSize(), 4);
  EXPECT_EQ(b.haus.ZonenZaehler, 2);
  const Grundrissanzeige nachher = b.Bewegen(3, 3);
  EXPECT_FALSE(nachher.linie);
}

TEST(Grundrisseingabe, GegenUhrzeigersinnWirdImUhrzeigersinnGespeichert) {
  Benutzer b;
  b.Ecken({{2, 2}, {9, 2}, {9, 8}, {2, 8}});
  EXPECT_TRUE(b.e.GrundrissDoppelklick(b.haus));
  EXPECT_EQ(b.haus.Umlaufsinn, Haus::kRechtsdrehend);
  // Reversed: the first stored corner is the last one drawn.
  ErwartePunkte(b.Umriss(), {{2, 8}, {9, 8}, {9, 2}, {2, 2}});
  EXPECT_EQ(b.haus.ZonenZaehler, 2);
}

TEST(Grundrisseingabe, GeradeEckenFallenWeg) {
  // The middle of three corners within 5 degrees goes when the next corner is fixed.
  Benutzer b;
  b.Ecken({{2, 2}, {2, 5}, {2.2, 9}, {8, 9}});
  ErwartePunkte(b.Umriss(), {{2, 2}, {2.2, 9}, {8, 9}, {8, 9}});
  // 358 and 2 degrees lie 356 apart and do not merge.
  Benutzer c;
  c.Ecken({{2, 10}, {8, 10.2}, {14, 10}});
  ErwartePunkte(c.Umriss(), {{2, 10}, {8, 10.2}, {14, 10}, {14, 10}});
  // On closing, a last corner on the line to the first one goes, and the first one when it
  // lies on the line to the second.
  Benutzer d;
  d.Ecken({{2, 5}, {2, 8}, {9, 8}, {9, 2}, {2, 2}});
  EXPECT_TRUE(d.e.GrundrissDoppelklick(d.haus));
  ErwartePunkte(d.Umriss(), {{2, 8}, {9, 8}, {9, 2}, {2, 2}});
  // Closing with a click exactly on the first corner drops it when it lies on a straight
  // joint.
  Benutzer f;
  f.Ecken({{2, 5}, {2, 8}, {9, 8}, {9, 2}, {2, 2}, {2, 5}});
  EXPECT_EQ(f.haus.ZonenZaehler, 2);
  ErwartePunkte(f.Umriss(), {{2, 8}, {9, 8}, {9, 2}, {2, 2}});
}

TEST(Grundrisseingabe, KlickNaheAmAnfangMitZweiEckenFuegtNichtsHinzu) {
  Benutzer b;
  b.Ecken({{2, 2}, {8, 2}, {2.2, 2.3}});
  ErwartePunkte(b.Umriss(), {{2, 2}, {8, 2}, {2.2, 2.3}});
  EXPECT_EQ(b.e.Zeichnen, 1);
  EXPECT_EQ(b.haus.ZonenZaehler, 1);
  // A double click needs three corners.
  EXPECT_FALSE(b.e.GrundrissDoppelklick(b.haus));
  EXPECT_EQ(b.haus.ZonenZaehler, 1);
}

TEST(Grundrisseingabe, KlickAusserhalbUndAufDieLetzteEckeWirdIgnoriert) {
  Benutzer b;
  b.Klick(0, 5);  // on the border: not strictly inside
  EXPECT_TRUE(b.Umriss().IsEmpty());
  b.Klick(-1, 5);
  b.Klick(5, 20);
  EXPECT_TRUE(b.Umriss().IsEmpty());
  EXPECT_EQ(b.e.Zeichnen, 0);
  b.Ecken({{2, 2}, {2, 8}});
  b.Klick(2, 8);
  b.Klick(25, 8);
  EXPECT_EQ(b.Umriss().GetSize(), 3);
}

TEST(Grundrisseingabe, KreuzendesGummibandWirdAbgewiesen) {
  Benutzer b;
  b.Ecken({{2, 2}, {10, 2}, {10, 8}, {6, 8}});
  b.Bewegen(6, 0.5);
  EXPECT_NE(b.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
  EXPECT_NEAR(b.haus.Markierungspunkt.x, 6, 1e-9);
  EXPECT_NEAR(b.haus.Markierungspunkt.y, 2, 1e-9);
  b.Klick(6, 0.5);
  EXPECT_EQ(b.Umriss().GetSize(), 5);  // nothing added
  EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::Kreuzt);
  // Moving away from the crossing clears the flag.
  b.Bewegen(4, 13);
  EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
  // A click near the start means the first corner, but the outline it would close here
  // crosses itself (the closing edge runs through the edge at y = 8): refused and marked.
  Benutzer c;
  c.Ecken({{5, 5}, {10, 5}, {10, 8}, {2, 8}, {2, 12}, {5, 12}});
  c.Bewegen(5.2, 5.1);
  ASSERT_NE(c.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
  c.Klick(5.2, 5.1);
  EXPECT_EQ(c.e.GetErgebnis(), Grundrissergebnis::Selbstkreuzung);
  EXPECT_EQ(c.haus.ZonenZaehler, 1);
  EXPECT_EQ(c.e.Zeichnen, 0);
  EXPECT_NE(c.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
  EXPECT_EQ(c.haus.Zonen[0]->Geschlossen, Zone::kOffen);
  EXPECT_EQ(c.haus.Markierungspunkt, Punkt2D(5, 8));
  EXPECT_EQ(c.Umriss().GetSize(), 6);
}

TEST(Grundrisseingabe, KreuzungNaheDenEndenGiltNicht) {
  Benutzer b;
  b.Ecken({{2, 2}, {10, 2}, {10, 8}, {6, 8}});
  b.Bewegen(6, 1.5);  // crosses the first edge 0.5 m from the band's end
  EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
}

TEST(Grundrisseingabe, DoppelklickMitKreuzenderSchlusskanteHaeltAn) {
  Benutzer b;
  b.Ecken({{5, 5}, {10, 5}, {10, 10}, {2, 10}, {2, 12}, {14, 12}, {14, 2}, {12, 7}});
  EXPECT_FALSE(b.e.GrundrissDoppelklick(b.haus));
  EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzt);
  EXPECT_EQ(b.e.Zeichnen, 0);
  EXPECT_EQ(b.haus.ZonenZaehler, 1);
  EXPECT_EQ(b.haus.Zonen[0]->Geschlossen, Zone::kOffen);
  EXPECT_EQ(b.Umriss().GetSize(), 8);  // the corners; the moving end is gone
  // Stopped: clicks do nothing; a right click goes back to drawing.
  b.Klick(3, 3);
  EXPECT_EQ(b.Umriss().GetSize(), 8);
  b.e.GrundrissRechtsklick(b.haus);
  EXPECT_EQ(b.e.Zeichnen, 1);
  EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
  EXPECT_EQ(b.Umriss().GetSize(), 9);  // the corners and the moving end at the last one
}

TEST(Grundrisseingabe, RechtsklickNimmtEckenZurueckUndOeffnetWieder) {
  Benutzer b;
  b.Ecken({{2, 2}, {2, 8}, {9, 8}});
  b.e.GrundrissRechtsklick(b.haus);
  ErwartePunkte(b.Umriss(), {{2, 2}, {2, 8}, {9, 8}});
  EXPECT_EQ(b.e.Zeichnen, 1);
  b.e.GrundrissRechtsklick(b.haus);
  b.e.GrundrissRechtsklick(b.haus);
  EXPECT_TRUE(b.Umriss().IsEmpty());
  EXPECT_EQ(b.e.Zeichnen, 0);
  b.e.GrundrissRechtsklick(b.haus);
  EXPECT_EQ(b.haus.ZonenZaehler, 1);

  // A closed outline is reopened: counter back to 1, its last corner becomes the moving end.
  Benutzer c;
  c.Ecken({{2, 2}, {2, 8}, {9, 8}, {9, 2}});
  ASSERT_TRUE(c.e.GrundrissDoppelklick(c.haus));
  c.e.GrundrissRechtsklick(c.haus);
  EXPECT_EQ(c.haus.ZonenZaehler, 1);
  EXPECT_EQ(c.e.Zeichnen, 1);
  EXPECT_EQ(c.haus.Zonen[0]->Geschlossen, Zone::kGeschlossen);
  c.Bewegen(9, 3);
  ErwartePunkte(c.Umriss(), {{2, 2}, {2, 8}, {9, 8}, {9, 3}});
  // Closing again reuses the empty zone instead of adding another.
  c.Klick(9, 1);
  c.Bewegen(4, 4);
  ASSERT_TRUE(c.e.GrundrissDoppelklick(c.haus));
  EXPECT_EQ(c.haus.ZonenZaehler, 2);
  EXPECT_EQ(c.haus.Zonen.GetSize(), 2);
  ErwartePunkte(c.Umriss(), {{2, 2}, {2, 8}, {9, 8}, {9, 1}});
}

TEST(Grundrisseingabe, GummibandPrueftDieGeschlossenenZonen) {
  Benutzer b;
  b.Ecken({{2, 2}, {2, 8}, {9, 8}, {9, 2}});
  ASSERT_TRUE(b.e.GrundrissDoppelklick(b.haus));
  // An outline of the next zone, as the view would draw it in the current zone.
  Punkt2DArray& u = b.haus.Zonen[1]->Umriss;
  u.Add(Punkt2D(5, 12));
  u.Add(Punkt2D(5, 12));
  b.e.Zeichnen = 1;
  b.Bewegen(5, 5);
  EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzt);
  b.Bewegen(5, 10);
  EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
}

TEST(Grundrisseingabe, FremdeDokumenteOhneZonen) {
  // A document may hold a counter that points at no zone.
  Benutzer b;
  b.haus.ZonenZaehler = 7;
  b.Bewegen(3, 3);
  b.e.GrundrissRechtsklick(b.haus);
  b.haus.Zonen.RemoveAll();
  b.Klick(3, 3);
  EXPECT_FALSE(b.e.GrundrissDoppelklick(b.haus));
  EXPECT_EQ(b.haus.ZonenZaehler, 7);
}

TEST(Grundrisseingabe, EinUmrissDerSichSelbstKreuztWirdNichtGeschlossen) {
  struct Fall {
    const char* name;
    std::vector<Punkt2D> ecken;
    bool schliesst;
    Punkt2D kreuzung;
  };
  const Fall faelle[] = {
      {"L", {{4, 4}, {16, 4}, {16, 10}, {10, 10}, {10, 16}, {4, 16}}, true, {}},
      {"triangle", {{2, 2}, {10, 2}, {6, 9}}, true, {}},
      {"U, closing edge beside the notch",
       {{2, 2}, {14, 2}, {14, 12}, {10, 12}, {10, 6}, {6, 6}, {6, 12}, {2, 12}},
       true,
       {}},
      {"bow-tie", {{2, 2}, {10, 2}, {2, 10}, {10, 10}}, false, {6, 6}},
      {"closing edge through a corner", {{2, 2}, {10, 2}, {6, 6}, {6, 10}, {10, 10}}, false, {6, 6}},
      // The band crossed the first edge half a metre from its end, which the band's own test
      // lets pass as a joint.
      {"corner set just across an edge", {{2, 2}, {10, 2}, {10, 10}, {2.6, 10}, {2.6, 1.5}}, false, {2.6, 2}},
      {"closing edge along the first edge", {{2, 2}, {10, 2}, {10, 6}, {6, 2}}, false, {6, 2}},
  };
  for (const Fall& f : faelle) {
    for (const bool doppelklick : {true, false}) {
      SCOPED_TRACE(std::string(f.name) + (doppelklick ? ", double click" : ", click on the first corner"));
      Benutzer b;
      b.Ecken(f.ecken);
      ASSERT_EQ(b.Umriss().GetSize(), static_cast<int>(f.ecken.size()) + 1);
      if (doppelklick) {
        EXPECT_EQ(b.e.GrundrissDoppelklick(b.haus), f.schliesst);
      } else {
        b.Klick(f.ecken[0].x + 0.1, f.ecken[0].y + 0.2);
      }
      EXPECT_EQ(b.haus.ZonenZaehler, f.schliesst ? 2 : 1);
      EXPECT_EQ(b.haus.Zonen[0]->Geschlossen, f.schliesst ? Zone::kGeschlossen : Zone::kOffen);
      EXPECT_EQ(b.e.Zeichnen, 0);
      EXPECT_EQ(b.Umriss().GetSize(), static_cast<int>(f.ecken.size()));
      if (f.schliesst) {
        EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::Geschlossen);
        EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
        continue;
      }
      EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::Selbstkreuzung);
      EXPECT_FALSE(C2DEingabe::Hinweis(b.e.GetErgebnis()).empty());
      // Marked: the crossing point, and the two edges that meet there.
      EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzt);
      EXPECT_EQ(b.haus.Markierungspunkt, f.kreuzung);
      const auto& k = b.e.Segmentpunkte;
      for (int kante : {0, 2}) {
        const Punkt2D a = k[static_cast<std::size_t>(kante)], e = k[static_cast<std::size_t>(kante) + 1];
        EXPECT_NEAR(C2DEingabe::GetAbstand(a, f.kreuzung) + C2DEingabe::GetAbstand(f.kreuzung, e),
                    C2DEingabe::GetAbstand(a, e), 1e-9)
            << "edge " << kante / 2;
      }
      // The corners stay as drawn, in the user's order, whatever their sense.
      ErwartePunkte(b.Umriss(), f.ecken);
      // Leaving the floor plan says why; the right button goes on drawing from the last
      // corner, and the next one takes that corner back.
      EXPECT_NE(b.e.GrundrissFehlt(b.haus).find("kreuzen"), std::string::npos);
      b.e.GrundrissRechtsklick(b.haus);
      EXPECT_EQ(b.e.Zeichnen, 1);
      EXPECT_EQ(b.haus.GrundrissStatus, Haus::kGrundrissKreuzungsfrei);
      std::vector<Punkt2D> weiter = f.ecken;
      weiter.push_back(f.ecken.back());
      ErwartePunkte(b.Umriss(), weiter);
      weiter.pop_back();
      b.e.GrundrissRechtsklick(b.haus);
      ErwartePunkte(b.Umriss(), weiter);
    }
  }
}

TEST(Grundrisseingabe, AusserhalbDerFlaecheUndOffenerGrundrissWerdenGemeldet) {
  Benutzer b;
  EXPECT_NE(b.e.GrundrissFehlt(b.haus).find("kein Grundriss"), std::string::npos);
  // A first corner outside the area (20 m x 20 m) is reported; inside it is not.
  for (const Punkt2D& p : {Punkt2D(25, 5), Punkt2D(5, 20), Punkt2D(0, 5)}) {
    b.Klick(p.x, p.y);
    EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::Ausserhalb) << p.x << "," << p.y;
    EXPECT_FALSE(C2DEingabe::Hinweis(b.e.GetErgebnis()).empty());
  }
  EXPECT_TRUE(b.Umriss().IsEmpty());
  b.Klick(2, 2);
  EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::Nichts);
  EXPECT_EQ(C2DEingabe::Hinweis(Grundrissergebnis::Nichts), "");
  b.Klick(2, 8);
  b.Klick(21, 8);
  EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::Ausserhalb);
  // Open: not yet to be left, and a double click needs three corners.
  EXPECT_NE(b.e.GrundrissFehlt(b.haus).find("noch nicht geschlossen"), std::string::npos);
  EXPECT_FALSE(b.e.GrundrissDoppelklick(b.haus));
  EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::ZuWenigEcken);
  b.Ecken({{9, 8}, {9, 2}});
  ASSERT_TRUE(b.e.GrundrissDoppelklick(b.haus));
  EXPECT_EQ(b.e.GrundrissFehlt(b.haus), "");
  // Reopened by the right button it is open again.
  b.e.GrundrissRechtsklick(b.haus);
  EXPECT_NE(b.e.GrundrissFehlt(b.haus).find("noch nicht geschlossen"), std::string::npos);
  // Once closed, a click outside concerns no outline.
  Benutzer c;
  c.Ecken({{2, 2}, {2, 8}, {9, 8}, {9, 2}});
  ASSERT_TRUE(c.e.GrundrissDoppelklick(c.haus));
  c.Klick(25, 5);
  EXPECT_EQ(c.e.GetErgebnis(), Grundrissergebnis::Nichts);
}

TEST(Grundrisseingabe, EinKlickAufDenErstenPunktAmRandSchliesstAuchJenseitsDesRandes) {
  // The first corner 0.2 m from the left border: the click meant for it snaps onto the border.
  Benutzer b;
  b.Ecken({{0.2, 2}, {0.2, 8}, {6, 8}, {6, 2}});
  b.Klick(0.01, 2);
  EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::Geschlossen);
  EXPECT_EQ(b.e.GrundrissFehlt(b.haus), "");
  ErwartePunkte(b.Umriss(), {{0.2, 2}, {0.2, 8}, {6, 8}, {6, 2}});
  // Far from the first corner a click beyond the border still sets nothing.
  Benutzer c;
  c.Ecken({{2, 2}, {2, 8}, {9, 8}});
  c.Klick(-3, 2);
  EXPECT_EQ(c.e.GetErgebnis(), Grundrissergebnis::Ausserhalb);
  EXPECT_EQ(c.Umriss().GetSize(), 4);
}

TEST(Grundrisseingabe, EinOffenerGrundrissSagtWarumUndWasZuTunIst) {
  struct Fall {
    std::vector<Punkt2D> klicks;
    std::vector<std::string> enthaelt;
    std::vector<std::string> nicht;
  };
  const Fall faelle[] = {
      // The first corner meant lay beyond the area: two corners, the last click set nothing.
      {{{5, 25}, {2, 2}, {9, 2}, {5, 25}},
       {"noch nicht geschlossen", "erst 2 Ecken", "außerhalb der umrandeten Zeichenfläche", "weitere Ecken"},
       {"gestrichelte"}},
      {{{2, 2}}, {"erst 1 Ecke,", "weitere Ecken"}, {"außerhalb"}},
      // Three corners: only the dashed closing edge is missing.
      {{{2, 2}, {2, 8}, {9, 8}},
       {"gestrichelte Linie zum ersten Punkt", "blaue Quadrat"},
       {"hat erst", "außerhalb"}},
      {{{2, 2}, {2, 8}, {9, 8}, {25, 3}},
       {"gestrichelte", "außerhalb der umrandeten Zeichenfläche"},
       {"hat erst"}},
  };
  for (const Fall& f : faelle) {
    Benutzer b;
    b.Ecken(f.klicks);
    const std::string text = b.e.GrundrissFehlt(b.haus);
    for (const std::string& t : f.enthaelt) EXPECT_NE(text.find(t), std::string::npos) << t << "\n" << text;
    for (const std::string& t : f.nicht) EXPECT_EQ(text.find(t), std::string::npos) << t << "\n" << text;
  }
}

TEST(Grundrisseingabe, EinGrundrissSchmalerAlsEinMeterWirdNichtGeschlossen) {
  struct Fall {
    double breite, tiefe;
    bool schliesst;
  };
  const Fall faelle[] = {{0.3, 0.3, false}, {10, 0.5, false}, {0.99, 4, false}, {1, 1, true}, {1, 10, true}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::to_string(f.breite) + " x " + std::to_string(f.tiefe));
    Benutzer b;
    b.haus.Rasterweite = b.haus.Rasterweite3D = 0.01;
    b.Ecken({{2, 2}, {2, 2 + f.tiefe}, {2 + f.breite, 2 + f.tiefe}, {2 + f.breite, 2}});
    EXPECT_EQ(b.e.GrundrissDoppelklick(b.haus), f.schliesst);
    EXPECT_EQ(b.haus.Zonen[0]->Geschlossen, f.schliesst ? Zone::kGeschlossen : Zone::kOffen);
    if (f.schliesst) continue;
    // Stopped with its corners, as after a crossing: the right button draws on.
    EXPECT_EQ(b.e.GetErgebnis(), Grundrissergebnis::ZuSchmal);
    EXPECT_EQ(C2DEingabe::Hinweis(b.e.GetErgebnis()),
              "Nicht geschlossen: der Grundriss ist schmaler als 1 m. - rechte Maustaste: weiterzeichnen");
    EXPECT_EQ(b.e.Zeichnen, 0);
    EXPECT_EQ(b.Umriss().GetSize(), 4);
    EXPECT_EQ(b.haus.ZonenZaehler, 1);
    // "Weiter >>" says why: the width, not a lack of corners.
    const std::string fehlt = b.e.GrundrissFehlt(b.haus);
    EXPECT_NE(fehlt.find("schmaler als 1 m"), std::string::npos) << fehlt;
    EXPECT_EQ(fehlt.find("drei Ecken"), std::string::npos) << fehlt;
    b.e.GrundrissRechtsklick(b.haus);
    EXPECT_EQ(b.e.Zeichnen, 1);
  }
}
