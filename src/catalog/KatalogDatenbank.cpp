/*
 * Opens a catalogue as an SQLite connection of its own, normally on a copy in the user's data
 * folder that is made from the installed file on first use. Open finds or makes that copy and
 * hands its path to OpenFile, which connects and checks the file before anyone can read from it.
 * Statements then run through Prepare and Exec, which turn driver errors into DatenbankFehler with
 * a readable text. The flags Offen, InTransaktion and NurLesen steer what is allowed, and Close
 * resets them.
 */
#include "catalog/KatalogDatenbank.h"

#include "catalog/DatenbankFehler.h"
#include "platform/ProgrammVerzeichnis.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStandardPaths>

#include <atomic>

namespace {

// Numbers the connection names, because Qt keeps connections in one list by name and a second
// object with the same name would replace the first one's connection. Atomic, so that objects
// created on different threads still get different numbers.
std::atomic<int> naechsteVerbindung{1};

// SQLite's primary result codes for a file that is damaged or no database at all.
constexpr int kSqliteCorrupt = 11;
constexpr int kSqliteNotADb = 26;

// The database's own text is preferred to the driver's. An error code that is not a number becomes
// -1, so that Fehlertext falls back on the text.
QString FehlerText(const QSqlError& fehler) {
  QString text = fehler.databaseText().trimmed();
  if (text.isEmpty()) text = fehler.driverText().trimmed();
  bool ok = false;
  const int code = fehler.nativeErrorCode().toInt(&ok);
  return KatalogDatenbank::Fehlertext(ok ? code : -1, text);
}

// SQLite keeps the primary result code in the low byte of an extended one: 267 & 0xff is 11, so a
// special kind of corruption is recognised as well.
bool IstBeschaedigt(const QSqlError& fehler) {
  bool ok = false;
  const int code = fehler.nativeErrorCode().toInt(&ok);
  return ok && ((code & 0xff) == kSqliteCorrupt || (code & 0xff) == kSqliteNotADb);
}

}  // namespace

// The code may be an extended one: 2067, a violated unique rule, gives 2067 & 0xff = 19. A
// negative code is kept at -1, as masking would turn it into 255.
QString KatalogDatenbank::Fehlertext(int code, const QString& treiberText) {
  // What a user can meet is said in German; the rest in the driver's words.
  switch (code < 0 ? -1 : code & 0xff) {
    case 3:
    case 23: return QStringLiteral("keine Berechtigung für die Katalogdatei");
    case 5: return QStringLiteral("die Katalogdatei wird gerade von einem anderen Programm benutzt");
    case 6: return QStringLiteral("eine Tabelle des Katalogs ist gesperrt");
    case 7: return QStringLiteral("nicht genug Arbeitsspeicher");
    case 8: return QStringLiteral("die Katalogdatei kann nur gelesen werden");
    case 10: return QStringLiteral("Lese- oder Schreibfehler auf dem Datenträger");
    case kSqliteCorrupt: return QStringLiteral("der Inhalt der Datei ist beschädigt");
    case 13: return QStringLiteral("der Datenträger ist voll");
    case 14: return QStringLiteral("die Katalogdatei kann nicht geöffnet werden");
    case 19:
      // A rule of the catalogue's own names itself; SQLite's own rules are said in general.
      if (!treiberText.isEmpty() && !treiberText.contains(QStringLiteral("constraint failed")))
        return QStringLiteral("der Eintrag verstößt gegen eine Regel des Katalogs (%1)").arg(treiberText);
      return QStringLiteral("der Eintrag verstößt gegen eine Regel des Katalogs (z. B. einen doppelten Namen)");
    case kSqliteNotADb: return QStringLiteral("die Datei ist keine Katalogdatenbank");
    default: break;
  }
  return treiberText.isEmpty() ? QStringLiteral("unbekannter Fehler") : treiberText;
}

BeschaedigterKatalog::BeschaedigterKatalog(const QString& pfad, const QString& treiberText)
    : DatenbankFehler(QStringLiteral("Die Katalogdatei %1 ist beschädigt (%2).")
                          .arg(QDir::toNativeSeparators(pfad), treiberText)),
      Datei_(pfad) {}

QString KatalogDatenbank::TextNurLesbar(const QString& pfad) {
  return QStringLiteral(
             "Der Katalog %1 kann nur gelesen werden: im Datenordner konnte keine eigene "
             "Kopie angelegt werden. Änderungen sind nicht möglich.")
      .arg(QDir::toNativeSeparators(pfad));
}

KatalogDatenbank::KatalogDatenbank()
    : Verbindungsname(QStringLiteral("zavi_katalog_%1").arg(naechsteVerbindung++)) {}

KatalogDatenbank::~KatalogDatenbank() { Close(); }

QString KatalogDatenbank::Dateiname(Katalog katalog) {
  return katalog == Katalog::Bestand ? QStringLiteral("Divediv2000.db") : QStringLiteral("San2kgrun.db");
}

QString KatalogDatenbank::InstallierterPfad(Katalog katalog) {
  return QString::fromStdString(GetProgrammVerzeichnis()) + QStringLiteral("/DB/") + Dateiname(katalog);
}

QString KatalogDatenbank::BenutzerPfad(Katalog katalog) {
  // Named explicitly rather than through the application's names, so that the folder is the
  // same whether or not the caller has set them.
  const QString basis = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
  return basis + QStringLiteral("/Ovik-DMT/ZAVI/DB/") + Dateiname(katalog);
}

QString KatalogDatenbank::BereitstellenBenutzerKopie(Katalog katalog) {
  const QString ziel = BenutzerPfad(katalog);
  // An existing copy is used as it is, so the user's changes survive; its content is only checked
  // in OpenFile.
  if (QFileInfo(ziel).isFile()) return ziel;
  const QString quelle = InstallierterPfad(katalog);
  if (!QFileInfo(quelle).isFile())
    throw DatenbankFehler(QStringLiteral("Die Katalogdatei %1 fehlt.").arg(QDir::toNativeSeparators(quelle)));
  if (!QDir().mkpath(QFileInfo(ziel).absolutePath()))
    throw DatenbankFehler(QStringLiteral("Der Ordner %1 kann nicht angelegt werden.")
                              .arg(QDir::toNativeSeparators(QFileInfo(ziel).absolutePath())));
  // Copy under a temporary name and rename, so that a broken copy is never taken for the
  // catalogue.
  const QString temp = ziel + QStringLiteral(".part");
  // QFile::copy does not overwrite, so a leftover from an interrupted attempt would make this one
  // fail.
  QFile::remove(temp);
  if (!QFile::copy(quelle, temp)) {
    QFile::remove(temp);
    throw DatenbankFehler(
        QStringLiteral("Der Katalog kann nicht nach %1 kopiert werden.").arg(QDir::toNativeSeparators(ziel)));
  }
  // The copy takes over the permissions of the installed file, which may be read-only; without
  // this the user could not change the catalogue.
  QFile::setPermissions(temp, QFile::permissions(temp) | QFileDevice::WriteOwner | QFileDevice::ReadOwner);
  // QFile::rename fails when the target exists. If another running instance has put its copy there
  // in the meantime, that copy is used and this is no error.
  if (!QFile::rename(temp, ziel)) {
    QFile::remove(temp);
    if (!QFileInfo(ziel).isFile())
      throw DatenbankFehler(
          QStringLiteral("Der Katalog kann nicht nach %1 kopiert werden.").arg(QDir::toNativeSeparators(ziel)));
  }
  return ziel;
}

void KatalogDatenbank::Open(Katalog katalog) {
  QString kopie;
  try {
    kopie = BereitstellenBenutzerKopie(katalog);
  } catch (const DatenbankFehler&) {
    // No copy can be made: the installed catalogue can still be read.
    const QString installiert = InstallierterPfad(katalog);
    // With no installed file either, the first failure is passed on, as it names the real cause.
    if (!QFileInfo(installiert).isFile()) throw;
    OpenFile(installiert, true);
    return;
  }
  // Outside the try block on purpose: a damaged user copy must reach the caller as an error and
  // not be hidden by opening the installed catalogue.
  OpenFile(kopie);
}

QString KatalogDatenbank::WiederherstellenInstallierten(Katalog katalog) {
  const QString ziel = BenutzerPfad(katalog);
  QString aufbewahrt = ziel + QStringLiteral(".beschaedigt");
  // Finds a free name, so that copies kept earlier are not lost: first ".beschaedigt", then
  // ".beschaedigt-2", ".beschaedigt-3" and so on.
  for (int n = 2; QFileInfo::exists(aufbewahrt); ++n) aufbewahrt = ziel + QStringLiteral(".beschaedigt-%1").arg(n);
  // The old copy must be out of the way first, because BereitstellenBenutzerKopie returns at once
  // when a file is there.
  if (QFileInfo::exists(ziel) && !QFile::rename(ziel, aufbewahrt))
    throw DatenbankFehler(
        QStringLiteral("Die Datei %1 kann nicht umbenannt werden.").arg(QDir::toNativeSeparators(ziel)));
  try {
    BereitstellenBenutzerKopie(katalog);
  } catch (...) {
    // The damaged copy goes back where it was rather than being lost.
    QFile::rename(aufbewahrt, ziel);
    throw;
  }
  return aufbewahrt;
}

void KatalogDatenbank::OpenFile(const QString& pfad, bool nurLesen) {
  // The object has one connection name, so an earlier connection has to be removed before the name
  // is used again.
  Close();
  // SQLite would create a missing file; a catalogue must exist.
  if (!QFileInfo(pfad).isFile())
    throw DatenbankFehler(QStringLiteral("Die Katalogdatei %1 fehlt.").arg(QDir::toNativeSeparators(pfad)));
  {
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), Verbindungsname);
    db.setDatabaseName(pfad);
    // With the timeout, a statement waits up to five seconds for another program's lock before it
    // fails as busy.
    db.setConnectOptions(nurLesen ? QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000")
                                  : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!db.open()) {
      const QString text = FehlerText(db.lastError());
      // Qt wants no handle left on a connection when it is removed, so this one is emptied first.
      // The error text has to be fetched before that.
      db = QSqlDatabase();
      QSqlDatabase::removeDatabase(Verbindungsname);
      throw DatenbankFehler(text);
    }
  }
  // Set before the checks, since ExecText and the query reach the connection through Verbindung(),
  // which refuses while Offen is false. Close() in the catch block needs the flag too.
  Offen = true;
  Dateipfad = pfad;
  NurLesen = nurLesen;
  try {
    // SQLite leaves foreign keys unchecked by default, and the setting holds for one connection
    // only, so it is made on each opening.
    ExecText(QStringLiteral("PRAGMA foreign_keys = ON"));
    // Fails at once for a file that is not a database; the check finds a damaged one.
    QSqlQuery q(Verbindung());
    if (!q.exec(QStringLiteral("PRAGMA quick_check(1)"))) {
      if (IstBeschaedigt(q.lastError())) throw BeschaedigterKatalog(pfad, FehlerText(q.lastError()));
      throw DatenbankFehler(FehlerText(q.lastError()));
    }
    // A sound file yields the single row "ok"; anything else, including no row, counts as damaged.
    // The argument 1 ends the check at the first error.
    const QString ergebnis = q.next() ? q.value(0).toString() : QString();
    if (ergebnis != QStringLiteral("ok"))
      throw BeschaedigterKatalog(pfad, QStringLiteral("die Prüfung der Datei fand Fehler"));
  } catch (...) {
    // The query was destroyed on leaving the try block, so nothing uses the connection any more
    // when it is removed.
    Close();
    throw;
  }
}

// May be called repeatedly, and the destructor relies on it. A transaction still open is rolled
// back, so uncommitted changes are dropped; a failure of that rollback is ignored, as no exception
// may leave the destructor.
void KatalogDatenbank::Close() {
  if (!Offen) return;
  if (InTransaktion) {
    QSqlQuery q(Verbindung());
    q.exec(QStringLiteral("ROLLBACK"));
    InTransaktion = false;
  }
  {
    // The false keeps Qt from opening the connection just for fetching it. The block ends the
    // handle's life before removeDatabase.
    QSqlDatabase db = QSqlDatabase::database(Verbindungsname, false);
    db.close();
  }
  QSqlDatabase::removeDatabase(Verbindungsname);
  Offen = false;
  NurLesen = false;
  Dateipfad.clear();
}

bool KatalogDatenbank::IsOpen() const { return Offen; }

QSqlDatabase KatalogDatenbank::Verbindung() const {
  if (!Offen) throw DatenbankFehler(QStringLiteral("connection not open"));
  return QSqlDatabase::database(Verbindungsname, false);
}

void KatalogDatenbank::Prepare(QSqlQuery& query, const QString& sql) const {
  if (!query.prepare(sql)) throw DatenbankFehler(FehlerText(query.lastError()));
}

void KatalogDatenbank::Exec(QSqlQuery& query) const {
  if (!query.exec()) {
    // SQLITE_READONLY: a write on the installed catalogue, which is open for reading only.
    constexpr int kSqliteReadonly = 8;
    bool ok = false;
    const int code = query.lastError().nativeErrorCode().toInt(&ok);
    // On a catalogue opened for reading only, a refused write gets the text that explains why
    // changes are impossible, instead of the general one.
    if (NurLesen && ok && (code & 0xff) == kSqliteReadonly) throw DatenbankFehler(TextNurLesbar(Dateipfad));
    throw DatenbankFehler(FehlerText(query.lastError()));
  }
}

void KatalogDatenbank::ExecText(const QString& sql) {
  QSqlQuery q(Verbindung());
  if (!q.exec(sql)) throw DatenbankFehler(FehlerText(q.lastError()));
}

void KatalogDatenbank::BeginTrans() {
  // Refused before any statement is sent, so that a write action fails at its start and not
  // halfway.
  if (NurLesen) throw DatenbankFehler(TextNurLesbar(Dateipfad));
  if (InTransaktion) throw DatenbankFehler(QStringLiteral("transaction already active"));
  ExecText(QStringLiteral("BEGIN IMMEDIATE"));
  InTransaktion = true;
}

void KatalogDatenbank::CommitTrans() {
  if (!InTransaktion) throw DatenbankFehler(QStringLiteral("no transaction active"));
  // The flag falls only after COMMIT has succeeded. If it fails, for instance because the file is
  // busy, the transaction still counts as active and the caller can roll it back.
  ExecText(QStringLiteral("COMMIT"));
  InTransaktion = false;
}

void KatalogDatenbank::Rollback() {
  // Does nothing without a transaction, so error paths may call it unconditionally.
  if (!InTransaktion) return;
  // Cleared before the statement, so that after a failed ROLLBACK Close() does not try again.
  InTransaktion = false;
  ExecText(QStringLiteral("ROLLBACK"));
}
