/*
 * Opens catalogue files in good, missing, foreign, damaged and locked-out states and checks what
 * the connection makes of each. The fixture has already opened both catalogues as the user's
 * copies; tests that need another state close Bestand first or use a connection of their own.
 * Writing goes to the copy in the temporary folder, while the installed file is compared before
 * and after and must not change. Failures arrive as DatenbankFehler, and the connection stays
 * closed after a failed opening. Keys and writes follow a fixed order: begin a transaction, take
 * the key, add the row, commit.
 */
#include "KatalogFixture.h"

#include "catalog/DBODBCFlachdachschichtSet.h"
#include "catalog/DBODBCKategorieSet.h"
#include "catalog/DBODBCWandSet.h"
#include "catalog/DatenbankFehler.h"
#include "catalog/KatalogDatenbank.h"

#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>

namespace {

// SHA-256 of the whole file. A file that cannot be read gives an empty array, so the caller first
// makes sure that the file is there.
QByteArray Pruefsumme(const QString& pfad) {
  QFile f(pfad);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

TEST_F(KatalogTest, TheUsersCopyIsWrittenAndTheInstalledCatalogueStaysAsItWas) {
  const QString installiert = KatalogDatenbank::InstallierterPfad(Katalog::Bestand);
  ASSERT_TRUE(QFileInfo(installiert).isFile());
  EXPECT_EQ(Bestand.Pfad(), KatalogDatenbank::BenutzerPfad(Katalog::Bestand));
  EXPECT_TRUE(Bestand.Pfad().startsWith(Ordner.path()));
  const QByteArray vorher = Pruefsumme(installiert);

  DBODBCWandSet set(&Bestand);
  set.Open();
  const int anzahl = set.GetRecordCount();
  Bestand.BeginTrans();
  // The key is taken inside the transaction; NextKey refuses to work without one.
  const int key = set.NextKey();
  set.AddNew();
  set.WandID = key;
  set.Name = QStringLiteral("Eigene Wand");
  set.Update();
  Bestand.CommitTrans();

  // A second connection sees the row in the same copy; the installed file is untouched.
  KatalogDatenbank zweite;
  // Opened only after the commit, so the new row must come from the file and not from the state of
  // the first connection.
  zweite.Open(Katalog::Bestand);
  DBODBCWandSet andere(&zweite);
  andere.Open();
  EXPECT_EQ(andere.GetRecordCount(), anzahl + 1);
  EXPECT_EQ(Pruefsumme(installiert), vorher);
  EXPECT_TRUE(andere.CanUpdate());
}

TEST_F(KatalogTest, AMissingOrForeignFileIsAnErrorAndNoDatabaseIsCreated) {
  // The same object is used for every failed opening here, so a failure must leave it closed and
  // ready for another attempt.
  KatalogDatenbank db;
  const QString fehlt = Ordner.filePath(QStringLiteral("fehlt.db"));
  try {
    // SQLite can create a missing file when it opens one. The check after the catch makes sure
    // that this did not happen.
    db.OpenFile(fehlt);
    FAIL() << "opened a missing file";
  } catch (const DatenbankFehler& f) {
    EXPECT_TRUE(f.Meldung().startsWith(QStringLiteral("Database error: "))) << f.Meldung().toStdString();
    EXPECT_FALSE(f.TreiberText().isEmpty());
  }
  EXPECT_FALSE(QFileInfo::exists(fehlt));
  EXPECT_FALSE(db.IsOpen());

  const QString fremd = Ordner.filePath(QStringLiteral("fremd.db"));
  {
    QFile f(fremd);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The file is large enough for a database, but it lacks the SQLite header.
    f.write(QByteArray(4096, 'x'));
  }
  try {
    db.OpenFile(fremd);
    FAIL() << "opened a foreign file";
  } catch (const DatenbankFehler& f) {
    // The reason in the user's language, not the driver's.
    EXPECT_TRUE(f.TreiberText().contains(QStringLiteral("die Datei ist keine Katalogdatenbank")))
        << f.TreiberText().toStdString();
  }
  EXPECT_FALSE(db.IsOpen());

  // A recordset on a closed connection reports the failure the same way.
  DBODBCWandSet set(&db);
  EXPECT_THROW(set.Open(), DatenbankFehler);
  EXPECT_FALSE(set.IsOpen());
}

TEST(KatalogFehler, TheReasonsAUserCanMeetAreGerman) {
  struct Fall {
    int code;
    const char* text;
  };
  // SQLite keeps the basic code in the low byte of an extended one: 267 = 256 + 11, so it reads
  // like 11. Codes without a German text, here 1 and -1, return the driver's text unchanged.
  for (const Fall& f :
       {Fall{26, "die Datei ist keine Katalogdatenbank"}, Fall{11, "der Inhalt der Datei ist beschädigt"},
        Fall{267, "der Inhalt der Datei ist beschädigt"},  // an extended code of the same kind
        Fall{5, "die Katalogdatei wird gerade von einem anderen Programm benutzt"},
        Fall{8, "die Katalogdatei kann nur gelesen werden"}, Fall{13, "der Datenträger ist voll"},
        Fall{14, "die Katalogdatei kann nicht geöffnet werden"},
        Fall{10, "Lese- oder Schreibfehler auf dem Datenträger"}, Fall{1, "no such table: Wand"},
        Fall{-1, "no such table: Wand"}}) {
    EXPECT_EQ(KatalogDatenbank::Fehlertext(f.code, QStringLiteral("no such table: Wand")).toStdString(), f.text)
        << f.code;
  }
  // 2067 and 1811 both have 19, a broken constraint, in their low byte. The duplicate gets a
  // general example, while the other code puts the driver's text in brackets.
  EXPECT_EQ(KatalogDatenbank::Fehlertext(2067, QStringLiteral("UNIQUE constraint failed: Wand.Name")),
            QStringLiteral("der Eintrag verstößt gegen eine Regel des Katalogs (z. B. einen doppelten Namen)"));
  EXPECT_EQ(KatalogDatenbank::Fehlertext(1811, QStringLiteral("gesperrt")),
            QStringLiteral("der Eintrag verstößt gegen eine Regel des Katalogs (gesperrt)"));
  EXPECT_EQ(KatalogDatenbank::Fehlertext(-1, QString()), QStringLiteral("unbekannter Fehler"));
}

TEST_F(KatalogTest, ValuesOutsideTheirColumnTypeAreRefused) {
  // A catalogue from elsewhere is untrusted: a category number beyond a byte must not wrap.
  const QString pfad = Ordner.filePath(QStringLiteral("kaputt.db"));
  {
    // An empty file counts as a database without tables, so OpenFile accepts it. It has to be
    // created first because OpenFile refuses missing files. The block ends this connection before
    // the next one opens the file.
    KatalogDatenbank leer;
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    leer.OpenFile(pfad);
    QSqlQuery q(leer.Verbindung());
    ASSERT_TRUE(q.exec(QStringLiteral("CREATE TABLE [Kategorie] ([Kennummer] INTEGER, [Bezeichnung] TEXT)")));
    // Cut to a byte, 300 would become 44 and pass for a real category.
    ASSERT_TRUE(q.exec(QStringLiteral("INSERT INTO [Kategorie] VALUES (300, 'zu groß')")));
  }
  KatalogDatenbank db;
  db.OpenFile(pfad);
  DBODBCKategorieSet set(&db);
  EXPECT_THROW(set.Open(), DatenbankFehler);

  // A fraction in a whole-number column is cut toward zero.
  QSqlQuery q(Bestand.Verbindung());
  // Written with SQL directly, because the field of the recordset is a whole number and could not
  // carry the fraction.
  ASSERT_TRUE(q.exec(QStringLiteral("UPDATE [Flachdachschicht] SET [Mu] = 4.9 WHERE [LfdNr] = 1")));
  DBODBCFlachdachschichtSet schicht(&Bestand);
  schicht.Open();
  ASSERT_FALSE(schicht.IsEOF());
  // Makes sure that the row read first is the one just changed.
  EXPECT_EQ(schicht.LfdNr, 1);
  EXPECT_EQ(schicht.Mu, 4);
}

TEST_F(KatalogTest, TransactionsAreOneAtATime) {
  EXPECT_THROW(Bestand.CommitTrans(), DatenbankFehler);
  Bestand.BeginTrans();
  EXPECT_THROW(Bestand.BeginTrans(), DatenbankFehler);
  // The refused second BeginTrans leaves the first transaction open, so there is still one to roll
  // back.
  Bestand.Rollback();
  EXPECT_FALSE(Bestand.InTransaction());
  // A new key outside a transaction would race with another writer.
  DBODBCWandSet set(&Bestand);
  set.Open();
  // A logic_error and not a DatenbankFehler: the caller has broken the order of calls, the
  // database has not failed.
  EXPECT_THROW(set.NextKey(), std::logic_error);
}

TEST_F(KatalogTest, WithoutAUserCopyTheInstalledCatalogueIsReadAndOnlyWritingIsRefused) {
  // SetUp has already opened the user's copy, so this connection is closed before the data folder
  // is moved.
  Bestand.Close();
  // The data folder cannot be made: a file stands where it would go.
  const QString sperre = Ordner.filePath(QStringLiteral("gesperrt"));
  {
    QFile f(sperre);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  }
  // The path leads through a plain file, so no folder can be created below it, whatever rights the
  // user has.
  qputenv("XDG_DATA_HOME", (sperre + QStringLiteral("/data")).toUtf8());
  const QString installiert = KatalogDatenbank::InstallierterPfad(Katalog::Bestand);
  const QByteArray vorher = [&] {
    QFile f(installiert);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }();

  KatalogDatenbank db;
  // Opening falls back to the installed file instead of failing, and IstNurLesbar tells the caller
  // so.
  ASSERT_NO_THROW(db.Open(Katalog::Bestand));
  EXPECT_TRUE(db.IstNurLesbar());
  EXPECT_EQ(db.Pfad(), installiert);
  QSqlQuery q(db.Verbindung());
  db.Prepare(q, QStringLiteral("SELECT count(*) FROM [Wand]"));
  db.Exec(q);
  ASSERT_TRUE(q.next());
  EXPECT_GT(q.value(0).toInt(), 0);

  try {
    // Writing is refused in two places: when a transaction begins, and when a single statement
    // runs without one. Both must name the installed file with the same text.
    db.BeginTrans();
    ADD_FAILURE() << "a transaction on the installed catalogue";
  } catch (const DatenbankFehler& f) {
    EXPECT_EQ(f.TreiberText(), KatalogDatenbank::TextNurLesbar(installiert));
  }
  QSqlQuery loeschen(db.Verbindung());
  db.Prepare(loeschen, QStringLiteral("DELETE FROM [Wand]"));
  try {
    db.Exec(loeschen);
    ADD_FAILURE() << "a deletion on the installed catalogue";
  } catch (const DatenbankFehler& f) {
    EXPECT_EQ(f.TreiberText(), KatalogDatenbank::TextNurLesbar(installiert));
  }
  db.Close();
  QFile f(installiert);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), vorher);
}

TEST_F(KatalogTest, ADamagedCopyIsNamedAndCanBeReplacedByTheInstalledCatalogue) {
  Bestand.Close();
  const QString kopie = KatalogDatenbank::BenutzerPfad(Katalog::Bestand);
  // A database whose pages are overwritten past its header.
  QFile datei(kopie);
  ASSERT_TRUE(datei.open(QIODevice::ReadWrite));
  // The first 100 bytes are the SQLite header. They stay intact, so the file still passes for a
  // database and fails as damaged, not as foreign. They also identify the file after it has been
  // renamed.
  const QByteArray kopf = datei.read(100);
  datei.seek(100);
  // Overwrites exactly the rest, so the size of the file does not change.
  datei.write(QByteArray(static_cast<int>(datei.size()) - 100, '\xA5'));
  datei.close();

  KatalogDatenbank db;
  try {
    db.Open(Katalog::Bestand);
    ADD_FAILURE() << "a damaged catalogue opened";
  } catch (const BeschaedigterKatalog& f) {
    EXPECT_EQ(f.Datei(), kopie);
    EXPECT_TRUE(f.TreiberText().startsWith(QStringLiteral("Die Katalogdatei %1 ist beschädigt (").arg(kopie)))
        << f.TreiberText().toStdString();
  }
  EXPECT_FALSE(db.IsOpen());

  // Returns the new path of the damaged file. It is kept beside the catalogue and not deleted, as
  // it may still hold entries of the user.
  const QString aufbewahrt = KatalogDatenbank::WiederherstellenInstallierten(Katalog::Bestand);
  EXPECT_EQ(aufbewahrt, kopie + QStringLiteral(".beschaedigt"));
  QFile alt(aufbewahrt);
  ASSERT_TRUE(alt.open(QIODevice::ReadOnly));
  EXPECT_EQ(alt.read(100), kopf);
  ASSERT_NO_THROW(db.Open(Katalog::Bestand));
  EXPECT_FALSE(db.IstNurLesbar());
  // A second restore keeps both damaged files.
  db.Close();
  // The first name is taken by now, so the number is added. db is closed beforehand so that no
  // connection holds the file while it is moved.
  EXPECT_EQ(KatalogDatenbank::WiederherstellenInstallierten(Katalog::Bestand),
            kopie + QStringLiteral(".beschaedigt-2"));
}
