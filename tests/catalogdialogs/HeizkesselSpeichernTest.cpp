/*
 * Drives the dialog that saves a boiler to the catalogue, from preset Heizung fields through typed
 * text and clicks to the row read back by SQL. A test notes the highest HeizungID before it saves
 * and expects its own row under the next number, so the installed rows do not matter. Losses and
 * efficiency are fractions in the structure and in the table, but percent in the fields. A refused
 * or failed save has to leave the dialog open and the table as it was.
 */
#include "SpeichernFixture.h"
#include "catalogdialogs/CHeizkesselSpeichernDlg.h"
#include "platform/gui/Befehle.h"

using H = CHeizkesselSpeichernDlg;

class HeizkesselSpeichernTest : public SpeichernTest {
 protected:
  // Taken before and after a save: the same value means no row got a new key, one more means the
  // new row took the next one.
  int MaxKessel() { return Zahl(QStringLiteral("SELECT MAX([HeizungID]) FROM [Heizkessel]")); }
  // The column order is the order of the expected rows below. The tests also read by index: 2 is
  // the rating, 3 the flue gas loss, 7 the fuel code, 10 the picture path.
  std::vector<QVariantList> Kessel(int key) {
    return Zeilen(
        QStringLiteral(
            "SELECT [Kategorie], [Name], [Kesselleistung], [Abgasverlust], [Strahlungsverlust], "
            "[Bereitschaftsverlust], [Kesselnutzungsgrad], [Brennstoff], [BaujahrAb], [BaujahrBis], [Bitmappfad] "
            "FROM [Heizkessel] WHERE [HeizungID] = ?"),
        {key});
  }
  // isHidden() tells whether the control itself was hidden. isVisible() would not do, as it stays
  // false while the dialog has not been shown, and these tests do not call show().
  static bool Sichtbar(const QWidget& dlg, int id) { return !FindControl(&dlg, id)->isHidden(); }
};

TEST_F(HeizkesselSpeichernTest, BoilerWithLossesStartsFixedAndWritesTheLossesAsFractions) {
  const int vorher = MaxKessel();
  H dlg;
  dlg.Heizung.Name = "Niedertemperaturkessel";
  dlg.Heizung.Brennstoff = DHeizung::kOel;
  dlg.Heizung.Leistung = 18;
  dlg.Heizung.Abgasverlust = 0.015;
  dlg.Heizung.Strahlungsverlust = 0.005;
  // An efficiency is given as well, yet the losses decide the start mode. On "fest" it is not
  // saved: the row below holds 0.0, not 0.9.
  dlg.Heizung.Kesselnutzungsgrad = 0.9;
  dlg.Initialisiere();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Heizkessel in Datenbank speichern"));
  EXPECT_EQ(TextVon(dlg, H::IdBrennstoff), QStringLiteral("Öl"));
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(FindControl(&dlg, H::IdFest))->isChecked());
  EXPECT_EQ(TextVon(dlg, H::IdAbgasverlust), QStringLiteral("1,5"));
  EXPECT_EQ(TextVon(dlg, H::IdStrahlungsverlust), QStringLiteral("0,5"));
  EXPECT_EQ(TextVon(dlg, H::IdBereitschaftsverlust), QStringLiteral("0"));
  EXPECT_TRUE(Sichtbar(dlg, H::IdAbgasverlust));
  EXPECT_FALSE(Sichtbar(dlg, H::IdKesselnutzungsgrad));
  // Years are taken as typed, even the first after the last.
  Tippe(dlg, H::IdBaujahrAb, QStringLiteral("2200"));
  Tippe(dlg, H::IdBaujahrBis, QStringLiteral("900"));
  Tippe(dlg, H::IdName, QString(40, QLatin1Char('k')));
  Klick(dlg, IDOK);
  EXPECT_TRUE(dlg.IstBeendet());
  EXPECT_TRUE(Boxen.gezeigt.empty());
  EXPECT_EQ(MaxKessel(), vorher + 1);
  EXPECT_EQ(Kessel(vorher + 1), (std::vector<QVariantList>{{0, QString(40, QLatin1Char('k')), 18.0, 0.015, 0.005,
                                                            0.0, 0.0, 1, 2200, 900, QString()}}));
}

TEST_F(HeizkesselSpeichernTest, BoilerWithoutLossesStartsSlidingAndSwitchingOnlyShowsTheOtherRows) {
  const int vorher = MaxKessel();
  H dlg;
  dlg.Heizung.Brennstoff = DHeizung::kGas;
  dlg.Heizung.Kesselnutzungsgrad = 0.87;
  dlg.Initialisiere();
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(FindControl(&dlg, H::IdGleitend))->isChecked());
  EXPECT_EQ(TextVon(dlg, H::IdKesselnutzungsgrad), QStringLiteral("87"));
  EXPECT_TRUE(Sichtbar(dlg, H::IdKesselnutzungsgrad));
  EXPECT_FALSE(Sichtbar(dlg, H::IdAbgasverlust));
  // Losses typed on "fest" stay in the dialog but are written as 0 on "gleitend".
  Klick(dlg, H::IdFest);
  EXPECT_TRUE(Sichtbar(dlg, H::IdAbgasverlust));
  EXPECT_FALSE(Sichtbar(dlg, H::IdKesselnutzungsgrad));
  Tippe(dlg, H::IdAbgasverlust, QStringLiteral("7"));
  Klick(dlg, H::IdGleitend);
  EXPECT_EQ(TextVon(dlg, H::IdAbgasverlust), QStringLiteral("7"));
  Klick(dlg, IDOK);
  // The 7 percent typed above is missing here, the 87 percent come back as 0.87, and the years
  // nobody touched are stored as 1000 and 2100.
  EXPECT_EQ(Kessel(vorher + 1),
            (std::vector<QVariantList>{{0, QString(), 0.0, 0.0, 0.0, 0.0, 0.87, 0, 1000, 2100, QString()}}));
}

TEST_F(HeizkesselSpeichernTest, UnreadableNumbersAndFailedWritesKeepTheDialogOpen) {
  const int vorher = MaxKessel();
  Dateiwahl dateien(Boxen);
  dateien.antworten = {Programmordner() + QStringLiteral("/Bilder/Kessel.wmf")};
  H dlg;
  // A fuel code beyond the list selects nothing.
  dlg.Heizung.Brennstoff = DHeizung::kBraunkohle;
  dlg.Heizung.Abgasverlust = 0.01;
  dlg.Initialisiere();
  EXPECT_EQ(dlg.GewaehlterBrennstoff(), -1);
  Klick(dlg, H::IdDurchsuchen);
  EXPECT_EQ(TextVon(dlg, H::IdBitmappfad), QStringLiteral("bilder\\kessel.wmf"));
  Tippe(dlg, H::IdLeistung, QStringLiteral("groß"));
  Klick(dlg, IDOK);
  EXPECT_EQ(
      Boxen.Texte(),
      std::vector<QString>{QStringLiteral("Die Kessel-Nennleistung muss zwischen 0 kW und 10.000 kW liegen.")});
  EXPECT_FALSE(dlg.IstBeendet());
  Tippe(dlg, H::IdLeistung, QStringLiteral("24"));
  // Without a fuel the catalogue refuses the row: the driver's text, the dialog stays.
  Boxen.gezeigt.clear();
  // The rating is readable now, so this click gets past the range check and reaches the database.
  Klick(dlg, IDOK);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_TRUE(Boxen.gezeigt[0].text.startsWith(QStringLiteral("Database error: ")));
  EXPECT_FALSE(dlg.IstBeendet());
  // The refused row used up no key, which is why the final save can be looked up under vorher + 1.
  EXPECT_EQ(MaxKessel(), vorher);
  Waehle(dlg, H::IdBrennstoff, QStringLiteral("Strom"));
  Klick(dlg, IDOK);
  EXPECT_TRUE(dlg.IstBeendet());
  const auto zeile = Kessel(vorher + 1);
  ASSERT_EQ(zeile.size(), 1u);
  EXPECT_EQ(zeile[0].value(2).toDouble(), 24.0);
  EXPECT_EQ(zeile[0].value(3).toDouble(), 0.01);
  EXPECT_EQ(zeile[0].value(7).toInt(), 3);
  EXPECT_EQ(zeile[0].value(10).toString(), QStringLiteral("bilder\\kessel.wmf"));
}

TEST_F(HeizkesselSpeichernTest, WriteFailureRollsBackAndTheNextTryTakesTheNextKey) {
  const int vorher = MaxKessel();
  SperreSchreiben(QStringLiteral("Heizkessel"));
  H dlg;
  dlg.Initialisiere();
  Klick(dlg, IDOK);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_TRUE(Boxen.gezeigt[0].text.contains(QStringLiteral("gesperrt")));
  EXPECT_FALSE(dlg.IstBeendet());
  // The same dialog object is used for the second try, so the lock has to go while it is still
  // open.
  Sql(Katalog::Bestand, QStringLiteral("DROP TRIGGER [sperre]"));
  Klick(dlg, IDOK);
  EXPECT_TRUE(dlg.IstBeendet());
  EXPECT_EQ(MaxKessel(), vorher + 1);
}
