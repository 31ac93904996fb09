/*
 * Tests the two material dialogs against the catalogue: the picker, which lists categories and
 * their materials, and the save dialog, which adds a row to the user's category 0. Rows are put in
 * by SQL before a dialog is initialised, then the controls are operated by id, and the outcome is
 * read from the controls, the recorded message boxes and the table. Answers to questions have to
 * be queued before the click that raises them. Categories 40 and 41 are added by the tests
 * themselves.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "SpeichernFixture.h"
#include "catalogdialogs/CSchichtSpeichernDlg.h"
#include "catalogdialogs/CSchichtenDatenbankDlg.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "platform/gui/Befehle.h"

using P = CSchichtenDatenbankDlg;
using S = CSchichtSpeichernDlg;

namespace {

// The entry the picker shows when a category has no materials. It is only a text in the list, so
// OK stays disabled and GetName() stays empty while it is selected.
QString Unbekannt() { return QStringLiteral("(keine Einträge vorhanden)"); }

}  // namespace

class MaterialTest : public SpeichernTest {
 protected:
  // Counts in category 0 only, so an installed material of the same name does not disturb the
  // result.
  int Benutzermaterialien(const QString& name) {
    return Zahl(QStringLiteral("SELECT COUNT(*) FROM [Schicht] WHERE [Kategorie] = 0 AND [Name] = ?"), {name});
  }
};

TEST_F(MaterialTest, CategoriesAndMaterialsAreSortedAndTheFirstIsShown) {
  // Rows added out of order still list alphabetically.
  Sql(Katalog::Bestand, QStringLiteral("INSERT INTO [Kategorie] VALUES (40, 'Aaa Erste')"));
  // Inserted in reverse order and with mixed case, so the expected "Erstes", "zweites" can't come
  // from the insertion order.
  Sql(Katalog::Bestand,
      QStringLiteral(
          "INSERT INTO [Schicht] ([Kategorie], [Name], [Lambda], [Mu]) VALUES (40, 'zweites', 1, 1), (40, 'Erstes', 0.035, 2)"));
  P dlg;
  dlg.Initialisiere();
  const QStringList kategorien = Eintraege(dlg, P::IdKategorie);
  QStringList sortiert = kategorien;
  // The comparison ignores case, as the list does. A plain QString comparison would put every
  // capital A to Z before the small letters and could disagree with the dialog.
  std::sort(sortiert.begin(), sortiert.end(),
            [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
  EXPECT_EQ(kategorien, sortiert);
  EXPECT_EQ(Combo(dlg, P::IdKategorie)->currentText(), QStringLiteral("Aaa Erste"));
  EXPECT_EQ(Eintraege(dlg, P::IdSchicht), (QStringList{QStringLiteral("Erstes"), QStringLiteral("zweites")}));
  // Ten significant digits in the user's style.
  EXPECT_EQ(TextVon(dlg, P::IdLambda), QStringLiteral("0,035"));
  EXPECT_TRUE(Aktiv(dlg, IDOK));
  // Category 40 is not the user's category, so its materials can be chosen but not deleted.
  EXPECT_FALSE(Aktiv(dlg, P::IdLoeschen));
  EXPECT_EQ(dlg.GetName(), QStringLiteral("Erstes"));
  EXPECT_DOUBLE_EQ(dlg.GetMu(), 2.0);

  // Changing the category refills the material list, so the category has to be selected before the
  // material.
  Waehle(dlg, P::IdKategorie, QStringLiteral("Putze und Mörtel"));
  Waehle(dlg, P::IdSchicht, QStringLiteral("Kalkgipsputz"));
  EXPECT_EQ(TextVon(dlg, P::IdLambda), QStringLiteral("0,7"));
  Klick(dlg, IDOK);
  EXPECT_EQ(dlg.result(), IDOK);
  // The chosen row stays current for the caller.
  EXPECT_EQ(dlg.SchichtSet->Name, QStringLiteral("Kalkgipsputz"));
  EXPECT_EQ(dlg.GetLangtext(), QStringLiteral("Rohdichte 1400 kg/m³. Quelle: KS."));
  EXPECT_DOUBLE_EQ(dlg.GetLambda(), 0.7);
  EXPECT_DOUBLE_EQ(dlg.SchichtSet->Mu, 10.0);
  EXPECT_TRUE(Boxen.gezeigt.empty());
}

TEST_F(MaterialTest, EmptyUserCategoryOffersDeletingButHasNothingToDelete) {
  P dlg;
  dlg.Initialisiere();
  Waehle(dlg, P::IdKategorie, QStringLiteral("Benutzerdefiniert"));
  // With no row behind it the placeholder leaves the value field blank instead of showing 0.
  EXPECT_EQ(Eintraege(dlg, P::IdSchicht), QStringList{Unbekannt()});
  EXPECT_EQ(TextVon(dlg, P::IdLambda), QString());
  EXPECT_FALSE(Aktiv(dlg, IDOK));
  // The button depends on the category alone, not on whether a row exists. The click below
  // therefore still asks its question and fails only afterwards.
  EXPECT_TRUE(Aktiv(dlg, P::IdLoeschen));
  EXPECT_EQ(dlg.GetName(), QString());

  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, P::IdLoeschen);
  // The first box is the question, which takes the queued Ja. The second reports the failure and,
  // with no answer queued, takes its default button.
  ASSERT_EQ(Boxen.gezeigt.size(), 2u);
  EXPECT_EQ(Boxen.gezeigt[0].text, QStringLiteral("Diese Schicht löschen?"));
  EXPECT_EQ(Boxen.gezeigt[0].knoepfe, Knoepfe::JaNein);
  EXPECT_EQ(Boxen.gezeigt[0].vorgabe, Antwort::Nein);
  EXPECT_EQ(Boxen.gezeigt[1].text, QStringLiteral("Kann Datensatz nicht löschen"));
  EXPECT_EQ(Eintraege(dlg, P::IdSchicht), QStringList{Unbekannt()});
}

// The name alone does not identify a material: Kalkgipsputz exists in category 1 and here in
// category 0 too. Deleting has to go by the row or by the category as well, otherwise the
// installed one would vanish with it.
TEST_F(MaterialTest, DeletingTakesTheUsersRowOnlyEvenWhenAnInstalledOneHasItsName) {
  const QString name = QStringLiteral("Kalkgipsputz");
  Sql(Katalog::Bestand,
      QStringLiteral("INSERT INTO [Schicht] ([Kategorie], [Name], [Lambda], [Mu]) VALUES (0, ?, 0.9, 12)"),
      {name});
  // Counted after the insert, so the user's row is included and a declined question must leave
  // exactly this number.
  const int vorher = Zahl(QStringLiteral("SELECT COUNT(*) FROM [Schicht]"));
  P dlg;
  dlg.Initialisiere();
  Waehle(dlg, P::IdKategorie, QStringLiteral("Benutzerdefiniert"));
  // 0,9 and 12 belong to the inserted row; the installed Kalkgipsputz has 0,7 and 10. This shows
  // that the picker stands on the right one before anything is deleted.
  EXPECT_EQ(TextVon(dlg, P::IdLambda), QStringLiteral("0,9"));
  EXPECT_DOUBLE_EQ(dlg.GetMu(), 12.0);

  // No: nothing goes.
  Boxen.Antworte(Antwort::Nein);
  Klick(dlg, P::IdLoeschen);
  EXPECT_EQ(Zahl(QStringLiteral("SELECT COUNT(*) FROM [Schicht]")), vorher);

  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, P::IdLoeschen);
  EXPECT_EQ(Benutzermaterialien(name), 0);
  EXPECT_EQ(Zahl(QStringLiteral("SELECT COUNT(*) FROM [Schicht] WHERE [Kategorie] = 1 AND [Name] = ?"), {name}),
            1);
  EXPECT_EQ(Eintraege(dlg, P::IdSchicht), QStringList{Unbekannt()});
  // One question for No and one for Yes. A failed deletion would have added a third box.
  EXPECT_EQ(Boxen.gezeigt.size(), 2u);
  // Cancel does not bring it back.
  Klick(dlg, IDCANCEL);
  EXPECT_EQ(Benutzermaterialien(name), 0);
}

TEST_F(MaterialTest, NamesWithApostrophesAreLookedUpLiterally) {
  Sql(Katalog::Bestand, QStringLiteral("INSERT INTO [Kategorie] VALUES (41, ?)"),
      {QStringLiteral("O'Neills Platten")});
  // Pasted into a statement, the apostrophes in the first name would end the text early and the
  // rest would be read as SQL. The two rows carry different values, 0.25 and 0.5, so the field
  // shows which one was really found.
  Sql(Katalog::Bestand,
      QStringLiteral(
          "INSERT INTO [Schicht] ([Kategorie], [Name], [Lambda], [Mu]) VALUES (41, ?, 0.25, 3), (41, ?, 0.5, 4)"),
      {QStringLiteral("Platte 'A' OR 1=1 --"), QStringLiteral("Platte B")});
  P dlg;
  dlg.Initialisiere();
  Waehle(dlg, P::IdKategorie, QStringLiteral("O'Neills Platten"));
  EXPECT_EQ(Eintraege(dlg, P::IdSchicht).size(), 2);
  Waehle(dlg, P::IdSchicht, QStringLiteral("Platte B"));
  EXPECT_EQ(TextVon(dlg, P::IdLambda), QStringLiteral("0,5"));
  Waehle(dlg, P::IdSchicht, QStringLiteral("Platte 'A' OR 1=1 --"));
  EXPECT_EQ(TextVon(dlg, P::IdLambda), QStringLiteral("0,25"));
  EXPECT_TRUE(Aktiv(dlg, IDOK));
}

TEST_F(MaterialTest, UnreadableCatalogueEndsBothDialogsAsCancelled) {
  const QString pfad = KatalogDatenbank::BenutzerPfad(Katalog::Bestand);
  // The folder may not exist yet, and QFile::open does not create missing folders.
  ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
  QFile datei(pfad);
  ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
  // 200 letters x are no database, but the file exists, so the dialogs meet a damaged catalogue
  // and not a missing one.
  datei.write(QByteArray(200, 'x'));
  datei.close();
  // Each dialog first offers to restore the installed catalogue; declined, it fails.
  {
    P dlg;
    Boxen.Antworte(Antwort::Nein);
    // DoModal() returns here without any click, because the dialog ends itself when the catalogue
    // can't be opened.
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(Boxen.gezeigt.size(), 2u);
    EXPECT_TRUE(Boxen.gezeigt[0].text.contains(QStringLiteral("ist beschädigt")));
    EXPECT_TRUE(Boxen.gezeigt[1].text.startsWith(QStringLiteral("Database error: ")));
  }
  {
    S dlg;
    dlg.Name = QStringLiteral("x");
    Boxen.Antworte(Antwort::Nein);
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    // The list of boxes is not cleared in between: two from the picker and two from this dialog
    // make four, and index 3 is this dialog's error.
    ASSERT_EQ(Boxen.gezeigt.size(), 4u);
    EXPECT_TRUE(Boxen.gezeigt[3].text.startsWith(QStringLiteral("Database error: ")));
  }
}

TEST_F(MaterialTest, SavedMaterialLandsInTheUserCategory) {
  {
    S dlg;
    dlg.Name = QStringLiteral("Kalkputz");
    dlg.Lambda = 0.7;
    dlg.Mu = 15;
    dlg.Initialisiere();
    EXPECT_EQ(TextVon(dlg, S::IdName), QStringLiteral("Kalkputz"));
    EXPECT_EQ(TextVon(dlg, S::IdLambda), QStringLiteral("0,7"));
    EXPECT_EQ(TextVon(dlg, S::IdMu), QStringLiteral("15"));
    EXPECT_EQ(TextVon(dlg, S::IdLangtext), QString());
    // The checks keep the dialog open and write nothing.
    struct Fall {
      int id;
      QString text;
      QString meldung;
    };
    // Each case spoils one field and names the message expected for it. Conductivity is refused at
    // both ends, for -0,1 as for 1e308, and also at 0 and 0,0000001; the diffusion figure is
    // refused when too large and when it is no number.
    const Fall faelle[] = {
        // One range for every refused conductivity.
        {S::IdLambda, QStringLiteral("-0,1"), QString::fromStdString(TextLambdaZuKlein())},
        {S::IdLambda, QStringLiteral("1e308"), QString::fromStdString(TextLambdaZuKlein())},
        {S::IdMu, QStringLiteral("1e13"),
         QStringLiteral("Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen.")},
        {S::IdMu, QStringLiteral("viel"),
         QStringLiteral("Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen.")},
        // Below any building material.
        {S::IdLambda, QStringLiteral("0"), QString::fromStdString(TextLambdaZuKlein())},
        {S::IdLambda, QStringLiteral("0,0000001"), QString::fromStdString(TextLambdaZuKlein())},
    };
    for (const Fall& f : faelle) {
      Boxen.gezeigt.clear();
      // The good value is kept and typed back at the end of the round. Without that the next case
      // could be refused because of the previous field, and the final save would not get through.
      const QString alt = TextVon(dlg, f.id);
      Tippe(dlg, f.id, f.text);
      Klick(dlg, IDOK);
      EXPECT_FALSE(dlg.IstBeendet()) << f.text.toStdString();
      ASSERT_EQ(Boxen.gezeigt.size(), 1u);
      EXPECT_EQ(Lesbar(Boxen.gezeigt[0].text), f.meldung);
      Tippe(dlg, f.id, alt);
    }
    // This also shows that the user category starts empty, which the single row expected after the
    // save relies on.
    EXPECT_EQ(Zahl(QStringLiteral("SELECT COUNT(*) FROM [Schicht] WHERE [Kategorie] = 0")), 0);
    // The name field takes no more than 30 characters.
    EXPECT_EQ(qobject_cast<QLineEdit*>(FindControl(&dlg, S::IdName))->maxLength(), 30);
    // A name changed in the dialog is stored as changed.
    Tippe(dlg, S::IdName, QStringLiteral("Kalkputz innen"));
    Tippe(dlg, S::IdLangtext, QStringLiteral("Zeile 1\nZeile 2"));
    Klick(dlg, IDOK);
    EXPECT_EQ(dlg.result(), IDOK);
  }
  const auto zeilen = Zeilen(QStringLiteral(
      "SELECT [Name], [Langtext], [Lambda], [Mu], [Bitmappfad] FROM [Schicht] WHERE [Kategorie] = 0"));
  ASSERT_EQ(zeilen.size(), 1u);
  // The row holds the name typed last, not the preset Kalkputz. The line break in the long text
  // survives, and 0.7 and 15 are the values restored after the refused inputs.
  EXPECT_EQ(zeilen[0], (QVariantList{QStringLiteral("Kalkputz innen"), QStringLiteral("Zeile 1\nZeile 2"), 0.7,
                                     15.0, QString()}));

  // A second run with the same name adds a second row; the picker lists both.
  {
    S dlg;
    dlg.Name = QStringLiteral("Kalkputz innen");
    dlg.Lambda = 0.7;
    dlg.Initialisiere();
    Klick(dlg, IDOK);
  }
  // Saving does not look for an existing name; each run inserts, so one row from above and one
  // from here make two.
  EXPECT_EQ(Benutzermaterialien(QStringLiteral("Kalkputz innen")), 2);
  P picker;
  picker.Initialisiere();
  Waehle(picker, P::IdKategorie, QStringLiteral("Benutzerdefiniert"));
  EXPECT_EQ(Eintraege(picker, P::IdSchicht).size(), 2);
  EXPECT_EQ(picker.GetName(), QStringLiteral("Kalkputz innen"));
}

TEST_F(MaterialTest, FailedWriteIsRolledBackReportedAndCloses) {
  // Makes writes to the table fail with a text containing "gesperrt", so the error comes from the
  // database and not from the dialog's own checks.
  SperreSchreiben(QStringLiteral("Schicht"));
  S dlg;
  dlg.Name = QStringLiteral("Putz");
  dlg.Lambda = 0.7;
  dlg.Initialisiere();
  Klick(dlg, IDOK);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_TRUE(Boxen.gezeigt[0].text.startsWith(QStringLiteral("Database error: ")))
      << Boxen.gezeigt[0].text.toStdString();
  EXPECT_TRUE(Boxen.gezeigt[0].text.contains(QStringLiteral("gesperrt")));
  // Unlike the boiler dialog, which stays open for another try, this one closes after a failed
  // write.
  EXPECT_TRUE(dlg.IstBeendet());
  EXPECT_EQ(Benutzermaterialien(QStringLiteral("Putz")), 0);
  // The transaction has ended: another connection may write while the dialog still exists.
  EXPECT_NO_THROW(Sql(Katalog::Bestand, QStringLiteral("DROP TRIGGER [sperre]")));
}

TEST_F(MaterialTest, PictureMustLieInsideTheProgramFolder) {
  Dateiwahl dateien(Boxen);
  const QString ordner = Programmordner();
  // The second path begins with the same characters as the program folder but lies in a neighbour
  // whose name ends in 2, so comparing the beginning of the text is not enough. Only the third
  // lies inside.
  dateien.antworten = {QStringLiteral("/tmp/bild.wmf"), ordner + QStringLiteral("2/bild.wmf"),
                       ordner + QStringLiteral("/Bilder/Putz.WMF")};
  S dlg;
  dlg.Name = QStringLiteral("Putz");
  dlg.Lambda = 0.7;
  dlg.Initialisiere();
  // What was typed but not yet taken over stays in its field.
  Tippe(dlg, S::IdName, QStringLiteral("Putz neu"));
  Klick(dlg, S::IdDurchsuchen);
  // One click asks three times: after each of the two refused files the message appears and the
  // file dialog opens again.
  EXPECT_EQ(dateien.anfragen.size(), 3u);
  EXPECT_EQ(Boxen.Texte(), (std::vector<QString>(
                               2, QStringLiteral("Datei muss in einem Verzeichnis relativ zum ZAVI-Pfad sein!"))));
  // The program folder is cut off, and the rest is stored in lower case with backslashes:
  // /Bilder/Putz.WMF becomes bilder\putz.wmf.
  EXPECT_EQ(TextVon(dlg, S::IdBitmappfad), QStringLiteral("bilder\\putz.wmf"));
  EXPECT_EQ(TextVon(dlg, S::IdName), QStringLiteral("Putz neu"));
  // Cancelling the file dialog changes nothing.
  dateien.antworten = {QString()};
  Klick(dlg, S::IdDurchsuchen);
  EXPECT_EQ(TextVon(dlg, S::IdBitmappfad), QStringLiteral("bilder\\putz.wmf"));
  Klick(dlg, IDOK);
  EXPECT_EQ(Zeilen(QStringLiteral("SELECT [Name], [Bitmappfad] FROM [Schicht] WHERE [Kategorie] = 0")),
            (std::vector<QVariantList>{{QStringLiteral("Putz neu"), QStringLiteral("bilder\\putz.wmf")}}));
}
