/*
 * Checks which boilers the renovation picker offers for a heating, what it shows of them and what
 * OK writes back. Load, fuel, distribution efficiency and options are set on the dialog first,
 * because Initialisiere fills the list from them. The list holds boilers of the fuel whose power
 * range includes the required power. A boiler with an efficiency shows that value, one without
 * shows its losses.
 */
#include "PickerFixture.h"
#include "catalogdialogs/CSanierungHeizkesselDlg.h"
#include "model/DOptionen.h"
#include "platform/gui/Befehle.h"

namespace {

using D = CSanierungHeizkesselDlg;

// The one entry of a list without boilers. The cases below also derive from it whether OK has to
// be enabled.
const QString Placeholder = QStringLiteral("(keine Einträge vorhanden)");

}  // namespace

// Adds a user boiler and a set of options to the picker fixture. UserKessel has to run before a
// dialog's Initialisiere, or the list will lack the row.
class SanierungHeizkesselTest : public PickerTest {
 protected:
  // An oil boiler of the user from 11 to 25 kW.
  void UserKessel(double nutzungsgrad) {
    // Losses and efficiency are stored as fractions, 0.04 for 4 %. The bound efficiency decides
    // the display: above 0 the dialog shows it, with 0 it shows the losses. The name sorts ahead
    // of the catalogue's oil boiler, so the row is chosen at opening.
    Sql(Katalog::Sanierung,
        QStringLiteral(
            "INSERT INTO [SanHeizkessel] ([HeizungID], [Kategorie], [Name], [Langtext], [Leistung ab], [Leistung bis], "
            "[Abgasverlust], [Strahlungsverlust], [Bereitschaftsverlust], [Kesselnutzungsgrad], [Brennstoff], "
            "[Preis], [Lebensdauer], [KEA], [CO2]) VALUES (50, 0, 'Aa Ölkessel', 'eigener', 11, 25, 0.04, 0.01, "
            "0.015, ?, 1, 3000, 22, 7.5, 2.5)"),
        {nutzungsgrad});
  }

  // Dialogs get its address, so it lives in the fixture and outlasts them. A dialog that is not
  // given it adds no installation cost to the price.
  DOptionen Optionen;
};

TEST_F(SanierungHeizkesselTest, RequiredPowerIsTheLoadOverTheDistributionAtLeastTheSmallestBoiler) {
  struct Fall {
    double last;
    double verteilung;
    int brennstoff;
    QStringList namen;
  };
  // The third case divides: 12 kW over 0.8 is 15 kW, beyond the 4-12 kW boilers but within 11-30
  // kW. The second has the same load undivided, so 12 kW still meets the upper bound of the small
  // ones.
  const Fall faelle[] = {
      // 8 kW over 0.8: 10 kW.
      {8.0,
       0.8,
       0,
       {QStringLiteral("Flüssiggas-Brennwertkessel 4-12 kW"), QStringLiteral("Gas-Brennwertkessel 4-12 kW")}},
      // No distribution efficiency: the load itself; the bounds are inclusive.
      {12.0,
       0.0,
       0,
       {QStringLiteral("Flüssiggas-Brennwertkessel 11-30 kW"),
        QStringLiteral("Flüssiggas-Brennwertkessel 4-12 kW"), QStringLiteral("Gas-Brennwertkessel 11-30 kW"),
        QStringLiteral("Gas-Brennwertkessel 4-12 kW")}},
      {12.0,
       0.8,
       0,
       {QStringLiteral("Flüssiggas-Brennwertkessel 11-30 kW"), QStringLiteral("Gas-Brennwertkessel 11-30 kW")}},
      // The smallest boiler of all fuels (4 kW) is too small for any solid-fuel boiler.
      {2.0, 1.0, 2, {Placeholder}},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.last);
    CSanierungHeizkesselDlg dlg(nullptr, &Gebaeude);
    dlg.Normheizlast = f.last;
    dlg.Heizung.Verteilungsnutzungsgrad = f.verteilung;
    dlg.Heizung.Brennstoff = f.brennstoff;
    dlg.ProgrammOptionen = &Optionen;
    dlg.Initialisiere();
    EXPECT_EQ(Eintraege(dlg, D::IdName), f.namen);
    // Holds for the placeholder too: it is the current entry, yet OK stays disabled.
    EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), 0);
    EXPECT_EQ(Aktiv(dlg, IDOK), f.namen.first() != Placeholder);
  }
  EXPECT_TRUE(Boxen.gezeigt.empty());
}

TEST_F(SanierungHeizkesselTest, AHeatingThatCannotBeRenovatedGetsNoBoilers) {
  CSanierungHeizkesselDlg dlg(nullptr, &Gebaeude);
  dlg.Normheizlast = 10.0;
  dlg.Heizung.Sanierbar = DHeizung::kNichtSanierbar;
  dlg.Initialisiere();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Sanierungsdatenbank Heizkessel"));
  EXPECT_EQ(Eintraege(dlg, D::IdName), QStringList({Placeholder}));
  // With no boiler to show, the loss fields are the ones on display, and the price is empty
  // instead of 0.
  EXPECT_TRUE(dlg.ZeigtVerluste());
  EXPECT_EQ(TextVon(dlg, D::IdPreis), QString());
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  EXPECT_FALSE(Aktiv(dlg, D::IdLoeschen));
}

TEST_F(SanierungHeizkesselTest, PriceCarriesTheInstallationAndTakeOverWritesTheBoiler) {
  UserKessel(0.92);
  Gebaeude.Energiebezugsflaeche = 150.0;
  // Both kinds can use the same row, since OK writes into the dialog's own Heizung and leaves the
  // catalogue row as it was.
  for (int einzel : {DHeizung::kEinzelheizung, DHeizung::kZentralheizung}) {
    SCOPED_TRACE(einzel);
    CSanierungHeizkesselDlg dlg(nullptr, &Gebaeude);
    dlg.Normheizlast = 25.0;  // the upper bound, inclusive
    dlg.Heizung.Brennstoff = DHeizung::kOel;
    dlg.Heizung.Einzelheizung = einzel;
    // Set so that the take-over can be seen to clear it, while the distribution named below has to
    // survive.
    dlg.Heizung.Wirkungsgrad = 0.7;
    dlg.Heizung.Verteilung = "Etagenheizung";
    dlg.ProgrammOptionen = &Optionen;
    dlg.Initialisiere();
    ASSERT_EQ(Combo(dlg, D::IdName)->currentText(), QStringLiteral("Aa Ölkessel"));
    EXPECT_FALSE(dlg.ZeigtVerluste());
    // isVisibleTo tells whether a control would show together with the dialog. The dialog is never
    // shown here, so isVisible would be false for both controls.
    EXPECT_TRUE(FindControl(&dlg, 1207)->isVisibleTo(&dlg));
    EXPECT_FALSE(FindControl(&dlg, 1204)->isVisibleTo(&dlg));
    EXPECT_EQ(TextVon(dlg, D::IdKesselnutzungsgrad), QStringLiteral("92"));
    // The row's price is 3000. The installation adds 6000 where single heaters are replaced and
    // 1500 for an existing central heating.
    EXPECT_EQ(TextVon(dlg, D::IdPreis),
              einzel == DHeizung::kEinzelheizung ? QStringLiteral("9000") : QStringLiteral("4500"));
    EXPECT_EQ(TextVon(dlg, D::IdLebensdauer), QStringLiteral("22"));
    EXPECT_TRUE(Aktiv(dlg, D::IdLoeschen));

    Klick(dlg, IDOK);
    ASSERT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.Heizung.Name, "Aa Ölkessel");
    EXPECT_EQ(dlg.Heizung.Langtext, "eigener");
    // The middle of the boiler's range: (11 + 25) / 2 = 18 kW, not the required 25 kW.
    EXPECT_DOUBLE_EQ(dlg.Heizung.Leistung, 18.0);
    // The price taken over includes the installation. The case is told by the loop variable,
    // because OK has already overwritten Einzelheizung.
    EXPECT_DOUBLE_EQ(dlg.Heizung.Preis, einzel == DHeizung::kEinzelheizung ? 9000.0 : 4500.0);
    EXPECT_DOUBLE_EQ(dlg.Heizung.Kesselnutzungsgrad, 0.92);
    EXPECT_DOUBLE_EQ(dlg.Heizung.Abgasverlust, 0.04);
    EXPECT_DOUBLE_EQ(dlg.Heizung.Bereitschaftsverlust, 0.015);
    EXPECT_DOUBLE_EQ(dlg.Heizung.Lebensdauer, 22.0);
    EXPECT_DOUBLE_EQ(dlg.Heizung.Kea, 7.5);
    EXPECT_DOUBLE_EQ(dlg.Heizung.Co2, 2.5);
    // Whatever the heating was before, it is a central heating after the take-over, and its old
    // overall efficiency is reset to 0.
    EXPECT_EQ(dlg.Heizung.Einzelheizung, DHeizung::kZentralheizung);
    EXPECT_DOUBLE_EQ(dlg.Heizung.Wirkungsgrad, 0.0);
    EXPECT_EQ(dlg.Heizung.Brennstoff, DHeizung::kOel);
    EXPECT_EQ(dlg.Heizung.Verteilung, "Etagenheizung");
  }
}

TEST_F(SanierungHeizkesselTest, LossesShowInPerCentAndAUserBoilerIsDeleted) {
  // An efficiency of 0 counts as none given, which brings up the loss fields.
  UserKessel(0.0);
  CSanierungHeizkesselDlg dlg(nullptr, &Gebaeude);
  dlg.Normheizlast = 11.0;  // the lower bound, inclusive
  dlg.Heizung.Brennstoff = DHeizung::kOel;
  dlg.Initialisiere();
  ASSERT_EQ(Combo(dlg, D::IdName)->currentText(), QStringLiteral("Aa Ölkessel"));
  EXPECT_TRUE(dlg.ZeigtVerluste());
  // Fractions times 100, with a decimal comma: 0.04 gives 4 and 0.015 gives 1,5.
  EXPECT_EQ(TextVon(dlg, D::IdAbgasverlust), QStringLiteral("4"));
  EXPECT_EQ(TextVon(dlg, D::IdBereitschaftsverlust), QStringLiteral("1,5"));
  // Without options there is no installation cost to add.
  EXPECT_EQ(TextVon(dlg, D::IdPreis), QStringLiteral("3000"));

  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, D::IdLoeschen);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_EQ(Boxen.gezeigt[0].text,
            QStringLiteral("Sanierungsmaßnahme ''Aa Ölkessel'' aus der Datenbank löschen?"));
  // No is the default, so Enter keeps the boiler.
  EXPECT_EQ(Boxen.gezeigt[0].vorgabe, Antwort::Nein);
  EXPECT_EQ(Eintraege(dlg, D::IdName), QStringList({QStringLiteral("Öl-Brennwertkessel 11-30 kW")}));
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), 0);
  EXPECT_FALSE(Aktiv(dlg, D::IdLoeschen));
}

// Boilers' names differ at their end, by power range: the closed list is wide enough to show
// every one whole, the buttons right of it; the tip shows the name too.
TEST_F(SanierungHeizkesselTest, TheClosedListShowsEveryBoilerNameWhole) {
  // The two names differ in their last number alone, so a list that cut the end would make them
  // look the same.
  for (const char* name : {"Gas-Brennwertkessel mit Schichtenspeicher und Solaranschluss, 11-25 kW",
                           "Gas-Brennwertkessel mit Schichtenspeicher und Solaranschluss, 11-30 kW"}) {
    // Both rows get the range 11 to 25 kW, whatever their names say, so that each one fits the 12
    // kW asked for. The ending of the name picks a separate HeizungID.
    Sql(Katalog::Sanierung,
        QStringLiteral(
            "INSERT INTO [SanHeizkessel] ([HeizungID], [Kategorie], [Name], [Langtext], [Leistung ab], "
            "[Leistung bis], [Abgasverlust], [Strahlungsverlust], [Bereitschaftsverlust], "
            "[Kesselnutzungsgrad], [Brennstoff], [Preis], [Lebensdauer], [KEA], [CO2]) VALUES (?, 0, ?, "
            "'eigener', 11, 25, 0.02, 0.005, 0.005, 0, 0, 6000, 20, 0, 0)"),
        {QString::fromUtf8(name).endsWith(u"25 kW") ? 60 : 61, QString::fromUtf8(name)});
  }
  CSanierungHeizkesselDlg dlg(nullptr, &Gebaeude);
  dlg.Normheizlast = 12.0;
  // 0 means no distribution efficiency, so the load of 12 kW is used undivided.
  dlg.Heizung.Verteilungsnutzungsgrad = 0;
  dlg.Heizung.Brennstoff = 0;
  dlg.ProgrammOptionen = &Optionen;
  dlg.Initialisiere();
  dlg.show();
  const QStringList namen = Eintraege(dlg, D::IdName);
  // The four gas and liquid-gas boilers that fit 12 kW, plus the two added above.
  ASSERT_EQ(namen.size(), 6);
  ZeigtJedenNamenGanz(dlg, D::IdName, namen);
}
