// A document read from a file with an impossible value: it computes as before, but no figure
// resting on the value is a result, and the notice names the value.
#include <gtest/gtest.h>

#include "calc/ErgebnisAnzeige.h"
#include "calc/Kleinhaus.h"
#include "model/DOptionen.h"
#include "model/Zone.h"

namespace {

using S = BerechnungsStatus;

TEST(WerteAusserhalb, AStoreyOfMinusTwoMetresLeavesNoResultAndIsNamed) {
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    SCOPED_TRACE(verfahren);
    auto h = Kleinhaus();
    h->Berechnungsverfahren = verfahren;
    DOptionen optionen;
    const int v = h->AddVariante(true, optionen);
    S st = S::Ok;
    EXPECT_GT(h->ComputeEndenergie(0, &st), 0);
    ASSERT_EQ(st, S::Ok);
    h->Zonen[0]->Vollgeschosshoehe = h->Vollgeschosshoehe = -2;
    for (int n : {0, v}) {
      EXPECT_EQ(h->ComputeEndenergie(n, &st), 0);
      EXPECT_EQ(st, S::WerteAusserhalb);
      EXPECT_EQ(h->Ergebnisse[n]->Status, S::WerteAusserhalb);
    }
    h->ComputeHeizwaermebedarf(&st);
    EXPECT_EQ(st, S::WerteAusserhalb);
    EXPECT_EQ(h->Ergebnisse[0]->Status, S::WerteAusserhalb);
    EXPECT_EQ(h->ComputeHeizwaermebedarfEnEV(&st), 0);
    EXPECT_EQ(st, S::WerteAusserhalb);
    EXPECT_EQ(h->Ergebnisse[0]->Status, S::WerteAusserhalb);
    h->ComputeNormwaermebedarf(0, &st);
    EXPECT_EQ(st, S::WerteAusserhalb);
    const ErgebnisAnzeige a = ErgebnisAnzeigeFuer(*h, 0, &optionen, h->Ergebnisse[0]->Status);
    EXPECT_FALSE(a.werte);
    EXPECT_EQ(a.hinweis,
              "Es liegt kein Ergebnis vor. Die Vollgeschoßhöhe ist -2 m und muss zwischen 1,50 m und 10 m liegen. "
              "Die Ergebnisse beruhen auf diesem Wert und werden nicht gezeigt.");
    // Put right, the building computes again.
    h->Zonen[0]->Vollgeschosshoehe = h->Vollgeschosshoehe = 2.5;
    EXPECT_GT(h->ComputeEndenergie(0, &st), 0);
    EXPECT_EQ(st, S::Ok);
  }
}

TEST(WerteAusserhalb, ANegativePriceLeavesTheVariantWithoutResultTheBuildingWithOne) {
  auto h = Kleinhaus();
  DOptionen optionen;
  const int v = h->AddVariante(true, optionen);
  h->Waende[0]->GetMassnahme(v).Name = "Dämmung";
  h->Waende[0]->GetMassnahme(v).kWert = 0.3;
  h->Waende[0]->GetMassnahme(v).Preis = -5000;
  S st = S::Ok;
  EXPECT_GT(h->ComputeEndenergie(0, &st), 0);
  EXPECT_EQ(st, S::Ok);
  EXPECT_EQ(h->ComputeEndenergie(v, &st), 0);
  EXPECT_EQ(st, S::WerteAusserhalb);
  EXPECT_FALSE(h->ComputeVarianteKosten(v, optionen));
  EXPECT_EQ(h->Ergebnisse[v]->Gesamtkosten, 0);
  const ErgebnisAnzeige a =
      ErgebnisAnzeigeFuer(*h, v, &optionen, h->Ergebnisse[0]->Status, h->Ergebnisse[v]->Status);
  EXPECT_FALSE(a.werte);
  EXPECT_NE(a.hinweis.find("Variante 1, Wand 1: Der Preis ist -5.000 EUR"), std::string::npos) << a.hinweis;
  // A record computed before the price was made impossible is no result either.
  h->Waende[0]->GetMassnahme(v).Preis = 5000;
  EXPECT_GT(h->ComputeEndenergie(v, &st), 0);
  EXPECT_TRUE(ErgebnisAnzeigeFuer(*h, v, &optionen, h->Ergebnisse[v]->Status).werte);
  h->Waende[0]->GetMassnahme(v).Preis = -5000;
  EXPECT_FALSE(ErgebnisAnzeigeFuer(*h, v, &optionen, h->Ergebnisse[v]->Status).werte);
  // An impossible energy price: the options' figures are no result for any record.
  h->Waende[0]->GetMassnahme(v).Preis = 5000;
  optionen.mk_Preis[0] = -1;
  EXPECT_FALSE(ErgebnisAnzeigeFuer(*h, 0, &optionen, S::Ok).werte);
  EXPECT_TRUE(ErgebnisAnzeigeFuer(*h, 0, nullptr, S::Ok).werte);
}

}  // namespace
