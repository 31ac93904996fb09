/*
 * Draws the condensation diagram of a layered build-up with its legend, on screen or on paper.
 * PaintBildschirm() and PrintDiagramm() first set the pens, fills, saturation curve and font for
 * their output, then hand over to ComputeLayout(). That derives all measures from the target
 * rectangle, stores them in members and calls DrawDiagramm() and DrawLegende(), which only read
 * them; neither gives a usable picture before the layout has run. The figures come from
 * Berechnung, and without a complete profile the axes, the reason and the legend's totals remain.
 */
#include "reports/core/GlaserDiagramm.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "calc/CSanAufbau.h"
#include "calc/GlaserBerechnung.h"
#include "calc/GlaserKurve.h"
#include "platform/Zahlen.h"
#include "reports/core/BilanzGrafik.h"

namespace {

constexpr Farbe kSchwarz{0, 0, 0};

int Zeichen(const std::string& text) {
  int n = 0;
  // Counts UTF-8 characters by skipping continuation bytes (10xxxxxx): "m²" has three bytes but
  // counts as 2.
  for (unsigned char c : text) n += (c & 0xC0) != 0x80;
  return n;
}

// Never below one pixel, so a thin pen stays visible on a coarse device: 0.1 mm at 4 pixels per mm
// rounds to 0 and becomes 1.
int Mm(double mm, double pixelProMm) { return std::max(1, static_cast<int>(std::lround(mm * pixelProMm))); }

// The profile is complete enough to draw.
bool HatProfil(const GlaserBerechnung& b) {
  // Temperatures belong to the layer boundaries, hence one more than there are layers. SdGesamt is
  // the divisor in Xpx(), so zero, NaN and infinity are all turned away here.
  return !b.SdWerte.empty() && b.Temperaturen.size() == b.SdWerte.size() + 1 && b.SdGesamt > 0 &&
         std::isfinite(b.SdGesamt);
}

}  // namespace

int TextMass::Hoehe(const Schrift& s) const {
  // A negative height is the em size and a positive one the full line height, taken as 1.15 em:
  // -12 gives 13.8, so 14 pixels.
  return s.hoehe < 0 ? static_cast<int>(std::lround(-s.hoehe * 1.15)) : s.hoehe;
}

int TextMass::Breite(const std::string& text, const Schrift& s) const {
  // The reverse of Hoehe(): both forms are brought to the em size, and an average character is
  // taken as 0.55 em wide. "(10)" at -12 gives 26 pixels.
  const double em = s.hoehe < 0 ? -s.hoehe : s.hoehe / 1.15;
  return static_cast<int>(std::lround(Zeichen(text) * 0.55 * em));
}

Pinsel GlaserDiagramm::Schichtpinsel(int k) {
  // Each layer is about 19 steps darker than the one before: 255, 236, 217 and so on. Layer index
  // 14 would reach -13; the correction below wraps it to 243, so the greys start again near white.
  int v = (255 - static_cast<int>(19.2 * k)) % 256;
  if (v < 0) v += 256;
  const auto g = static_cast<std::uint8_t>(v);
  return {Farbe{g, g, g}, Schraffur::Voll};
}

Pinsel GlaserDiagramm::Kondensationspinsel() { return {Farbe{128, 128, 255}, Schraffur::Voll}; }

GlaserDiagramm::Stifte GlaserDiagramm::StifteFuer(GlaserAusgabe ausgabe, double pixelProMm) {
  // On screen the widths are fixed in pixels and pixelProMm is not used. Without colour the three
  // curves differ by width (0.2, 0.4 and 0.6 mm) and grey level instead.
  switch (ausgabe) {
    case GlaserAusgabe::Bildschirm: return {{kSchwarz, 1}, {{0, 192, 0}, 2}, {{0, 0, 192}, 2}, {{192, 0, 0}, 2}};
    case GlaserAusgabe::Farbdrucker:
      return {{kSchwarz, Mm(0.1, pixelProMm)},
              {{0, 192, 0}, Mm(0.2, pixelProMm)},
              {{0, 0, 192}, Mm(0.2, pixelProMm)},
              {{192, 0, 0}, Mm(0.2, pixelProMm)}};
    case GlaserAusgabe::Schwarzweissdrucker:
      return {{kSchwarz, Mm(0.1, pixelProMm)},
              {kSchwarz, Mm(0.2, pixelProMm)},
              {{32, 32, 32}, Mm(0.4, pixelProMm)},
              {{64, 64, 64}, Mm(0.6, pixelProMm)}};
  }
  return {};
}

void GlaserDiagramm::ErstellePinsel() {
  const std::size_t n = Berechnung->SdWerte.size();
  // The brushes depend only on the layer index, so a matching count is enough to keep them, even
  // after the build-up has changed. The extra entry is the condensation brush at the end.
  if (Fuellungen.size() == n + 1) return;
  Fuellungen.clear();
  for (std::size_t k = 0; k < n; ++k) Fuellungen.push_back(Schichtpinsel(static_cast<int>(k)));
  Fuellungen.push_back(Kondensationspinsel());
}

void GlaserDiagramm::PaintBildschirm(Zeichnung& z, const Rechteck& r, const TextMass& mass) {
  stifte = StifteFuer(GlaserAusgabe::Bildschirm, 0);
  ErstellePinsel();
  // Must come before ComputeLayout(), because DrawDiagramm() draws Saettigungskurve as it finds
  // it.
  ComputeSaettigungskurve(*Berechnung, r.Breite());
  schrift = Schrift{-12, 0, 400};
  ComputeLayout(z, r, 4, 0, mass);
}

void GlaserDiagramm::PrintDiagramm(Zeichnung& z, const Rechteck& r, bool farbe, double pixelProMm,
                                   const TextMass& mass) {
  // The screen's pens stay as they were for the next paint.
  const Stifte bildschirm = stifte;
  stifte = StifteFuer(farbe ? GlaserAusgabe::Farbdrucker : GlaserAusgabe::Schwarzweissdrucker, pixelProMm);
  ErstellePinsel();
  ComputeSaettigungskurve(*Berechnung, r.Breite());
  // The font is put back along with the pens, since both are members that screen and print share.
  const Schrift vorher = schrift;
  schrift = Schrift{-Mm(3.6, pixelProMm), 0, 400};
  ComputeLayout(z, r, 3, 1, mass);
  schrift = vorher;
  stifte = bildschirm;
}

void GlaserDiagramm::ComputeLayout(Zeichnung& z, const Rechteck& r, int teiler, int drucken,
                                   const TextMass& mass) {
  // Kept for DrawLegende(), which measures its value column from the left edge of the whole
  // picture.
  links_ = r.left;
  Texthoehe = mass.Hoehe(schrift);
  const int w = r.Breite();
  Rand = w / 20;
  LinkerRand = Rand;
  DoppelRand = 2 * Rand;
  Strichlaenge = Rand / 5;
  // The legend gets one part in teiler of the height: a quarter on screen, a third in print. A
  // teiler of 0 gives no height instead of a division by zero.
  Legendenhoehe = teiler > 0 ? r.Hoehe() / teiler : 0;
  // Five margins leave 2.5 on each side of the plot. At a width of 400 the margin is 20 and the
  // plot 300 wide, running from 50 to 350.
  Breite = w - 5 * Rand;
  const int f = r.Hoehe() - (Legendenhoehe + Rand);
  Hoehe = f - 2 * Rand;
  // With no room for a plot nothing is drawn at all, not even the legend.
  if (Breite <= 0 || Hoehe <= 0) return;
  ErstellePinsel();
  DrawDiagramm(z, r.left + Rand, r.top + Rand);
  const int oben = r.top + f + drucken * 2 * Rand + Texthoehe;
  Legende = {r.left + Rand, oben, r.left + Rand + (w - 2 * Rand), oben + Legendenhoehe};
  DrawLegende(z, Legende, mass);
}

int GlaserDiagramm::Xpx(int x0, double x) const {
  // Maps a diffusion-equivalent thickness to a pixel column. With x0 and Rand 20, Breite 300 and
  // SdGesamt 10, x = 5 lands at 20 + 30 + 150 = 200. Call it only once HatProfil() holds, as it
  // divides by SdGesamt.
  return Trunc(x0 + 1.5 * Rand + x * Breite / Berechnung->SdGesamt);
}

std::string GlaserDiagramm::Zahl(const char* format, double v) const {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, format, v);
  std::string s = OhneNullVorzeichen(puffer);
  // Only the first point is replaced, which is enough for a format with a single number.
  if (const auto p = s.find('.'); p != std::string::npos) s.replace(p, 1, dezimaltrenner);
  return s;
}

void GlaserDiagramm::DrawDiagramm(Zeichnung& z, int x0, int y0) const {
  const GlaserBerechnung& b = *Berechnung;
  const Stift& achsen = stifte.achsen;
  const int h = Texthoehe;
  const int t = Strichlaenge;
  const int H = Hoehe, W = Breite, g = Rand;
  const int links = Trunc(x0 + 1.5 * g);
  const int unten = y0 + H;
  const HAusrichtung mitte = HAusrichtung::Mitte;

  // Temperature scale on the left, pressure scale on the right.
  const int xt = x0 + g;
  z.Linie(xt, y0, xt, unten, achsen);
  z.Text(xt, y0 - t, "T [°C]", schrift, mitte, VAusrichtung::Unten);
  // Seven ticks 5 degrees apart, from 20 at the top to -10 at the bottom; the odd steps (15, 5,
  // -5) get a tick without a label. The temperature curve below relies on this same range.
  const char* const temperaturen[7] = {"20", "", "10", "", "0", "", "-10"};
  for (int i = 0; i <= 6; ++i) {
    const int y = y0 + i * H / 6;
    z.Linie(xt - t, y, xt, y, achsen);
    if (*temperaturen[i]) {
      z.Text(xt - t - 2, y - h / 2, temperaturen[i], schrift, HAusrichtung::Rechts, VAusrichtung::Oben);
    }
  }
  const int xp = x0 + 2 * g + W;
  z.Linie(xp, y0, xp, unten, achsen);
  z.Text(xp, y0 - t, "P [Pa]", schrift, mitte, VAusrichtung::Unten);
  const char* const druecke[5] = {"2500", "1875", "1250", "625", "0"};
  for (int i = 0; i <= 4; ++i) {
    const int y = y0 + i * H / 4;
    z.Linie(xp, y, xp + t, y, achsen);
    z.Text(xp + t + 2, y - h / 2, druecke[i], schrift, HAusrichtung::Links, VAusrichtung::Oben);
  }

  // The thickness scale along the bottom, then the frame.
  z.Linie(links, unten, links + W, unten, achsen);
  z.Text(links + W, unten + t + h, "diffusionsäquivalente Luftschichtdicke [m]", schrift, HAusrichtung::Rechts,
         VAusrichtung::Oben);
  const bool profil = HatProfil(b);
  for (int i = 0; i <= 5; ++i) {
    const int x = links + i * W / 5;
    z.Linie(x, unten, x, unten + t, achsen);
    // Without a profile the labels all read 0.00, so an unusable SdGesamt never reaches the axis.
    z.Text(x, unten + t, Zahl("%0.2f", profil ? i * b.SdGesamt / 5 : 0.0), schrift, mitte, VAusrichtung::Oben);
  }
  z.Linie(links, y0, links, unten, achsen);
  z.Linie(links, y0, links + W, y0, achsen);

  if (!profil) {
    // Nothing was computed that could be drawn: the reason stands where the diagram would be.
    const std::string grund = GetGlaserStatusText(b.GetStatus());
    if (!grund.empty()) {
      z.Text(links + W / 2, y0 + H / 2 - h / 2, grund, schrift, mitte, VAusrichtung::Oben);
    }
    return;
  }

  // The layers as bands of their diffusion-equivalent thickness.
  const std::size_t n = b.SdWerte.size();
  double x = 0;
  for (std::size_t k = 0; k < n; ++k) {
    // Both edges come from the running sum, not from rounded widths, so neighbouring bands meet
    // without gaps and rounding errors do not add up.
    const int l = Xpx(x0, x) + 1;
    x += b.SdWerte[k];
    const int r = Xpx(x0, x) + 1;
    const ::Pinsel& p = k < Fuellungen.size() ? Fuellungen[k] : Schichtpinsel(static_cast<int>(k));
    z.Rechteck(l, y0 + 1, r, unten, p, achsen);
    z.Linie(r, y0 + 1, r, unten, achsen);
    z.Text((l + r) / 2, y0 - 1, "(" + std::to_string(k + 1) + ")", schrift, mitte, VAusrichtung::Unten);
  }

  // The condensation plane (a narrow band) or zone.
  const std::vector<Punkt2D>& linie = b.Dampfdrucklinie;
  const Stift& dampf = stifte.dampfdruck;
  // The inner points of the vapour pressure line mark the condensation: three points mean one
  // plane, shown 5 pixels wide, and four or more a zone from the second to the last but one. Two
  // points are a straight line without condensation. The band is painted before the curves so that
  // it does not cover them.
  if (linie.size() >= 3) {
    const int xa = Xpx(x0, linie[1].x);
    const int xb = linie.size() == 3 ? xa + 5 : Xpx(x0, linie[linie.size() - 2].x);
    z.Rechteck(xa, y0 + 1, xb, unten, Kondensationspinsel(), dampf);
    z.Linie(xa, y0 + 1, xa, unten, dampf);
    z.Linie(xb, y0 + 1, xb, unten, dampf);
  }

  // 0.0004 is 1/2500, the top of the pressure scale: 1250 Pa lies at half the height.
  auto yDruck = [&](double p) { return Trunc(y0 + H - p * H * 0.0004); };
  std::vector<ZPunkt> temperatur;
  x = 0;
  // Runs to n inclusive, one point per layer boundary; the thickness is added only while a layer
  // follows. A temperature of 5 gives 15/30, half the height.
  for (std::size_t k = 0; k <= n; ++k) {
    temperatur.push_back({Xpx(x0, x), Trunc(y0 + H - (b.Temperaturen[k] + 10) * H / 30)});
    if (k < n) x += b.SdWerte[k];
  }
  z.Linienzug(std::move(temperatur), stifte.temperatur);
  std::vector<ZPunkt> dampfdruck;
  for (const Punkt2D& p : linie) dampfdruck.push_back({Xpx(x0, p.x), yDruck(p.y)});
  if (dampfdruck.size() >= 2) z.Linienzug(std::move(dampfdruck), dampf);
  std::vector<ZPunkt> kurve;
  for (const Punkt2D& p : b.Saettigungskurve) kurve.push_back({Xpx(x0, p.x), yDruck(p.y)});
  if (kurve.size() >= 2) z.Linienzug(std::move(kurve), stifte.saettigung);
}

void GlaserDiagramm::DrawLegende(Zeichnung& z, const Rechteck& legende, const TextMass& mass) const {
  const GlaserBerechnung& b = *Berechnung;
  const int h = Texthoehe;
  const int g = Rand;
  // The swatches start after the width of a two-digit number, so they line up for layers 1 to 99.
  const int w = mass.Breite("(10)", schrift);
  const int zeile = h + h / 4;
  const int l = legende.left;
  const int oben = legende.top;
  const VAusrichtung v = VAusrichtung::Oben;

  // The layers as computed, named as the build-up names them.
  std::vector<std::string> namen;
  if (b.Aufbau) {
    for (const DSchicht* s : b.Aufbau->GetSchichten()) {
      // Names are matched to the computed layers by position, with null entries left out. If there
      // are fewer names than layers, the remaining swatches stand without one.
      if (s) namen.push_back(s->Name);
    }
  }
  const std::size_t n = HatProfil(b) ? b.SdWerte.size() : 0;
  for (std::size_t k = 0; k < n; ++k) {
    const int y = oben + static_cast<int>(k) * zeile;
    z.Text(l, y, "(" + std::to_string(k + 1) + ")", schrift, HAusrichtung::Links, v);
    const ::Pinsel& p = k < Fuellungen.size() ? Fuellungen[k] : Schichtpinsel(static_cast<int>(k));
    z.Rechteck(l + w, y, l + g, y + h, p, stifte.achsen);
    if (k < namen.size()) z.Text(l + w / 4 + g, y, namen[k], schrift, HAusrichtung::Links, v);
  }

  // The second column starts half a margin right of the legend's middle: at a legend width of 360
  // and a margin of 20, 190 from its left edge.
  const int c = l + (legende.Breite() - g) / 2 + g;
  // The right edge of the figures, half as far again from the picture's left edge as the column
  // itself. Taking links_ off first keeps this true when the picture does not start at 0.
  const int werte = Trunc(links_ + 1.5 * (c - links_));
  z.Text(c, oben, "Kondensation im Winter", schrift, HAusrichtung::Links, v);
  z.Text(werte, oben + zeile, Zahl("%0.3f", b.Tauwasser) + " [kg/m²]", schrift, HAusrichtung::Rechts, v);
  z.Text(c, oben + 2 * zeile, "Austrocknung im Sommer", schrift, HAusrichtung::Links, v);
  z.Text(werte, oben + 3 * zeile, Zahl("%0.3f", b.Verdunstung) + " [kg/m²]", schrift, HAusrichtung::Rechts, v);
  const struct {
    const Stift* stift;
    const char* text;
  } muster[3] = {{&stifte.saettigung, "Sättigungsdampfdruck"},
                 {&stifte.dampfdruck, "Wasserdampfdruck"},
                 {&stifte.temperatur, "Temperatur"}};
  const int xText = c + g;
  for (int i = 0; i < 3; ++i) {
    // The samples start two text heights below the last figure, and each line is drawn at
    // mid-height of its text, half a margin long.
    const int y = oben + 3 * zeile + 2 * h + i * zeile;
    z.Linie(xText - g, y + h / 2, xText - g / 2, y + h / 2, *muster[i].stift);
    z.Text(xText, y, muster[i].text, schrift, HAusrichtung::Links, v);
  }
}
