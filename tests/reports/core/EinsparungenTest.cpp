// What each group of measures saves: the part of a group is what the variant's measures of that
// group alone save, the interaction what the whole variant saves beyond the parts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/core/Einsparungen.h"
#include "reports/core/ErgebnisHaus.h"

namespace {

using G = Einsparungen::Gruppe;

// The computed house of the result tests with a flat roof, a ceiling under an unheated attic
// and a floor above outside air besides its wall and window.
struct Gruppenhaus {
  std::unique_ptr<Haus> h = Rechenhaus();
  DOptionen o;

  Gruppenhaus() {
    o.mk_Preis.fill(0);
    o.mk_Preis[0] = 0.07;
    o.mk_Preis[1] = 0.09;
    h->Flachdaecher.SetSize(1);
    h->Flachdaecher[0]->kWert = 0.9;
    h->Flachdaecher[0]->Flaeche = 40;
    h->Decken.SetSize(1);
    h->Decken[0]->kWert = 1.0;
    h->Decken[0]->Flaeche = 60;
    h->Decken[0]->Angrenzung = DDecke::kUnbeheizt4K;
    h->Boeden.SetSize(1);
    h->Boeden[0]->kWert = 1.1;
    h->Boeden[0]->Flaeche = 50;
    DHeizung& k = *h->Heizungen[0];
    k.Kesselnutzungsgrad = 0;
    k.Abgasverlust = 0.09;
    k.Strahlungsverlust = 0.02;
    k.Bereitschaftsverlust = 0.015;
  }

  // A new variant with the measures of the groups given; returns its number.
  int Variante(std::vector<int> gruppen) {
    h->AddVariante(true, o);
    const int v = h->AnzahlVarianten;
    auto daemmung = [v](auto& liste, double u) {
      auto& m = liste[0]->GetMassnahme(v);
      m.Name = "Dämmung";
      m.kWert = u;
      m.Dicke = 0.12;
      m.Verwendung = DSBauteilOpaque::VerwendungAussen;
    };
    for (int g : gruppen) {
      switch (g) {
        case G::Dach: daemmung(h->Flachdaecher, 0.25); break;
        case G::Decke: daemmung(h->Decken, 0.3); break;
        case G::Wand: daemmung(h->Waende, 0.3); break;
        case G::Boden: daemmung(h->Boeden, 0.4); break;
        case G::Fenster: {
          DSFenster& m = *h->Fenster[0]->Massnahmen[v];
          m.Name = "Wärmeschutzglas";
          m.kWertGlas = 0.7;
          m.gWert = 0.5;
          m.kWertRahmen = 1.2;
          m.Rahmenanteil = 0.3;
          break;
        }
        case G::Heizung: {
          DHeizung& neu = *h->Heizungen[v];
          neu.Name = "Brennwertkessel";
          neu.Brennstoff = DHeizung::kOel;
          neu.Abgasverlust = 0.03;
          neu.Strahlungsverlust = 0.01;
          neu.Bereitschaftsverlust = 0.005;
          neu.Verteilungsnutzungsgrad = 0.97;
          neu.Preis = 7000;
          break;
        }
      }
    }
    return v;
  }
};

}  // namespace

// Over variants of one, two and all groups, in final energy and in money: a one-group variant's
// part is its whole saving, without interaction; a group's part in a larger variant is what a
// variant of that group's measures alone saves; and the parts with the interaction are always
// the variant panel's total.
TEST(Einsparungen, AGroupsPartIsWhatItsMeasuresAloneSave) {
  Gruppenhaus d;
  Haus& h = *d.h;
  std::array<int, G::kGruppen> allein{};
  for (int g = 0; g < G::kGruppen; ++g) allein[static_cast<std::size_t>(g)] = d.Variante({g});
  const int zwei = d.Variante({G::Wand, G::Fenster});
  const int alle = d.Variante({G::Dach, G::Decke, G::Wand, G::Fenster, G::Boden, G::Heizung});
  for (int v = 0; v <= h.AnzahlVarianten; ++v) h.ComputeEndenergie(v);

  const auto teile = [&](int v, bool geld) {
    return geld ? Einsparungen::Heizkosten(h, &d.o, v) : Einsparungen::Energie(h, v);
  };
  for (bool geld : {false, true}) {
    for (int v = 1; v <= h.AnzahlVarianten; ++v) {
      SCOPED_TRACE(std::to_string(v) + (geld ? " EUR" : " kWh"));
      const Einsparungen::Aufteilung a = teile(v, geld);
      const VariantenRegeln::Kenndaten k = VariantenRegeln::BerechneKenndaten(h, v, d.o);
      const double gesamt = geld ? k.heizkosten : k.einsparung;
      ASSERT_GT(std::fabs(gesamt), 1);
      EXPECT_DOUBLE_EQ(a.gesamt, gesamt);
      double summe = a.wechselwirkung;
      for (double teil : a.gruppen) summe += teil;
      EXPECT_NEAR(summe, gesamt, 1e-9 * std::fabs(gesamt));
      for (int g = 0; g < G::kGruppen; ++g) {
        const double teil = a.gruppen[static_cast<std::size_t>(g)];
        if (!Einsparungen::Geaendert(h, v, g)) {
          EXPECT_EQ(teil, 0) << g;
        } else if (v == allein[static_cast<std::size_t>(g)]) {
          EXPECT_EQ(teil, gesamt) << g;
          EXPECT_EQ(a.wechselwirkung, 0);
        } else {
          EXPECT_NEAR(teil, teile(allein[static_cast<std::size_t>(g)], geld).gesamt, 1e-9 * std::fabs(gesamt))
              << g;
        }
      }
    }
    // The gains used and the boiler's losses shift with every measure: several groups together
    // save more or less than their parts.
    EXPECT_GT(std::fabs(teile(zwei, geld).wechselwirkung), 0.1);
    EXPECT_GT(std::fabs(teile(alle, geld).wechselwirkung), 0.1);
  }
}

// On a balance without gains and a boiler without losses every loss goes one to one into the
// final energy: the parts are the hand values of the elements' U-values and the two groups do
// not interact.
TEST(Einsparungen, WithoutGainsAndBoilerLossesThePartsAreTheElementsOwnSavings) {
  Gruppenhaus d;
  Haus& h = *d.h;
  h.Berechnungsverfahren = Haus::kVerfahrenSia;  // SIA: the climate's degree days, no time constant
  h.BeheiztesLuftvolumen = 0;
  h.Personen = 0;
  h.Stromverbrauch = 0;
  h.Fenster[0]->gWert = 0;
  h.Fenster[0]->Rahmenanteil = 0.3;
  h.Flachdaecher.SetSize(0);
  h.Decken.SetSize(0);
  h.Boeden.SetSize(0);
  DHeizung& k = *h.Heizungen[0];
  k.Abgasverlust = k.Strahlungsverlust = k.Bereitschaftsverlust = 0;
  k.Kesselnutzungsgrad = 1;
  k.Verteilungsnutzungsgrad = 1;
  k.Leistung = 100;
  const int v = d.Variante({G::Wand, G::Fenster});
  h.Fenster[0]->Massnahmen[v]->gWert = 0;
  for (int n = 0; n <= v; ++n) h.ComputeEndenergie(n);
  double gradtage = 0;
  for (double g : h.Heizgradtage) gradtage += g;
  // kWh/a of U·A over the year's degree days (K·d · 24 h / 1000).
  const double kwh = gradtage * 24 / 1000;
  const double fensterAlt = (0.7 * 2.8 + 0.3 * 2.0) * 12, fensterNeu = (0.7 * 0.7 + 0.3 * 1.2) * 12;
  const Einsparungen::Aufteilung a = Einsparungen::Energie(h, v);
  EXPECT_NEAR(a.gruppen[G::Wand], (1.2 - 1 / (1 / 1.2 + 1 / 0.3)) * 100 * kwh, 1e-6);
  EXPECT_NEAR(a.gruppen[G::Fenster], (fensterAlt - fensterNeu) * kwh, 1e-6);
  EXPECT_NEAR(a.wechselwirkung, 0, 1e-6);
  // In money the existing fuel's price.
  const Einsparungen::Aufteilung geld = Einsparungen::Heizkosten(h, &d.o, v);
  EXPECT_NEAR(geld.gruppen[G::Fenster], 0.07 * (fensterAlt - fensterNeu) * kwh, 1e-6);
}
