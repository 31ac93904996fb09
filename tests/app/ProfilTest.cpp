#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/CZAVIApp.h"
#include "app/EinstellungsProfil.h"
#include "app/LetzteDateien.h"
#include "gui/QtDruck.h"
#include "model/DOptionen.h"

namespace {

std::uint64_t Bits(double d) {
  std::uint64_t b = 0;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

}  // namespace

TEST(EinstellungsProfil, DoublesAreEightBinaryBytesThatReadBackBitIdentical) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  const double werte[] = {0.1, -0.0, 1e-310, 123456.789, std::numeric_limits<double>::max()};
  {
    CZAVIApp app({}, datei);
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(app.WriteProfileDouble(QStringLiteral("Optionen"), QStringLiteral("w%1").arg(i), &werte[i]));
    }
  }
  CZAVIApp app({}, datei);
  const double vorgabe = 7.5;
  for (int i = 0; i < 5; ++i) {
    const double gelesen = app.GetProfileDouble(QStringLiteral("Optionen"), QStringLiteral("w%1").arg(i), &vorgabe);
    EXPECT_EQ(Bits(gelesen), Bits(werte[i])) << i;
  }
  QSettings roh(datei, QSettings::IniFormat);
  EXPECT_EQ(roh.value(QStringLiteral("Optionen/w0")).toByteArray().size(), 8);
}

TEST(EinstellungsProfil, MissingShortOrForeignValuesGiveTheDefault) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  {
    QSettings roh(datei, QSettings::IniFormat);
    roh.setValue(QStringLiteral("Optionen/vier"), QByteArray(4, '\x01'));
    roh.setValue(QStringLiteral("Optionen/text"), QStringLiteral("0.5"));
    roh.setValue(QStringLiteral("Optionen/zahl"), QStringLiteral("12abc"));
    roh.setValue(QStringLiteral("Optionen/gross"), QStringLiteral("99999999999"));
    roh.setValue(QStringLiteral("Optionen/gut"), QStringLiteral(" 42 "));
    roh.setValue(QStringLiteral("Optionen/liste"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
  }
  EinstellungsProfil p(datei);
  EXPECT_EQ(p.GetDouble("Optionen", "fehlt", 2.5), 2.5);
  EXPECT_EQ(p.GetDouble("Optionen", "vier", 2.5), 2.5);
  EXPECT_EQ(p.GetDouble("Optionen", "text", 2.5), 2.5);
  EXPECT_EQ(p.GetInt("Optionen", "zahl", 3), 3);
  EXPECT_EQ(p.GetInt("Optionen", "gross", 3), 3);
  EXPECT_EQ(p.GetInt("Optionen", "gut", 3), 42);
  EXPECT_EQ(p.GetString("Optionen", "liste", "x"), "x");
  EXPECT_EQ(p.GetString("Optionen", "text", "x"), "0.5");
}

TEST(EinstellungsProfil, ProgramOptionsSurviveARestart) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  DOptionen gespeichert;
  gespeichert.mk_Preis[3] = 0.0815;
  gespeichert.mo_Anzahl = 7;
  gespeichert.ms_Vert = "Pumpe, alt";
  {
    EinstellungsProfil p(datei);
    EXPECT_TRUE(gespeichert.SaveToRegistry(p));
  }
  EinstellungsProfil p(datei);
  DOptionen gelesen;
  gelesen.LoadFromRegistry(p);
  EXPECT_EQ(Bits(gelesen.mk_Preis[3]), Bits(0.0815));
  EXPECT_EQ(gelesen.mo_Anzahl, 7);
  EXPECT_EQ(gelesen.ms_Vert, "Pumpe, alt");
}

TEST(EinstellungsProfil, AProfileThatCannotBeWrittenReportsIt) {
  QTemporaryDir ordner;
  // A folder that cannot exist: its parent is a file.
  const QString sperre = ordner.filePath(QStringLiteral("datei"));
  { QFile f(sperre); ASSERT_TRUE(f.open(QIODevice::WriteOnly)); }
  EinstellungsProfil p(sperre + QStringLiteral("/p.ini"));
  EXPECT_FALSE(p.WriteDouble("Optionen", "x", 1.0));
  EXPECT_FALSE(p.WriteInt("Optionen", "x", 1));
  DOptionen o;
  EXPECT_FALSE(o.SaveToRegistry(p));
}

TEST(LetzteDateien, TenLatestFirstWithoutRepeatsAcrossARestart) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  LetzteDateien liste;
  for (int i = 1; i <= 12; ++i) liste.Hinzufuegen(QStringLiteral("/d/%1.zvi").arg(i));
  liste.Hinzufuegen(QStringLiteral("/d/5.zvi"));
  ASSERT_EQ(liste.Anzahl(), 10);
  EXPECT_EQ(liste.Eintraege()[0], QStringLiteral("/d/5.zvi"));
  EXPECT_EQ(liste.Eintraege()[1], QStringLiteral("/d/12.zvi"));
  EXPECT_EQ(liste.Eintraege()[9], QStringLiteral("/d/3.zvi"));
  EXPECT_FALSE(liste.Eintraege().contains(QStringLiteral("/d/2.zvi")));
  {
    EinstellungsProfil p(datei);
    // An older, longer list must not leave its tail behind.
    for (int i = 1; i <= 10; ++i) p.WriteText(QStringLiteral("Recent File List"), QStringLiteral("File%1").arg(i), QStringLiteral("/alt"));
    LetzteDateien kurz;
    kurz.Hinzufuegen(QStringLiteral("/d/a.zvi"));
    kurz.Hinzufuegen(QStringLiteral("/d/b.zvi"));
    EXPECT_TRUE(kurz.Speichern(p));
  }
  {
    QSettings roh(datei, QSettings::IniFormat);
    EXPECT_EQ(roh.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/d/b.zvi"));
    EXPECT_FALSE(roh.contains(QStringLiteral("Recent File List/File3")));
    roh.setValue(QStringLiteral("Recent File List/File3"), QStringLiteral("/d/b.zvi"));
  }
  EinstellungsProfil p(datei);
  LetzteDateien gelesen;
  gelesen.Laden(p);
  EXPECT_EQ(gelesen.Eintraege(), (QStringList{QStringLiteral("/d/b.zvi"), QStringLiteral("/d/a.zvi")}));

  EXPECT_EQ(LetzteDateien::MenueText(0, QStringLiteral("/d/Haus 1.zvi")), QStringLiteral("&1 Haus 1.zvi"));
  EXPECT_EQ(LetzteDateien::MenueText(9, QStringLiteral("/d/A&B.zvi")), QStringLiteral("&0 A&&B.zvi"));
}

TEST(CZAVIApp, FileFilterInTheToolkitsForm) {
  EXPECT_EQ(CZAVIApp::QtFilter(QString::fromUtf8(CZAVIApp::kDateiFilter)),
            QStringLiteral("ZAVI Dokument (*.zvi);;Alle Dateien (*)"));
}

TEST(CZAVIApp, LargeFontsAboveSixteenPixels) {
  EXPECT_FALSE(CZAVIApp::IstGrosseSchrift(16));
  EXPECT_TRUE(CZAVIApp::IstGrosseSchrift(17));
}

TEST(EinstellungsProfil, ADamagedFileGivesTheDefaults) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Optionen]\nmk_Preis0=@ByteArray(\\x\nmo_Anzahl=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3)\n"
            "[Recent%20File%20List]\nFile1=@ByteArray(abc)\nFile2=\x01\x02\xff\n\0\0\0", 120);
  }
  EinstellungsProfil p(datei);
  DOptionen o;
  o.LoadFromRegistry(p);
  EXPECT_EQ(o.mk_Preis[0], DOptionen().mk_Preis[0]);
  EXPECT_EQ(o.mo_Anzahl, DOptionen().mo_Anzahl);
  LetzteDateien liste;
  liste.Laden(p);
  EXPECT_LE(liste.Anzahl(), 1);
  for (const QString& e : liste.Eintraege()) EXPECT_FALSE(e.isEmpty());
}
