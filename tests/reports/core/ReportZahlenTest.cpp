// The report's figures against those of the other views: the demand panel's balance, the
// variant panel's savings, the detail view, the areas view and the side bar.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"
#include "platform/Layoutregeln.h"
#include "platform/Zahlen.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/core/BedarfSeite.h"
#include "reports/core/Bericht.h"
#include "reports/core/Einsparungen.h"
#include "reports/core/ErgebnisHaus.h"
#include "reports/core/ErgebnisSeite.h"
#include "reports/core/FlaechenSeite.h"
#include "reports/core/Kennzahlen.h"
#include "reports/core/SanDetailSeite.h"

namespace {

const Zahlenstil& Stil() {
  static const Zahlenstil stil = Zahlenstil::Deutsch();
  return stil;
}

// A German number text ("1.234,5") as a number.
double Zahl(std::string text) {
  std::string out;
  for (char c : text) {
    if (c == '.') continue;
    out += c == ',' ? '.' : c;
  }
  return std::stod(out);
}

// Label and value of each row of a page: a demand panel's rows ("dataName"/"dataValue") or the
// report's balance rows (label, unit, existing building, variant).
std::map<std::string, std::string> PanelZeilen(const std::string& text) {
  std::map<std::string, std::string> zeilen;
  static const std::regex re(R"re(<td class="dataName">([^<]*)</td><td class="dataValue">([^<]*)</td>)re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it) {
    zeilen[(*it)[1]] = (*it)[2];
  }
  return zeilen;
}
std::map<std::string, std::string> BerichtZeilen(const std::string& html, int spalte) {
  std::map<std::string, std::string> zeilen;
  static const std::regex re(
      R"re(<tr>\s*<td>([^<]*)</td>\s*<td>[^<]*</td>\s*<td class="z">([^<]*)</td>\s*(?:<td class="z">([^<]*)</td>)?)re");
  for (auto it = std::sregex_iterator(html.begin(), html.end(), re); it != std::sregex_iterator(); ++it) {
    zeilen[(*it)[1]] = (*it)[spalte == 0 ? 2 : 3];
  }
  return zeilen;
}

// The computed test building with a variant that renews the glazing and one that replaces
// the heating by another on another fuel.
struct Rechnung {
  std::unique_ptr<Haus> h = Rechenhaus();
  DOptionen o;
  explicit Rechnung(int verfahren = 0) {
    o.mk_Preis.fill(0);
    o.mk_Preis[0] = 0.07;
    o.mk_Preis[1] = 0.09;
    h->Berechnungsverfahren = verfahren;
    NeueFenster(*h);
    h->AddVariante(true, o);
    DHeizung& neu = *h->Heizungen[2];
    neu.Name = "Brennwertkessel";
    neu.Brennstoff = DHeizung::kOel;
    neu.Verteilungsnutzungsgrad = 0.97;
    neu.Preis = 7000;
    for (int v = 0; v <= 2; ++v) h->ComputeEndenergie(v);
  }
};

}  // namespace

// Each row of the report's balance shows what the demand panel shows under the same label,
// for every method, for the building and for a variant.
TEST(ReportZahlen, TheBalanceShowsTheDemandPanelsFiguresUnderTheirLabels) {
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia, Haus::kVerfahrenWsvo}) {
    Rechnung r(verfahren);
    Bericht bericht(*r.h, r.o);
    const std::string html = bericht.Html(1, {"Waermeverluste", "Gewinne", "Energiebedarf"});
    for (int v : {0, 1}) {
      SCOPED_TRACE(std::to_string(verfahren) + "/" + std::to_string(v));
      const auto panel = PanelZeilen(BedarfSeite(*r.h, v, Stil()).Text());
      const auto report = BerichtZeilen(html, v);
      int gleich = 0;
      for (const auto& [name, wert] : panel) {
        const auto it = report.find(name);
        if (it == report.end()) continue;
        EXPECT_DOUBLE_EQ(Zahl(it->second), Zahl(wert)) << name;
        ++gleich;
      }
      ASSERT_TRUE(report.count("Heizwärmebedarf"));
      EXPECT_GT(Zahl(report.at("Heizwärmebedarf")), 1);
      // The monthly methods share all their rows with the panel but the final energy's.
      EXPECT_GE(gleich, verfahren == Haus::kVerfahrenWsvo ? 1 : 10);
    }
  }
}

// A group the variant leaves as it is saves nothing, though its losses shift with the other
// measures; a variant of one group credits it with all it saves; the parts and the interaction
// share add up to the variant panel's total, in the report's data, on its page and in the
// detail view.
TEST(ReportZahlen, SavingsPartsAndInteractionAddUpToTheTotal) {
  Rechnung r;
  const Haus& h = *r.h;
  // The new glazing lowers the heating losses too: the saving that must not count as the
  // heating's.
  ASSERT_NE(h.Ergebnisse[0]->VerlusteImHeizungssystem, h.Ergebnisse[1]->VerlusteImHeizungssystem);
  Bericht bericht(*r.h, r.o);
  struct Fall {
    int variante;
    int geaendert;
  } faelle[] = {{1, Einsparungen::Fenster}, {2, Einsparungen::Heizung}};
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.variante);
    const VariantenRegeln::Kenndaten k = VariantenRegeln::BerechneKenndaten(h, f.variante, r.o);
    const Einsparungen::Aufteilung teile[] = {Einsparungen::Energie(h, f.variante),
                                              Einsparungen::Heizkosten(h, &r.o, f.variante)};
    const double gesamt[] = {k.einsparung, k.heizkosten};
    for (int art = 0; art < 2; ++art) {
      double summe = teile[art].wechselwirkung;
      for (int g = 0; g < Einsparungen::kGruppen; ++g) {
        const double wert = teile[art].gruppen[static_cast<std::size_t>(g)];
        if (g == f.geaendert) {
          // The variant's only group: it saves all the variant saves.
          EXPECT_EQ(wert, gesamt[art]) << g;
        } else {
          EXPECT_EQ(wert, 0) << g;
        }
        summe += wert;
      }
      EXPECT_EQ(teile[art].wechselwirkung, 0);
      EXPECT_NEAR(summe, gesamt[art], 1e-9 * std::abs(gesamt[art]));
      EXPECT_DOUBLE_EQ(teile[art].gesamt, gesamt[art]);

      // The data document's rows, as written, add up to the total as written.
      const std::string knoten = std::string("/VavizuVozuzi/Sanierungsvarianten/Sanierungsvariante[@VarianteNr=") +
                                 std::to_string(f.variante) + "]/" +
                                 (art == 0 ? "Energieeinsparungen" : "Heizkosteneinsparungen");
      // Energy to three digits, money to the euro.
      const auto geschrieben = [art](double x) { return art == 0 ? RoundSignificant(x, 3) : std::round(x); };
      EXPECT_NEAR(std::stod(bericht.Xml("sum(" + knoten + "/*)")), geschrieben(gesamt[art]), 1e-6);
      const double heizung = teile[art].gruppen[Einsparungen::Heizung];
      EXPECT_EQ(std::stod(bericht.Xml(knoten + "/Heizung")), geschrieben(heizung));

      // The detail view: the same parts, the interaction share as a row, the total below.
      // Energy to three digits, money to the euro.
      const auto zahl = [art](double x) {
        return art == 0 ? ErgebnisSeite::WertText(x, Stil()) : ErgebnisSeite::GeldText(x, Stil());
      };
      SanDetail::Werte w{};
      const std::string text = SanDetail::Text(h, r.o, art == 0 ? 3 : 4, f.variante, Stil(), w);
      // The interaction share is the report's: what its rounded total leaves of its rounded parts.
      const double wechsel = std::stod(bericht.Xml(knoten + "/Wechselwirkungen"));
      EXPECT_DOUBLE_EQ(wechsel, Einsparungen::Gerundet(teile[art], art == 1).wechselwirkung);
      const std::string wechselText =
          art == 0 ? ErgebnisSeite::ZahlText(wechsel, Stil()) : ErgebnisSeite::GeldText(wechsel, Stil());
      EXPECT_NE(text.find("Wechselwirkungen</td><td class=\"dataValue\">" + wechselText + "</td>"),
                std::string::npos)
          << wechselText << "\n"
          << text;
      EXPECT_NE(text.find("<td class=\"sumValue\">" + zahl(gesamt[art])), std::string::npos);
      EXPECT_EQ(w[SanDetail::kGruppen], art == 0 ? RoundSignificant(gesamt[art], 3) : std::round(gesamt[art]));
    }
    // The report's page: the rows, the interaction share and the sum, which is the total.
    const std::string html = bericht.Html(f.variante, {"Energieeinsparungen"});
    EXPECT_NE(html.find("Wechselwirkungen"), std::string::npos);
    const std::smatch m = [&] {
      std::smatch t;
      std::regex_search(html, t, std::regex(R"re(Summe</td>\s*<td class="z">([^<]*)</td>)re"));
      return t;
    }();
    ASSERT_FALSE(m.empty());
    EXPECT_DOUBLE_EQ(Zahl(m[1]), RoundSignificant(k.einsparung, 3));
  }
}

// The report's "Gesamtnutzungsgrad" of a heating is boiler and distribution together at the
// demand its own balance was computed for, the losses before gains: a new boiler in a variant
// shows its efficiency in that variant, not the figure its record took over from the
// existing building's demand.
TEST(ReportZahlen, TheOverallEfficiencyIsThatOfTheVariantsOwnBalance) {
  Rechnung r;
  Haus& h = *r.h;
  // The new boiler has losses; its record keeps the efficiency it was given.
  DHeizung& kessel2 = *h.Heizungen[2];
  kessel2.Einschaltdauer = 8760;
  kessel2.Abgasverlust = 0.09;
  kessel2.Strahlungsverlust = 0.01;
  kessel2.Bereitschaftsverlust = 0.015;
  h.ComputeEndenergie(2);
  Bericht bericht(*r.h, r.o);
  for (int v : {0, 2}) {
    SCOPED_TRACE(v);
    const DBedarf& b = *h.Ergebnisse[v];
    DHeizung kessel = *h.Heizungen[v];
    // The boiler model at the losses before gains of the variant, in MJ.
    const double q = b.Heizwaermebedarf * 3.6 * h.Energiebezugsflaeche;
    const double erwartet = kessel.ComputeKesselnutzungsgrad(q) * kessel.Verteilungsnutzungsgrad * 100;
    ASSERT_GT(erwartet, 1);
    const std::string wert = bericht.Xml(
        "/VavizuVozuzi/Bauteile/Heizungen/Heizung[@VarianteNr=" + std::to_string(v) + "]/Gesamtnutzungsgrad");
    EXPECT_DOUBLE_EQ(std::stod(wert), RoundSignificant(erwartet, 3)) << wert;
  }
  // The variant's heating record still holds the figure of another demand.
  const DHeizung& neu = *h.Heizungen[2];
  DHeizung probe = neu;
  probe.ComputeKesselnutzungsgrad(h.Ergebnisse[2]->Heizwaermebedarf * 3.6 * h.Energiebezugsflaeche);
  EXPECT_NE(RoundSignificant(neu.Kesselnutzungsgrad, 3), RoundSignificant(probe.Kesselnutzungsgrad, 3));
}

// Amounts of money read in the report as on the panels for the same variant: the total costs
// as on the key-figure page, the heating-cost saving's sum likewise, the fuel costs as on the
// side bar's heating page, all to the euro; the fuel costs per m² keep their decimals.
TEST(ReportZahlen, MoneyReadsAsOnThePanels) {
  Rechnung r;
  Haus& h = *r.h;
  h.Heizungen[2]->Preis = 7000.6;
  h.Fenster[0]->Massnahmen[1]->Preis = 4321.7;
  Bericht bericht(h, r.o);
  const auto zelle = [](const std::string& html, const std::string& muster) {
    std::smatch m;
    return std::regex_search(html, m, std::regex(muster)) ? m[1].str() : std::string("(fehlt)");
  };
  for (int v : {1, 2}) {
    SCOPED_TRACE(v);
    h.ComputeVarianteKosten(v, r.o);
    const VariantenRegeln::Kenndaten k = VariantenRegeln::BerechneKenndaten(h, v, r.o);
    ASSERT_GT(k.kosten, 1000);
    // Costs that three significant digits would change.
    ASSERT_NE(std::round(k.kosten), RoundSignificant(k.kosten, 3));
    const std::string kosten = bericht.Html(v, {"Kosten", "Variantenvergleich"});
    EXPECT_EQ(
        zelle(kosten, "Gesamtkosten der Variante " + std::to_string(v) + R"re(</th>\s*<td class="z">([^<]*) €)re"),
        GeldText(k.kosten, Stil()));
    const std::string vergleich =
        R"re(<td>)re" + std::to_string(v) +
        R"re(</td>\s*<td class="z">[^<]*</td>\s*<td class="z">([^<]*)</td>\s*<td class="z">([^<]*)</td>)re";
    std::smatch m;
    ASSERT_TRUE(std::regex_search(kosten, m, std::regex(vergleich)));
    EXPECT_EQ(m[2].str(), GeldText(k.kosten, Stil()));
    EXPECT_EQ(m[1].str(), GeldText(BerechneHeizKennzahlen(h, v, r.o).kosten, Stil()));

    const std::string saving = bericht.Html(v, {"Heizkosteneinsparungen"});
    EXPECT_EQ(zelle(saving, R"re(Summe</td>\s*<td class="z">([^<]*)</td>)re"), GeldText(k.heizkosten, Stil()));

    const std::string bilanz = bericht.Html(v, {"Brennstoffkosten"});
    for (int spalte : {0, 1}) {
      const HeizKennzahlen seite = BerechneHeizKennzahlen(h, spalte == 0 ? 0 : v, r.o);
      const auto zeilen = BerichtZeilen(bilanz, spalte);
      ASSERT_TRUE(zeilen.count("Brennstoffkosten") && zeilen.count("Brennstoffkosten je m²"));
      EXPECT_EQ(zeilen.at("Brennstoffkosten"), GeldText(seite.kosten, Stil())) << spalte;
      // Money per m² with its cents, as the side bar shows it.
      EXPECT_EQ(zeilen.at("Brennstoffkosten je m²"), GeldProFlaecheText(seite.kostenProFlaeche, Stil()));
      EXPECT_NE(zeilen.at("Brennstoffkosten je m²").find(','), std::string::npos);
    }
  }
}

// The condensation mark the variant editor notes on every roof is no measure: no tick, no
// report rows, no legend row, and the costs due anyway still count, before and after the
// document is saved and reopened. Each variant's legend lists its own measures.
TEST(ReportZahlen, OnlyRealMeasuresCountAndEachLegendHoldsItsVariant) {
  Haus h;
  DOptionen o;
  h.Energiebezugsflaeche = 100;
  h.Steildaecher.SetSize(3);
  h.Waende.SetSize(1);
  h.Fenster.SetSize(1);
  for (int i = 0; i < 3; ++i) {
    h.Steildaecher[i]->kWert = 0.8;
    h.Steildaecher[i]->Flaeche = 30;
    h.Steildaecher[i]->SanierungErforderlichAussen = DBauteilOpaque::kSanierungErforderlich;
    h.Steildaecher[i]->SowiesoKostenAussen = 100;
  }
  h.Waende[0]->kWert = 1.2;
  h.AddVariante(true, o);
  h.AddVariante(true, o);
  for (int i = 0; i < 3; ++i) h.Steildaecher[i]->GetMassnahme(1).Tauwassermenge = 0.25;
  DSBauteilOpaque& wand = h.Waende[0]->GetMassnahme(1);
  wand.Name = "WDVS 14 cm";
  wand.Langtext = "Dämmung außen";
  wand.kWert = 0.035 / 0.14;
  wand.Verwendung = DSBauteilOpaque::VerwendungAussen;
  wand.Preis = 9000;
  wand.Lebensdauer = 30;
  DSFenster& glas = *h.Fenster[0]->Massnahmen[2];
  glas.Name = "Dreifachglas";
  glas.Langtext = "Wärmeschutzverglasung";
  glas.kWertGlas = 0.6;
  glas.Preis = 3000;

  const auto pruefe = [&o](Haus& haus) {
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(haus.Steildaecher[i]->HatMassnahme(1)) << i;
    EXPECT_TRUE(haus.Waende[0]->HatMassnahme(1));
    EXPECT_FALSE(haus.Waende[0]->HatMassnahme(2));
    EXPECT_TRUE(haus.Fenster[0]->HatMassnahme(2));
    EXPECT_FALSE(Einsparungen::Geaendert(haus, 1, Einsparungen::Dach));
    EXPECT_TRUE(Einsparungen::Geaendert(haus, 1, Einsparungen::Wand));
    // The roofs still need what they need anyway.
    haus.ComputeVarianteKosten(1, o);
    EXPECT_DOUBLE_EQ(haus.Ergebnisse[1]->Gesamtkosten, 9300);
    EXPECT_DOUBLE_EQ(SanDetail::Investition(haus, o, 1, 0), 300);

    Bericht bericht(haus, o);
    EXPECT_EQ(bericht.Xml("count(//Steildach/Sanierung)"), "0");
    EXPECT_EQ(bericht.Xml("count(//Legende)"), "2");
    const std::vector<std::string> teile = {"Massnahmen", "Legende"};
    const std::string eins = bericht.Html(1, teile);
    EXPECT_EQ(eins.find("<td>Steildach</td>"), std::string::npos);
    EXPECT_NE(eins.find("Dämmung außen"), std::string::npos);
    EXPECT_EQ(eins.find("Dreifachglas"), std::string::npos);
    const std::string zwei = bericht.Html(2, teile);
    EXPECT_NE(zwei.find("Wärmeschutzverglasung"), std::string::npos);
    EXPECT_EQ(zwei.find("WDVS 14 cm"), std::string::npos);
  };
  {
    SCOPED_TRACE("edited");
    pruefe(h);
  }
  const auto bytes = Projektdokument::Schreibe(h, o);
  DOptionen gelesen;
  std::unique_ptr<Haus> wieder = Projektdokument::Lese(bytes, gelesen);
  ASSERT_TRUE(wieder);
  SCOPED_TRACE("reopened");
  pruefe(*wieder);
}

// The gross volume is the one the air volume was computed from; the reference area is the same
// whole number of m² in the report, the areas view and the side bar; the comment keeps its
// line breaks.
TEST(ReportZahlen, VolumeAreaAndCommentAsTheProgramHasThem) {
  struct Fall {
    int typ, geschosse;
    double luft, brutto;
    double flaeche;
    const char* ganz;
    const char* ansicht;
  } faelle[] = {
      {0, 1, 190, 250, 131.6, "132", "132&nbsp;m²"},
      {1, 1, 200, 250, 131.4, "131", "131&nbsp;m²"},
      {0, 3, 400, 500, 1316.4, "1316", "1.316&nbsp;m²"},
      {0, 1, 1234.6, 1234.6 / 0.76, 150.2, "150", "150&nbsp;m²"},  // 1235 m³, not 1234 nor 1230
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.flaeche);
    Haus h;
    DOptionen o;
    h.Gebaeudetyp = f.typ;
    h.Vollgeschosse = f.geschosse;
    h.BeheiztesLuftvolumen = f.luft;
    h.Energiebezugsflaeche = f.flaeche;
    h.Kommentar = "Zeile 1\r\nZeile 2\nZeile 3\rZeile 4";
    EXPECT_DOUBLE_EQ(h.GetBeheiztesBruttovolumen(), f.brutto);
    Bericht bericht(h, o);
    EXPECT_EQ(bericht.Xml("/VavizuVozuzi/ProjektDaten/BeheiztesGebaeudebruttovolumen"),
              std::to_string(static_cast<int>(f.brutto)));
    EXPECT_EQ(bericht.Xml("/VavizuVozuzi/ProjektDaten/Energiebezugsflaeche"), f.ganz);
    EXPECT_EQ(GeoKennzahlenVon(h).bezugsflaeche, std::atoi(f.ganz));
    FlaechenSeite seite(Stil());
    const std::string flaechen = seite.Text(h);
    EXPECT_NE(flaechen.find(std::string("Energiebezugsfläche:</td><td class=\"dataValue\">") + f.ansicht),
              std::string::npos);
    EXPECT_NE(flaechen.find("beheiztes Bruttovolumen:</td><td class=\"dataValue\">" +
                            ErgebnisSeite::ZahlText(std::round(f.brutto), Stil()) + "&nbsp;m³"),
              std::string::npos);
    // The air volume reads the same in the side bar, the areas view and the report.
    const int luft = GeoKennzahlenVon(h).luftvolumen;
    EXPECT_EQ(luft, static_cast<int>(std::round(f.luft)));
    EXPECT_EQ(bericht.Xml("/VavizuVozuzi/ProjektDaten/BeheiztesLuftvolumen"), std::to_string(luft));
    EXPECT_NE(flaechen.find("beheiztes Luftvolumen:</td><td class=\"dataValue\">" +
                            ErgebnisSeite::ZahlText(luft, Stil()) + "&nbsp;m³"),
              std::string::npos);
    const std::string html = bericht.Html(0, {"Projektdaten", "Gebaeude"});
    EXPECT_NE(html.find("Zeile 1<br>Zeile 2<br>Zeile 3<br>Zeile 4"), std::string::npos) << html;
  }
}

// A window measure a hair worse than the window: its saving, written to three digits, is a
// thousandth below zero. The report's page reads it 0 as the detail view does, without a sign.
TEST(ReportZahlen, ASavingThatRoundsToNothingHasNoSign) {
  Rechnung r;
  Haus& h = *r.h;
  DSFenster& m = *h.Fenster[0]->Massnahmen[1];
  const DFenster& f = *h.Fenster[0];
  m.kWertGlas = f.kWertGlas + 2e-6;
  m.gWert = f.gWert;
  m.kWertRahmen = f.kWertRahmen;
  m.Rahmenanteil = f.Rahmenanteil;
  h.ComputeEndenergie(1);
  Bericht bericht(h, r.o);
  const double geschrieben = std::stod(bericht.Xml(
      "/VavizuVozuzi/Sanierungsvarianten/Sanierungsvariante[@VarianteNr=1]/Energieeinsparungen/Fenster"));
  ASSERT_LT(geschrieben, 0);
  ASSERT_GT(geschrieben, -0.005);
  SanDetail::Werte w{};
  EXPECT_NE(SanDetail::Text(h, r.o, 3, 1, Stil(), w).find("Fenster</a></td><td class=\"dataValue\">0</td>"),
            std::string::npos);
  const std::string html = bericht.Html(1, {"Energieeinsparungen"});
  std::smatch zeile;
  ASSERT_TRUE(std::regex_search(html, zeile, std::regex(R"re(<th>Fenster</th>\s*<td class="z">([^<]*)</td>)re")));
  EXPECT_EQ(zeile[1], "0");
}
