/*
 * Checks how the pickers behave when their catalogue cannot be read or changes under them. The
 * fixture spoils the user's copy of a catalogue before a dialog starts, or a test drops a table
 * after Initialisiere has filled the list. Boxen holds the prepared answers and records the
 * messages, whose number and order are part of what is checked. After a failure a picker must hand
 * nothing over, and cancelling must still work.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "PickerFixture.h"
#include "catalogdialogs/CBestandBodenDlg.h"
#include "catalogdialogs/CBestandFensterDlg.h"
#include "catalogdialogs/CBestandHeizkesselDlg.h"
#include "catalogdialogs/CBestandWandDlg.h"
#include "catalogdialogs/CSanierungFensterDlg.h"
#include "catalogdialogs/CSanierungHeizkesselDlg.h"
#include "catalogdialogs/CSanierungWandDlg.h"
#include "platform/gui/Befehle.h"

class PickerFehlerTest : public PickerTest {
 protected:
  // The user's copy of the catalogue is a file that is no database.
  void Verdirb(Katalog katalog) {
    // The folder may not exist yet in a fresh test environment, hence mkpath. The file is flushed
    // and closed when datei goes out of scope, before any picker opens it. A failed ASSERT leaves
    // only this helper, not the calling test.
    const QString pfad = KatalogDatenbank::BenutzerPfad(katalog);
    ASSERT_TRUE(QDir().mkpath(QFileInfo(pfad).absolutePath()));
    QFile datei(pfad);
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write(QByteArray(200, 'x'));
  }

  // Starts the picker on the spoilt catalogue and declines to restore it: the question
  // naming the file, one "Database error: " box, nothing listed, nothing to take over or
  // delete.
  template <class Dlg>
  void PruefeLeer(Dlg& dlg, int liste, std::initializer_list<int> knoepfe) {
    // Several pickers run through here in one test, so the record is emptied first and the count
    // of 2 below holds for this dialog alone.
    Boxen.gezeigt.clear();
    Boxen.Antworte(Antwort::Nein);
    dlg.Initialisiere();
    ASSERT_EQ(Boxen.gezeigt.size(), 2u);
    EXPECT_TRUE(Boxen.gezeigt[0].text.contains(QStringLiteral("ist beschädigt")))
        << Boxen.gezeigt[0].text.toStdString();
    EXPECT_TRUE(Boxen.gezeigt[1].text.startsWith(QStringLiteral("Database error: ")))
        << Boxen.gezeigt[1].text.toStdString();
    // Not even the placeholder is listed, which sets an unreadable catalogue apart from one that
    // merely has no entries.
    EXPECT_EQ(Combo(dlg, liste)->count(), 0);
    EXPECT_FALSE(Aktiv(dlg, IDOK));
    for (int id : knoepfe) EXPECT_FALSE(Aktiv(dlg, id)) << id;
    Klick(dlg, IDCANCEL);
    EXPECT_EQ(dlg.result(), IDCANCEL);
  }
};

TEST_F(PickerFehlerTest, AnUnreadableCatalogueLeavesEveryPickerEmpty) {
  // Both are spoilt because the CBestand pickers read one catalogue and the CSanierung pickers the
  // other. The blocks below destroy each dialog before the next one starts.
  Verdirb(Katalog::Bestand);
  Verdirb(Katalog::Sanierung);
  {
    CBestandBodenDlg dlg(nullptr, &Gebaeude);
    PruefeLeer(dlg, CBestandBodenDlg::IdName, {CBestandBodenDlg::IdLoeschen});
    EXPECT_EQ(TextVon(dlg, CBestandBodenDlg::IdUWert), QString());
  }
  {
    CBestandFensterDlg dlg;
    PruefeLeer(dlg, CBestandFensterDlg::IdVerglasung,
               {CBestandFensterDlg::IdVerglasungLoeschen, CBestandFensterDlg::IdRahmenLoeschen});
    EXPECT_EQ(Combo(dlg, CBestandFensterDlg::IdRahmen)->count(), 0);
  }
  {
    CBestandHeizkesselDlg dlg(nullptr, &Gebaeude);
    dlg.Brennstoff = DHeizung::kGas;
    PruefeLeer(dlg, CBestandHeizkesselDlg::IdName, {CBestandHeizkesselDlg::IdLoeschen});
    EXPECT_TRUE(dlg.ZeigtVerluste());
    EXPECT_EQ(TextVon(dlg, CBestandHeizkesselDlg::IdLeistung), QString());
  }
  {
    CSanierungWandDlg dlg;
    PruefeLeer(dlg, CSanierungWandDlg::IdName, {CSanierungWandDlg::IdLoeschen});
    EXPECT_EQ(TextVon(dlg, CSanierungWandDlg::IdPreisfix), QString());
  }
  {
    CSanierungFensterDlg dlg;
    PruefeLeer(dlg, CSanierungFensterDlg::IdName, {CSanierungFensterDlg::IdLoeschen});
  }
  {
    CSanierungHeizkesselDlg dlg(nullptr, &Gebaeude);
    PruefeLeer(dlg, CSanierungHeizkesselDlg::IdName, {CSanierungHeizkesselDlg::IdLoeschen});
    EXPECT_TRUE(dlg.ZeigtVerluste());
  }
}

TEST_F(PickerFehlerTest, AFailedDeletionIsReportedAndTheRefillFailureWithTheDriversText) {
  Sql(Katalog::Sanierung,
      QStringLiteral(
          "INSERT INTO [SanWand] ([ID], [Kategorie], [Name], [Innen], [Zwischen], [Aussen], [kWert], [Dicke]) "
          "VALUES (500, 0, 'Aa eigene', 1, 0, 0, 0.3, 0.1)"));
  CSanierungWandDlg dlg;
  dlg.Initialisiere();
  // The test never selects the inserted row; it relies on that row being current after the start,
  // and the enabled delete button confirms it.
  ASSERT_TRUE(Aktiv(dlg, CSanierungWandDlg::IdLoeschen));
  // The table disappears behind the picker's back.
  Sql(Katalog::Sanierung, QStringLiteral("DROP TABLE [SanWand]"));
  Boxen.Antworte(Antwort::Ja);
  Klick(dlg, CSanierungWandDlg::IdLoeschen);
  const std::vector<QString> texte = Boxen.Texte();
  // In order: the question, the failed deletion, and the failed refill of the list. Only the
  // question needs an answer prepared.
  ASSERT_EQ(texte.size(), 3u);
  EXPECT_EQ(texte[1], QStringLiteral("Fehler: Kann Datensatz nicht löschen"));
  EXPECT_TRUE(texte[2].contains(QStringLiteral("SanWand"))) << texte[2].toStdString();
  EXPECT_FALSE(texte[2].startsWith(QStringLiteral("Database error: ")));
  EXPECT_FALSE(dlg.IstBeendet());
}

TEST_F(PickerFehlerTest, LayersThatCannotBeReadHandNothingOver) {
  CBestandWandDlg dlg(nullptr, &Gebaeude);
  // A marker that shows whether OK has touched the component.
  dlg.Bauteil.Name = "vorher";
  dlg.Initialisiere();
  // Dropped after the start, so the walls are listed and OK is enabled; the failure comes only
  // when OK reads the layers of the selected wall.
  Sql(Katalog::Bestand, QStringLiteral("DROP TABLE [Wandschicht]"));
  Klick(dlg, IDOK);
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_TRUE(Boxen.gezeigt[0].text.startsWith(QStringLiteral("Database error: ")))
      << Boxen.gezeigt[0].text.toStdString();
  // The click was on OK, but the dialog ends as cancelled, so a caller that tests for IDOK will
  // not use a half-filled component.
  EXPECT_EQ(dlg.result(), IDCANCEL);
  EXPECT_EQ(dlg.Bauteil.Name, "vorher");
  EXPECT_EQ(dlg.Bauteil.Schichtaufbau.GetSize(), 0);
}

TEST_F(PickerFehlerTest, ADamagedCopyIsNamedAndTheInstalledCatalogueCanTakeItsPlace) {
  Verdirb(Katalog::Bestand);
  const QString kopie = KatalogDatenbank::BenutzerPfad(Katalog::Bestand);
  Boxen.Antworte(Antwort::Ja);
  CBestandWandDlg dlg(nullptr, &Gebaeude);
  dlg.Initialisiere();
  // Only the question appears. Once it is answered with yes, the restored catalogue opens and no
  // "Database error: " box follows, unlike after a no.
  ASSERT_EQ(Boxen.gezeigt.size(), 1u);
  EXPECT_EQ(
      Boxen.gezeigt[0].text.toStdString(),
      CKatalogDialog::TextWiederherstellen(
          QStringLiteral("Die Katalogdatei %1 ist beschädigt (die Datei ist keine Katalogdatenbank).").arg(kopie))
          .toStdString());
  // The picker lists the installed catalogue; the damaged copy is kept under a new name.
  EXPECT_GT(Combo(dlg, CBestandWandDlg::IdName)->count(), 1);
  QFile aufbewahrt(kopie + QStringLiteral(".beschaedigt"));
  ASSERT_TRUE(aufbewahrt.open(QIODevice::ReadOnly));
  // The same 200 bytes that Verdirb wrote: the damaged file was set aside unchanged, not
  // overwritten.
  EXPECT_EQ(aufbewahrt.readAll(), QByteArray(200, 'x'));
  Klick(dlg, IDCANCEL);
}
