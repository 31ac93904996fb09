/*
 * Drives the window renovation picker the way a user would: each test sets the dialog's Bauteil
 * where needed, calls Initialisiere, clicks or chooses, and compares texts, enabled states and
 * public members. A row put in with Sql has to be there before Initialisiere fills the list.
 * Message boxes go to Boxen, which records them and gives back the answer queued before the click.
 */
#include "PickerFixture.h"
#include "catalogdialogs/CKatalogListe.h"
#include "catalogdialogs/CSanierungFensterDlg.h"
#include "platform/gui/Befehle.h"

namespace {

using D = CSanierungFensterDlg;

// The id has to name a button of the dialog: for another kind of widget the cast gives null, and
// the result is used directly.
bool Gewaehlt(const QWidget& dlg, int id) {
  return qobject_cast<QAbstractButton*>(FindControl(&dlg, id))->isChecked();
}

}  // namespace

using SanierungFensterTest = PickerTest;

TEST_F(SanierungFensterTest, FrameChoiceSwitchesTheListAtTheSamePosition) {
  CSanierungFensterDlg dlg;
  dlg.Initialisiere();
  EXPECT_TRUE(Boxen.gezeigt.empty());
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Sanierungsdatenbank Fenster"));
  // With nothing set in Bauteil the dialog starts with the frame exchanged, so the six entries and
  // the values below belong to that kind.
  EXPECT_TRUE(Gewaehlt(dlg, D::IdAustauschen));
  EXPECT_FALSE(Gewaehlt(dlg, D::IdBeibehalten));
  EXPECT_EQ(Eintraege(dlg, D::IdName).size(), 6);
  EXPECT_EQ(Combo(dlg, D::IdName)->currentText(), QStringLiteral("Aluminiumfenster thermisch getrennt, 3-fach"));
  EXPECT_EQ(TextVon(dlg, D::IdUWertGlas), QStringLiteral("0,6"));
  EXPECT_EQ(TextVon(dlg, D::IdUWertRahmen), QStringLiteral("1,6"));
  EXPECT_EQ(TextVon(dlg, D::IdGWert), QStringLiteral("0,5"));
  EXPECT_EQ(TextVon(dlg, D::IdPreisfix), QStringLiteral("0"));
  EXPECT_EQ(TextVon(dlg, D::IdPreisProQm), QStringLiteral("582"));
  EXPECT_EQ(TextVon(dlg, D::IdLebensdauer), QStringLiteral("45"));

  Klick(dlg, D::IdBeibehalten);
  // The member follows the click at once, without OK.
  EXPECT_EQ(dlg.Rahmenaustausch, 0);
  EXPECT_EQ(Eintraege(dlg, D::IdName),
            QStringList({QStringLiteral("Glastausch im vorhandenen Rahmen"),
                         QStringLiteral("Kastenfenster, innere Scheibe gegen Wärmeschutzglas")}));
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), 0);
  // No window handed in: a kept frame has no U-value to show.
  EXPECT_EQ(TextVon(dlg, D::IdUWertRahmen), QString());
  EXPECT_EQ(TextVon(dlg, D::IdPreisProQm), QStringLiteral("150"));

  Klick(dlg, D::IdAustauschen);
  // Index 4 exists among the six exchange entries but not among the two for a kept frame (0 and
  // 1), so switching back leaves nothing chosen instead of falling back to the first entry.
  Waehle(dlg, D::IdName, 4);
  Klick(dlg, D::IdBeibehalten);
  // The fifth entry of the other kind does not exist.
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), -1);
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  EXPECT_EQ(dlg.GetSelection(), -1);
}

TEST_F(SanierungFensterTest, KeptFrameShowsTheWindowsOwnFrame) {
  CSanierungFensterDlg dlg;
  // Set before Initialisiere. With a new frame the field shows the measure's 1,6; once the frame
  // is kept it shows this 2,8.
  dlg.Bauteil.kWertRahmen = 2.8;
  dlg.Initialisiere();
  EXPECT_EQ(TextVon(dlg, D::IdUWertRahmen), QStringLiteral("1,6"));
  Klick(dlg, D::IdBeibehalten);
  EXPECT_EQ(TextVon(dlg, D::IdUWertRahmen), QStringLiteral("2,8"));
  Waehle(dlg, D::IdName, QStringLiteral("Kastenfenster, innere Scheibe gegen Wärmeschutzglas"));
  Klick(dlg, IDOK);
  ASSERT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(dlg.Rahmenaustausch, 0);
  // The record set has to stay open after OK, since the chosen row is read from it. The ASSERT
  // also guards the pointer used below.
  ASSERT_TRUE(dlg.MassnahmenSet && dlg.MassnahmenSet->IsOpen());
  EXPECT_EQ(dlg.MassnahmenSet->Name, QStringLiteral("Kastenfenster, innere Scheibe gegen Wärmeschutzglas"));
  EXPECT_DOUBLE_EQ(dlg.MassnahmenSet->gWert, 0.52);
  EXPECT_DOUBLE_EQ(dlg.PreisProQm, 200.0);
  // Zero-based position in the list of two for a kept frame.
  EXPECT_EQ(dlg.GetSelection(), 1);
}

TEST_F(SanierungFensterTest, UserMeasurePricesAndDeletion) {
  // Rahmenaustausch 1 puts the row into the list shown at opening, and its name brings it to the
  // front, so it is chosen without a click.
  Sql(Katalog::Sanierung,
      QStringLiteral(
          "INSERT INTO [SanFenster] ([FensterID], [Kategorie], [Name], [Langtext], [kWertGlas], [gWert], [kWertRahmen], "
          "[Rahmenaustausch], [Lebensdauer], [Sowiesokostenfix], [Sowiesokosten], [Zusatzkostenfix], [Zusatzkosten]) "
          "VALUES (20, 0, 'Aaa eigenes Fenster', '', 0.7, 0.6, 1.0, 1, 30, 50, 100, 100, 300)"));
  CSanierungFensterDlg dlg;
  dlg.Initialisiere();
  EXPECT_EQ(Combo(dlg, D::IdName)->currentText(), QStringLiteral("Aaa eigenes Fenster"));
  // Both prices are sums of the two cost kinds: fixed 50 + 100 = 150, per square metre 100 + 300 =
  // 400.
  EXPECT_EQ(TextVon(dlg, D::IdPreisfix), QStringLiteral("150"));
  EXPECT_EQ(TextVon(dlg, D::IdPreisProQm), QStringLiteral("400"));
  EXPECT_EQ(TextVon(dlg, D::IdGWert), QStringLiteral("0,6"));
  ASSERT_TRUE(Aktiv(dlg, D::IdLoeschen));
  // Queued first, because the box is answered while the click is still running.
  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, D::IdLoeschen);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_EQ(Boxen.gezeigt[0].text,
            QStringLiteral("Sanierungsmaßnahme ''Aaa eigenes Fenster'' aus der Datenbank löschen?"));
  // The list is filled again with the frame choice kept. The entry that moves up is not one the
  // user can delete, so the button goes grey.
  EXPECT_EQ(Eintraege(dlg, D::IdName).size(), 6);
  EXPECT_TRUE(Gewaehlt(dlg, D::IdAustauschen));
  EXPECT_EQ(Combo(dlg, D::IdName)->currentText(), QStringLiteral("Aluminiumfenster thermisch getrennt, 3-fach"));
  EXPECT_FALSE(Aktiv(dlg, D::IdLoeschen));
}

TEST_F(SanierungFensterTest, AWindowThatCannotBeRenovatedGetsNoMeasures) {
  CSanierungFensterDlg dlg;
  dlg.Bauteil.SanierungMoeglich = DFenster::kSanierungNichtMoeglich;
  dlg.Initialisiere();
  // The placeholder is itself an entry, so an empty result is told by its text and the disabled
  // OK, not by a list of size zero.
  EXPECT_EQ(Eintraege(dlg, D::IdName), QStringList({QStringLiteral("(keine Einträge vorhanden)")}));
  EXPECT_EQ(TextVon(dlg, D::IdUWertGlas), QString());
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  Klick(dlg, IDCANCEL);
  EXPECT_EQ(dlg.result(), IDCANCEL);
}

// A name wider than the closed list keeps its beginning, cut between words and marked "…";
// the tip shows it whole.
TEST_F(SanierungFensterTest, ALongNameIsCutBetweenWordsInTheClosedList) {
  CSanierungFensterDlg dlg;
  dlg.Initialisiere();
  // The cut depends on the width of the closed list, which the layout settles when the dialog is
  // shown.
  dlg.show();
  auto* liste = qobject_cast<CKatalogListe*>(Combo(dlg, D::IdName));
  ASSERT_TRUE(liste);
  for (const QString& name : {QStringLiteral("Kunststofffenster, 2-fach Wärmeschutzverglasung"),
                              QStringLiteral("Kunststofffenster, 3-fach Wärmeschutzverglasung")}) {
    Waehle(dlg, D::IdName, name);
    // The entry keeps its full name; AnzeigeText alone is shortened.
    ASSERT_EQ(liste->currentText(), name);
    const QString text = liste->AnzeigeText();
    ASSERT_NE(text, name) << "the field is wide enough: nothing to show";
    ASSERT_TRUE(text.endsWith(QChar(0x2026))) << text.toStdString();
    // The mark "…" is one character, so taking one off leaves exactly the kept beginning.
    const QString anfang = text.chopped(1);
    EXPECT_TRUE(name.startsWith(anfang)) << text.toStdString();
    // The cut falls between words: a blank or a comma follows the beginning kept.
    EXPECT_TRUE(name.mid(anfang.size()).startsWith(u' ') || name.mid(anfang.size()).startsWith(u','))
        << text.toStdString();
    EXPECT_EQ(liste->toolTip(), name);
  }
}
