/*
 * Tests the pickers for renovation measures on floors, walls, ceilings, flat and pitched roofs.
 * They share the control ids of CSanierungBauteilDlg, so one set of helpers serves them all, while
 * each reads its own table. The base fixture points the user data folder to a temporary directory,
 * so rows inserted or deleted here stay within one test. SQL has to run before Initialisiere(),
 * which fills the list. After OK the caller finds the prices in the dialog and the chosen row in
 * MassnahmenSet.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>

#include "PickerFixture.h"
#include "catalogdialogs/CSanierungBodenDlg.h"
#include "catalogdialogs/CSanierungDeckeDlg.h"
#include "catalogdialogs/CSanierungFlachdachDlg.h"
#include "catalogdialogs/CSanierungSteildachDlg.h"
#include "catalogdialogs/CSanierungWandDlg.h"
#include "platform/gui/Befehle.h"

namespace {

using D = CSanierungBauteilDlg;

}  // namespace

// Adds a way to put measures of the user's own into the wall table, where the placement alone
// differs and the costs stay the same.
class SanierungBauteilTest : public PickerTest {
 protected:
  // A user measure on the walls with the costs of the cavity-fill example.
  void Massnahme(const QString& name, int innen, int zwischen, int aussen) {
    // Category 0 marks the row as the user's, which makes it deletable. The costs are 50 fixed and
    // 10 per square metre that arise anyway, plus 100 and 20 extra, so the price shown is either
    // the extra part or the sum. Values are bound in the order of the question marks: name,
    // inside, between, outside.
    Sql(Katalog::Sanierung,
        QStringLiteral(
            "INSERT INTO [SanWand] ([ID], [Kategorie], [Name], [Langtext], [Innen], [Zwischen], [Aussen], "
            "[Schichten], [kWert], [Dicke], [Lebensdauer], [Sowiesokostenfix], [Sowiesokosten], "
            "[Zusatzkostenfix], [Zusatzkosten]) VALUES ((SELECT max([ID]) + 1 FROM [SanWand]), 0, ?, "
            "'Benutzerdefinierte Sanierungsmaßnahme!!!', ?, ?, ?, 'x/ 11/ 0,06/ 0,03/ 1,0', 0.35, 0.06, 40, 50, 10, 100, 20)"),
        {name, innen, zwischen, aussen});
  }
};

TEST_F(SanierungBauteilTest, StartShowsEveryMeasureWithTheRememberedEntry) {
  CSanierungBodenDlg dlg;
  dlg.SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;  // the list does not follow the placements
  dlg.Auswahl = 0;
  dlg.Initialisiere();
  EXPECT_TRUE(Boxen.gezeigt.empty());
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Sanierungsdatenbank Boden"));
  EXPECT_EQ(Eintraege(dlg, D::IdName).size(), 7);
  EXPECT_EQ(Combo(dlg, D::IdName)->currentText(), QStringLiteral("Fußboden oberseitig, neuer Estrich, 8 cm"));
  EXPECT_EQ(TextVon(dlg, D::IdUWert), QStringLiteral("0,431"));
  EXPECT_EQ(TextVon(dlg, D::IdDicke), QStringLiteral("12,5"));
  EXPECT_EQ(TextVon(dlg, D::IdLebensdauer), QStringLiteral("50"));
  EXPECT_EQ(TextVon(dlg, D::IdPreisfix), QStringLiteral("0"));
  EXPECT_EQ(TextVon(dlg, D::IdPreisProQm), QStringLiteral("115"));
  // The remembered entry is an installed measure, and those can't be deleted.
  EXPECT_FALSE(Aktiv(dlg, D::IdLoeschen));

  Waehle(dlg, D::IdName, QStringLiteral("Kellerdecke von unten, ohne Bekleidung, 6 cm"));
  // Thickness is shown in centimetres, so the 6 cm measure reads 6.
  EXPECT_EQ(TextVon(dlg, D::IdDicke), QStringLiteral("6"));
  EXPECT_EQ(dlg.GetSelection(), Combo(dlg, D::IdName)->currentIndex());
  Klick(dlg, IDOK);
  ASSERT_EQ(dlg.result(), IDOK);
  // The caller reads the chosen row from the set, which stays open.
  ASSERT_TRUE(dlg.MassnahmenSet && dlg.MassnahmenSet->IsOpen());
  EXPECT_EQ(dlg.MassnahmenSet->Name, QStringLiteral("Kellerdecke von unten, ohne Bekleidung, 6 cm"));
  EXPECT_EQ(dlg.MassnahmenSet->Aussen, 1);
  EXPECT_DOUBLE_EQ(dlg.PreisProQm, 38.25);
}

TEST_F(SanierungBauteilTest, PricesFollowThePlacement) {
  struct Fall {
    const char* name;
    int innen, zwischen, aussen;
    const char* fix;
    const char* qm;
  };
  // Only the pure cavity fill (0, 1, 0) shows the extra costs alone, 100 and 20. The others show
  // the sum, 50 + 100 = 150 and 10 + 20 = 30, even where the cavity fill is combined with inside
  // insulation or no placement is set.
  const Fall faelle[] = {
      {"Zz Kerndämmung", 0, 1, 0, "100", "20"},  {"Zz Innendämmung", 1, 0, 0, "150", "30"},
      {"Zz Außendämmung", 0, 0, 1, "150", "30"}, {"Zz innen und Kern", 1, 1, 0, "150", "30"},
      {"Zz ohne Lage", 0, 0, 0, "150", "30"},
  };
  for (const Fall& f : faelle) Massnahme(QString::fromUtf8(f.name), f.innen, f.zwischen, f.aussen);
  CSanierungWandDlg dlg;
  dlg.Initialisiere();
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    Waehle(dlg, D::IdName, QString::fromUtf8(f.name));
    EXPECT_EQ(TextVon(dlg, D::IdPreisfix), QString::fromUtf8(f.fix));
    EXPECT_EQ(TextVon(dlg, D::IdPreisProQm), QString::fromUtf8(f.qm));
    EXPECT_EQ(TextVon(dlg, D::IdUWert), QStringLiteral("0,35"));
    EXPECT_TRUE(Aktiv(dlg, D::IdLoeschen));
  }
  Waehle(dlg, D::IdName, QStringLiteral("Zz Kerndämmung"));
  Klick(dlg, IDOK);
  EXPECT_DOUBLE_EQ(dlg.Preisfix, 100.0);
  EXPECT_DOUBLE_EQ(dlg.PreisProQm, 20.0);
}

TEST_F(SanierungBauteilTest, APositionBeyondTheListSelectsNothing) {
  CSanierungDeckeDlg dlg;
  // Far more than the table has rows. The position is not pulled back to the last entry; it
  // selects nothing, which is reported as -1.
  dlg.Auswahl = 500;
  dlg.Initialisiere();
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), -1);
  EXPECT_EQ(dlg.GetSelection(), -1);
  EXPECT_EQ(TextVon(dlg, D::IdUWert), QString());
  EXPECT_EQ(TextVon(dlg, D::IdPreisfix), QString());
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  // QAbstractButton::click() does nothing on a disabled button, so the dialog has to be still open
  // afterwards.
  Klick(dlg, IDOK);
  EXPECT_FALSE(dlg.IstBeendet());
  Waehle(dlg, D::IdName, 2);
  Klick(dlg, IDCANCEL);
  EXPECT_EQ(dlg.result(), IDCANCEL);
  // Cancel does not reset the selection. A caller has to look at result() before using the
  // position.
  EXPECT_EQ(dlg.GetSelection(), 2);
}

TEST_F(SanierungBauteilTest, DeletingKeepsTheListPosition) {
  // The names are chosen for their place in the sorted list: "Aa" comes first and "Zz" last, which
  // gives the two positions tested below.
  Massnahme(QStringLiteral("Aa eigene"), 1, 0, 0);
  Massnahme(QStringLiteral("Zz eigene"), 1, 0, 0);
  CSanierungWandDlg dlg;
  dlg.Initialisiere();
  const int n = Combo(dlg, D::IdName)->count();
  EXPECT_EQ(Combo(dlg, D::IdName)->currentText(), QStringLiteral("Aa eigene"));

  Boxen.Antworte(Antwort::Nein);
  Klick(dlg, D::IdLoeschen);
  EXPECT_EQ(Combo(dlg, D::IdName)->count(), n);
  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, D::IdLoeschen);
  ASSERT_EQ(Boxen.gezeigt.size(), 2u);
  EXPECT_EQ(Boxen.gezeigt[1].text, QStringLiteral("Sanierungsmaßnahme ''Aa eigene'' aus der Datenbank löschen?"));
  EXPECT_EQ(Boxen.gezeigt[1].knoepfe, Knoepfe::JaNein);
  EXPECT_EQ(Boxen.gezeigt[1].vorgabe, Antwort::Nein);
  // The entry at the same position is selected.
  EXPECT_EQ(Combo(dlg, D::IdName)->count(), n - 1);
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), 0);
  // An installed measure has moved up to position 0, so the button is disabled again.
  EXPECT_FALSE(Aktiv(dlg, D::IdLoeschen));

  // The last entry leaves nothing selected once it is gone.
  Waehle(dlg, D::IdName, QStringLiteral("Zz eigene"));
  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, D::IdLoeschen);
  // After the first deletion n - 1 entries were left, with "Zz eigene" at index n - 2. Now n - 2
  // entries remain and the highest index is n - 3, so the old position no longer exists and
  // nothing is selected.
  EXPECT_EQ(Combo(dlg, D::IdName)->count(), n - 2);
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), -1);
  EXPECT_FALSE(Aktiv(dlg, IDOK));
}

TEST_F(SanierungBauteilTest, EachKindOpensItsOwnTable) {
  // Generic, so that each dialog is passed as its own type. A failed ASSERT leaves only this
  // lambda, and the following dialogs are still checked.
  auto lauf = [](auto& dlg, const char* titel, const char* tabelle) {
    dlg.Initialisiere();
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(titel));
    ASSERT_TRUE(dlg.MassnahmenSet);
    EXPECT_EQ(dlg.MassnahmenSet->GetDefaultSQL(), QString::fromUtf8(tabelle));
    EXPECT_GT(Combo(dlg, D::IdName)->count(), 0);
    EXPECT_TRUE(Aktiv(dlg, IDOK));
  };
  CSanierungFlachdachDlg flachdach;
  lauf(flachdach, "Sanierungsdatenbank Flachdach", "[SanFlachdach]");
  CSanierungSteildachDlg steildach;
  lauf(steildach, "Sanierungsdatenbank Steildach", "[SanSteildach]");
  CSanierungDeckeDlg decke;
  lauf(decke, "Sanierungsdatenbank Decke", "[SanDecke]");
  EXPECT_TRUE(Boxen.gezeigt.empty());
}

TEST_F(SanierungBauteilTest, EmptyTableShowsThePlaceholder) {
  Sql(Katalog::Sanierung, QStringLiteral("DELETE FROM [SanBoden]"));
  CSanierungBodenDlg dlg;
  dlg.Initialisiere();
  EXPECT_EQ(Eintraege(dlg, D::IdName), QStringList({QStringLiteral("(keine Einträge vorhanden)")}));
  // The placeholder is selected like an entry, so index 0 alone does not mean that a measure was
  // chosen; the disabled OK button tells the difference.
  EXPECT_EQ(Combo(dlg, D::IdName)->currentIndex(), 0);
  EXPECT_EQ(TextVon(dlg, D::IdLebensdauer), QString());
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  EXPECT_FALSE(Aktiv(dlg, D::IdLoeschen));
}

TEST_F(SanierungBauteilTest, ValuesShowWholeAtEveryFontSize) {
  for (const int pixel : {10, 16}) {
    CSanierungWandDlg dlg;
    QFont schrift = dlg.font();
    schrift.setPixelSize(pixel);
    // Set before Initialisiere() and show(), so that the dialog is built and laid out with this
    // size.
    dlg.setFont(schrift);
    dlg.SanierungMoeglichInnen = dlg.SanierungMoeglichZwischen = dlg.SanierungMoeglichAussen =
        DBauteilOpaque::kSanierungMoeglich;
    dlg.Initialisiere();
    dlg.show();
    for (int eintrag = 0; eintrag < Combo(dlg, D::IdName)->count(); ++eintrag) {
      Waehle(dlg, D::IdName, Combo(dlg, D::IdName)->itemText(eintrag));
      // Lets pending layout and resize events run, otherwise the widths measured below could still
      // belong to the previous entry.
      QApplication::processEvents();
      for (int id : {D::IdUWert, D::IdDicke, D::IdPreisfix, D::IdPreisProQm, D::IdLebensdauer}) {
        auto* l = qobject_cast<QLabel*>(dlg.GetDlgItem(id));
        ASSERT_TRUE(l);
        // The label has to be at least as wide as its text, or the value would be cut off. The
        // check on x() adds that it does not start left of the dialog's edge.
        EXPECT_GE(l->width(), l->fontMetrics().horizontalAdvance(l->text()))
            << pixel << " " << id << " " << l->text().toStdString();
        EXPECT_GE(l->x(), 0);
      }
    }
    // Names longer than the field: whole in the tip and in the opened list.
    QComboBox* namen = Combo(dlg, D::IdName);
    EXPECT_EQ(namen->toolTip(), namen->currentText());
    int breitester = 0;
    for (int i = 0; i < namen->count(); ++i)
      breitester = std::max(breitester, namen->view()->fontMetrics().horizontalAdvance(namen->itemText(i)));
    // The width of the opened list can be measured only while it is open. It has to hold the
    // widest name, even if the closed field is narrower.
    namen->showPopup();
    EXPECT_GE(namen->view()->viewport()->width(), breitester) << pixel;
    namen->hidePopup();
    dlg.done(IDCANCEL);
  }
}
