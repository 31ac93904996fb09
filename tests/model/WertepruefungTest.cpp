// The ranges of typed values as the messages name them, and the check of a whole document
// read from a file: every impossible value found once, with where it stands.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "model/AltesDokument.h"
#include "model/DFenster.h"
#include "model/DHeizung.h"
#include "model/DOptionen.h"
#include "model/DWand.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"
#include "model/Wertepruefung.h"
#include "model/Zone.h"
#include "platform/Zahlenstil.h"

namespace {

using namespace Wertebereiche;

const Zahlenstil kDeutsch = Zahlenstil::Deutsch();

// "_" for the non-breaking spaces of a message.
std::string Fest(std::string text) {
  // The index stays on the replaced spot instead of moving on; the search still advances because
  // the inserted text holds no underscore. A text without underscores comes back unchanged.
  for (std::size_t i = 0; (i = text.find('_', i)) != std::string::npos;) text.replace(i, 1, "\u00A0");
  return text;
}

TEST(Wertebereiche, MessagesNameTheRangeInTheUsersStyle) {
  // Each row refers to a field constant instead of copying it. A bound with a fraction is written
  // with two decimals, as 1,50, a whole one with none, as 10.
  const struct {
    const Feld& feld;
    const char* text;
  } faelle[] = {
      {kFeldVollgeschosshoehe, "Die Vollgeschoßhöhe muss zwischen 1,50_m und 10_m_liegen."},
      {kFeldVollgeschosse, "Die Zahl der Vollgeschosse muss eine ganze Zahl zwischen 1 und 30_sein."},
      {kFeldSowiesokostenInnen, "Die Sowieso-Kosten innen müssen zwischen 0_EUR und 10.000.000_EUR_liegen."},
      {kFeldKellerhoehe, "Die Kellerhöhe muss 0 (kein Keller) oder zwischen 1_m und 10_m_liegen."},
      {kFeldRasterweite, "Die Breite eines Rasterpunktes muss zwischen 0,01_m und 5_m_liegen."},
      {kFeldPreis, "Der Preis muss zwischen 0_EUR und 10.000.000_EUR_liegen."},
      // Years are written as years, without a thousands separator; counts keep theirs.
      {kFeldBaujahr, "Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100_sein."},
      {kFeldKatalogjahrBis, "Das Baujahr „bis“ muss eine ganze Zahl zwischen -32768 und 32767_sein."},
      {kFeldVersuche, "Die Zahl der Versuche muss eine ganze Zahl zwischen 1 und 1.000.000_sein."},
  };
  for (const auto& f : faelle) EXPECT_EQ(Meldung(f.feld, kDeutsch), Fest(f.text));
  EXPECT_EQ(Meldung(kFeldVollgeschosshoehe, Zahlenstil::Englisch()),
            Fest("Die Vollgeschoßhöhe muss zwischen 1.50_m und 10_m_liegen."));
  // Befund puts the value found before the range, in the same style: -5000 becomes -5.000 EUR,
  // while the year 21000 stays without a separator. The verb follows the field, so Sowieso-Kosten
  // takes "sind" and "müssen". These texts are compared without Fest.
  EXPECT_EQ(Befund(kFeldPreis, -5000, kDeutsch),
            "Der Preis ist -5.000 EUR und muss zwischen 0 EUR und 10.000.000 EUR liegen.");
  EXPECT_EQ(Befund(kFeldBaujahr, 21000, kDeutsch),
            "Das Baujahr ist 21000 und muss eine ganze Zahl zwischen 1000 und 2100 sein.");
  EXPECT_EQ(Befund(kFeldSowiesokosten, -1, kDeutsch),
            "Die Sowieso-Kosten sind -1 EUR und müssen zwischen 0 EUR und 10.000.000 EUR liegen.");
}

// A number typed with a point is told how the user's style writes it; anything else is not.
TEST(Wertebereiche, APointWhereTheStyleWritesACommaGetsAHint) {
  // In these rows a hint comes when the input, apart from white space around it, is a number with
  // one point. The sign is kept and no zero is added: ".5" gives ",5". The hint opens with a
  // blank, so it can follow another sentence.
  const struct {
    const char* getippt;
    const char* hinweis;
  } faelle[] = {
      {"1.5", " Trennen Sie die Dezimalstellen mit einem Komma ab:_1,5."},
      {" -0.25\t", " Trennen Sie die Dezimalstellen mit einem Komma ab:_-0,25."},
      {".5", " Trennen Sie die Dezimalstellen mit einem Komma ab:_,5."},
      {"1.2.3", ""},
      {"1.5 m", ""},
      {"abc", ""},
      {".", ""},
      {"1,5", ""},
      {"", ""},
  };
  for (const auto& f : faelle) EXPECT_EQ(KommaHinweis(f.getippt, kDeutsch), Fest(f.hinweis)) << f.getippt;
  // Here the point already is the decimal sign, so there is nothing to correct.
  EXPECT_EQ(KommaHinweis("1.5", Zahlenstil::Englisch()), "");
}

TEST(Wertebereiche, BoundsAreInsideAndNoNumberIsAnywhere) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  // NaN needs its own rows because every ordering comparison with it is false: a check that only
  // asks whether a value is below or above the range would accept it. For the basement, 0 is a
  // separate valid value, while 0.5 lies in the gap below 1.
  const struct {
    const Feld& feld;
    double wert;
    bool gueltig;
  } faelle[] = {
      {kFeldVollgeschosshoehe, 1.5, true},
      {kFeldVollgeschosshoehe, 10, true},
      {kFeldVollgeschosshoehe, 1.49, false},
      {kFeldVollgeschosshoehe, -2, false},
      {kFeldVollgeschosshoehe, 0, false},
      {kFeldVollgeschosshoehe, nan, false},
      {kFeldVollgeschosshoehe, inf, false},
      {kFeldKellerhoehe, 0, true},
      {kFeldKellerhoehe, 0.5, false},
      {kFeldKellerhoehe, nan, false},
      {kFeldVollgeschosse, 0, false},
      {kFeldVollgeschosse, 1, true},
      {kFeldDachhoehe, 0, true},
      {kFeldDachhoehe, -0.01, false},
      {kFeldPreis, 1e7, true},
      {kFeldPreis, 1e308, false},
  };
  for (const auto& f : faelle) EXPECT_EQ(f.feld.Gueltig(f.wert), f.gueltig) << f.feld.name << " " << f.wert;
}

// A building as the graphical input leaves it: a closed 10 m x 8 m plan on a pitched roof,
// one Mansard roof, one variant with a wall and a window measure and a new heating.
struct Dokument {
  Haus haus;
  DOptionen optionen;
  Dokument() {
    // Relies on a new Haus already holding one zone, which is filled in here instead of adding
    // another.
    Zone& z = *haus.Zonen[0];
    // x runs from 2 to 12 and y from 2 to 10. Indices 2 and 3 are the corners at x = 12, which the
    // cases on the plan's size move.
    for (const Punkt2D& p : {Punkt2D{2, 2}, Punkt2D{2, 10}, Punkt2D{12, 10}, Punkt2D{12, 2}}) z.Umriss.Add(p);
    z.Geschlossen = Zone::kGeschlossen;
    auto dach = std::make_unique<CDach>(CDach::Mansarddach);
    dach->SetDachhoehe(3);
    dach->SetMansardhoehe(2);
    haus.Daecher.Add(std::move(dach));
    haus.Waende.Add(std::make_unique<DWand>());
    haus.Fenster.Add(std::make_unique<DFenster>());
    haus.Fenster[0]->SetMassnahmenAnzahl(1);
    haus.Waende[0]->Massnahmen.SetSize(1);
    // The measures and the heating get their values after the variant is added, and are addressed
    // by its number, 1.
    haus.AddVariante(true, optionen);
    haus.Waende[0]->GetMassnahme(1).Name = "Dämmung";
    haus.Waende[0]->GetMassnahme(1).Preis = 12000;
    haus.Fenster[0]->Massnahmen[1]->Name = "Neue Fenster";
    haus.Fenster[0]->Massnahmen[1]->PreisProQm = 400;
    haus.Heizungen[1]->Preis = 8000;
  }
};

// The baseline for the table below: since the unchanged document yields nothing, a finding there
// comes from what its case sets.
TEST(Wertepruefung, ADefendableDocumentHasNoFinding) {
  Dokument d;
  EXPECT_TRUE(Pruefe(d.haus, &d.optionen, kDeutsch).empty());
  // Nor has a new building.
  Haus neu;
  DOptionen vorgaben;
  EXPECT_TRUE(Pruefe(neu, &vorgaben, kDeutsch).empty());
}

TEST(Wertepruefung, EachImpossibleValueIsFoundOnceWithItsPlace) {
  // The first case sets the storey height in both the zone and the building and still expects one
  // finding, so the same value must not be reported twice. The value found is written with fewer
  // decimals than a bound may have: 0,5 m for the basement, but 1,50 m for the lowest storey.
  const struct {
    const char* was;
    std::function<void(Dokument&)> setze;
    const char* befund;  // null: no finding
  } faelle[] = {
      {"storey of -2 m", [](Dokument& d) { d.haus.Zonen[0]->Vollgeschosshoehe = d.haus.Vollgeschosshoehe = -2; },
       "Die Vollgeschoßhöhe ist -2 m und muss zwischen 1,50 m und 10 m liegen."},
      {"no storey", [](Dokument& d) { d.haus.Vollgeschosse = 0; },
       "Die Zahl der Vollgeschosse ist 0 und muss eine ganze Zahl zwischen 1 und 30 sein."},
      {"no basement", [](Dokument& d) { d.haus.Zonen[0]->Kellerhoehe = d.haus.Kellerhoehe = 0; }, nullptr},
      {"basement of 0.5 m", [](Dokument& d) { d.haus.Zonen[0]->Kellerhoehe = 0.5; },
       "Die Kellerhöhe ist 0,5 m und muss 0 (kein Keller) oder zwischen 1 m und 10 m liegen."},
      {"storey NaN", [](Dokument& d) { d.haus.Zonen[0]->Vollgeschosshoehe = std::nan(""); },
       "Die Vollgeschoßhöhe ist keine Zahl und muss zwischen 1,50 m und 10 m liegen."},
      {"knee wall of a flat-roof building",
       [](Dokument& d) {
         // With this roof shape the knee wall is ignored: the same -1 gives a finding in the next
         // case, which leaves the shape as it was.
         d.haus.Dachform = Haus::kFlachdachform;
         d.haus.Drempelhoehe = -1;
       },
       nullptr},
      {"knee wall of a pitched roof", [](Dokument& d) { d.haus.Drempelhoehe = -1; },
       "Die Drempelhöhe ist -1 m und muss zwischen 0 m und 3 m liegen."},
      {"Mansard break", [](Dokument& d) { d.haus.Daecher[0]->SetMansardhoehe(-3); },
       "Dach 1: Die Mansard-Dachhöhe ist -3 m und muss zwischen 0 m und 30 m liegen."},
      {"plan of 0.3 m",
       [](Dokument& d) {
         Punkt2DArray& u = d.haus.Zonen[0]->Umriss;
         // Both corners move, so the plan stays a rectangle, now 2.3 - 2 = 0.3 m wide.
         u[2].x = u[3].x = 2.3;
       },
       "Der Grundriss ist nur 0,3 m breit, er muss mindestens 1 m breit sein."},
      {"plan beyond the input area", [](Dokument& d) { d.haus.Zonen[0]->Umriss[2].x = 25; },
       "Der Grundriss reicht über die Eingabefläche von 20 m hinaus."},
      {"energy price", [](Dokument& d) { d.optionen.mk_Preis[1] = -0.05; },
       "Optionen, Heizöl: Der Energiepreis ist -0,05 EUR/kWh und muss zwischen 0 EUR/kWh und 10 EUR/kWh liegen."},
      {"measure price of -5,000", [](Dokument& d) { d.haus.Waende[0]->GetMassnahme(1).Preis = -5000; },
       "Variante 1, Wand 1: Der Preis ist -5.000 EUR und muss zwischen 0 EUR und 10.000.000 EUR liegen."},
      {"window price per m²", [](Dokument& d) { d.haus.Fenster[0]->Massnahmen[1]->PreisProQm = 1e308; },
       "Variante 1, Fenster 1: Der Preis je m² ist 1e+308 EUR/m² und muss zwischen 0 EUR/m² und 10.000.000 "
       "EUR/m² liegen."},
      {"heating price", [](Dokument& d) { d.haus.Heizungen[1]->Preis = -1; },
       "Variante 1: Der Preis der Heizung ist -1 EUR und muss zwischen 0 EUR und 10.000.000 EUR liegen."},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    // Built anew for each case, so that one case's value cannot add a finding to the next.
    Dokument d;
    f.setze(d);
    const auto befunde = Pruefe(d.haus, &d.optionen, kDeutsch);
    if (!f.befund) {
      // The message after << is evaluated only when the expectation fails, that is, when there is
      // a first finding to show.
      EXPECT_TRUE(befunde.empty()) << befunde.front();
      continue;
    }
    ASSERT_EQ(befunde.size(), 1u) << befunde.front();
    EXPECT_EQ(befunde.front(), f.befund);
  }
}

TEST(Wertepruefung, TheBuildingCountsForEveryVariantTheMoneyOnlyForItsOwn) {
  Dokument d;
  d.haus.AddVariante(true, d.optionen);
  // Only variant 2 gets a bad price. Neither the building check nor the check of variant 1 may see
  // it, while the check of variant 2 finds exactly this one.
  d.haus.Heizungen[2]->Preis = -5000;
  EXPECT_TRUE(PruefeGebaeude(d.haus, kDeutsch).empty());
  EXPECT_TRUE(PruefeVariante(d.haus, 1, &d.optionen, kDeutsch).empty());
  EXPECT_EQ(PruefeVariante(d.haus, 2, &d.optionen, kDeutsch).size(), 1u);
  // The options' prices count for every variant, and for the existing building's costs.
  d.optionen.mk_HeizkesselTauschen = -1;
  // The one finding comes from the options; the bad heating price of variant 2 still does not
  // count here. With a null pointer for the options, as in the next line, their prices are left
  // out and nothing remains.
  EXPECT_EQ(PruefeVariante(d.haus, 0, &d.optionen, kDeutsch).size(), 1u);
  EXPECT_TRUE(PruefeVariante(d.haus, 0, nullptr, kDeutsch).empty());
}

}  // namespace

// Documents of every older format keep their results: what the reader makes of their fields
// (a basement, storeys, the input area) lies in range.
TEST(Wertepruefung, DocumentsOfEveryFormatVersionHaveNoFinding) {
  int gelesen = 0;
  for (int version = 1; version < Haus::kAktuelleVersion; ++version) {
    SCOPED_TRACE(version);
    AlterStand s(version);
    DOptionen optionen;
    // Versions the program never wrote are refused by the reader.
    auto haus = Projektdokument::Lese(AltesDokument(s), optionen);
    if (!haus) continue;
    ++gelesen;
    const auto befunde = Wertebereiche::Pruefe(*haus, &optionen, Zahlenstil::Deutsch());
    EXPECT_TRUE(befunde.empty()) << befunde.front();
  }
  // Since refused versions are skipped, the loop could pass without checking anything; at least
  // three must really have been read.
  EXPECT_GE(gelesen, 3);
}
