/*
 * Draws a building's energy balance as a Sankey diagram or as yearly or monthly bars. The chosen
 * mode, variant and chart form are state of the object; SetBildschirm or SetSeite must set the
 * layout before Zeichne picks the drawing method. Positions are fractions of the diagram's
 * rectangle, turned into units by X and Y. On the page the heights are negative, so the same
 * formulas serve both directions of y. The bar charts first find the axis maximum, derive a scale
 * from it and let DrawBalken stack the segments.
 */
#include "reports/core/BilanzGrafik.h"

#include <algorithm>
#include <cmath>

#include "calc/ErgebnisAnzeige.h"
#include "model/DBedarf.h"
#include "reports/core/SankeyDiagramm.h"

namespace {

// The bars and the legend share these colours. The hatches are named separately in DrawBalken and
// DrawLegende and have to be kept alike in both.
constexpr Farbe kGruen{0, 255, 0};
constexpr Farbe kWeiss{255, 255, 255};
constexpr Farbe kGelb{255, 255, 0};
constexpr Farbe kGrau{125, 125, 125};
constexpr Farbe kRot{255, 0, 0};
constexpr Farbe kBlau{0, 0, 255};
constexpr Farbe kPetrol{0, 128, 128};
constexpr Farbe kOrange{255, 128, 0};
constexpr Farbe kDunkelrot{128, 0, 0};

// Solid on screen; on paper some segments are hatched in their colour, so that a black and
// white print still tells them apart.
Pinsel Fuellung(Farbe farbe, Schraffur gedruckt, int drucken) {
  return Pinsel{farbe, drucken ? gedruckt : Schraffur::Voll};
}

std::string Zahl(long n) { return std::to_string(n); }

// Final energy over the heat demand of the months that need heat: each such month's heat
// demand times this is its heating energy, and the twelve add up to the year's final energy.
// A month warmer than the rooms needs no heat and takes no share (its negative demand would
// draw heating below the axis). 1 where no month needs heat.
double Aufwandszahl(const DBedarf& b, const Monatswerte& bedarf) {
  // With demands of 30, 10 and -5 and a final energy of 60 the sum is 40 and the factor 1.5, so
  // the months get 45, 15 and 0. A sum of zero makes the quotient infinite or not a number, which
  // the last line replaces by 1.
  double summe = 0;
  for (double g : bedarf) summe += std::max(0.0, g);
  const double u = b.Heizenergiebedarf / summe;
  return summe > 0 && std::isfinite(u) ? u : 1.0;
}

const char* const kMonate[12] = {"JAN", "FEB", "MÄR", "APR", "MAI", "JUN",
                                 "JUL", "AUG", "SEP", "OKT", "NOV", "DEZ"};

}  // namespace

// Cuts towards zero: 2.9 gives 2 and -2.9 gives -2. Converting a NaN or a value beyond the range
// of int is undefined in C++, hence the test and the clamp before the cast.
int Trunc(double x) {
  if (std::isnan(x)) return 0;
  return static_cast<int>(std::clamp(x, -1e9, 1e9));
}

// Rounds to the leading digit plus a half step or to the next leading digit: 137 gives 150 and 163
// gives 200. Values that are not finite count as 0, and the result is at least 1, so the callers
// can divide by it.
long AchsenHoechstwert(double m) {
  if (!std::isfinite(m)) m = 0;
  m = std::min(m, 1e15);
  double g = std::trunc(m);
  int n = 0;
  while (g > 9) {
    g = std::trunc(g / 10);
    ++n;
  }
  const double p = std::pow(10.0, n);
  const double q = std::pow(10.0, n - 1);
  long l = m - g * p > 5 * q ? static_cast<long>((g + 1) * p) : static_cast<long>(std::trunc(g * p + 5 * q));
  // These two steps matter for single digits, where 9 becomes 10 and 4 becomes 5; from ten on the
  // rounding already ends in 0 or 5.
  if (l % 10 == 9) ++l;
  if (l % 10 == 4) ++l;
  return std::max(l, 1L);
}

// The limits test the client area, but the result is a size for the whole window. A client of 700
// by 500 gives 820 by 640; one of 700 by 700 in a window 740 high gives 820 by 740. No value means
// that the window is large enough.
std::optional<std::pair<int, int>> BilanzMindestgroesse(int clientBreite, int clientHoehe, int fensterBreite,
                                                        int fensterHoehe) {
  if (clientBreite < 800) return std::pair{820, clientHoehe < 600 ? 640 : fensterHoehe};
  if (clientHoehe < 600) return std::pair{fensterBreite, 640};
  return std::nullopt;
}

// The variant is clamped to the existing records: with four of them a request for 7 shows variant
// 3. Without a building one record is assumed, which leaves variant 0.
BilanzGrafik::BilanzGrafik(Haus* h, int v, int a) : haus(h) {
  const int records = haus ? haus->Ergebnisse.GetSize() : 1;
  hoechsteVariante = std::max(0, records - 1);
  variante = std::clamp(v, 0, hoechsteVariante);
  SetArt(a);
  if (variante != 0) {
    modus = kSanierung;
  } else {
    modus = kIstZustand;
    varianteWaehlbar_ = hoechsteVariante > 0;
  }
}

// An unknown value falls back to the Sankey diagram.
void BilanzGrafik::SetArt(int a) { art = a == kJahresbalken || a == kMonatsbalken ? a : kSankey; }

// Keeps mode and variant in step: renovation and comparison need a variant of at least 1 and are
// ignored when there is none, while the existing building resets it to 0. The comparison also
// switches to yearly bars, the one form Zeichne draws for it.
void BilanzGrafik::OnZustand(int m) {
  if ((m == kSanierung || m == kVergleich) && hoechsteVariante < 1) return;
  switch (m) {
    case kSanierung:
      modus = kSanierung;
      if (variante == 0) variante = 1;
      break;
    case kVergleich:
      modus = kVergleich;
      art = kJahresbalken;
      if (variante == 0) variante = 1;
      break;
    case kIstZustand:
      modus = kIstZustand;
      variante = 0;
      break;
    default: break;
  }
}

// Stepping stops at both ends without wrapping round. Going back ends at variant 1, because 0 is
// the existing building, which has a mode of its own.
void BilanzGrafik::OnVariante(bool vor) {
  if (vor) {
    if (variante + 1 <= hoechsteVariante) ++variante;
  } else if (variante - 1 > 0) {
    --variante;
  }
}

std::string BilanzGrafik::Titel() const {
  switch (modus) {
    case kSanierung: return "Sanierungsvariante " + std::to_string(variante);
    case kVergleich: return "Vergleich zwischen Bestand und Sanierungsvariante " + std::to_string(variante);
    default: return "Ist-Zustand";
  }
}

// The 185 pixels at the left are kept free for the legend, which has a fixed place and does not
// grow with the window. A client 985 wide leaves a diagram of 800.
void BilanzGrafik::SetBildschirm(const Rechteck& client) {
  drucken = 0;
  diagramm = {client.left + 185, client.top, client.right, client.bottom};
  diagrammBreite = diagramm.right - diagramm.left;
  diagrammHoehe = diagramm.bottom - diagramm.top;
  legende = {0, 250, 150, 750};
  legendeBreite = 150.0;
  legendeHoehe = 500.0;
}

// Units are tenths of a millimetre with y growing upwards from the top edge, so everything below
// it is negative: Y(0.5) gives -400 - 750 = -1150. The legend's width is set to half of its
// rectangle, which keeps both its columns in the left part of the page.
void BilanzGrafik::SetSeite() {
  drucken = 1;
  seitenkopf = {0, 0, 2100, -150};
  seitenfuss = {0, -2650, 2100, -2750};
  diagramm = {100, -400, 1950, -1900};
  diagrammBreite = 1850.0;
  diagrammHoehe = -1500.0;
  legende = {100, -1750, 2050, -2950};
  legendeBreite = 975.0;
  legendeHoehe = -1200.0;
}

int BilanzGrafik::X(double f) const { return Trunc(diagramm.left + f * diagrammBreite); }
int BilanzGrafik::Y(double f) const { return Trunc(diagramm.top + f * diagrammHoehe); }

const DBedarf* BilanzGrafik::Ergebnis(int v) const {
  if (!haus || v < 0 || v >= haus->Ergebnisse.GetSize()) return nullptr;
  return haus->Ergebnisse[v];
}

// The highest variant dates from the constructor, so the current number of records limits the loop
// as well. With no records the bound is -1 and nothing is computed.
void BilanzGrafik::ComputeVarianten() {
  if (!haus) return;
  const int letzte = std::min(hoechsteVariante, haus->Ergebnisse.GetSize() - 1);
  for (int i = 0; i <= letzte; ++i) haus->ComputeEndenergie(i);
}

// Fills each line with as many words as fit. With a limit of 10, "Der Wert fehlt" becomes "Der
// Wert" and "fehlt". A word longer than the limit is not split but gets a line of its own, and an
// empty text gives no lines.
std::vector<std::string> Umbruch(const std::string& text, std::size_t zeichen) {
  std::vector<std::string> zeilen;
  std::string zeile;
  std::size_t laenge = 0;  // in characters, not bytes
  std::size_t i = 0;
  while (i < text.size()) {
    std::size_t j = text.find(' ', i);
    if (j == std::string::npos) j = text.size();
    const std::string wort = text.substr(i, j - i);
    std::size_t n = 0;
    // Bytes of the form 10xxxxxx continue a UTF-8 character and are not counted, so "Wände" has
    // five characters though it takes six bytes.
    for (unsigned char c : wort) n += (c & 0xC0) != 0x80;
    if (!zeile.empty() && laenge + 1 + n > zeichen) {
      zeilen.push_back(zeile);
      zeile.clear();
      laenge = 0;
    }
    if (!zeile.empty()) {
      zeile += ' ';
      ++laenge;
    }
    zeile += wort;
    laenge += n;
    i = j + 1;
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

void DrawHinweis(Zeichnung& z, double links, double oben, double breite, double hoehe, const std::string& text,
                 std::size_t zeichen) {
  const std::vector<std::string> zeilen = Umbruch(text, zeichen);
  // A line of characters of a twentieth of the height, but never wider than the rectangle.
  const double hz = std::min(std::fabs(hoehe) / 20, std::fabs(breite) / (0.6 * static_cast<double>(zeichen)));
  const Schrift schrift{-std::max(1, Trunc(hz)), 0, 700};
  // The step takes the sign of the height, so the lines run downwards on the page too. Half the
  // block's height is taken off the middle to centre it.
  const double schritt = (hoehe < 0 ? -1.5 : 1.5) * hz;
  const double y0 = oben + hoehe / 2 - schritt * static_cast<double>(zeilen.size()) / 2;
  for (std::size_t k = 0; k < zeilen.size(); ++k) {
    z.Text(Trunc(links + breite / 2), Trunc(y0 + schritt * static_cast<double>(k)), zeilen[k], schrift,
           HAusrichtung::Mitte, VAusrichtung::Oben);
  }
}

void BilanzGrafik::Zeichne(Zeichnung& z) {
  if (!haus) return;
  // A balance that could not be computed is zeros: the chart gives way to the reason.
  const DBedarf* gezeigt = Ergebnis(GezeigteVariante());
  // A comparison shows two records, and one failed calculation is enough to replace the whole
  // chart. In the other modes both names mean the same record.
  const DBedarf* bestand = modus == kVergleich ? Ergebnis(0) : gezeigt;
  if (gezeigt && bestand) {
    const ErgebnisAnzeige anzeige =
        ErgebnisAnzeigeFuer(*haus, GezeigteVariante(), nullptr, bestand->Status, gezeigt->Status);
    if (!anzeige.werte) {
      DrawHinweis(z, diagramm.left, diagramm.top, diagrammBreite, diagrammHoehe, anzeige.hinweis);
      return;
    }
  }
  if (modus == kVergleich) {
    // Another chart form set after the change to comparison draws nothing.
    if (art == kJahresbalken) DrawJahresbilanz(z);
    return;
  }
  if (art == kSankey) {
    DrawSankey(z);
  } else if (art == kJahresbalken) {
    DrawJahresbilanz(z);
  } else if (art == kMonatsbalken) {
    DrawMonatsbilanz(z);
  }
}

void BilanzGrafik::DrawSankey(Zeichnung& z) {
  // Without the dialog's device the texts are estimated.
  const TextMass geschaetzt;
  // The Sankey diagram writes numbers and has to fit texts, so it gets a style and a measure;
  // German style is used where none was set.
  DrawSankeyDialog(*this, z, stil ? *stil : Zahlenstil::Deutsch(), mass ? *mass : geschaetzt);
}

// Stacks one column from y on. The scale s carries the direction as well as the size: its sign is
// reversed for the losses below the monthly axis and on the page. The month m counts only while
// monatlich is set; the arrays of the monthly chart must be filled by then.
void BilanzGrafik::DrawBalken(Zeichnung& z, Seite seite, int x, int y, int w, int v, double s, int m) const {
  const DBedarf* b = Ergebnis(v);
  if (!b) return;
  const std::size_t i = static_cast<std::size_t>(std::clamp(m, 0, 11));
  const Monatsbilanz& mb = monatsbilanz;
  struct Segment {
    double wert;
    Pinsel pinsel;
  };
  std::vector<Segment> segmente;
  if (seite == Seite::Verluste) {
    // The ceiling is counted with the roof, as the legend has one entry for both.
    const double dach = monatlich ? mb.flachdach[i] + mb.steildach[i] + mb.decke[i]
                                  : b->VerlusteFlachdach + b->VerlusteSteildach + b->VerlusteDecke;
    segmente.push_back({dach, Fuellung(kGruen, Schraffur::DiagonalKreuz, drucken)});
    segmente.push_back({monatlich ? mb.wand[i] : b->VerlusteWand, Fuellung(kWeiss, Schraffur::Voll, drucken)});
    segmente.push_back(
        {monatlich ? mb.fenster[i] : b->VerlusteFenster, Fuellung(kGelb, Schraffur::Diagonal, drucken)});
    segmente.push_back({monatlich ? mb.boden[i] : b->VerlusteBoden, Fuellung(kGrau, Schraffur::Voll, drucken)});
    // A boiler that gains heat from its flue gas has no losses to show.
    if (b->VerlusteImHeizungssystem > 0) {
      // The yearly figure decides for the months too, so the segment is present in all twelve
      // columns or in none.
      segmente.push_back({monatlich ? monatsSystemverluste[i] : b->VerlusteImHeizungssystem,
                          Fuellung(kRot, Schraffur::Kreuz, drucken)});
    }
    segmente.push_back(
        {monatlich ? mb.lueftung[i] : b->Lueftungsverluste, Fuellung(kBlau, Schraffur::Voll, drucken)});
  } else {
    const double intern =
        monatlich ? mb.intern[i] : b->InterneGewinneStromNutzbar + b->InterneGewinnePersonenNutzbar;
    segmente.push_back({intern, Fuellung(kPetrol, Schraffur::Voll, drucken)});
    segmente.push_back(
        {monatlich ? mb.solar[i] : b->SolareGewinneNutzbar, Fuellung(kOrange, Schraffur::Diagonal, drucken)});
    segmente.push_back({monatlich ? monatsHeizenergie[i] : b->Heizenergiebedarf,
                        Fuellung(kDunkelrot, Schraffur::Kreuz, drucken)});
  }
  int oben = y;
  for (const Segment& seg : segmente) {
    // Each segment starts at the truncated end of the one before, so no gap opens between them.
    // From 750 with a scale of 5, values of 30 and 20.5 end at 600 and 497.
    const int neu = Trunc(oben - seg.wert * s);
    z.Rechteck(x, oben, x + w, neu, seg.pinsel);
    oben = neu;
  }
}

void BilanzGrafik::DrawLegende(Zeichnung& z) const {
  const Schrift schrift = drucken ? Schrift{-45, -20, 400} : Schrift{-10, -4, 400};
  auto lx = [&](double f) { return legende.left + Trunc(f * legendeBreite); };
  auto ly = [&](double g) { return legende.top + Trunc(g * legendeHoehe); };
  z.Text(lx(0.1), ly(0.075), "Verluste :", schrift, HAusrichtung::Links, VAusrichtung::Oben);
  z.Text(lx(0.5733), ly(0.075), "Gewinne :", schrift, HAusrichtung::Links, VAusrichtung::Oben);
  // On screen a box is 15 high and the gap 12, so the entries follow each other every 27 pixels
  // from 310 on. On the page both are negative and the list still runs downwards.
  const int hoehe = Trunc(0.03 * legendeHoehe);
  const int abstand = Trunc(0.025 * legendeHoehe);
  struct Eintrag {
    Pinsel pinsel;
    const char* text;
  };
  auto spalte = [&](double links, double rechts, double beschriftung, std::initializer_list<Eintrag> eintraege) {
    int oben = ly(0.12);
    for (const Eintrag& e : eintraege) {
      z.Rechteck(lx(links), oben, lx(rechts), oben + hoehe, e.pinsel);
      z.Text(lx(beschriftung), oben, e.text, schrift, HAusrichtung::Links, VAusrichtung::Oben);
      oben += hoehe + abstand;
    }
  };
  // The losses are listed in the reverse of DrawBalken's order, which stacks from the axis up:
  // read from the top, the legend matches the yearly column.
  spalte(0.1, 0.2567, 0.2967,
         {{Fuellung(kBlau, Schraffur::Voll, drucken), "Lüftung"},
          {Fuellung(kRot, Schraffur::Kreuz, drucken), "Heizung"},
          {Fuellung(kGrau, Schraffur::Voll, drucken), "Boden"},
          {Fuellung(kGelb, Schraffur::Diagonal, drucken), "Fenster"},
          {Fuellung(kWeiss, Schraffur::Voll, drucken), "Wand"},
          {Fuellung(kGruen, Schraffur::DiagonalKreuz, drucken), kDachUndDecke}});
  spalte(0.5733, 0.71, 0.76,
         {{Fuellung(kPetrol, Schraffur::Voll, drucken), "Intern"},
          {Fuellung(kOrange, Schraffur::Diagonal, drucken), "Solar"},
          {Fuellung(kDunkelrot, Schraffur::Kreuz, drucken), "Heizung"}});
}

// The x axis along yAchse from x to xe and the y axis from yUnten up to yOben, each with its
// arrow head.
void BilanzGrafik::Achsen(Zeichnung& z, int x, int xe, int yAchse, int yUnten, int yOben) const {
  // The arrow heads are fractions of the diagram's size. The signed height makes the upper one
  // point up on screen and on the page.
  const double w = diagrammBreite;
  const double h = diagrammHoehe;
  z.Linie(x, yAchse, xe, yAchse);
  z.Polygon({{xe, yAchse},
             {xe, Trunc(yAchse + 0.0179 * h)},
             {Trunc(xe + 0.0192 * w), yAchse},
             {xe, Trunc(yAchse - 0.0179 * h)}});
  z.Linie(x, yUnten, x, yOben);
  z.Polygon({{Trunc(x - 0.0192 * w), yOben}, {x, Trunc(yOben - 0.0179 * h)}, {Trunc(x + 0.0192 * w), yOben}});
}

Schrift BilanzGrafik::Achsenschrift() const {
  if (drucken) return {-50, -10, 400};
  // Negative values ask SchriftFont for a character height: a diagram of 800 by 600 gives -18 and
  // -8.
  return {Trunc(-0.03 * diagrammHoehe), Trunc(-0.01 * diagrammBreite), 400};
}

void BilanzGrafik::Drucktitel(Zeichnung& z, const std::string& bilanz, int v) const {
  if (!drucken) return;
  // The page's height is negative, so the font height comes out as +75, which SchriftFont reads as
  // a cell height.
  const Schrift titel{Trunc(-0.05 * diagrammHoehe), Trunc(-0.013 * diagrammBreite), 700, true};
  const std::string text =
      bilanz + " Bilanz für " + (v == 0 ? "den Bestand" : "die Sanierung Nr." + std::to_string(v));
  z.Text(diagramm.left + (diagramm.right - diagramm.left) / 2, diagramm.top + 100, text, titel,
         HAusrichtung::Mitte, VAusrichtung::Grundlinie);
}

void BilanzGrafik::DrawJahresbilanz(Zeichnung& z) {
  if (!haus) return;
  const double W = diagrammBreite;
  const Schrift achse = Achsenschrift();

  // The maximum runs over all records, not just the one shown, so the axis stays the same while
  // stepping through the variants. Sums that are not finite are passed over.
  double m = 0;
  for (int i = 0; i <= hoechsteVariante; ++i) {
    const DBedarf* b = Ergebnis(i);
    if (!b) continue;
    const double verluste = b->VerlusteFenster + b->VerlusteBoden + b->VerlusteWand + b->VerlusteDecke +
                            b->VerlusteSteildach + b->VerlusteFlachdach + b->Lueftungsverluste +
                            b->VerlusteImHeizungssystem;
    const double gewinne = b->SolareGewinneNutzbar + b->InterneGewinneStromNutzbar +
                           b->InterneGewinnePersonenNutzbar + b->Heizenergiebedarf;
    if (std::isfinite(verluste)) m = std::max(m, verluste);
    if (std::isfinite(gewinne)) m = std::max(m, gewinne);
  }
  const long l = AchsenHoechstwert(m);

  const int xAchse = X(0.0923);
  const int xe = X(0.9154);
  const int basis = Y(0.9375);
  const int strich = Y(0.1607);
  const int yOben = Y(0.1071);
  // The scale is drawing units per kWh/(m²a), so a column of the value l ends exactly at the upper
  // tick. On the page it is negative, which makes the columns grow upwards there.
  const double s = (basis - strich) / static_cast<double>(l);
  const int breite = diagramm.right - diagramm.left;

  const int v = GezeigteVariante();
  Drucktitel(z, "Jährliche", v);

  Achsen(z, xAchse, xe, basis, basis, yOben);
  const int links = Trunc(xAchse - 0.0192 * W);
  const int rechts = Trunc(xAchse + 0.0192 * W);
  const int mitte = strich + (basis - strich) / 2;
  z.Linie(links, strich, rechts, strich);
  z.Linie(links, mitte, rechts, mitte);
  z.Text(links, strich, Zahl(l), achse, HAusrichtung::Rechts, VAusrichtung::Grundlinie);
  // The label is an integer half: an axis of 75 shows 37 at its middle.
  z.Text(links, mitte, Zahl(l / 2), achse, HAusrichtung::Rechts, VAusrichtung::Grundlinie);
  z.Text(xAchse + (X(0.1654) - xAchse) / 2, strich, "kWh/(m²a)", achse, HAusrichtung::Links, VAusrichtung::Unten);

  auto balken = [&](Seite seite, double von, double bis, int variante_) {
    DrawBalken(z, seite, X(von), basis, X(bis) - X(von), variante_, s, 0);
  };
  if (modus == kVergleich) {
    // The left pair is the existing building and the right pair the variant, both on the same
    // scale.
    balken(Seite::Verluste, 0.1654, 0.3038, 0);
    balken(Seite::Gewinne, 0.3385, 0.4769, 0);
    balken(Seite::Verluste, 0.5846, 0.7231, variante);
    balken(Seite::Gewinne, 0.7615, 0.9, variante);
    z.Text(diagramm.left + Trunc(0.3125 * breite), Y(0.03), "Bestand", achse, HAusrichtung::Mitte,
           VAusrichtung::Oben);
    z.Text(diagramm.left + Trunc(0.7692307692307692 * breite), Y(0.03), "Sanierung " + std::to_string(variante),
           achse, HAusrichtung::Mitte, VAusrichtung::Oben);
  } else {
    balken(Seite::Verluste, 0.1654, 0.4769, v);
    balken(Seite::Gewinne, 0.5846, 0.9, v);
  }

  // DrawBalken leaves out negative system losses, so the two columns differ in height; the note
  // explains why.
  if (const DBedarf* b = Ergebnis(v); b && b->VerlusteImHeizungssystem < 0) {
    z.Text(diagramm.left + breite / 2, Y(0.06), "Anmerkung:", achse, HAusrichtung::Mitte, VAusrichtung::Oben);
    // drucken is 0 or 1 and serves as a factor, so the extra offset applies on paper alone.
    const int x = diagramm.left + Trunc(0.2631578947368421 * (breite + 800 * drucken));
    z.Text(x, Y(0.1), "Die Differenz zwischen Gewinnsumme und", achse, HAusrichtung::Links, VAusrichtung::Oben);
    z.Text(x, Y(0.13), "Verlustsumme resultiert aus Heizungsgewinnen", achse, HAusrichtung::Links,
           VAusrichtung::Oben);
    z.Text(x, Y(0.16), "durch Brennwertnutzung des Abgases.", achse, HAusrichtung::Links, VAusrichtung::Oben);
  }
  DrawLegende(z);
}

void BilanzGrafik::DrawMonatsbilanz(Zeichnung& z) {
  if (!haus) return;
  // Tells DrawBalken to read the monthly arrays. It is reset near the end, so a return added in
  // between would leave the yearly chart drawing months.
  monatlich = 1;
  const double W = diagrammBreite;
  const double H = diagrammHoehe;
  const Schrift achse = Achsenschrift();

  const int v = GezeigteVariante();
  const DBedarf* b = Ergebnis(v);
  // The monthly balance of the variant shown: the building's own arrays hold the existing
  // building's, a variant's come from a working copy with the variant applied.
  // The gains are those the heating could use, as in the yearly chart: so each month's heating
  // energy is that month's share of the yearly figure, and a summer month's unused sun and
  // internal gains are no negative heating.
  auto uebernehme = [this](const Haus& h) {
    // The values are assigned by position, so their order must follow the members of Monatsbilanz.
    monatsbilanz = {h.VerlusteWand,     h.VerlusteDecke,     h.VerlusteBoden,
                    h.VerlusteFenster,  h.VerlusteSteildach, h.VerlusteFlachdach,
                    h.VerlusteLueftung, h.GewinneSolar,      h.GewinneIntern};
    // A month warmer than the rooms books negative losses, which its heating never sees (it
    // uses no gains and needs no heat): drawn, they would stand above the axis in the colours
    // of the losses. Such a month shows nothing, and the months' columns still add up to the
    // year's, whose gains and heating come from the months that lose heat.
    Monatswerte* verluste[] = {&monatsbilanz.wand,    &monatsbilanz.decke,     &monatsbilanz.boden,
                               &monatsbilanz.fenster, &monatsbilanz.steildach, &monatsbilanz.flachdach,
                               &monatsbilanz.lueftung};
    for (Monatswerte* reihe : verluste) {
      for (double& wert : *reihe) wert = std::max(0.0, wert);
    }
    for (std::size_t m = 0; m < 12; ++m) {
      // Gains of 10 with a utilisation of 0.6 count as 6.
      monatsbilanz.solar[m] *= h.Ausnutzung[m];
      monatsbilanz.intern[m] *= h.Ausnutzung[m];
    }
  };
  if (v == 0) {
    uebernehme(*haus);
  } else if (b) {
    // The variant is applied to a copy, which leaves the document's building untouched. The copy
    // then has the variant as its own state and is computed as number 0; its arrays are valid only
    // after that.
    Haus kopie(*haus);
    kopie.ApplyVariante(v);
    kopie.ComputeEndenergie(0);
    uebernehme(kopie);
  }
  const Monatsbilanz& mb = monatsbilanz;
  Monatswerte bedarf{};
  for (std::size_t i = 0; i < 12; ++i) {
    bedarf[i] = mb.wand[i] + mb.decke[i] + mb.boden[i] + mb.fenster[i] + mb.steildach[i] + mb.flachdach[i] +
                mb.lueftung[i] - mb.solar[i] - mb.intern[i];
  }
  const double u = b ? Aufwandszahl(*b, bedarf) : 1.0;
  double m = 0;
  for (std::size_t i = 0; i < 12; ++i) {
    // With a factor of 1.5 a demand of 20 gives 30 of heating energy and 10 of system losses. A
    // factor below 1 makes the losses negative.
    const double g = std::max(0.0, bedarf[i]);
    monatsHeizenergie[i] = u * g;
    monatsSystemverluste[i] = u * g - g;
    // The gains are enough for the axis: in a month with demand the losses including the system's
    // equal them, and in the others they are lower.
    const double gewinne = mb.intern[i] + monatsHeizenergie[i] + mb.solar[i];
    if (std::isfinite(gewinne)) m = std::max(m, gewinne);
  }
  const long l = AchsenHoechstwert(m);

  const int x0 = X(0.0923);
  const int xe = X(0.9375);
  const int yt = Y(0.1);
  const int yb = Y(0.9);
  // The axis lies in the middle and each half has the full scale. For a height of 600 the ends are
  // 60 and 540, the axis is at 300, and a maximum of 30 gives 8 pixels per unit.
  const int haelfte = (yb - yt) / 2;
  const int y0 = yt + haelfte;
  const int viertel = (yb - yt) / 4;
  const double s = haelfte / static_cast<double>(l);
  const int breite = diagramm.right - diagramm.left;

  Drucktitel(z, "Monatliche", v);

  Achsen(z, x0, xe, y0, yb, yt);
  const int links = Trunc(x0 - 0.0192 * W);
  const int rechts = Trunc(x0 + 0.0192 * W);
  // The lower half shows the losses' magnitudes, without sign.
  const std::pair<int, long> striche[] = {{yt, l}, {yt + viertel, l / 2}, {yb, l}, {yb - viertel, l / 2}};
  for (const auto& [y, wert] : striche) {
    z.Linie(links, y, rechts, y);
    z.Text(links, y, Zahl(wert), achse, HAusrichtung::Rechts, VAusrichtung::Grundlinie);
  }
  z.Text(x0, Trunc(yt - 0.0379 * H), "kWh/m²", achse, HAusrichtung::Mitte, VAusrichtung::Unten);

  // The 37 parts are one gap and two parts of column for each month plus a closing gap. Over 740
  // pixels a part is 20, so January covers 20 to 60 and December 680 to 720.
  const int slot = (xe - x0) / 37;
  const int balken = (2 * (xe - x0)) / 37;
  for (int monat = 0; monat < 12; ++monat) {
    const int x = x0 + (3 * monat + 1) * slot;
    // The reversed scale hangs the losses below the axis, under the gains of the same month.
    DrawBalken(z, Seite::Verluste, x, y0, balken, v, -s, monat);
    DrawBalken(z, Seite::Gewinne, x, y0, balken, v, s, monat);
    // The second part after the gap's start is the middle of the column.
    z.Text(x0 + (3 * monat + 2) * slot, yt, kMonate[monat], achse, HAusrichtung::Mitte, VAusrichtung::Grundlinie);
  }

  if (b && b->VerlusteImHeizungssystem < 0) {
    // The products with drucken vanish on screen; on the page they move the note down and to the
    // right.
    z.Text(diagramm.left + (breite + 850 * drucken) / 2, Y(0.87) - 207 * drucken, "Anmerkung:", achse,
           HAusrichtung::Mitte, VAusrichtung::Grundlinie);
    const int x = diagramm.left + Trunc(0.2631578947368421 * (breite + 2100 * drucken));
    z.Text(x, Y(0.89) - 200 * drucken, "Die Differenz zwischen monatlicher Gewinnsumme und", achse,
           HAusrichtung::Links, VAusrichtung::Oben);
    z.Text(x, Y(0.92) - 205 * drucken, "monatlicher Verlustsumme resultiert aus Heizungsgewinnen", achse,
           HAusrichtung::Links, VAusrichtung::Oben);
    z.Text(x, Y(0.95) - 210 * drucken, "durch Brennwertnutzung des Abgases.", achse, HAusrichtung::Links,
           VAusrichtung::Oben);
  }
  monatlich = 0;
  DrawLegende(z);
}

// Uses the rectangle that SetSeite fills, so it belongs to the printed page. Without a building
// the project name stays empty.
void BilanzGrafik::DrawSeitenkopf(Zeichnung& z, const std::string& datum) const {
  const Rechteck& r = seitenkopf;
  const Schrift fett{-50, -20, 600, true};
  const Schrift normal{-50, -20, 400};
  z.Linie(r.left, r.bottom, r.right, r.bottom);
  z.Text(r.left, r.top, "Projektname:", fett, HAusrichtung::Links, VAusrichtung::Oben);
  z.Text(r.left + 300, r.top, haus ? haus->Beschreibung : std::string(), normal, HAusrichtung::Links,
         VAusrichtung::Oben);
  z.Text(r.right - 400, r.top, datum, normal, HAusrichtung::Links, VAusrichtung::Oben);
  z.Text(r.right - 300, r.top - 70, "Seite 1", normal, HAusrichtung::Links, VAusrichtung::Oben);
}

void BilanzGrafik::DrawSeitenfuss(Zeichnung& z, const std::string& version) const {
  const Rechteck& r = seitenfuss;
  z.Linie(r.left, r.top, r.right, r.top);
  const Schrift kursiv{-40, -15, 400, false, true};
  // Half of the right edge is the centre because the footer starts at 0.
  z.Text(r.right / 2, r.top - 20, version, kursiv, HAusrichtung::Mitte, VAusrichtung::Oben);
}
