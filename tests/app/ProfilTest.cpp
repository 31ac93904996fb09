/*
 * Checks that settings and the recent-file list survive a round trip through an ini file, and that
 * bad content yields defaults. The usual path is to write in an inner block, let the writer be
 * destroyed there and read with a new object, so the values must come from the file and not from
 * memory. Some tests go around the profile class with QSettings or QFile to plant or inspect raw
 * content. Each profile lives in its own temporary folder, so the tests share no stored state.
 */
#include <gtest/gtest.h>

#include <QSettings>
#include <QTemporaryDir>
#include <cmath>
#include <cstring>
#include <limits>

#include "app/CZAVIApp.h"
#include "app/EinstellungsProfil.h"
#include "app/LetzteDateien.h"
#include "model/DOptionen.h"
#include "platform/gui/QtDruck.h"

namespace {

// Compares doubles by their bit pattern, because == is too weak here: -0.0 == 0.0 is true, so a
// lost sign would go unnoticed.
std::uint64_t Bits(double d) {
  std::uint64_t b = 0;
  std::memcpy(&b, &d, sizeof b);
  return b;
}

}  // namespace

TEST(EinstellungsProfil, DoublesAreEightBinaryBytesThatReadBackBitIdentical) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  // Values that a detour through text could damage: 0.1 has no exact binary form, -0.0 carries
  // only a sign, 1e-310 is subnormal and max() is the edge of the range.
  const double werte[] = {0.1, -0.0, 1e-310, 123456.789, std::numeric_limits<double>::max()};
  {
    CZAVIApp app({}, datei);
    for (int i = 0; i < 5; ++i) {
      EXPECT_TRUE(app.WriteProfileDouble(QStringLiteral("Optionen"), QStringLiteral("w%1").arg(i), &werte[i]));
    }
  }
  CZAVIApp app({}, datei);
  // Not among the written values, so a read that fell back to the default cannot pass for a
  // success.
  const double vorgabe = 7.5;
  for (int i = 0; i < 5; ++i) {
    const double gelesen =
        app.GetProfileDouble(QStringLiteral("Optionen"), QStringLiteral("w%1").arg(i), &vorgabe);
    EXPECT_EQ(Bits(gelesen), Bits(werte[i])) << i;
  }
  QSettings roh(datei, QSettings::IniFormat);
  // Eight bytes are the raw double; stored as text, 0.1 would take three.
  EXPECT_EQ(roh.value(QStringLiteral("Optionen/w0")).toByteArray().size(), 8);
}

TEST(EinstellungsProfil, MissingShortOrForeignValuesGiveTheDefault) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  {
    QSettings roh(datei, QSettings::IniFormat);
    roh.setValue(QStringLiteral("Optionen/vier"), QByteArray(4, '\x01'));
    roh.setValue(QStringLiteral("Optionen/text"), QStringLiteral("0.5"));
    // A number must fill the whole text: "12abc" gives the default 3, not 12. The next value is
    // all digits but lies above 2147483647, the largest 32-bit int, and must not wrap round.
    // Blanks around a number, as in " 42 ", do no harm.
    roh.setValue(QStringLiteral("Optionen/zahl"), QStringLiteral("12abc"));
    roh.setValue(QStringLiteral("Optionen/gross"), QStringLiteral("99999999999"));
    roh.setValue(QStringLiteral("Optionen/gut"), QStringLiteral(" 42 "));
    roh.setValue(QStringLiteral("Optionen/liste"), QStringList{QStringLiteral("a"), QStringLiteral("b")});
  }
  EinstellungsProfil p(datei);
  EXPECT_EQ(p.GetDouble("Optionen", "fehlt", 2.5), 2.5);
  EXPECT_EQ(p.GetDouble("Optionen", "vier", 2.5), 2.5);
  // The same entry is good as text further down; as a double it fails because it is not an
  // eight-byte value.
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
  // The comma matters: in an ini file an unquoted comma separates list items, and GetString
  // answers a list with its default.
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
  {
    QFile f(sperre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  EinstellungsProfil p(sperre + QStringLiteral("/p.ini"));
  // The failure has to come back from the write call itself; an error noticed only when the
  // profile is destroyed could no longer be returned.
  EXPECT_FALSE(p.WriteDouble("Optionen", "x", 1.0));
  EXPECT_FALSE(p.WriteInt("Optionen", "x", 1));
  DOptionen o;
  EXPECT_FALSE(o.SaveToRegistry(p));
}

TEST(LetzteDateien, TenLatestFirstWithoutRepeatsAcrossARestart) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  LetzteDateien liste;
  // Twelve entries leave 12 down to 3. Adding 5 again moves it to the front instead of pushing out
  // another one: 5, 12, 11, 10, 9, 8, 7, 6, 4, 3.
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
    for (int i = 1; i <= 10; ++i)
      p.WriteText(QStringLiteral("Recent File List"), QStringLiteral("File%1").arg(i), QStringLiteral("/alt"));
    LetzteDateien kurz;
    kurz.Hinzufuegen(QStringLiteral("/d/a.zvi"));
    kurz.Hinzufuegen(QStringLiteral("/d/b.zvi"));
    EXPECT_TRUE(kurz.Speichern(p));
  }
  {
    QSettings roh(datei, QSettings::IniFormat);
    EXPECT_EQ(roh.value(QStringLiteral("Recent File List/File1")).toString(), QStringLiteral("/d/b.zvi"));
    // Saving two entries must also remove File3 and up, or the old paths would come back at the
    // next load.
    EXPECT_FALSE(roh.contains(QStringLiteral("Recent File List/File3")));
    // Plants a repeat by hand. Loading has to drop it and still keep the file's order with File1
    // as the latest; adding the entries from File1 upwards with Hinzufuegen would turn the order
    // round.
    roh.setValue(QStringLiteral("Recent File List/File3"), QStringLiteral("/d/b.zvi"));
  }
  EinstellungsProfil p(datei);
  LetzteDateien gelesen;
  gelesen.Laden(p);
  EXPECT_EQ(gelesen.Eintraege(), (QStringList{QStringLiteral("/d/b.zvi"), QStringLiteral("/d/a.zvi")}));

  // Entry 0 gets the shortcut 1 and entry 9, the tenth, gets 0. An ampersand in the file name is
  // doubled, since Qt takes a single one as the shortcut mark.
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
    f.write(
        "[Optionen]\nmk_Preis0=@ByteArray(\\x\nmo_Anzahl=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x3)\n"
        "[Recent%20File%20List]\nFile1=@ByteArray(abc)\nFile2=\x01\x02\xff\n\0\0\0",
        120);
  }
  EinstellungsProfil p(datei);
  DOptionen o;
  o.LoadFromRegistry(p);
  EXPECT_EQ(o.mk_Preis[0], DOptionen().mk_Preis[0]);
  EXPECT_EQ(o.mo_Anzahl, DOptionen().mo_Anzahl);
  LetzteDateien liste;
  liste.Laden(p);
  // Whether the odd first entry is read or dropped is left open; an empty path in the list is not
  // accepted.
  EXPECT_LE(liste.Anzahl(), 1);
  for (const QString& e : liste.Eintraege()) EXPECT_FALSE(e.isEmpty());
}

TEST(EinstellungsProfil, ValuesOutsideTheOptionsRangesKeepTheDefault) {
  QTemporaryDir ordner;
  EinstellungsProfil p(ordner.filePath(QStringLiteral("p.ini")));
  // NaN fails every comparison, so a check written as "below minimum or above maximum" would let
  // it through. Infinity and finite values beyond the limits are tried beside it.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  struct Zahl {
    const char* name;
    double wert;
  };
  for (const Zahl& z :
       {Zahl{"mk_Preis0", nan}, Zahl{"mk_Preis1", inf}, Zahl{"mk_Preis2", -0.5}, Zahl{"mk_Preis3", 1e300},
        Zahl{"mk_Zentralheizung", -inf}, Zahl{"mk_HeizkesselTauschen", 1e12}, Zahl{"mk_AlteHeizung", nan},
        Zahl{"mo_Grenze", inf}, Zahl{"ms_EtaV", 7.0}, Zahl{"ms_ba", 9000.0}}) {
    // Writing does not check the range, so the bad value really is stored and the check at loading
    // is what gets tested.
    ASSERT_TRUE(p.WriteDouble("Optionen", z.name, z.wert)) << z.name;
  }
  for (const char* flag : {"ms_BrennstoffBeibehalten", "ms_VertBeibehalten", "ms_baBeibehalten"}) {
    ASSERT_TRUE(p.WriteInt("Optionen", flag, 5));
  }
  // Fits into a 32-bit int, so it is the option's own range that refuses it and not the parsing.
  ASSERT_TRUE(p.WriteInt("Optionen", "ma_Anzahl", 2000000000));
  ASSERT_TRUE(p.WriteDouble("Optionen", "mk_Preis4", 0.125));  // in range: taken

  DOptionen o;
  o.LoadFromRegistry(p);
  const DOptionen vorgabe;
  // Stops before index 4, whose stored 0.125 is valid: one bad value costs only its own field, not
  // the rest of the options.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(o.mk_Preis[i], vorgabe.mk_Preis[i]) << i;
  EXPECT_EQ(o.mk_Preis[4], 0.125);
  EXPECT_EQ(o.mk_Zentralheizung, vorgabe.mk_Zentralheizung);
  EXPECT_EQ(o.mk_HeizkesselTauschen, vorgabe.mk_HeizkesselTauschen);
  EXPECT_EQ(o.mk_AlteHeizung, vorgabe.mk_AlteHeizung);
  EXPECT_EQ(o.mo_Grenze, vorgabe.mo_Grenze);
  EXPECT_EQ(o.ms_EtaV, vorgabe.ms_EtaV);
  EXPECT_EQ(o.ms_ba, vorgabe.ms_ba);
  EXPECT_EQ(o.ms_BrennstoffBeibehalten, vorgabe.ms_BrennstoffBeibehalten);
  EXPECT_EQ(o.ms_VertBeibehalten, vorgabe.ms_VertBeibehalten);
  EXPECT_EQ(o.ms_baBeibehalten, vorgabe.ms_baBeibehalten);
  EXPECT_EQ(o.ma_Anzahl, vorgabe.ma_Anzahl);
}

TEST(EinstellungsProfil, AMalformedLineDoesNotMakeAWriteLookFailed) {
  QTemporaryDir ordner;
  const QString datei = ordner.filePath(QStringLiteral("p.ini"));
  {
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The last line has no "=", which QSettings reports as a format error for the file. That old
    // error must not be taken for a failed write.
    f.write("[Optionen]\nmo_Anzahl=3\nkeine Zuweisung\n");
  }
  DOptionen o;
  o.mo_Anzahl = 4;
  o.mk_Preis[2] = 0.0625;
  {
    EinstellungsProfil p(datei);
    EXPECT_TRUE(o.SaveToRegistry(p));
  }
  EinstellungsProfil wieder(datei);
  DOptionen gelesen;
  gelesen.LoadFromRegistry(wieder);
  EXPECT_EQ(gelesen.mo_Anzahl, 4);
  EXPECT_EQ(gelesen.mk_Preis[2], 0.0625);
}
