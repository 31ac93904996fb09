/*
 * Checks the picker that joins a glazing and a frame from the catalogue of existing buildings into
 * one window component. A test may first change the catalogue with Sql or preset Bauteil;
 * Initialisiere then fills both lists and selects the defaults, and DoModal with Automatisch set
 * gets there without showing the dialog. Selections and clicks go through the fixture's helpers,
 * while Boxen supplies the answers to message boxes and records them. The outcome is read from
 * Bauteil, which takes the glazing and frame once OK is accepted.
 */
#include <QApplication>
#include <QFocusEvent>

#include "PickerFixture.h"
#include "catalogdialogs/CBestandFensterDlg.h"
#include "platform/gui/Befehle.h"

namespace {

using D = CBestandFensterDlg;

// Delivers the event directly and synchronously: the handler has run when this returns, and the
// dialog need be neither shown nor active. sendEvent takes no ownership, so the event can live on
// the stack.
void Fokus(QWidget* w) {
  QFocusEvent ereignis(QEvent::FocusIn, Qt::TabFocusReason);
  QApplication::sendEvent(w, &ereignis);
}

}  // namespace

using BestandFensterTest = PickerTest;

TEST_F(BestandFensterTest, StartSelectsTheDefaultGlazingAndFrame) {
  CBestandFensterDlg dlg;
  dlg.Initialisiere();
  EXPECT_TRUE(Boxen.gezeigt.empty());
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bestandsdatenbank Fenster"));
  EXPECT_EQ(Eintraege(dlg, D::IdVerglasung).size(), 9);
  EXPECT_EQ(Eintraege(dlg, D::IdRahmen).size(), 13);
  EXPECT_EQ(Combo(dlg, D::IdVerglasung)->currentText(), QStringLiteral("2-fach Isolierverglasung"));
  EXPECT_EQ(Combo(dlg, D::IdRahmen)->currentText(), QStringLiteral("Holzrahmen"));
  EXPECT_EQ(TextVon(dlg, D::IdVerglasungUWert), QStringLiteral("2,9"));
  EXPECT_EQ(TextVon(dlg, D::IdGWert), QStringLiteral("0,76"));
  EXPECT_EQ(TextVon(dlg, D::IdRahmenUWert), QStringLiteral("1,8"));
  EXPECT_TRUE(Aktiv(dlg, IDOK));
  EXPECT_FALSE(Aktiv(dlg, D::IdVerglasungLoeschen));
  EXPECT_FALSE(Aktiv(dlg, D::IdRahmenLoeschen));
}

TEST_F(BestandFensterTest, TakeOverWritesGlazingAndFrameOnly) {
  // Has to be in the table before Initialisiere fills the lists. Its empty Langtext also sets up
  // the join checked below: glazing text, blank, nothing, so the expected string ends in a blank.
  Sql(Katalog::Bestand,
      QStringLiteral(
          "INSERT INTO [Rahmen] ([RahmenID], [Kategorie], [Name], [Langtext], [k-Wert]) VALUES (50, 0, 'Eigener Rahmen', '', 1.25)"));
  CBestandFensterDlg dlg;
  // Preset so that the last three checks can prove that OK leaves area, orientation and frame
  // share as they were.
  dlg.Bauteil.Flaeche = 2.4;
  dlg.Bauteil.Orientierung = DFenster::kSued;
  dlg.Bauteil.Rahmenanteil = 0.25;
  dlg.Initialisiere();
  Waehle(dlg, D::IdVerglasung, QStringLiteral("2-fach Wärmeschutzverglasung"));
  Waehle(dlg, D::IdRahmen, QStringLiteral("Eigener Rahmen"));
  EXPECT_TRUE(Aktiv(dlg, D::IdRahmenLoeschen));
  Klick(dlg, IDOK);
  ASSERT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(dlg.Bauteil.Verglasung, "2-fach Wärmeschutzverglasung");
  EXPECT_EQ(dlg.Bauteil.Rahmen, "Eigener Rahmen");
  // The two descriptions joined by one blank, the blank kept when one is empty.
  EXPECT_EQ(dlg.Bauteil.Langtext,
            "Beschichtete Zweischeiben-Wärmeschutzverglasung mit Argon, ab 2002. Quelle: TEST, KF, ISO, g T. ");
  EXPECT_DOUBLE_EQ(dlg.Bauteil.kWertGlas, 1.1);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.gWert, 0.6);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.kWertRahmen, 1.25);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Flaeche, 2.4);
  EXPECT_EQ(dlg.Bauteil.Orientierung, DFenster::kSued);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Rahmenanteil, 0.25);
}

TEST_F(BestandFensterTest, DeletingAUserGlazingLeavesTheFrameAlone) {
  Sql(Katalog::Bestand,
      QStringLiteral(
          "INSERT INTO [Verglasung] ([VerglasungID], [Kategorie], [Name], [Langtext], [k-Wert], [g-Wert]) "
          "VALUES (50, 0, 'Mein Glas', '', 1.0, 0.5)"));
  CBestandFensterDlg dlg;
  dlg.Initialisiere();
  Waehle(dlg, D::IdRahmen, QStringLiteral("Kunststoffrahmen, 5 Kammern"));
  Waehle(dlg, D::IdVerglasung, QStringLiteral("Mein Glas"));
  ASSERT_TRUE(Aktiv(dlg, D::IdVerglasungLoeschen));
  // The answer is queued before the click, because the click raises the question and acts on its
  // result at once.
  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, D::IdVerglasungLoeschen);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_EQ(Boxen.gezeigt[0].text, QStringLiteral("Verglasung ''Mein Glas'' aus der Datenbank löschen?"));
  EXPECT_EQ(Boxen.gezeigt[0].vorgabe, Antwort::Nein);
  // Ten entries with the inserted glazing, nine after its deletion. The glazing list falls back to
  // its default, while the frame keeps the selection made above.
  EXPECT_EQ(Eintraege(dlg, D::IdVerglasung).size(), 9);
  EXPECT_EQ(Combo(dlg, D::IdVerglasung)->currentText(), QStringLiteral("2-fach Isolierverglasung"));
  EXPECT_EQ(Combo(dlg, D::IdRahmen)->currentText(), QStringLiteral("Kunststoffrahmen, 5 Kammern"));
  Klick(dlg, IDOK);
  EXPECT_EQ(dlg.Bauteil.Verglasung, "2-fach Isolierverglasung");
  EXPECT_EQ(dlg.Bauteil.Rahmen, "Kunststoffrahmen, 5 Kammern");
  EXPECT_DOUBLE_EQ(dlg.Bauteil.kWertRahmen, 1.4);
}

TEST_F(BestandFensterTest, FocusIntoAListLooksItsEntryUpAgain) {
  CBestandFensterDlg dlg;
  dlg.Initialisiere();
  // The selection moves without a selection message; the focus brings the lookup.
  Combo(dlg, D::IdVerglasung)
      ->setCurrentIndex(Combo(dlg, D::IdVerglasung)->findText(QStringLiteral("Einfachverglasung")));
  // Still the 2,9 of the default although the list already stands on Einfachverglasung: moving the
  // index from code does no lookup.
  EXPECT_EQ(TextVon(dlg, D::IdVerglasungUWert), QStringLiteral("2,9"));
  Fokus(Combo(dlg, D::IdVerglasung));
  EXPECT_EQ(TextVon(dlg, D::IdVerglasungUWert), QStringLiteral("5,8"));
  EXPECT_EQ(TextVon(dlg, D::IdGWert), QStringLiteral("0,87"));
}

TEST_F(BestandFensterTest, WithoutGlazingsNothingIsTakenOver) {
  Sql(Katalog::Bestand, QStringLiteral("DELETE FROM [Verglasung]"));
  CBestandFensterDlg dlg;
  dlg.Bauteil.Verglasung = "";
  dlg.Automatisch = true;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(Eintraege(dlg, D::IdVerglasung), QStringList({QStringLiteral("(keine Einträge vorhanden)")}));
  // The placeholder is listed but not selected, so there is no glazing to look up and the value
  // fields stay blank.
  EXPECT_EQ(Combo(dlg, D::IdVerglasung)->currentIndex(), -1);
  EXPECT_EQ(TextVon(dlg, D::IdVerglasungUWert), QString());
  EXPECT_EQ(TextVon(dlg, D::IdRahmenUWert), QStringLiteral("1,8"));
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  EXPECT_TRUE(dlg.Bauteil.Verglasung.empty());
  // The frame list did find its default, as the 1,8 shows, yet the frame is not handed over
  // without a glazing.
  EXPECT_TRUE(dlg.Bauteil.Rahmen.empty());
}

TEST_F(BestandFensterTest, AutoAcceptTakesTheDefaultsWithoutShowing) {
  CBestandFensterDlg dlg;
  dlg.Automatisch = true;
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(dlg.Bauteil.Verglasung, "2-fach Isolierverglasung");
  EXPECT_EQ(dlg.Bauteil.Rahmen, "Holzrahmen");
  EXPECT_DOUBLE_EQ(dlg.Bauteil.gWert, 0.76);
}
