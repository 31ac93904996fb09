#include "reports/core/SanDetailSeite.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <utility>

#include "calc/ErgebnisAnzeige.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "platform/Zahlen.h"
#include "reports/core/Einsparungen.h"
#include "reports/core/ErgebnisSeite.h"

namespace SanDetail {

namespace {

struct Kennzahl {
  const char* name;
  const char* einheit;
};
constexpr Kennzahl kKennzahl[kKennzahlen] = {
    {"Sanierungskosten", "EUR"},       {"KEA", "kWh"}, {"CO<sub>2</sub>", "t"}, {"Energieeinsparung", "kWh/a"},
    {"Heizkosteneinsparung", "EUR/a"},
};

struct Gruppe {
  const char* name;
  Farbe farbe;
  int tab;
};
constexpr Gruppe kGruppe[kGruppen] = {
    {"Dach", {0, 0, 240}, 1},      {"Decke", {240, 240, 0}, 2}, {"Wand", {240, 0, 240}, 3},
    {"Fenster", {0, 240, 240}, 5}, {"Boden", {240, 0, 0}, 4},   {"Heizung", {0, 240, 0}, 6},
};

bool GueltigeGruppe(int g) { return g >= 0 && g < kGruppen; }

// The cost of one opaque list in variant v: the measure's price, or without a measure what
// the element needs to be renovated anyway. Any stored flag but "not required" counts as
// required, as in the building's own variant costs.
template <class Liste>
double Listenkosten(const Liste& liste, int v) {
  double summe = 0;
  for (int i = 0; i < liste.GetSize(); ++i) {
    const DBauteilOpaque* e = liste[i];
    if (!e) continue;
    if (e->HatMassnahme(v)) {
      summe += e->GetMassnahme(v).Preis;
      continue;
    }
    if (e->SanierungErforderlichInnen != DBauteilOpaque::kSanierungNichtErforderlich)
      summe += e->SowiesoKostenInnen;
    if (e->SanierungErforderlichAussen != DBauteilOpaque::kSanierungNichtErforderlich)
      summe += e->SowiesoKostenAussen;
  }
  return summe;
}

double Fensterkosten(const Haus& h, int v) {
  double summe = 0;
  for (int i = 0; i < h.Fenster.GetSize(); ++i) {
    const DFenster* f = h.Fenster[i];
    if (!f) continue;
    if (f->HatMassnahme(v)) {
      summe += f->Massnahmen[v]->Preis;
    } else if (f->SanierungErforderlich != DFenster::kSanierungNichtErforderlich) {
      summe += f->SowiesoKosten;
    }
  }
  return summe;
}

const DBedarf* Ergebnis(const Haus& h, int v) {
  return v >= 0 && v < h.Ergebnisse.GetSize() ? h.Ergebnisse[v] : nullptr;
}

const DHeizung* Heizung(const Haus& h, int v) {
  return v >= 0 && v < h.Heizungen.GetSize() ? h.Heizungen[v] : nullptr;
}

// Costs and savings in EUR are money: to the euro as computed.
bool IstGeld(int kennzahl) { return kennzahl == 0 || kennzahl == 4; }

std::string Wert(int kennzahl, double wert, const Zahlenstil& stil) {
  return IstGeld(kennzahl) ? ErgebnisSeite::GeldText(wert, stil) : ErgebnisSeite::WertText(wert, stil);
}

double Diagrammwert(int kennzahl, double wert) {
  return IstGeld(kennzahl) ? std::round(wert) : RoundSignificant(wert, 3);
}

std::string Format(const char* muster, const char* a) {
  char puffer[512];
  std::snprintf(puffer, sizeof puffer, muster, a);
  return puffer;
}

}  // namespace

Farbe WechselwirkungFarbe() { return {128, 128, 128}; }

const char* KennzahlName(int k) { return k >= 0 && k < kKennzahlen ? kKennzahl[k].name : ""; }
const char* Einheit(int k) { return k >= 0 && k < kKennzahlen ? kKennzahl[k].einheit : ""; }
const char* GruppenName(int g) { return GueltigeGruppe(g) ? kGruppe[g].name : ""; }
Farbe GruppenFarbe(int g) { return GueltigeGruppe(g) ? kGruppe[g].farbe : Farbe{}; }
int GruppenTab(int g) { return GueltigeGruppe(g) ? kGruppe[g].tab : 0; }

double Investition(const Haus& h, const DOptionen& o, int v, int gruppe) {
  switch (gruppe) {
    case 0: return Listenkosten(h.Flachdaecher, v) + Listenkosten(h.Steildaecher, v);
    case 1: return Listenkosten(h.Decken, v);
    case 2: return Listenkosten(h.Waende, v);
    case 3: return Fensterkosten(h, v);
    case 4: return Listenkosten(h.Boeden, v);
    case 5: {
      const DHeizung* bestand = Heizung(h, 0);
      const DHeizung* neu = Heizung(h, v);
      if (!neu) return 0;
      if (bestand && *neu != *bestand) return neu->Preis;
      return neu->SanierungErforderlich != DHeizung::kSanierungNichtErforderlich ? o.mk_AlteHeizung : 0;
    }
    default: return 0;
  }
}

double Energieeinsparung(const Haus& h, int v, int gruppe) {
  if (!GueltigeGruppe(gruppe)) return 0;
  return Einsparungen::Energie(h, v).gruppen[static_cast<std::size_t>(gruppe)];
}

double Heizkosteneinsparung(const Haus& h, const DOptionen& o, int v, int gruppe) {
  if (!GueltigeGruppe(gruppe)) return 0;
  return Einsparungen::Heizkosten(h, &o, v).gruppen[static_cast<std::size_t>(gruppe)];
}

double Gruppenwert(const Haus& h, const DOptionen& o, int k, int v, int gruppe) {
  // A variant the building does not have (any more) has nothing to break down.
  if (v < 1 || v > h.AnzahlVarianten) return 0;
  switch (k) {
    case 0: return Investition(h, o, v, gruppe);
    case 3: return Energieeinsparung(h, v, gruppe);
    case 4: return Heizkosteneinsparung(h, o, v, gruppe);
    default: return 0;
  }
}

std::string Text(const Haus& h, const DOptionen& o, int k, int v, const Zahlenstil& stil, Werte& werte,
                 bool blaettern) {
  werte.fill(0);
  if (k < 0 || k >= kKennzahlen) return {};
  char puffer[1024];
  // The links stand on their own line above the title, from the left edge: a table wider than
  // a narrow view would push links at its right edge out of sight. Each link keeps to one line;
  // between them the line may break.
  std::snprintf(puffer, sizeof puffer,
                "<p class=\"navLink\" align=\"left\"><a href=\"#close\">Schließen</a>%s</p>"
                "<table cellspacing=\"0px\" cellpadding=\"0px\" width=\"100%%\"><tr><td "
                "class=\"pageTitle\">%s</td></tr><tr><td class=\"pageSubTitle\">Variante "
                "%d</td></tr></table>",
                blaettern
                    ? "&nbsp;&nbsp; <a class=\"navLink\" href=\"#prev\">&lt;&nbsp;Vorherige</a>&nbsp;&nbsp; <a "
                      "class=\"navLink\" href=\"#next\">N&auml;chste&nbsp;&gt;</a>"
                    : "",
                KennzahlName(k), v);
  std::string text = puffer;
  text += Format(
      "<p><table cellspacing=\"0px\" cellpadding=\"4px\" align=\"center\" width=\"100%%\" "
      "class=\"report\"><tr><td class=\"headerRef\">&nbsp;</td><td "
      "class=\"headerName\">Bauteilgruppe</td><td class=\"headerValue\">%s</td></tr>",
      Einheit(k));
  // The savings compare the variant's balance with the existing building's: without both
  // there is nothing to compare, and the page says why.
  if (k == 3 || k == 4) {
    const DBedarf* r0 = Ergebnis(h, 0);
    const DBedarf* rv = Ergebnis(h, v);
    if (r0 && rv) {
      const ErgebnisAnzeige anzeige = ErgebnisAnzeigeFuer(h, v, nullptr, r0->Status, rv->Status);
      if (!anzeige.werte) {
        text += "<p>" + ErgebnisSeite::HtmlText(anzeige.hinweis) + "</p>";
        return text;
      }
    }
  }
  // A saving's parts are the report's: rounded as shown, with the interaction share that the
  // rounded total leaves, so that the rows as shown add up to the total as shown.
  const bool einsparung = k == 3 || k == 4;
  const bool mitVariante = v >= 1 && v <= h.AnzahlVarianten;
  Einsparungen::Aufteilung teile;
  if (einsparung && mitVariante) {
    teile =
        Einsparungen::Gerundet(k == 3 ? Einsparungen::Energie(h, v) : Einsparungen::Heizkosten(h, &o, v), k == 4);
  }
  double gesamt = 0;
  for (int g = 0; g < kGruppen; ++g) {
    const double wert = einsparung ? teile.gruppen[static_cast<std::size_t>(g)] : Gruppenwert(h, o, k, v, g);
    werte[static_cast<std::size_t>(g)] = Diagrammwert(k, wert);
    gesamt += wert;
    const Farbe f = kGruppe[g].farbe;
    std::snprintf(puffer, sizeof puffer,
                  "<tr class=\"%s\"><td class=\"dataRef\" style=\"color : "
                  "#%02x%02x%02x\">&#x2588;&#x2588;</td><td class=\"dataName\"><a "
                  "href=\"#%d\">%s</a></td><td class=\"dataValue\">%s</td></tr>",
                  ErgebnisSeite::ZeilenKlasse(g), f.r, f.g, f.b, g, kGruppe[g].name, Wert(k, wert, stil).c_str());
    text += puffer;
  }
  if (einsparung) {
    // The share is a difference of figures as shown: its digits stand as they are.
    const Farbe f = WechselwirkungFarbe();
    std::snprintf(puffer, sizeof puffer,
                  "<tr class=\"%s\"><td class=\"dataRef\" style=\"color : #%02x%02x%02x\">&#x2588;&#x2588;</td>"
                  "<td class=\"dataName\">Wechselwirkungen</td><td class=\"dataValue\">%s</td></tr>",
                  ErgebnisSeite::ZeilenKlasse(kGruppen), f.r, f.g, f.b,
                  (k == 4 ? ErgebnisSeite::GeldText(teile.wechselwirkung, stil)
                          : ErgebnisSeite::ZahlText(teile.wechselwirkung, stil))
                      .c_str());
    text += puffer;
    gesamt = teile.gesamt;
  }
  text += Format(
      "<tr><td class=\"sumRef\">&nbsp;</td><td class=\"sumName\">Gesamt</td><td "
      "class=\"sumValue\">%s</td></tr>",
      Wert(k, gesamt, stil).c_str());
  werte[kGruppen] = Diagrammwert(k, gesamt);
  text += "</tr></table></p>";
  return text;
}

Link FolgeLink(std::string_view anker, int v, int n) {
  Link l;
  if (anker == "next" || anker == "prev") {
    // Without variants there is nothing to page to.
    if (n < 1) return l;
    l.art = Link::Art::Neu;
    l.variante = anker == "next" ? (v + 1 > n ? 1 : v + 1) : (v - 1 < 1 ? n : v - 1);
    return l;
  }
  if (anker == "close") {
    l.art = Link::Art::Schliessen;
    return l;
  }
  if (anker.size() == 1 && anker[0] >= '0' && anker[0] <= '9') {
    const int e = anker[0] - '0';
    if (!GueltigeGruppe(e)) return l;
    // The groups' order puts windows before floors; the editor's tabs have them the other way.
    l.art = Link::Art::Editor;
    l.variante = v;
    l.tab = (e == 3 ? 4 : e == 4 ? 3 : e) + 1;
  }
  return l;
}

namespace {

std::string TickText(double wert, const char* muster, const Zahlenstil& stil) {
  char puffer[64];
  std::snprintf(puffer, sizeof puffer, muster, wert);
  std::string text = puffer;
  if (!FormatZahlLocale(text, true, -1, stil)) text = puffer;
  return text;
}

int Trunc(double x) {
  if (!std::isfinite(x)) return 0;
  if (x > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (x < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

// The right edge of the tick labels and the unit.
constexpr int kSkalaRechts = 90;

Schrift DiagrammSchrift(int h) { return Schrift{-h, 0, 600}; }

// The plot rectangle: the window less 10 on each side, room for the axis titles and for the
// two lines of names in the chart's font.
struct Plot {
  int pl = 0, pt = 0, pr = 0, pb = 0;
  int slot = 0;  // from one bar to the next
  int w = 0;     // of a bar
  bool Leer() const { return pr <= pl || pb <= pt; }
};
Plot PlotFuer(int breite, int hoehe, int h, const TextMass& mass) {
  Plot p;
  p.pl = 10 + 100;
  p.pt = 10 + 25;
  p.pr = breite - 10;
  p.pb = hoehe - 10 - 2 * std::max(h, mass.Hoehe(DiagrammSchrift(h)));
  p.slot = (p.pr - p.pl) / 7;
  p.w = static_cast<int>(p.slot * 0.75);
  return p;
}

// The longest beginning of name with a full stop that is at most raum wide; empty when not
// even one letter fits.
std::string Gekuerzt(const std::string& name, int raum, const Schrift& s, const TextMass& mass) {
  for (std::size_t n = name.size(); n-- > 1;) {
    if ((static_cast<unsigned char>(name[n]) & 0xC0) == 0x80) continue;  // inside a character
    std::string kurz = name.substr(0, n) + ".";
    if (mass.Breite(kurz, s) <= raum) return kurz;
  }
  return {};
}

}  // namespace

BalkenNamen NamenLayout(int breite, int hoehe, int h, const TextMass& mass) {
  BalkenNamen b;
  b.schrift = DiagrammSchrift(h);
  const Plot p = PlotFuer(breite, hoehe, h, mass);
  if (p.Leer()) return b;
  // Neighbours stand on alternate lines, so that one line's names are two slots apart; the
  // first name stays right of the tick labels, the last inside the window.
  const int abstand = std::max(2, h / 4);
  const int links = kSkalaRechts + abstand;
  std::vector<int> mitten, raeume;
  for (int k = 0; k <= kGruppen; ++k) {
    const int mitte = p.pl + k * p.slot + p.w / 2;
    mitten.push_back(mitte);
    raeume.push_back(std::max(0, std::min({2 * p.slot - abstand, 2 * (mitte - links), 2 * (breite - mitte)})));
  }
  const auto name = [](int k) { return std::string(k == 0 ? "Gesamt" : kGruppe[k - 1].name); };
  // The largest font down to the smallest readable one in which every name fits its room.
  const auto passt = [&](const Schrift& s) {
    for (int k = 0; k <= kGruppen; ++k) {
      if (mass.Breite(name(k), s) > raeume[static_cast<std::size_t>(k)]) return false;
    }
    return true;
  };
  const int boden = std::min(h, kMindestSchriftHoehe);
  int hs = h;
  while (hs > boden && !passt(DiagrammSchrift(hs))) --hs;
  b.schrift = DiagrammSchrift(hs);
  const int zeile = std::max(hs, mass.Hoehe(b.schrift));
  for (int k = 0; k <= kGruppen; ++k) {
    BalkenName n;
    n.name = name(k);
    n.text = n.name;
    const int raum = raeume[static_cast<std::size_t>(k)];
    if (mass.Breite(n.text, b.schrift) > raum) {
      n.text = Gekuerzt(n.name, raum, b.schrift, mass);
      n.gekuerzt = true;
    }
    const int tw = n.text.empty() ? 0 : mass.Breite(n.text, b.schrift);
    const int oben = p.pb + 5 + (k % 2 == 0 ? 0 : zeile);
    const int l = mitten[static_cast<std::size_t>(k)] - tw / 2;
    n.platz = {l, oben, l + tw, oben + zeile};
    b.namen.push_back(std::move(n));
  }
  return b;
}

void Diagramm(Zeichnung& z, int breite, int hoehe, const Werte& werte, const std::string& einheit, int h,
              const Zahlenstil& stil, const TextMass& mass) {
  const Schrift schrift = DiagrammSchrift(h);
  const Plot plot = PlotFuer(breite, hoehe, h, mass);
  if (plot.Leer()) return;
  const int pl = plot.pl, pt = plot.pt, pr = plot.pr, pb = plot.pb;
  const double total = werte[kGruppen];
  const int slot = plot.slot;
  const int w = plot.w;

  // Axes with an arrow head at the top.
  z.Linie(pl - 10, pt - 10, pl - 10, pb);
  z.Polygon({{pl - 15, pt - 10}, {pl - 5, pt - 10}, {pl - 10, pt - 25}, {pl - 15, pt - 10}}, Pinsel{{0, 0, 0}});
  // The unit, right-aligned left of the axis.
  const int lr = kSkalaRechts;
  z.Text(lr, 10, einheit, schrift, HAusrichtung::Rechts, VAusrichtung::Oben);
  const BalkenNamen namen = NamenLayout(breite, hoehe, h, mass);
  for (const BalkenName& n : namen.namen) {
    if (n.text.empty()) continue;
    z.Text((n.platz.left + n.platz.right) / 2, n.platz.top, n.text, namen.schrift, HAusrichtung::Mitte,
           VAusrichtung::Oben);
  }
  // Nothing to scale by: the chart stays empty.
  if (!(total > 0) || !std::isfinite(total)) {
    z.Linie(pl - 10, pb, pr, pb);
    return;
  }
  // The total's share that the groups leave (a saving's interaction share) is a segment of the
  // total's bar of its own. Positive shares stand on the zero line, negative ones hang below
  // it; the scale covers the highest and the lowest edge of every bar.
  double gruppen = 0;
  for (int i = 0; i < kGruppen; ++i) gruppen += werte[static_cast<std::size_t>(i)];
  const double rest = std::isfinite(gruppen) ? total - gruppen : 0.0;
  double plus = 0, minus = 0, oben = total, unten = 0;
  for (int i = 0; i <= kGruppen; ++i) {
    const double x = i < kGruppen ? werte[static_cast<std::size_t>(i)] : rest;
    if (!std::isfinite(x)) continue;
    (x > 0 ? plus : minus) += x;
    oben = std::max(oben, x);
    unten = std::min(unten, x);
  }
  oben = std::max(oben, plus);
  unten = std::min(unten, minus);
  const double skala = (pb - pt) / (oben - unten);
  const auto y = [&](double x) { return pb - Trunc((x - unten) * skala); };
  const int null = y(0);
  z.Linie(pl - 10, null, pr, null);

  // Ticks: a step of a tenth of the longest bar's power of ten, on both sides of the zero line.
  long long p = 1;
  double x = std::max(oben, -unten);
  while (x > 1.0 && p < 1000000000000000LL) {
    x *= 0.1;
    p *= 10;
  }
  const long long s = p / 10;
  // The scale's labels, the total's first, never print over each other nor over the unit
  // above the axis: the total's stays below the unit, and a tick label that would cover one
  // already placed is left out (its tick stays).
  const int zeile = std::max(h, mass.Hoehe(schrift));
  std::vector<std::pair<int, int>> belegt{{10, 10 + zeile}};
  const auto setze = [&](int oben, double wert) {
    for (const auto& [a, b] : belegt) {
      if (oben < b && a < oben + zeile) return;
    }
    z.Text(lr, oben, TickText(wert, "%.0f", stil), schrift, HAusrichtung::Rechts, VAusrichtung::Oben);
    belegt.emplace_back(oben, oben + zeile);
  };
  const int yt = y(total);
  z.Linie(pl - 15, yt, pl - 10, yt);
  setze(std::max(yt - h / 2, 10 + zeile), total);
  const long long erster = s > 0 ? static_cast<long long>(std::ceil(unten / static_cast<double>(s))) * s : 0;
  for (long long t = erster; t <= oben && (s > 0 || t == 0); t += s > 0 ? s : 1) {
    const int yk = y(static_cast<double>(t));
    z.Linie(pl - 15, yk, pl - 10, yk);
    setze(yk - h / 2, static_cast<double>(t));
  }

  // The bars: the total as its shares stacked in the groups' order, the interaction share
  // last, then one bar per group.
  int stapelOben = null, stapelUnten = null;
  double summePlus = 0, summeMinus = 0;
  for (int i = 0; i <= kGruppen; ++i) {
    const double g = i < kGruppen ? werte[static_cast<std::size_t>(i)] : rest;
    if (!std::isfinite(g) || g == 0) continue;
    const Pinsel pinsel{i < kGruppen ? kGruppe[i].farbe : WechselwirkungFarbe()};
    if (g > 0) {
      summePlus += g;
      const int bis = y(summePlus);
      if (bis != stapelOben) z.Rechteck(pl, stapelOben, pl + w, bis, pinsel);
      stapelOben = bis;
    } else {
      summeMinus += g;
      const int bis = y(summeMinus);
      if (bis != stapelUnten) z.Rechteck(pl, stapelUnten, pl + w, bis, pinsel);
      stapelUnten = bis;
    }
    if (i == kGruppen) continue;
    const int xg = pl + (i + 1) * slot;
    const int yg = y(g);
    if (yg != null) z.Rechteck(xg, std::min(yg, null), xg + w, std::max(yg, null), pinsel);
  }
}

}  // namespace SanDetail
