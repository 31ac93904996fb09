// Which heatings can produce heat, and what the final energy is for one that cannot.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "Kleinhaus.h"
#include "calc/BerechnungsStatus.h"
#include "calc/Heizungspruefung.h"
#include "model/DOptionen.h"
#include "model/Haus.h"

namespace {

// Fields not set here keep the defaults of DHeizung, so the single-room rows in the table below
// differ in efficiency alone.
DHeizung Einzel(double wirkungsgrad) {
  DHeizung k;
  k.Einzelheizung = DHeizung::kEinzelheizung;
  k.Wirkungsgrad = wirkungsgrad;
  return k;
}

// Overwrites the contents of heating 0 with a copy, so the caller can pass the same heating for
// several houses.
std::unique_ptr<Haus> Gebaeude(int verfahren, const DHeizung& heizung) {
  auto h = Kleinhaus();
  h->Berechnungsverfahren = verfahren;
  *h->Heizungen[0] = heizung;
  return h;
}

}  // namespace

TEST(Heizungspruefung, WhichHeatingsProduceHeat) {
  // Being constexpr, it can be read inside the captureless lambda of the "NaN loss" row.
  constexpr double nan = std::numeric_limits<double>::quiet_NaN();
  struct Fall {
    const char* name;
    DHeizung heizung;
    Heizungsmangel erwartet;
  };
  // Each call starts from a new KesselMitVerlusten(), so a row differs from the working boiler
  // only in the fields its lambda sets.
  auto mit = [](auto aendere) {
    DHeizung k = KesselMitVerlusten();
    aendere(k);
    return k;
  };
  const Fall faelle[] = {
      {"boiler with losses", KesselMitVerlusten(), Heizungsmangel::Keiner},
      {"efficiency entered, no losses", mit([](DHeizung& k) {
         k.Abgasverlust = k.Strahlungsverlust = k.Bereitschaftsverlust = 0;
         k.Kesselnutzungsgrad = 0.85;
       }),
       Heizungsmangel::Keiner},
      {"no losses, no efficiency", mit([](DHeizung& k) {
         k.Abgasverlust = k.Strahlungsverlust = k.Bereitschaftsverlust = 0;
         k.Kesselnutzungsgrad = 0;
       }),
       Heizungsmangel::Nutzungsgrad},
      {"standby loss only, no efficiency", mit([](DHeizung& k) {
         // The standby loss of 0.01 stays. One loss above zero is enough for the boiler to pass,
         // even with a Kesselnutzungsgrad of 0.
         k.Abgasverlust = k.Strahlungsverlust = 0;
         k.Kesselnutzungsgrad = 0;
       }),
       Heizungsmangel::Keiner},
      {"flue gas and radiation take everything", mit([](DHeizung& k) {
         k.Abgasverlust = 0.7;
         k.Strahlungsverlust = 0.3;
       }),
       Heizungsmangel::Verluste},
      {"just below everything", mit([](DHeizung& k) {
         // 0.7 + 0.29 leaves 0.01, exactly the standby loss still set from the base boiler. The
         // row passes, so standby loss does not count towards the sum that may use up everything.
         k.Abgasverlust = 0.7;
         k.Strahlungsverlust = 0.29;
       }),
       Heizungsmangel::Keiner},
      {"no power", mit([](DHeizung& k) { k.Leistung = 0; }), Heizungsmangel::Leistung},
      {"negative power", mit([](DHeizung& k) { k.Leistung = -5; }), Heizungsmangel::Leistung},
      {"infinite power", mit([](DHeizung& k) { k.Leistung = INFINITY; }), Heizungsmangel::UngueltigeWerte},
      {"distribution 1 %", mit([](DHeizung& k) { k.Verteilungsnutzungsgrad = 0.01; }), Heizungsmangel::Verteilung},
      {"loss above 100 %", mit([](DHeizung& k) { k.Bereitschaftsverlust = 1.5; }),
       Heizungsmangel::UngueltigeWerte},
      {"NaN loss", mit([](DHeizung& k) { k.Abgasverlust = nan; }), Heizungsmangel::UngueltigeWerte},
      {"hours beyond the year", mit([](DHeizung& k) { k.Einschaltdauer = 9000; }),
       Heizungsmangel::UngueltigeWerte},
      {"single-room heater", Einzel(0.7), Heizungsmangel::Keiner},
      {"single-room heater without efficiency", Einzel(0), Heizungsmangel::Wirkungsgrad},
      {"single-room heater, NaN efficiency", Einzel(nan), Heizungsmangel::UngueltigeWerte},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(PruefeHeizung(f.heizung), f.erwartet) << f.name;
    // The text is looked up from the expected value, not the result, so this check holds by
    // itself: a text is empty for Keiner and for no other value in the table.
    EXPECT_EQ(GetHeizungsmangelText(f.erwartet).empty(), f.erwartet == Heizungsmangel::Keiner) << f.name;
  }
}

// A heating that cannot produce heat gives a status and no figure below zero, for the
// building and for a variant; the heat demand itself is still computed.
TEST(Heizungspruefung, FinalEnergyOfAHeatingWithoutHeat) {
  // Same settings as the row "no losses, no efficiency" above, which is refused with
  // Heizungsmangel::Nutzungsgrad.
  DHeizung ohne = KesselMitVerlusten();
  ohne.Abgasverlust = ohne.Strahlungsverlust = ohne.Bereitschaftsverlust = 0;
  ohne.Kesselnutzungsgrad = 0;
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    SCOPED_TRACE(verfahren);
    auto h = Gebaeude(verfahren, ohne);
    BerechnungsStatus st = BerechnungsStatus::Ok;
    EXPECT_EQ(h->ComputeEndenergie(0, &st), 0);
    EXPECT_EQ(st, BerechnungsStatus::HeizungOhneWaerme);
    // Read after ComputeEndenergie, which has to leave zeros here as well as return zero.
    const DBedarf& b = *h->Ergebnisse[0];
    EXPECT_GT(b.Heizwaermebedarf, 0);
    EXPECT_EQ(b.Heizenergiebedarf, 0);
    EXPECT_EQ(b.VerlusteImHeizungssystem, 0);
    EXPECT_EQ(h->Heizungen[0]->Brennstoffenergie, 0);
    EXPECT_FALSE(GetBerechnungsStatusText(st).empty());

    // A variant with a working boiler computes; one without heat is refused likewise.
    auto g = Gebaeude(verfahren, KesselMitVerlusten());
    DOptionen optionen;
    // The returned index selects the variant in Heizungen and in Ergebnisse alike.
    const int v = g->AddVariante(false, optionen);
    // st still holds HeizungOhneWaerme from the first house, so the Ok below shows that a
    // successful call resets it.
    EXPECT_GT(g->ComputeEndenergie(v, &st), 0);
    EXPECT_EQ(st, BerechnungsStatus::Ok);
    *g->Heizungen[v] = ohne;
    // The same variant has just been computed with a positive result, so the zeros below also show
    // that no figures of that run remain.
    EXPECT_EQ(g->ComputeEndenergie(v, &st), 0);
    EXPECT_EQ(st, BerechnungsStatus::HeizungOhneWaerme);
    EXPECT_EQ(g->Ergebnisse[v]->Heizenergiebedarf, 0);
    EXPECT_EQ(g->Ergebnisse[v]->VerlusteImHeizungssystem, 0);
  }
}

// A boiler rated above 100 % in a building whose gains nearly cover its losses: the final
// energy stops at zero.
TEST(Heizungspruefung, FinalEnergyNeverBelowZero) {
  DHeizung brennwert = KesselMitVerlusten();
  // With all three losses at zero, the boiler depends on the Kesselnutzungsgrad set next.
  brennwert.Abgasverlust = brennwert.Strahlungsverlust = brennwert.Bereitschaftsverlust = 0;
  brennwert.Kesselnutzungsgrad = 1.2;
  brennwert.Verteilungsnutzungsgrad = 1;
  auto h = Gebaeude(0, brennwert);
  // Wall and ceiling shrink from 140 and 60 to 1 and the air change stops, while the south window
  // of 12 keeps its solar gains.
  h->Waende[0]->Flaeche = 1;
  h->Decken[0]->Flaeche = 1;
  h->Luftwechsel = 0;
  BerechnungsStatus st = BerechnungsStatus::Ok;
  const double e = h->ComputeEndenergie(0, &st);
  const DBedarf& b = *h->Ergebnisse[0];
  // Makes sure the case reaches the floor at zero. At 1.2 a demand of 120 needs 100, so usable
  // gains of 110 would leave -10 without the floor. If the gains were smaller, the test would stop
  // here.
  ASSERT_GT(b.SolareGewinneNutzbar + b.InterneGewinneStromNutzbar, b.Heizwaermebedarf / 1.2);
  EXPECT_EQ(e, 0);
  EXPECT_EQ(b.Heizenergiebedarf, 0);
}
