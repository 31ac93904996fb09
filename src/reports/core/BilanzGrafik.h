#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/Haus.h"
#include "platform/Layoutregeln.h"
#include "reports/core/Zeichnung.h"

// The drawing state of the energy-balance diagram dialog and its charts, without a window:
// the mode (existing building, variant, comparison), the kind of chart, the variant shown,
// the rectangles of diagram and legend on screen or on the printed page, and the yearly and
// monthly bar charts with their legend, page header and footer as drawings in proportional
// coordinates of those rectangles.
class TextMass;
struct Zahlenstil;

// The name of the one loss the diagrams draw for the roofs and the top-floor ceilings together;
// the demand panel, the detail view and the report name "Dach" and "Decke" apart.
inline constexpr const char* kDachUndDecke = "Dach und Decke";

class BilanzGrafik {
 public:
  // Modes.
  static constexpr int kIstZustand = 1;
  static constexpr int kSanierung = 2;
  static constexpr int kVergleich = 3;
  // Kinds of chart.
  static constexpr int kSankey = 1;
  static constexpr int kJahresbalken = 2;
  static constexpr int kMonatsbalken = 3;

  enum class Seite { Verluste, Gewinne };

  // The twelve monthly values of the balance the monthly chart draws.
  struct Monatsbilanz {
    Monatswerte wand{}, decke{}, boden{}, fenster{}, steildach{}, flachdach{}, lueftung{};
    Monatswerte solar{}, intern{};
  };

  // haus may be null (no document): nothing is drawn then. A variant beyond the building's
  // last one is shown as the last; the mode follows the variant (0: existing building).
  BilanzGrafik(Haus* haus, int variante, int art);

  // --- The controls -------------------------------------------------------------------------
  // A mode radio was chosen.
  void OnZustand(int modus);
  // ">" (vor) or "<".
  void OnVariante(bool vor);
  void SetArt(int art);
  // The window title for mode and variant.
  std::string Titel() const;
  // The variant number, its label and its two buttons are shown.
  bool VarianteSichtbar() const { return modus == kSanierung || modus == kVergleich; }
  // The group "Darstellungsarten" and its three radios are shown.
  bool ArtenSichtbar() const { return modus != kVergleich; }
  // The group "Legende" is shown: the bars draw their legend over it, the Sankey diagram
  // labels its flows itself and has none.
  bool LegendeSichtbar() const { return modus == kVergleich ? art == kJahresbalken : art != kSankey; }
  // "Sanierung" and "Vergleich" can be chosen.
  bool VariantenWaehlbar() const { return varianteWaehlbar_; }
  // The variant whose balance is drawn.
  int GezeigteVariante() const { return modus == kIstZustand ? 0 : variante; }

  // --- Geometry -----------------------------------------------------------------------------
  // Screen: the client area less the control strip on the left, the legend over the strip.
  void SetBildschirm(const Rechteck& client);
  // Printed page in tenths of a millimetre, y upwards.
  void SetSeite();

  // --- Drawing ------------------------------------------------------------------------------
  // The chart of mode and kind.
  void Zeichne(Zeichnung& z);
  void DrawSankey(Zeichnung& z);
  void DrawJahresbilanz(Zeichnung& z);
  void DrawMonatsbilanz(Zeichnung& z);
  void DrawBalken(Zeichnung& z, Seite seite, int x, int y, int w, int v, double s, int m) const;
  void DrawLegende(Zeichnung& z) const;
  // datum: "TT.MM.JJJJ"; version: the program's version text.
  void DrawSeitenkopf(Zeichnung& z, const std::string& datum) const;
  void DrawSeitenfuss(Zeichnung& z, const std::string& version) const;

  // The dialog's fields the charts read and write.
  Haus* haus = nullptr;
  // The measure of texts on the device drawn on, while the dialog draws; null: estimated.
  const TextMass* mass = nullptr;
  // The number style of the Sankey kind's figures; null: the German one.
  const Zahlenstil* stil = nullptr;
  int drucken = 0;
  Rechteck diagramm;
  Rechteck legende;
  Rechteck seitenkopf;
  Rechteck seitenfuss;
  Monatswerte monatsSystemverluste{};
  Monatswerte monatsHeizenergie{};
  Monatsbilanz monatsbilanz;
  double diagrammHoehe = 0;
  double diagrammBreite = 0;
  double legendeHoehe = 0;
  double legendeBreite = 0;
  int hoechsteVariante = 0;
  int monatlich = 0;
  int variante = 0;
  int modus = kIstZustand;
  int art = kJahresbalken;

  // Computes the final energy of every variant shown, into the building's result records.
  // Drawing only reads them; the dialog calls this once when it opens.
  void ComputeVarianten();

 private:
  int X(double f) const;
  int Y(double f) const;
  const DBedarf* Ergebnis(int v) const;
  void Achsen(Zeichnung& z, int x, int xe, int yAchse, int yUnten, int yOben) const;
  // The font of the axes' figures and labels: fixed on the page, from the chart's size on screen.
  Schrift Achsenschrift() const;
  // On the printed page only, the title over the chart: "<bilanz> Bilanz für den Bestand", or
  // for variant v "... für die Sanierung Nr.<v>".
  void Drucktitel(Zeichnung& z, const std::string& bilanz, int v) const;

  bool varianteWaehlbar_ = true;
};

// A notice in place of a chart: its text broken at spaces into lines of at most zeichen
// characters, centred in the rectangle at (links, oben) of breite x hoehe (hoehe negative on
// the printed page), in a font of a twentieth of the height.
void DrawHinweis(Zeichnung& z, double links, double oben, double breite, double hoehe, const std::string& text,
                 std::size_t zeichen = 48);
std::vector<std::string> Umbruch(const std::string& text, std::size_t zeichen);

// Truncation toward zero of a drawing coordinate; what is no number gives 0 and what lies far
// outside every device is held at ±10^9.
int Trunc(double x);

// The top value of a bar chart's axis for the largest value shown: the leading digit rounded
// up in steps of half a unit of the next digit (123.4 → 150, 173 → 200, 3.7 → 5). A balance
// whose largest value is below 0.5 gets the top value 1, so that the scale stays finite.
long AchsenHoechstwert(double m);

// The outer size the diagram dialog takes when its client area has become smaller than
// 800 × 600; none when it may keep its size.
std::optional<std::pair<int, int>> BilanzMindestgroesse(int clientBreite, int clientHoehe, int fensterBreite,
                                                        int fensterHoehe);
