/*
 * Exercises the dialogs that pick an existing wall, floor, ceiling or roof from the catalogue and
 * copy it into dlg.Bauteil. Initialisiere fills the list and selects an entry, a selection shows
 * its U-value and sets which buttons are enabled, and OK copies the row and its layers into the
 * element. Without the year restriction the selection is a default construction of the kind; with
 * it, the first entry that fits the year. Tests that need special rows change the tables before
 * Initialisiere or DoModal, since the list is read there. With Automatisch set, DoModal accepts
 * the default or cancels without showing a window.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QtTest/QTest>
#include <cmath>

#include "PickerFixture.h"
#include "catalogdialogs/CBestandBodenDlg.h"
#include "catalogdialogs/CBestandDeckeDlg.h"
#include "catalogdialogs/CBestandFlachdachDlg.h"
#include "catalogdialogs/CBestandSteildachDlg.h"
#include "catalogdialogs/CBestandWandDlg.h"
#include "platform/gui/Befehle.h"

namespace {

constexpr int Jahr = CBestandBauteilDlg::IdJahr;
constexpr int Einschr = CBestandBauteilDlg::IdEinschraenken;
constexpr int Name = CBestandBauteilDlg::IdName;
constexpr int UWert = CBestandBauteilDlg::IdUWert;
constexpr int Loeschen = CBestandBauteilDlg::IdLoeschen;

// Stands in the list when no construction fits, so code that counts entries sees one, not zero.
const QString Placeholder = QStringLiteral("(keine Einträge vorhanden)");

// Types key by key, so the dialog reacts to each intermediate text: 1980 passes through 1, 19 and
// 198. The field is disabled until the restriction is ticked, which the tests do first.
void TippeJahr(QWidget& dlg, const QString& text) {
  auto* e = qobject_cast<QLineEdit*>(FindControl(&dlg, Jahr));
  e->clear();
  QTest::keyClicks(e, text);
}

}  // namespace

using BestandBauteilTest = PickerTest;

TEST_F(BestandBauteilTest, StartShowsAllConstructionsSortedWithTheDefaultSelected) {
  CBestandBodenDlg dlg(nullptr, &Gebaeude);
  dlg.Initialisiere();
  EXPECT_TRUE(Boxen.gezeigt.empty());
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Bestandsdatenbank Boden"));
  EXPECT_EQ(dlg.Baujahr, 1960);
  EXPECT_EQ(TextVon(dlg, Jahr), QStringLiteral("1960"));
  EXPECT_FALSE(Aktiv(dlg, Jahr));

  const QStringList eintraege = Eintraege(dlg, Name);
  EXPECT_EQ(eintraege.size(), 13);
  EXPECT_EQ(eintraege.first(), QStringLiteral("Bodenplatte, 2 cm Dämmung"));
  EXPECT_EQ(eintraege.last(), QStringLiteral("Steinboden auf Erdreich"));
  // The default is not simply the first entry, which is the Bodenplatte.
  EXPECT_EQ(Combo(dlg, Name)->currentText(), QStringLiteral("Ortbeton, schw. Estrich"));
  // Display only: the row holds 1.982, and that unrounded value is what OK copies.
  EXPECT_EQ(TextVon(dlg, UWert), QStringLiteral("1,98"));
  EXPECT_TRUE(Aktiv(dlg, IDOK));
  // Entries of the installed catalogue cannot be deleted; the rows that tests insert with
  // [Kategorie] 0 can.
  EXPECT_FALSE(Aktiv(dlg, Loeschen));

  Waehle(dlg, Name, QStringLiteral("Kappendecke"));
  EXPECT_EQ(TextVon(dlg, UWert), QStringLiteral("1,08"));
}

TEST_F(BestandBauteilTest, TakeOverWritesOnlyTheConstructionAndItsLayersInOrder) {
  CBestandBodenDlg dlg(nullptr, &Gebaeude);
  dlg.Bauteil.Flaeche = 42.5;
  dlg.Bauteil.SanierungMoeglichInnen = DBauteilOpaque::kSanierungMoeglich;
  dlg.Bauteil.Angrenzung = DBoden::kErdreich;
  dlg.Bauteil.Kommentar = "bleibt";
  DSchicht alt;
  alt.Name = "alte Schicht";
  // Five old layers against three in the row: if the dialog only overwrote them from the front,
  // two would be left at the end.
  for (int i = 0; i < 5; ++i) dlg.Bauteil.Schichtaufbau.SetSchichtAt(i, alt);
  dlg.Initialisiere();
  Klick(dlg, IDOK);

  EXPECT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(dlg.Bauteil.Name, "Ortbeton, schw. Estrich");
  // Searching backwards from index 0 can only match at the very start, so this tests for a prefix.
  EXPECT_EQ(dlg.Bauteil.Langtext.rfind("Stahlbetondecke mit schwimmendem Estrich", 0), 0u);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Dicke, 0.19);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.kWert, 1.982);
  EXPECT_EQ(dlg.Bauteil.SchichtenBenutzen, DBauteilOpaque::kMitSchichtaufbau);
  ASSERT_EQ(dlg.Bauteil.Schichtaufbau.GetSize(), 3);
  EXPECT_EQ(dlg.Bauteil.Schichtaufbau[0]->Name, "Zementestrich");
  EXPECT_EQ(dlg.Bauteil.Schichtaufbau[1]->Name, "Trittschalldämmung 040");
  EXPECT_EQ(dlg.Bauteil.Schichtaufbau[2]->Name, "Stahlbeton, 1 % Bewehrung");
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Schichtaufbau[2]->Dicke, 0.14);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Schichtaufbau[2]->Lambda, 2.3);
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Schichtaufbau[2]->Mu, 130.0);
  EXPECT_TRUE(dlg.Bauteil.Schichtaufbau[2]->Bitmappfad.empty());
  // Everything else comes back as the caller put it in.
  EXPECT_DOUBLE_EQ(dlg.Bauteil.Flaeche, 42.5);
  EXPECT_EQ(dlg.Bauteil.SanierungMoeglichInnen, DBauteilOpaque::kSanierungMoeglich);
  EXPECT_EQ(dlg.Bauteil.Angrenzung, DBoden::kErdreich);
  EXPECT_EQ(dlg.Bauteil.Kommentar, "bleibt");
}

TEST_F(BestandBauteilTest, LayerCountDecidesOnlyWhetherLayersAreUsed) {
  // A construction that counts no layers but has rows, and one that counts layers but has none.
  Sql(Katalog::Bestand,
      QStringLiteral(
          "INSERT INTO [Wand] ([Wand-ID], [Kategorie], [Name], [Langtext], [Schichtzahl], [Dicke], [kWert], "
          "[BaujahrAb], [BaujahrBis]) VALUES (900, 0, 'Ohne Zahl', '', 0, 0.2, 1.5, 1000, 2100), "
          "(901, 0, 'Ohne Schichten', '', 2, 0.3, 0.9, 1000, 2100)"));
  // The outer layer is inserted before the inner one, so reading in insertion order instead of by
  // [Position] would swap them.
  Sql(Katalog::Bestand,
      QStringLiteral("INSERT INTO [Wandschicht] ([Wand-ID], [Name], [Position], [Dicke], [Lambda], [Mu]) VALUES "
                     "(900, 'außen', 2, 0.1, 0.8, 10.0), (900, 'innen', 1, 0.1, 0.7, 4.5)"));
  struct Fall {
    const char* name;
    int benutzen;  // the code of SchichtenBenutzen the row gives
    int anders;    // the element's before
    std::vector<std::string> schichten;
  };
  constexpr int kOhne = DBauteilOpaque::kOhneSchichtaufbau, kMit = DBauteilOpaque::kMitSchichtaufbau;
  // The first row says 0 layers but has two, the second says 2 but has none. The layer count sets
  // SchichtenBenutzen, while the rows alone fill the array.
  for (const Fall& f :
       {Fall{"Ohne Zahl", kOhne, kMit, {"innen", "außen"}}, Fall{"Ohne Schichten", kMit, kOhne, {}}}) {
    SCOPED_TRACE(f.name);
    CBestandWandDlg dlg(nullptr, &Gebaeude);
    // The element had the other choice and a layer of its own: both must follow the row.
    dlg.Bauteil.SchichtenBenutzen = f.anders;
    dlg.Bauteil.Schichtaufbau.SetSchichtAt(0, DSchicht{});
    dlg.Initialisiere();
    Waehle(dlg, Name, QString::fromUtf8(f.name));
    EXPECT_TRUE(Aktiv(dlg, Loeschen));
    Klick(dlg, IDOK);
    ASSERT_EQ(dlg.result(), IDOK);
    EXPECT_EQ(dlg.Bauteil.SchichtenBenutzen, f.benutzen);
    ASSERT_EQ(dlg.Bauteil.Schichtaufbau.GetSize(), static_cast<int>(f.schichten.size()));
    for (std::size_t i = 0; i < f.schichten.size(); ++i)
      EXPECT_EQ(dlg.Bauteil.Schichtaufbau[static_cast<int>(i)]->Name, f.schichten[i]);
    // The second row has no layers, so there is no index 0 to read. In the first, 4.5 belongs to
    // the layer at [Position] 1.
    if (!f.schichten.empty()) {
      EXPECT_DOUBLE_EQ(dlg.Bauteil.Schichtaufbau[0]->Mu, 4.5);
    }
  }
}

TEST_F(BestandBauteilTest, YearRestrictionFollowsTheYearTyped) {
  CBestandBodenDlg dlg(nullptr, &Gebaeude);
  dlg.Initialisiere();
  Klick(dlg, Einschr);
  EXPECT_EQ(dlg.BaujahrEinschraenken, 1);
  EXPECT_TRUE(Aktiv(dlg, Jahr));
  // Bounds inclusive: 1919-1968, 1949-1968 and 1957-1968 hold 1960; the first entry is chosen.
  EXPECT_EQ(Eintraege(dlg, Name),
            QStringList({QStringLiteral("Ortbeton, Dielung auf Lagerhölzern"),
                         QStringLiteral("Ortbeton, schw. Estrich"), QStringLiteral("Stahlsteindecke, Estrich")}));
  // The default, "Ortbeton, schw. Estrich", is in this list at index 1, yet the restricted list
  // selects its first entry.
  EXPECT_EQ(Combo(dlg, Name)->currentIndex(), 0);

  TippeJahr(dlg, QStringLiteral("1980"));
  EXPECT_EQ(Eintraege(dlg, Name).size(), 2);
  // A fraction (pasted at once) sets the year but does not refresh the list.
  auto* e = qobject_cast<QLineEdit*>(FindControl(&dlg, Jahr));
  // Typed key by key, the text would pass through 1918 and refresh the list on the way. setText
  // does not emit textEdited, so the signal is sent by hand, once, with the whole text.
  e->setText(QStringLiteral("1918,5"));
  emit e->textEdited(e->text());
  EXPECT_EQ(dlg.Baujahr, 1918);
  // The year is cut from 1918,5 to 1918, but the two entries are still those for 1980.
  EXPECT_EQ(Eintraege(dlg, Name).size(), 2);
  // Outside the range the list still refreshes; the placeholder is selected and empty.
  TippeJahr(dlg, QStringLiteral("999"));
  EXPECT_EQ(dlg.Baujahr, 999);
  EXPECT_EQ(Eintraege(dlg, Name), QStringList({Placeholder}));
  EXPECT_EQ(Combo(dlg, Name)->currentIndex(), 0);
  EXPECT_EQ(TextVon(dlg, UWert), QString());
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  EXPECT_FALSE(Aktiv(dlg, Loeschen));
  EXPECT_TRUE(Boxen.gezeigt.empty());

  // The range is checked by the check box: the restriction stays and the box shows it.
  Klick(dlg, Einschr);
  EXPECT_EQ(
      Boxen.Texte(),
      std::vector<QString>({QStringLiteral("Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100 sein.")}));
  EXPECT_EQ(dlg.BaujahrEinschraenken, 1);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(FindControl(&dlg, Einschr))->isChecked());

  TippeJahr(dlg, QStringLiteral("1960"));
  Klick(dlg, Einschr);
  EXPECT_EQ(dlg.BaujahrEinschraenken, 0);
  EXPECT_FALSE(Aktiv(dlg, Jahr));
  EXPECT_EQ(Eintraege(dlg, Name).size(), 13);
  // Without the restriction the selection goes back to the default, not to the first entry.
  EXPECT_EQ(Combo(dlg, Name)->currentText(), QStringLiteral("Ortbeton, schw. Estrich"));
}

TEST_F(BestandBauteilTest, TakeOverChecksTheYearAndStaysOpen) {
  CBestandDeckeDlg dlg(nullptr, &Gebaeude);
  dlg.Initialisiere();
  Klick(dlg, Einschr);
  TippeJahr(dlg, QStringLiteral("1955"));
  // Text that is no number leaves the year at 1955. That year would pass the range check, so the
  // refusal on OK must come from the text in the field.
  TippeJahr(dlg, QStringLiteral("abc"));
  EXPECT_EQ(dlg.Baujahr, 1955);
  Klick(dlg, IDOK);
  EXPECT_EQ(
      Boxen.Texte(),
      std::vector<QString>({QStringLiteral("Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100 sein.")}));
  EXPECT_FALSE(dlg.IstBeendet());
  // The check comes before the copying, so a refused OK leaves the element as it was.
  EXPECT_TRUE(dlg.Bauteil.Name.empty());
}

TEST_F(BestandBauteilTest, DefaultIsFoundByItsBeginningIgnoringCase) {
  // Emptying the table first ensures that no installed roof can match the default name.
  Sql(Katalog::Bestand, QStringLiteral("DELETE FROM [Steildach]"));
  Sql(Katalog::Bestand,
      QStringLiteral(
          "INSERT INTO [Steildach] ([Steildach-ID], [Kategorie], [Name], [Schichtzahl], [Dicke], [kWert], "
          "[BaujahrAb], [BaujahrBis]) VALUES (1, 1, 'SPARRENSTEILDACH, UNGEDÄMMT, alt', 0, 0.2, 2.0, 1000, 1948), "
          "(2, 1, 'Anderes Dach', 0, 0.2, 1.0, 1000, 1948)"));
  {
    CBestandSteildachDlg dlg(nullptr, &Gebaeude);
    dlg.Initialisiere();
    // The default is "Sparrensteildach, ungedämmt". The row matches despite its ending ", alt" and
    // its capitals, including Ä, which a comparison that folds only ASCII letters would miss.
    // "Anderes Dach" sorts before it, so taking the first entry would fail here.
    EXPECT_EQ(Combo(dlg, Name)->currentText(), QStringLiteral("SPARRENSTEILDACH, UNGEDÄMMT, alt"));
  }
  Sql(Katalog::Bestand, QStringLiteral("DELETE FROM [Steildach] WHERE [Steildach-ID] = 1"));
  CBestandSteildachDlg dlg(nullptr, &Gebaeude);
  dlg.Initialisiere();
  // Without a match nothing is selected, although one roof is in the list; there is no fallback to
  // another entry.
  EXPECT_EQ(Combo(dlg, Name)->currentIndex(), -1);
  EXPECT_EQ(TextVon(dlg, UWert), QString());
  EXPECT_FALSE(Aktiv(dlg, IDOK));
}

TEST_F(BestandBauteilTest, EmptyTableShowsThePlaceholderAndAutoAcceptTakesNothing) {
  Sql(Katalog::Bestand, QStringLiteral("DELETE FROM [Decke]"));
  CBestandDeckeDlg dlg(nullptr, &Gebaeude);
  dlg.Bauteil.Name = "vorher";
  dlg.Automatisch = true;
  // With nothing selected there is nothing to accept, so the automatic run ends as a cancel and
  // the element stays as it was.
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_FALSE(dlg.isVisible());
  EXPECT_EQ(Eintraege(dlg, Name), QStringList({Placeholder}));
  // The placeholder is listed but not selected, because the unrestricted list looks for the
  // default by name. Under the year restriction the same placeholder is selected at index 0.
  EXPECT_EQ(Combo(dlg, Name)->currentIndex(), -1);
  EXPECT_EQ(dlg.Bauteil.Name, "vorher");
  EXPECT_TRUE(Boxen.gezeigt.empty());
}

// Each kind takes its own default construction in auto-accept mode, without showing.
TEST_F(BestandBauteilTest, AutoAcceptTakesTheDefaultOfEachKind) {
  Gebaeude.Baujahr = 1800;  // no effect: the restriction is off
  // Generic because the dialogs hold different element types. It returns the name so that the
  // caller can compare it with the default of that kind.
  auto lauf = [](auto& dlg, const char* titel) {
    dlg.Automatisch = true;
    EXPECT_EQ(dlg.DoModal(), IDOK) << titel;
    EXPECT_FALSE(dlg.isVisible());
    EXPECT_EQ(dlg.windowTitle(), QString::fromUtf8(titel));
    EXPECT_GT(dlg.Bauteil.Schichtaufbau.GetSize(), 0) << titel;
    return dlg.Bauteil.Name;
  };
  CBestandBodenDlg boden(nullptr, &Gebaeude);
  EXPECT_EQ(lauf(boden, "Bestandsdatenbank Boden"), "Ortbeton, schw. Estrich");
  CBestandDeckeDlg decke(nullptr, &Gebaeude);
  EXPECT_EQ(lauf(decke, "Bestandsdatenbank Decke"), "Holzdecke, begehbar");
  CBestandWandDlg wand(nullptr, &Gebaeude);
  EXPECT_EQ(lauf(wand, "Bestandsdatenbank Wand"), "Hohlblockmauerwerk 30 cm");
  CBestandSteildachDlg steildach(nullptr, &Gebaeude);
  EXPECT_EQ(lauf(steildach, "Bestandsdatenbank Steildach"), "Sparrensteildach, ungedämmt");
  CBestandFlachdachDlg flachdach(nullptr, &Gebaeude);
  // The opposite of what the default row holds, so the kind of roof must come from the catalogue.
  flachdach.Bauteil.Warmdach = DFlachdach::kKaltdach;
  EXPECT_EQ(lauf(flachdach, "Bestandsdatenbank Flachdach"), "Warmdach");
  EXPECT_EQ(flachdach.Bauteil.Warmdach, DFlachdach::kWarmdach);
  EXPECT_TRUE(Boxen.gezeigt.empty());
}

TEST_F(BestandBauteilTest, FlatRoofTakesTheRoofKindAndWholeNumberMu) {
  CBestandFlachdachDlg dlg(nullptr, &Gebaeude);
  dlg.Initialisiere();
  Waehle(dlg, Name, QStringLiteral("Kaltdach Beton, 5 cm Dämmung"));
  Klick(dlg, IDOK);
  ASSERT_EQ(dlg.result(), IDOK);
  EXPECT_EQ(dlg.Bauteil.Warmdach, DFlachdach::kKaltdach);
  ASSERT_EQ(dlg.Bauteil.Schichtaufbau.GetSize(), 6);
  // A factor such as 4.9 would differ from its truncated value 4 and fail.
  for (DSchicht* s : dlg.Bauteil.Schichtaufbau) EXPECT_EQ(s->Mu, std::trunc(s->Mu));
}

TEST_F(BestandBauteilTest, UserEntriesAreDeletedAfterTheQuestionWithTheirLayers) {
  // Two rows share one name and differ in their U-values, 2.5 and 3.5, which shows below which of
  // them the dialog is using.
  Sql(Katalog::Bestand,
      QStringLiteral(
          "INSERT INTO [Boden] ([Boden-ID], [Kategorie], [Name], [Langtext], [Schichtzahl], [Dicke], [kWert], "
          "[BaujahrAb], [BaujahrBis]) VALUES (100, 0, ?, '', 1, 0.1, 2.5, 1000, 2100), "
          "(101, 0, ?, 'zweite', 0, 0.1, 3.5, 1000, 2100)"),
      {QStringLiteral("Kellerboden 'alt'"), QStringLiteral("Kellerboden 'alt'")});
  Sql(Katalog::Bestand,
      QStringLiteral("INSERT INTO [Bodenschicht] ([Boden-ID], [Name], [Position], [Dicke], [Lambda], [Mu]) VALUES "
                     "(100, 'Beton', 1, 0.1, 2.0, 80.0)"));
  CBestandBodenDlg dlg(nullptr, &Gebaeude);
  dlg.Initialisiere();
  // Both entries of the same name stand for the first row of that name; the apostrophes
  // are compared literally.
  const QStringList eintraege = Eintraege(dlg, Name);
  EXPECT_EQ(eintraege.count(QStringLiteral("Kellerboden 'alt'")), 2);
  // Picks the second of the two entries, yet 2,5 appears, the value of row 100.
  Waehle(dlg, Name, eintraege.lastIndexOf(QStringLiteral("Kellerboden 'alt'")));
  EXPECT_EQ(TextVon(dlg, UWert), QStringLiteral("2,5"));
  EXPECT_TRUE(Aktiv(dlg, Loeschen));

  // The answer must be queued before the click, because the question is asked and answered within
  // it.
  Boxen.Antworte(Antwort::Nein);
  Klick(dlg, Loeschen);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  // The message puts two apostrophes on each side of the name. The name ends in one of its own,
  // which makes three in a row.
  EXPECT_EQ(Boxen.gezeigt[0].text, QStringLiteral("Boden ''Kellerboden 'alt''' aus der Datenbank löschen?"));
  EXPECT_EQ(Boxen.gezeigt[0].knoepfe, Knoepfe::JaNein);
  EXPECT_EQ(Boxen.gezeigt[0].vorgabe, Antwort::Nein);
  // 13 installed floors and the 2 inserted ones: answering no deletes nothing.
  EXPECT_EQ(Eintraege(dlg, Name).size(), 15);

  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, Loeschen);
  // Only row 100 is gone, although both rows have that name. The remaining entry now shows the 3,5
  // of row 101.
  EXPECT_EQ(Eintraege(dlg, Name).count(QStringLiteral("Kellerboden 'alt'")), 1);
  EXPECT_EQ(Combo(dlg, Name)->currentText(), QStringLiteral("Ortbeton, schw. Estrich"));
  EXPECT_FALSE(Aktiv(dlg, Loeschen));
  Waehle(dlg, Name, QStringLiteral("Kellerboden 'alt'"));
  EXPECT_EQ(TextVon(dlg, UWert), QStringLiteral("3,5"));

  // Layers left without their floor would not show in the dialog, so the table is read directly.
  // count(*) returns one row even when it finds nothing, hence the check on next before the value.
  KatalogDatenbank db;
  db.Open(Katalog::Bestand);
  QSqlQuery q(db.Verbindung());
  db.Prepare(q, QStringLiteral("SELECT count(*) FROM [Bodenschicht] WHERE [Boden-ID] = 100"));
  db.Exec(q);
  ASSERT_TRUE(q.next());
  EXPECT_EQ(q.value(0).toInt(), 0);
}

TEST_F(BestandBauteilTest, UnreadableCatalogueLeavesAnEmptyPickerToClose) {
  const QString pfad = KatalogDatenbank::BenutzerPfad(Katalog::Bestand);
  // Opening a file for writing does not create missing folders, so the path has to exist first.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  datei.write("kein Katalog, nur Text, lang genug fuer eine Kopfzeile .....................................");
  // Closing writes out the buffered text before the dialog opens the file.
  datei.close();

  CBestandWandDlg dlg(nullptr, &Gebaeude);
  dlg.Automatisch = true;
  // The offer to restore the installed catalogue is declined.
  Boxen.Antworte(Antwort::Nein);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // First comes the question about the damaged file. After the refusal the read still fails, which
  // gives the second message.
  ASSERT_EQ(Boxen.gezeigt.size(), 2u);
  EXPECT_TRUE(Boxen.gezeigt[0].text.contains(QStringLiteral("ist beschädigt")))
      << Boxen.gezeigt[0].text.toStdString();
  EXPECT_TRUE(Boxen.gezeigt[1].text.startsWith(QStringLiteral("Database error: ")))
      << Boxen.gezeigt[1].text.toStdString();
  // The list has no entries at all, not even the placeholder that an empty but readable table
  // gives.
  EXPECT_EQ(Combo(dlg, Name)->count(), 0);
  EXPECT_EQ(TextVon(dlg, UWert), QString());
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  EXPECT_FALSE(Aktiv(dlg, Loeschen));
}
