// The optimiser's measures from the project's own renovation catalogue, and a whole run on it.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "catalog/KatalogSanMassnahmenQuelle.h"
#include "catalog/XDBFlachdachSanSet.h"
#include "catalog/XDBWandSanSet.h"
#include "model/DFlachdach.h"
#include "renovation/core/ProgSanFixture.h"

// Returns an empty list for any candidates. It stands outside the unnamed namespace and so has
// external linkage.
std::vector<std::string> Namen(const SanKandidatListe&) { return {}; }

namespace {

// quelle is the source under test; db is a second connection to the same catalogue, from which the
// tests work out what to expect. The folders must be set before either is opened.
class KatalogQuelle : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
    quelle.Oeffne();
    db.Open(Katalog::Sanierung);
  }
  QTemporaryDir ordner;
  KatalogSanMassnahmenQuelle quelle;
  KatalogDatenbank db;
};

TEST_F(KatalogQuelle, PlacementsFilterTheWallMeasures) {
  XDBWandSanSet alle(&db);
  alle.Open();
  int aussen = 0, innen = 0, zwischen = 0, gesamt = 0;
  for (; !alle.IsEOF(); alle.MoveNext()) {
    // The expected numbers are counted from the table itself, so new measures in the catalogue do
    // not break the test.
    ++gesamt;
    aussen += alle.Aussen == 1;
    innen += alle.Innen == 1;
    zwischen += alle.Zwischen == 1;
  }
  ASSERT_GT(aussen, 0);
  ASSERT_GT(innen, 0);
  struct Fall {
    int a, i, z, anzahl;
  };
  // Allowing two placements gives the sum of both counts because each measure has exactly one
  // placement. Allowing none gives no rows, allowing all gives the whole table.
  for (const Fall& f : {Fall{1, 0, 0, aussen}, Fall{0, 1, 0, innen}, Fall{0, 0, 1, zwischen},
                        Fall{1, 1, 0, aussen + innen}, Fall{0, 0, 0, 0}, Fall{1, 1, 1, gesamt}}) {
    const auto zeilen = quelle.GetBauteilZeilen(SanArt::Wand, f.a, f.i, f.z);
    EXPECT_EQ(static_cast<int>(zeilen.size()), f.anzahl) << f.a << f.i << f.z;
    for (const auto& z : zeilen) EXPECT_TRUE((f.a && z.Aussen) || (f.i && z.Innen) || (f.z && z.Zwischen));
  }
}

TEST_F(KatalogQuelle, EveryKindHasRows) {
  XDBFlachdachSanSet alle(&db);
  alle.Open();
  const int gesamt = alle.GetRecordCount();
  const auto warm = quelle.GetFlachdachZeilen(1);
  const auto kalt = quelle.GetFlachdachZeilen(0);
  // The two roof kinds together make up the table, so no row is lost or returned twice.
  EXPECT_EQ(static_cast<int>(warm.size() + kalt.size()), gesamt);
  for (const auto& z : warm) EXPECT_EQ(z.Warmdach, DFlachdach::kWarmdach);
  for (SanArt art : {SanArt::Steildach, SanArt::Decke, SanArt::Boden}) {
    EXPECT_FALSE(quelle.GetBauteilZeilen(art, 1, 1, 1).empty()) << static_cast<int>(art);
  }
  EXPECT_FALSE(quelle.GetFensterZeilen().empty());
  const auto kessel = quelle.GetHeizkesselZeilen();
  ASSERT_FALSE(kessel.empty());
  EXPECT_FALSE(kessel.front().Name.empty());
}

TEST(KatalogQuelleFehler, AMissingCatalogueIsADatabaseError) {
  // A path given to the constructor replaces the usual catalogue, so this test needs no folders.
  // The caller sees a SanQuellenFehler, and rfind from position 0 checks that its text begins with
  // the prefix.
  KatalogSanMassnahmenQuelle quelle(QStringLiteral("/nicht/da/San2kgrun.db"));
  try {
    quelle.Oeffne();
    FAIL() << "opened a missing file";
  } catch (const SanQuellenFehler& e) {
    EXPECT_EQ(std::string(e.what()).rfind("Database error: ", 0), 0u) << e.what();
  }
}

TEST_F(KatalogQuelle, AWholeRunAddsTheWantedVariants) {
  auto haus = TestHaus();
  DOptionen optionen;
  // Objective 0 and three wanted variants; both numbers come back below as GetOptIndex and as the
  // result of AddVarianten.
  optionen.mo_Index = 0;
  optionen.mo_Anzahl = 3;
  TestAnzeige anzeige;
  CProgSan opt(*haus, optionen, quelle, anzeige);
  ASSERT_TRUE(opt.RunOptimierung());
  EXPECT_GT(opt.GetLaenge(SanArt::Wand), 1);
  EXPECT_GT(opt.GetLaenge(SanArt::Fenster), 1);
  // The run counts every combination of wall, window and heating. A heating list of length 0
  // counts as 1, or the product would be 0. The cast makes the multiplication run in 64 bits.
  EXPECT_EQ(opt.GetAnzahl(), static_cast<std::int64_t>(opt.GetLaenge(SanArt::Wand)) *
                                 opt.GetLaenge(SanArt::Fenster) * std::max(opt.GetLaenge(SanArt::Heizung), 1));
  const int n = haus->AnzahlVarianten;
  EXPECT_EQ(opt.AddVarianten(*haus), 3);
  EXPECT_EQ(haus->AnzahlVarianten, n + 3);
  const double bestand = haus->ComputeEndenergie(0);
  // The new variants follow the n existing ones, so they have the indices n + 1 to n + 3. Each
  // must need less heating energy than variant 0.
  for (int v = n + 1; v <= n + 3; ++v) {
    EXPECT_EQ(haus->Ergebnisse[v]->GetOptIndex(), 0);
    EXPECT_LT(haus->Ergebnisse[v]->Heizenergiebedarf, bestand);
  }
}

}  // namespace
