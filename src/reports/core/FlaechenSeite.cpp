#include "reports/core/FlaechenSeite.h"

#include <array>
#include <cmath>
#include <cstdio>

#include "model/Dach.h"
#include "model/Haus.h"
#include "platform/Zahlen.h"
#include "reports/core/ErgebnisSeite.h"

namespace {

// Sum of the areas of a group and of U × area, for the group's mean U-value.
struct Summe {
  double flaeche = 0;
  double ua = 0;
  void Add(double a, double u) {
    flaeche += a;
    ua += u * a;
  }
  bool HatFlaeche() const { return flaeche > 0; }
  double MittlererU() const { return HatFlaeche() ? ua / flaeche : 0.0; }
};

template <class Liste>
Summe Summiere(const Liste& liste) {
  Summe s;
  for (const auto* e : liste) {
    if (e) s.Add(e->Flaeche, e->kWert);
  }
  return s;
}

// The pitched roofs over an unheated roof space: below them the top ceiling closes the
// envelope, so they are no part of it.
struct DachAusserhalb {
  bool da = false;
  double flaeche = 0;  // m², the inclined faces (a mono-pitch roof's high side is a wall)
};

DachAusserhalb UnbeheizteSteildaecher(const Haus& haus) {
  DachAusserhalb d;
  if (haus.Dachform != Haus::kSteildachform) return d;
  bool gezeichnet = false;
  for (const CDach* dach : haus.Daecher) {
    if (!dach || !dach->IsFertig() || dach->GetTyp() <= CDach::Flachdach || dach->GetTyp() > CDach::Zeltdach)
      continue;
    gezeichnet = true;
    if (dach->IsBeheizt()) continue;
    d.da = true;
    auto flaeche = [&](const Plane& f) {
      const double a = f.GetFlaeche();
      if (std::fabs(f.GetNormale().y) > 1e-6 && std::isfinite(a) && a > 0) d.flaeche += a;
    };
    if (dach->GetTyp() == CDach::Zeltdach) {
      // The tent roof's four faces run from its apex down to the four edges.
      const double h = dach->GetDachhoehe();
      for (int i = 0; i < 4; ++i) flaeche(dach->BuildFlaeche({4, 4, i, (i + 1) % 4}, {h, h, 0, 0}));
    } else {
      for (int j = 0; j < static_cast<int>(dach->Flaechen.size()); ++j) {
        const DachFlaeche& fl = dach->Flaechen[static_cast<std::size_t>(j)];
        if (fl.def && fl.def->art == 0) flaeche(dach->GetFlaeche3D(j));
      }
    }
  }
  // Before a roof is drawn (and in documents from before roofs were drawn) the building's own
  // mark says so.
  if (!gezeichnet && haus.DachraumBeheizt == Haus::kDachraumUnbeheizt) d.da = true;
  return d;
}

}  // namespace

void FlaechenSeite::AddZeile(std::string& text, std::string_view name, double wert, bool kubik, bool mitUWert,
                             double uWert, bool ganz) {
  text += "<tr class=\"";
  text += ErgebnisSeite::ZeilenKlasse(zeilen_++);
  text += "\"><td class=\"dataName\">";
  text += name;
  text += "</td><td class=\"dataValue\">";
  text += ganz ? ErgebnisSeite::ZahlText(std::round(wert), stil_) : ErgebnisSeite::WertText(wert, stil_);
  // A number never stands on another line than its unit.
  text += kubik ? "&nbsp;m³" : "&nbsp;m²";
  if (mitUWert) {
    text += "</td><td class=\"dataValue\">";
    text += ErgebnisSeite::WertText(uWert, stil_);
    text += "</td></tr>";
  } else {
    text += "</td><td class=\"dataName\">&nbsp;</td></tr>";
  }
}

void FlaechenSeite::AddFlaechen(std::string& text, const Haus& haus) {
  std::array<Summe, 8> sektoren;
  Summe fenster;
  for (const DFenster* f : haus.Fenster) {
    if (!f) continue;
    const double u = f->GetUWert();
    fenster.Add(f->Flaeche, u);
    // A sector outside 0-7 (a damaged file) counts only in the total.
    if (f->Orientierung >= DFenster::kNord && f->Orientierung <= DFenster::kNordwest) {
      sektoren[static_cast<std::size_t>(f->Orientierung)].Add(f->Flaeche, u);
    }
  }
  Summe aussen, beheizt, erdreich, unbeheizt, waende;
  for (const DWand* w : haus.Waende) {
    if (!w) continue;
    waende.Add(w->Flaeche, w->kWert);
    if (w->Angrenzung == DWand::kAussenluft) {
      aussen.Add(w->Flaeche, w->kWert);
    } else if (w->Angrenzung == DWand::kBeheizt) {
      beheizt.Add(w->Flaeche, w->kWert);
    } else if (w->Angrenzung == DWand::kErdreich) {
      erdreich.Add(w->Flaeche, w->kWert);
    } else if (w->Angrenzung >= DWand::kUnbeheizt2K && w->Angrenzung <= DWand::kUnbeheizt8K) {
      unbeheizt.Add(w->Flaeche, w->kWert);
    }
  }
  const Summe decken = Summiere(haus.Decken);
  const Summe steildaecher = Summiere(haus.Steildaecher);
  const Summe flachdaecher = Summiere(haus.Flachdaecher);
  const Summe boeden = Summiere(haus.Boeden);

  auto gruppe = [&](const char* name, const Summe& s) {
    AddZeile(text, name, s.flaeche, false, s.HatFlaeche(), s.MittlererU());
  };
  // The building's volumes and envelope in whole m³ and m², as the side bar and the report show
  // them.
  AddZeile(text, "beheiztes Bruttovolumen:", haus.GetBeheiztesBruttovolumen(), true, false, 0, true);
  AddZeile(text, "beheiztes Luftvolumen:", haus.BeheiztesLuftvolumen, true, false, 0, true);
  AddZeile(text, "Hüllfläche des beheizten Gebäudevolumens:", haus.GetHuellflaeche(), false, false, 0, true);
  // What borders heated rooms loses no heat and is no part of the envelope; with it the group
  // totals below add up.
  AddZeile(text, "Flächen gegen beheizt, außerhalb der Hülle:", haus.GetFlaecheGegenBeheizt(), false, false, 0,
           true);
  static const char* const kSektoren[8] = {
      "Fensterfläche Nord:", "Fensterfläche Nordost:", "Fensterfläche Ost:",  "Fensterfläche Südost:",
      "Fensterfläche Süd:",  "Fensterfläche Südwest:", "Fensterfläche West:", "Fensterfläche Nordwest:"};
  for (std::size_t i = 0; i < 8; ++i) gruppe(kSektoren[i], sektoren[i]);
  gruppe("Gesamtfläche Fenster", fenster);
  gruppe("Wandfläche gegen unbeheizt:", unbeheizt);
  gruppe("Wandfläche gegen beheizt:", beheizt);
  gruppe("Wandfläche gegen Außenluft:", aussen);
  gruppe("Wandfläche gegen Erdreich:", erdreich);
  gruppe("Gesamtfläche Wand:", waende);
  gruppe("Gesamtfläche Decke:", decken);
  // A pitched roof over an unheated roof space has an area, but the envelope runs below it.
  const DachAusserhalb ausserhalb = UnbeheizteSteildaecher(haus);
  if (ausserhalb.da && !steildaecher.HatFlaeche()) {
    text += "<tr class=\"";
    text += ErgebnisSeite::ZeilenKlasse(zeilen_++);
    text +=
        "\"><td class=\"dataName\">Gesamtfläche Steildach:</td><td class=\"dataValue\">außerhalb der Hülle</td>"
        "<td class=\"dataName\">&nbsp;</td></tr>";
  } else {
    gruppe("Gesamtfläche Steildach:", steildaecher);
  }
  if (ausserhalb.da) {
    const std::string flaeche = ErgebnisSeite::WertText(ausserhalb.flaeche, stil_) + "&nbsp;m²";
    std::string satz;
    if (!(ausserhalb.flaeche > 0)) {
      satz =
          "Das Steildach liegt außerhalb der Hülle: Der Dachraum ist unbeheizt, die oberste Geschossdecke "
          "bildet die Hülle.";
    } else if (steildaecher.HatFlaeche()) {
      satz = "Weitere " + flaeche +
             " Steildach liegen außerhalb der Hülle: Der Dachraum darunter ist unbeheizt, dort bildet die oberste "
             "Geschossdecke die Hülle.";
    } else {
      satz =
          "Das Steildach (" + flaeche +
          ") liegt außerhalb der Hülle: Der Dachraum ist unbeheizt, die oberste Geschossdecke bildet die Hülle.";
    }
    text += "<tr class=\"";
    text += ErgebnisSeite::ZeilenKlasse(zeilen_++);
    text += "\"><td class=\"dataName\" colspan=\"3\">";
    text += satz;
    text += "</td></tr>";
  }
  gruppe("Gesamtfläche Flachdach:", flachdaecher);
  gruppe("Gesamtfläche Boden:", boeden);
  AddZeile(text, "Energiebezugsfläche:", haus.GetEnergiebezugsflaecheGerundet(), false, false, 0, true);
}

std::string FlaechenSeite::Text(const Haus& haus) {
  // A rebuilt page looks like the first one: its rows start again at 0.
  zeilen_ = 0;
  std::string text =
      "<table><col width=\"50%\"><col width=\"25%\"><col width=\"25%\"><thead><tr>"
      "<th class=\"pageTitle\" colspan=\"2\">Volumen und Fl&auml;chen</th>"
      "<td class=\"navLink\" align=\"right\"><a href=\"#close\">Schließen</a></td></tr><tr>"
      "<th class=\"pageSubTitle\" colspan=\"2\">";
  text += ErgebnisSeite::HtmlText(haus.Beschreibung);
  text +=
      "</th><th style=\"text-align: center;\">mittlerer U-Wert<br> in W/(m<sup>2</sup>K)</th>"
      "</tr></thead>";
  AddFlaechen(text, haus);
  text += "</table>";
  return text;
}

namespace FlaechenLink {

bool HatAnker(std::string_view adresse) { return adresse.find('#') != std::string_view::npos; }

std::string Anker(std::string_view adresse) {
  const std::size_t p = adresse.rfind('#');
  return p == std::string_view::npos ? std::string() : std::string(adresse.substr(p + 1));
}

std::string StatusText(std::string_view text) {
  if (text.size() > 1 && text.find("#close", 1) != std::string_view::npos) {
    return "Ansicht schließen";
  }
  return std::string(text);
}

}  // namespace FlaechenLink
