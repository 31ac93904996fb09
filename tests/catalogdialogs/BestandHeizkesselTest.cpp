/*
 * Checks the picker that lists the catalogue's boilers for one fuel. Brennstoff is set before
 * Initialisiere, which fills the list from it; the year restriction can then narrow that list. The
 * selected boiler decides which rows are seen: a stated efficiency shows the efficiency row,
 * otherwise the three losses appear. Efficiency and losses are displayed in per cent but handed
 * over in Auswahl as fractions once OK is accepted. The last tests open the dialog, because they
 * check real widths, the shortening of long names and the placement of texts.
 */
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QtTest/QTest>

#include "PickerFixture.h"
#include "catalogdialogs/CBestandHeizkesselDlg.h"
#include "catalogdialogs/CKatalogListe.h"
#include "elements/core/Heizsysteme.h"
#include "platform/gui/Befehle.h"

namespace {

using D = CBestandHeizkesselDlg;

// The single entry of a list without matching boilers, whether the fuel or the year leaves none.
const QString Placeholder = QStringLiteral("(keine Einträge vorhanden)");

// The texts the dialog shows at the moment.
QStringList SichtbareTexte(const QWidget& dlg) {
  // isVisibleTo asks whether a label would show if the dialog did. Plain isVisible would be false
  // for every label here, since the tests that call this do not open the dialog.
  QStringList texte;
  for (const QLabel* l : dlg.findChildren<QLabel*>())
    if (l->isVisibleTo(&dlg)) texte << l->text();
  return texte;
}

}  // namespace

class BestandHeizkesselTest : public PickerTest {
 protected:
  // A user boiler of district heating that states its losses and no annual efficiency.
  void UserKessel() {
    // Fuel 4 is what the tests select through DHeizung::kSonstige. The efficiency of 0 brings up
    // the loss rows, and the losses are stored as fractions, so 0.035 has to appear as 3,5. The
    // row must be inserted before Initialisiere reads the table.
    Sql(Katalog::Bestand,
        QStringLiteral(
            "INSERT INTO [Heizkessel] ([HeizungID], [Kategorie], [Name], [Langtext], [Kesselleistung], "
            "[Abgasverlust], [Strahlungsverlust], [Bereitschaftsverlust], [Kesselnutzungsgrad], [Brennstoff], "
            "[BaujahrAb], [BaujahrBis]) VALUES (99, 0, 'Alter Eigenbau', 'selbst', 18.5, 0.035, 0.01, 0.02, 0, 4, 1000, 2100)"));
  }
};

TEST_F(BestandHeizkesselTest, ListsTheBoilersOfTheFuelAndShowsTheEfficiency) {
  CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
  // Set before Initialisiere, which uses the fuel to choose the boilers it lists.
  dlg.Brennstoff = DHeizung::kOel;
  dlg.Initialisiere();
  EXPECT_TRUE(Boxen.gezeigt.empty());
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bestandsdatenbank Heizkessel"));
  const QStringList eintraege = Eintraege(dlg, D::IdName);
  EXPECT_EQ(eintraege.size(), 8);
  for (const QString& e : eintraege) EXPECT_TRUE(e.contains(QStringLiteral("Öl"))) << e.toStdString();
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), 0);
  EXPECT_EQ(Combo(dlg, D::IdName)->currentText(), QStringLiteral("Konstanttemperaturkessel Öl, 1979-1986"));
  // This boiler states an efficiency, 75, so the loss rows give way to it. Control 1204 belongs to
  // the loss view and 1207 to the efficiency view; exactly one of them shows at a time.
  EXPECT_FALSE(dlg.ZeigtVerluste());
  EXPECT_FALSE(FindControl(&dlg, 1204)->isVisibleTo(&dlg));
  EXPECT_TRUE(FindControl(&dlg, 1207)->isVisibleTo(&dlg));
  EXPECT_EQ(TextVon(dlg, D::IdLeistung), QStringLiteral("25"));
  EXPECT_EQ(TextVon(dlg, D::IdKesselnutzungsgrad), QStringLiteral("75"));
  // The catalogue's efficiency is its nominal value, and the row says so.
  EXPECT_TRUE(SichtbareTexte(dlg).contains(QString::fromUtf8(TextNennnutzungsgradEinheit())));
  EXPECT_TRUE(Aktiv(dlg, IDOK));
  EXPECT_FALSE(Aktiv(dlg, D::IdLoeschen));

  Waehle(dlg, D::IdName, QStringLiteral("Niedertemperaturkessel Öl, ab 1995, groß"));
  EXPECT_EQ(TextVon(dlg, D::IdKesselnutzungsgrad), QStringLiteral("93"));
  Klick(dlg, IDOK);
  ASSERT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(dlg.Auswahl.Name, "Niedertemperaturkessel Öl, ab 1995, groß");
  EXPECT_DOUBLE_EQ(dlg.Auswahl.Kesselnutzungsgrad, 0.93);
  // The exhaust loss is handed over although its row was hidden: Auswahl carries the boiler's
  // whole record, not just what was on display.
  EXPECT_DOUBLE_EQ(dlg.Auswahl.Abgasverlust, 0.06);
}

TEST_F(BestandHeizkesselTest, LossesInPerCentAreReturnedAsFractionsAndUserBoilersDeleted) {
  UserKessel();
  CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
  dlg.Brennstoff = DHeizung::kSonstige;
  dlg.Initialisiere();
  Waehle(dlg, D::IdName, QStringLiteral("Alter Eigenbau"));
  EXPECT_TRUE(dlg.ZeigtVerluste());
  EXPECT_TRUE(FindControl(&dlg, 1204)->isVisibleTo(&dlg));
  EXPECT_FALSE(FindControl(&dlg, 1207)->isVisibleTo(&dlg));
  EXPECT_EQ(TextVon(dlg, D::IdLeistung), QStringLiteral("18,5"));
  EXPECT_EQ(TextVon(dlg, D::IdAbgasverlust), QStringLiteral("3,5"));
  EXPECT_EQ(TextVon(dlg, D::IdStrahlungsverlust), QStringLiteral("1"));
  EXPECT_EQ(TextVon(dlg, D::IdBereitschaftsverlust), QStringLiteral("2"));
  // Every loss keeps its unit; the nominal efficiency's words stay with the efficiency.
  const QStringList texte = SichtbareTexte(dlg);
  // One unit label for each of the three losses. A count of 2 or 4 would mean that switching the
  // view had hidden a unit or left a foreign one behind.
  EXPECT_EQ(texte.count(QStringLiteral("% der Nennleistung")), 3) << texte.join(u'|').toStdString();
  EXPECT_FALSE(texte.contains(QString::fromUtf8(TextNennnutzungsgradEinheit())));
  EXPECT_TRUE(Aktiv(dlg, D::IdLoeschen));

  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, D::IdLoeschen);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_EQ(Boxen.gezeigt[0].text, QStringLiteral("Heizkessel ''Alter Eigenbau'' aus der Datenbank löschen?"));
  EXPECT_EQ(Boxen.gezeigt[0].vorgabe, Antwort::Nein);
  // With the user's boiler gone, one entry is left for this fuel and becomes current. It brings
  // its own efficiency, so the view switches back from the losses without a new selection.
  EXPECT_EQ(Eintraege(dlg, D::IdName), QStringList({QStringLiteral("Fernwärme-Übergabestation")}));
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), 0);
  EXPECT_FALSE(dlg.ZeigtVerluste());
}

TEST_F(BestandHeizkesselTest, UserBoilerTakesAllFiveValues) {
  UserKessel();
  CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
  dlg.Brennstoff = DHeizung::kSonstige;
  dlg.Initialisiere();
  Waehle(dlg, D::IdName, QStringLiteral("Alter Eigenbau"));
  Klick(dlg, IDOK);
  ASSERT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(dlg.Auswahl.Name, "Alter Eigenbau");
  EXPECT_EQ(dlg.Auswahl.Langtext, "selbst");
  EXPECT_DOUBLE_EQ(dlg.Auswahl.Kesselleistung, 18.5);
  // Back to the stored fraction: 0.035 in the table, 3,5 on the screen, 0.035 in Auswahl. A
  // missing conversion would give 3.5 here.
  EXPECT_DOUBLE_EQ(dlg.Auswahl.Abgasverlust, 0.035);
  EXPECT_DOUBLE_EQ(dlg.Auswahl.Strahlungsverlust, 0.01);
  EXPECT_DOUBLE_EQ(dlg.Auswahl.Bereitschaftsverlust, 0.02);
  EXPECT_DOUBLE_EQ(dlg.Auswahl.Kesselnutzungsgrad, 0.0);
}

TEST_F(BestandHeizkesselTest, AFuelWithoutBoilersListsOnlyThePlaceholder) {
  // Neither value has boilers in the catalogue; -1 also covers a fuel below the valid numbers.
  for (int brennstoff : {-1, 5}) {
    SCOPED_TRACE(brennstoff);
    CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
    dlg.Brennstoff = brennstoff;
    dlg.Initialisiere();
    EXPECT_EQ(Eintraege(dlg, D::IdName), QStringList({Placeholder}));
    // The placeholder is the current entry here, so a valid index alone does not mean that a
    // boiler is selected. OK and the delete button have to be disabled separately.
    EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), 0);
    EXPECT_TRUE(dlg.ZeigtVerluste());
    EXPECT_EQ(TextVon(dlg, D::IdLeistung), QString());
    EXPECT_EQ(TextVon(dlg, D::IdAbgasverlust), QString());
    EXPECT_FALSE(Aktiv(dlg, IDOK));
    EXPECT_FALSE(Aktiv(dlg, D::IdLoeschen));
    // A click on the disabled button must have no effect: the dialog stays open.
    Klick(dlg, IDOK);
    EXPECT_FALSE(dlg.IstBeendet());
  }
}

TEST_F(BestandHeizkesselTest, YearRestrictionKeepsTheFuelAndChecksNoRange) {
  CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
  dlg.Brennstoff = DHeizung::kGas;
  dlg.Initialisiere();
  EXPECT_EQ(Eintraege(dlg, D::IdName).size(), 14);
  // Switches the restriction on, which refills the list at once: 14 gas boilers shrink to 3.
  Klick(dlg, D::IdEinschraenken);
  // Gas boilers whose years hold 1960, both bounds inclusive.
  EXPECT_EQ(Eintraege(dlg, D::IdName),
            QStringList({QStringLiteral("Gas-Umlaufwasserheizer, bis 1994"),
                         QStringLiteral("Konstanttemperaturkessel Gas, bis 1978"),
                         QStringLiteral("Konstanttemperaturkessel Gas, bis 1978, groß")}));
  auto* jahr = qobject_cast<QLineEdit*>(FindControl(&dlg, D::IdJahr));
  jahr->clear();
  // Typed key by key, as a user would, so the list follows the edits without a further click. The
  // intermediate years 2, 20 and 200 must raise no message either.
  QTest::keyClicks(jahr, QStringLiteral("2005"));
  // "verbessert" starts in 2005.
  EXPECT_EQ(Eintraege(dlg, D::IdName).size(), 6);
  EXPECT_TRUE(Eintraege(dlg, D::IdName).contains(QStringLiteral("Brennwertkessel Gas, verbessert")));
  jahr->clear();
  QTest::keyClicks(jahr, QStringLiteral("999"));
  // No boiler's years reach back to 999, which gives an empty result rather than a complaint about
  // the range.
  EXPECT_EQ(Eintraege(dlg, D::IdName), QStringList({Placeholder}));
  // The second click switches the restriction off again. All 14 boilers return although 999 is
  // still in the field.
  Klick(dlg, D::IdEinschraenken);
  EXPECT_TRUE(Boxen.gezeigt.empty());
  EXPECT_EQ(dlg.BaujahrEinschraenken, 0);
  EXPECT_EQ(Eintraege(dlg, D::IdName).size(), 14);

  // Only a whole number is accepted when the boiler is taken over.
  jahr->setText(QStringLiteral("19,5"));
  Klick(dlg, IDOK);
  EXPECT_EQ(Boxen.Texte(), std::vector<QString>({QStringLiteral(
                               "Das Baujahr muss eine ganze Zahl zwischen -32768 und 32767 sein.")}));
  EXPECT_FALSE(dlg.IstBeendet());
}

// Boilers' names differ at their end, by years and size ("..., 1979-1986", "..., 1987-1994",
// "..., bis 1978, groß"): the closed list is wide enough to show every one whole, and the
// buttons stand right of it. The tip shows the name too.
TEST_F(BestandHeizkesselTest, TheClosedListShowsEveryBoilerNameWhole) {
  for (int brennstoff : {DHeizung::kGas, DHeizung::kOel}) {
    SCOPED_TRACE(brennstoff);
    CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
    dlg.Brennstoff = brennstoff;
    dlg.Initialisiere();
    // The widths can be measured only once the dialog is open and laid out.
    dlg.show();
    const QStringList namen = Eintraege(dlg, D::IdName);
    // Guards against a check that passes on an empty or nearly empty list; oil, the shorter of the
    // two, has 8 boilers.
    ASSERT_GE(namen.size(), 8);
    ZeigtJedenNamenGanz(dlg, D::IdName, namen);
    EXPECT_LE(dlg.frameGeometry().width(), dlg.screen()->availableGeometry().width());
  }
}

// A name wider than the screen leaves the list as wide as the screen allows: it keeps its
// beginning, cut between words and marked "…", and the tip shows it whole.
TEST_F(BestandHeizkesselTest, ANameWiderThanTheScreenIsCutBetweenWords) {
  // Builds a name of 238 characters: 8 for the first word and 10 times 23 for the rest. The
  // repeated blanks give the shortening many places to cut. It is bound as a parameter below
  // instead of being written into the SQL text.
  QString lang = QStringLiteral("Eigenbau");
  for (int i = 0; i < 10; ++i) lang += QStringLiteral(" mit Abgaswärmetauscher");
  Sql(Katalog::Bestand,
      QStringLiteral("INSERT INTO [Heizkessel] ([HeizungID], [Kategorie], [Name], [Langtext], [Kesselleistung], "
                     "[Abgasverlust], [Strahlungsverlust], [Bereitschaftsverlust], [Kesselnutzungsgrad], "
                     "[Brennstoff], [BaujahrAb], [BaujahrBis]) VALUES (98, 0, ?, 'selbst', 18.5, 0.035, 0.01, "
                     "0.02, 0, 4, 1000, 2100)"),
      {lang});
  CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
  dlg.Brennstoff = DHeizung::kSonstige;
  dlg.Initialisiere();
  dlg.show();
  auto* liste = qobject_cast<CKatalogListe*>(Combo(dlg, D::IdName));
  ASSERT_TRUE(liste);
  Waehle(dlg, D::IdName, lang);
  // The list still holds the full name as its current text; only AnzeigeText, the text that is
  // painted, is shortened.
  ASSERT_EQ(liste->currentText(), lang);
  EXPECT_LE(dlg.frameGeometry().width(), dlg.screen()->availableGeometry().width());
  const QString text = liste->AnzeigeText();
  ASSERT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
  // Drops the "…" and keeps what stands before it. That part must be a true beginning of the name,
  // and the next character of the name must be the blank, which proves that no word was split and
  // that the blank itself was left out.
  const QString anfang = text.chopped(1);
  EXPECT_TRUE(lang.startsWith(anfang)) << text.toStdString();
  EXPECT_EQ(lang.at(anfang.size()), u' ') << text.toStdString();
  EXPECT_EQ(liste->toolTip(), lang);
}

// The unit "% (Nennwert des Katalogs)" beside the boiler's efficiency stays inside its frame.
TEST_F(BestandHeizkesselTest, EveryTextStaysInsideItsFrame) {
  CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
  dlg.Brennstoff = 0;
  dlg.Initialisiere();
  // Opened first, so that the labels and frames have their final geometry when they are compared.
  dlg.show();
  TexteInIhrenGruppen(dlg);
}
