#include <gtest/gtest.h>

#include "platform/Layoutregeln.h"

namespace {

TEST(Anker, RulesOfTheAnchorFlags) {
  const Rechteck r{10, 20, 60, 40};
  struct Fall {
    int f, g;
    int w, h;
    Rechteck erwartet;
  } faelle[] = {
      {3, 3, 300, 300, {10, 20, 60, 40}},     // fixed in place and size
      {5, 3, 250, 200, {60, 20, 110, 40}},    // keeps its size, follows the right edge
      {6, 5, 250, 300, {10, 120, 110, 140}},  // stretches, moves down with the bottom
      {2, 3, 300, 200, {10, 20, 90, 40}},     // right edge scales (x 1.5)
      {4, 0, 300, 100, {15, 10, 160, 20}},    // left scales, right follows; vertical scales
      {0, 0, 100, 100, {5, 10, 30, 20}},      // shrinks by half
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(VerankertesRechteck(r, f.f, f.g, 200, 200, f.w, f.h), f.erwartet)
        << f.f << "," << f.g << " " << f.w << "x" << f.h;
  }
  // Back at the initial size every child is at its registered rectangle.
  for (int flags : {0, 1, 2, 3, 4, 5, 6, 7}) {
    EXPECT_EQ(VerankertesRechteck(r, flags, flags, 200, 200, 200, 200), r) << flags;
  }
  // A parent registered without extent does not scale (and does not divide by zero).
  EXPECT_EQ(VerankertesRechteck(r, 0, 0, 0, 0, 50, 50), r);
}

TEST(Schrift, WidthLimitAndShrinking) {
  EXPECT_EQ(SchriftBreitenGrenze(1024, 4), 144);
  EXPECT_EQ(SchriftBreitenGrenze(1280, 4), 186);
  // The font keeps its height while the text is narrower than the limit.
  EXPECT_EQ(SchriftHoeheFuer(-13, 144, [](int h) { return h * 10; }), 13);
  EXPECT_EQ(SchriftHoeheFuer(13, 120, [](int h) { return h * 10; }), 11);
  // A narrow work area (800 pixels: a limit of 106) shrinks the font only down to a readable
  // height; a system font smaller than that is kept as it is.
  for (const int grenze : {100, SchriftBreitenGrenze(800, 4), -5}) {
    EXPECT_EQ(SchriftHoeheFuer(13, grenze, [](int h) { return h * 10; }), kMindestSchriftHoehe) << grenze;
  }
  EXPECT_EQ(SchriftHoeheFuer(8, -5, [](int h) { return h * 10; }), 8);
}

TEST(Rollup, FourCollapsedPagesStackBy21) {
  const std::vector<RollupSeite> seiten(4);
  EXPECT_EQ(RollupGesamthoehe(seiten), 84);
  EXPECT_EQ(KlemmeRollupOffset(0, 84, 300), 0);
  const auto plaetze = RollupLayout(seiten, 0, 200);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(plaetze[i].knopf, (Rechteck{6, 21 * i, 188, 21 * i + 18}));
    EXPECT_EQ(plaetze[i].gruppe, (Rechteck{2, 21 * i, 193, 21 * i + 16}));
    EXPECT_FALSE(plaetze[i].seiteSichtbar);
  }
}

TEST(Rollup, ExpandedPagesAndTheirPlaces) {
  std::vector<RollupSeite> seiten{{true, true, 100}, {false, true, 50}, {true, false, 70}};
  EXPECT_EQ(RollupGesamthoehe(seiten), 63 + 100);
  const auto p = RollupLayout(seiten, -10, 200);
  EXPECT_EQ(p[0].knopf, (Rechteck{6, -10, 188, 8}));
  EXPECT_EQ(p[0].seite, (Rechteck{6, 8, 188, 108}));
  EXPECT_EQ(p[0].gruppe, (Rechteck{2, -10, 193, 110}));
  EXPECT_EQ(p[1].knopf.top, 111);
  EXPECT_EQ(p[2].knopf.top, 132);
  EXPECT_FALSE(p[2].seiteSichtbar);  // disabled pages never show
}

TEST(Rollup, OffsetClampingScrollingAndWheel) {
  // Content shorter than the window: always at the top.
  for (int offset : {-50, 0, 40}) EXPECT_EQ(KlemmeRollupOffset(offset, 84, 200), 0);
  // Scrolled to the bottom, then the stack got shorter: pulled down, no gap below.
  EXPECT_EQ(KlemmeRollupOffset(-300, 400, 200), -200);
  EXPECT_EQ(KlemmeRollupOffset(-250, 400, 200), -200);
  EXPECT_EQ(KlemmeRollupOffset(-100, 400, 200), -100);
  // A wheel notch down moves the stack 30 pixels up.
  EXPECT_EQ(RollupOffsetNachRad(0, -120), -30);
  EXPECT_EQ(RollupOffsetNachRad(-30, 120), 0);
  EXPECT_EQ(RollupOffsetNachRad(0, -1), 0);
}

TEST(Rollup, ScrollStripThumbAndDragging) {
  // H 200, content 400: inner length 196, thumb half of it.
  RollupDaumen d = RollupDaumenFuer(200, 400, 0);
  EXPECT_EQ(d.laenge, 98);
  EXPECT_EQ(d.versatz, 0);
  d = RollupDaumenFuer(200, 400, -200);
  EXPECT_EQ(d.versatz, 98);
  // Short content: the thumb fills the strip.
  d = RollupDaumenFuer(200, 84, 0);
  EXPECT_EQ(d.laenge, 196);
  EXPECT_EQ(d.versatz, 0);
  // A window too low for a strip.
  d = RollupDaumenFuer(3, 400, 0);
  EXPECT_EQ(d.laenge, 0);

  const RollupDaumen thumb{98, 50};
  EXPECT_EQ(RollupGriff(60, thumb), -9);    // inside: grabbed where clicked
  EXPECT_EQ(RollupGriff(20, thumb), 0);     // above: the top jumps to the click
  EXPECT_EQ(RollupGriff(180, thumb), -98);  // below: the bottom jumps to the click
  EXPECT_EQ(RollupOffsetAusStreifen(98, 0, 400, 200), -200);
  EXPECT_EQ(RollupOffsetAusStreifen(49, 0, 400, 200), -100);
  EXPECT_EQ(RollupOffsetAusStreifen(10, 0, 400, 3), 0);
}

TEST(Rollup, PageIntoView) {
  std::vector<RollupSeite> seiten{{true, true, 150}, {false, true, 0}, {true, true, 120}};
  // Page 2 starts at 21 + 150 + 21 = 192 and reaches to 330: below a window 200 high.
  EXPECT_EQ(RollupOffsetInSicht(seiten, 0, 2, 200, false), -192);
  // Page 1 fits: unchanged unless forced.
  EXPECT_EQ(RollupOffsetInSicht(seiten, 0, 1, 200, false), 0);
  EXPECT_EQ(RollupOffsetInSicht(seiten, 0, 1, 200, true), -171);
  // Above the top.
  EXPECT_EQ(RollupOffsetInSicht(seiten, -180, 0, 200, false), 0);
  EXPECT_EQ(RollupOffsetInSicht(seiten, -20, 7, 200, true), -20);
}

TEST(Seitenleiste, ScrollSteps) {
  EXPECT_EQ(ScrollSchritt(ScrollCode::ZeileRechts, 5, 0, 100, 0), 6);
  EXPECT_EQ(ScrollSchritt(ScrollCode::SeiteRechts, 100, 0, 100, 0), 100);
  EXPECT_EQ(ScrollSchritt(ScrollCode::ZeileLinks, 0, 0, 100, 0), 0);
  EXPECT_EQ(ScrollSchritt(ScrollCode::SeiteLinks, 7, 0, 100, 0), 6);
  EXPECT_EQ(ScrollSchritt(ScrollCode::Ziehen, 7, 0, 100, 42), 42);
  EXPECT_EQ(ScrollSchritt(ScrollCode::Anderes, 7, 0, 100, 42), 7);

  const ScrollKind s = ScrollLayout(242, 600, 400, 3, 17);
  EXPECT_EQ(s.kind, (Rechteck{-3, 0, 397, 583}));
  EXPECT_EQ(s.leiste, (Rechteck{0, 583, 242, 600}));
  EXPECT_EQ(s.maximum, 158);
  EXPECT_TRUE(s.mitLeiste);
  // A child as wide as the bar or narrower has nothing to scroll: no bar, the whole height.
  for (int kind : {300, 200, 0}) {
    const ScrollKind n = ScrollLayout(300, 600, kind, 0, 17);
    EXPECT_EQ(n.maximum, 0) << kind;
    EXPECT_FALSE(n.mitLeiste) << kind;
    EXPECT_EQ(n.kind, (Rechteck{0, 0, kind, 600})) << kind;
  }
  EXPECT_TRUE(ScrollLayout(300, 600, 301, 0, 17).mitLeiste);
}

TEST(Seitenleiste, HideButtonStripAndCollapsedWidth) {
  const Rechteck r{3, 3, 239, 803};
  HideKnopf k = HideBarKnopf(r, DockSeite::Links, 8);
  EXPECT_TRUE(k.aussen);
  EXPECT_EQ(k.client, (Rechteck{3, 3, 231, 803}));
  EXPECT_EQ(k.knopf, (Rechteck{232, 353, 240, 453}));
  k = HideBarKnopf(r, DockSeite::Rechts, 8);
  EXPECT_FALSE(k.aussen);
  EXPECT_EQ(k.client.left, 11);
  EXPECT_EQ(k.knopf.left, 3);
  k = HideBarKnopf({0, 0, 160, 40}, DockSeite::Oben, 8);
  EXPECT_EQ(k.knopf, (Rechteck{70, 33, 90, 41}));
  EXPECT_EQ(k.client.bottom, 32);
  k = HideBarKnopf({0, 0, 160, 40}, DockSeite::Unten, 8);
  EXPECT_EQ(k.knopf.top, 0);
  EXPECT_EQ(k.client.top, 8);

  EXPECT_EQ(HideBarEingeklappt(8, 2), 14);
}

TEST(ValueLabel, TextsOfTheStyles) {
  const Zahlenstil de = Zahlenstil::Deutsch();
  const Zahlenstil en = Zahlenstil::Englisch();
  struct Fall {
    double wert;
    unsigned style;
    const Zahlenstil* stil;
    const char* erwartet;
  } faelle[] = {
      {1234567.0, kWertExponent, &de, "1,23 10^6"},
      {1234567.0, kWertExponent, &en, "1.23 10^6"},
      {1234, kWertExponent, &de, "1.230"},
      {1234, kWertExponent | kWertOhneLocale, &de, "1230"},
      {10000, kWertExponent, &de, "10.000"},
      {123456, kWertExponent, &de, "123 10^3"},
      {1234.5678, 0, &de, "1.234"},
      {12.5, kWertAlleStellen, &de, "12,50"},
      {12.5, kWertOhneLocale, &de, "12,5"},
      {0.5, 0, &de, "0,50"},
      {-3456.7, 0, &en, "-3,456"},
      {1e12, 0, &de, "1e+12"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(ValueLabelText(f.wert, f.style, *f.stil), f.erwartet) << f.wert;
  }
  EXPECT_EQ(ValueLabelText(1234567, 0, de), "1.234.567");
  EXPECT_EQ(ValueLabelText(1234567, kWertOhneLocale, de), "1234567");
  Zahlenstil ohneGruppen = de;
  ohneGruppen.tausendertrenner.clear();
  ohneGruppen.gruppengroesse = 0;
  EXPECT_EQ(ValueLabelText(1234567, 0, ohneGruppen), "1234567");
}

TEST(ValueLabel, PartsOfAValuePair) {
  WertTeile t = ValuePaarTeile("1,23 10^6", "kWh", kWertExponent);
  EXPECT_TRUE(t.exponentForm);
  EXPECT_EQ(t.mantisse, " 1,23\u00B710");
  EXPECT_EQ(t.exponent, "6");
  EXPECT_EQ(t.einheit, " kWh");
  t = ValuePaarTeile("1,23 10^6", "kWh", 0);
  EXPECT_FALSE(t.exponentForm);
  EXPECT_EQ(t.text, " 1,23 10^6 kWh ");
  t = ValuePaarTeile("^3", "m", kWertExponent);  // "^" as the first character is no exponent
  EXPECT_FALSE(t.exponentForm);
  EXPECT_EQ(ExponentSchriftHoehe(14), 12);
  EXPECT_EQ(ExponentSchriftHoehe(-14), -12);
  EXPECT_EQ(ExponentSchriftHoehe(0), 2);
}

TEST(ValueLabel, ValueLineFitsBetweenCaptionAndFrameFromTheLeastHeight) {
  // The font lines of 8 to 20 pixel fonts and a large one; plain, clickable, value on top.
  for (int t : {9, 10, 11, 12, 13, 15, 17, 21, 24, 30}) {
    for (unsigned style :
         {0u, kWertKlickbar, kWertKlickbar | kWertZweiPaare, kWertOben, kWertOben | kWertKlickbar}) {
      SCOPED_TRACE(testing::Message() << t << " " << style);
      const int h = ValueLabelMindesthoehe(t, style);
      for (int hoehe : {h, h + 7}) {
        const WertLabelZeilen z = ValueLabelZeilen(hoehe, t, style);
        EXPECT_GE(z.captionOben, (style & kWertKlickbar) ? 2 : 1);
        EXPECT_GT(z.rahmenOben, z.captionOben);
        EXPECT_GE(z.wertOben, z.captionOben + t);
        EXPECT_GE(z.wertUnten + 1 - z.wertOben, t);
        EXPECT_LT(z.wertUnten, z.rahmenUnten);
        // Below the frame a clickable label keeps a row for its raised edge: a pressed label
        // is drawn a row lower.
        EXPECT_LT(z.rahmenUnten + ((style & kWertKlickbar) ? 1 : 0), hoehe - 1);
      }
      // The value is drawn at the frame's bottom unless it goes on top.
      EXPECT_EQ(ValueLabelZeilen(h + 7, t, style).wertOben,
                ValueLabelZeilen(h, t, style).wertOben + ((style & kWertOben) ? 0 : 7));
      // One row less and the value line is cut.
      const WertLabelZeilen knapp = ValueLabelZeilen(h - 1, t, style);
      EXPECT_LT(knapp.wertUnten + 1 - knapp.wertOben, t);
    }
  }
  // A clickable label needs a row more at top and bottom than a plain one.
  EXPECT_EQ(ValueLabelMindesthoehe(11, kWertKlickbar), ValueLabelMindesthoehe(11, 0) + 2);
  EXPECT_EQ(ValueLabelMindesthoehe(11, 0), 30);
}

TEST(HotTracking, StatesOfClickableControls) {
  struct Fall {
    int zustand;
    MausEreignis e;
    bool innen, links, knopf;
    int erwartet;
    bool klick;
  } faelle[] = {
      {0, MausEreignis::Bewegung, true, false, false, 1, false},
      {0, MausEreignis::Bewegung, true, true, true, 2, false},
      {1, MausEreignis::Bewegung, false, false, false, 0, false},
      {2, MausEreignis::Bewegung, false, true, true, 2, false},  // dragged out, button held
      {1, MausEreignis::LinksRunter, true, true, true, 2, false},
      {2, MausEreignis::LinksHoch, true, false, false, 1, true},
      {2, MausEreignis::LinksHoch, false, false, false, 0, false},
  };
  for (const Fall& f : faelle) {
    const HotSchritt s = HotTracking(f.zustand, f.e, f.innen, f.links, f.knopf);
    EXPECT_EQ(s.zustand, f.erwartet);
    EXPECT_EQ(s.klick, f.klick);
  }
}

TEST(Steuerelemente, CheckMarkAndComboItems) {
  // Narrow caption: the mark sits at 4/10 of the button; long caption: after it; never
  // beyond the right edge.
  EXPECT_EQ(FlatButtonHakenX(200, 200, 20, 10, 16), 80);
  EXPECT_EQ(FlatButtonHakenX(200, 200, 120, 10, 16), 130);
  EXPECT_EQ(FlatButtonHakenX(200, 200, 190, 10, 16), 184);
  EXPECT_EQ(BitmapComboItemHoehe(32), 38);
}

}  // namespace

namespace {

TEST(Seitenleiste, ClientAreaAndSizingEdge) {
  const Rechteck f{0, 0, 242, 600};
  BarClient b = SizingBarClient(f, DockSeite::Links, false, 4, false);
  EXPECT_EQ(b.kanten, kKanteRechts);
  EXPECT_EQ(b.client, (Rechteck{5, 5, 237, 595}));
  b = SizingBarClient(f, DockSeite::Links, true, 4, false);
  EXPECT_EQ(b.client.right, 233);
  b = SizingBarClient(f, DockSeite::Schwebend, true, 4, false);
  EXPECT_EQ(b.kanten, 0);
  EXPECT_EQ(b.client, (Rechteck{3, 5, 239, 597}));
  b = SizingBarClient(f, DockSeite::Rechts, true, 2, true);
  EXPECT_EQ(b.kanten, kKanteLinks);
  EXPECT_EQ(b.client, (Rechteck{5, 3, 239, 597}));
  EXPECT_EQ(SizingBarClient(f, DockSeite::Oben, false, 2, true).kanten, kKanteUnten);
  EXPECT_EQ(SizingBarClient(f, DockSeite::Unten, false, 2, true).kanten, kKanteOben);
}

}  // namespace

namespace {

TEST(Fensterplatz, AWindowOpensCentredOnItsOwnerAndWhollyInTheWorkArea) {
  const Rechteck klein{0, 0, 800, 600};
  const Rechteck gross{0, 0, 1280, 1024};
  const Rechteck mitLeiste{0, 30, 800, 600};  // a panel at the top
  struct Fall {
    const char* was;
    int b, h, x, y;
    Rechteck frei, erwartet;
  } faelle[] = {
      {"centred on a full-screen owner", 640, 590, 400, 300, klein, {80, 5, 720, 595}},
      {"centred on the large screen", 640, 590, 640, 512, gross, {320, 217, 960, 807}},
      {"owner near the top left", 640, 590, 100, 100, gross, {0, 0, 640, 590}},
      {"owner near the bottom right", 640, 590, 1250, 1000, gross, {640, 434, 1280, 1024}},
      {"owner partly off the screen", 400, 300, -200, 700, klein, {0, 300, 400, 600}},
      {"larger than the area", 900, 700, 400, 300, klein, {0, 0, 800, 600}},
      {"below a panel", 640, 590, 400, 300, mitLeiste, {80, 30, 720, 600}},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(ZentriertesFenster(f.b, f.h, f.x, f.y, f.frei), f.erwartet) << f.was;
  }
}

}  // namespace

// The two pairs of a key-figure label share its width: a pair wider than its half takes room
// the other leaves ("17.700 kWh/a" beside "147 kWh/(m²a)"), never so much that the other is
// cut; where both cannot fit, the half stays.
TEST(ValueLabel, TwoPairsSplitWhereBothFit) {
  struct Fall {
    int gesamt, links, rechts, grenze;
  };
  for (const Fall& f : {Fall{200, 80, 80, 100},   // both fit their halves
                        Fall{200, 120, 70, 120},  // the left one widens
                        Fall{200, 60, 130, 70},   // the right one widens
                        Fall{200, 120, 80, 120},  // exactly: the right one starts at its need
                        Fall{200, 130, 80, 100},  // not both: the half
                        Fall{201, 0, 0, 100}}) {
    EXPECT_EQ(ZweiPaareGrenze(f.gesamt, f.links, f.rechts), f.grenze) << f.links << " " << f.rechts;
  }
}
