#pragma once

#include <QSqlDatabase>
#include <QString>

#include "catalog/DatenbankFehler.h"

// The two catalogue databases of the program folder's DB/ folder.
enum class Katalog {
  Bestand,    // existing constructions, boilers, glazings, frames and materials
  Sanierung,  // renovation measures
};

class QSqlQuery;

// A catalogue file that SQLite reports as damaged (not a database, or a corrupt image): the
// message names the file, so that the user can restore the installed catalogue.
class BeschaedigterKatalog : public DatenbankFehler {
 public:
  BeschaedigterKatalog(const QString& pfad, const QString& treiberText);
  const QString& Datei() const { return Datei_; }

 private:
  QString Datei_;
};

// One connection to a catalogue. Every dialog (or optimiser run) opens its own and keeps it for
// its lifetime; connections are never shared. The installed catalogues in the program folder are
// never written: the first Open() of a catalogue copies it into the user's data folder, and that
// copy is opened. A missing file is an error, never a new empty database.
class KatalogDatenbank {
 public:
  KatalogDatenbank();
  ~KatalogDatenbank();
  KatalogDatenbank(const KatalogDatenbank&) = delete;
  KatalogDatenbank& operator=(const KatalogDatenbank&) = delete;

  // Opens the user's copy of the catalogue, copying the installed file first when the user has
  // none yet. When no copy can be made (a read-only data folder), the installed catalogue is
  // opened for reading only: reading works, every write is refused. A copy that SQLite finds
  // damaged throws BeschaedigterKatalog. Throws DatenbankFehler.
  void Open(Katalog katalog);
  // Opens exactly this existing database file, for reading only when asked. A file that
  // SQLite finds damaged throws BeschaedigterKatalog. Throws DatenbankFehler.
  void OpenFile(const QString& pfad, bool nurLesen = false);
  void Close();
  bool IsOpen() const;

  // One transaction per write action. BeginTrans takes the write lock at once, so that a new
  // key read inside the transaction cannot be taken by another writer. Throw DatenbankFehler.
  void BeginTrans();
  void CommitTrans();
  void Rollback();
  bool InTransaction() const { return InTransaktion; }

  const QString& Pfad() const { return Dateipfad; }
  // Open for reading only: the installed catalogue, as no user copy could be made.
  bool IstNurLesbar() const { return NurLesen; }
  // The message of a write refused on a catalogue open for reading only.
  static QString TextNurLesbar(const QString& pfad);
  // The reason of a driver's failure with SQLite's result code (-1 for none), in German for
  // the kinds a user can meet, else the driver's text.
  static QString Fehlertext(int code, const QString& treiberText);

  // Puts the installed catalogue in the place of a damaged user copy; the damaged copy is
  // kept beside it under a new name, which is returned. Throws DatenbankFehler.
  static QString WiederherstellenInstallierten(Katalog katalog);

  // Prepares a statement, and runs it with its values bound in order; both throw
  // DatenbankFehler with the driver's text.
  void Prepare(QSqlQuery& query, const QString& sql) const;
  void Exec(QSqlQuery& query) const;
  QSqlDatabase Verbindung() const;

  // File name of a catalogue, e.g. "Divediv2000.db".
  static QString Dateiname(Katalog katalog);
  // The installed catalogue below the program folder.
  static QString InstallierterPfad(Katalog katalog);
  // The user's writable copy: <user data>/Ovik-DMT/ZAVI/DB/<file name>.
  static QString BenutzerPfad(Katalog katalog);
  // Copies the installed catalogue to the user's folder unless a copy is there; returns the
  // copy's path. Throws DatenbankFehler when neither exists or the copy fails.
  static QString BereitstellenBenutzerKopie(Katalog katalog);

 private:
  void ExecText(const QString& sql);

  QString Verbindungsname;
  QString Dateipfad;
  bool Offen = false;
  bool InTransaktion = false;
  bool NurLesen = false;
};
