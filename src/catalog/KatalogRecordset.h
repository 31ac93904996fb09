#pragma once

#include "catalog/Tabellenbeschreibung.h"

#include <QString>
#include <QVariant>

#include <optional>
#include <vector>

class KatalogDatenbank;
class KatalogRecordset;

// Moves the values between a recordset's typed fields and the generic layer. A recordset class
// names its column fields and then its parameter fields, in the order of its table description.
class Feldaustausch {
 public:
  enum class Art {
    Laden,    // row values into the column fields
    Sammeln,  // column and parameter fields into values
    Leeren,   // column fields to 0 or empty
  };

  void Spalte(int& feld);
  void Spalte(unsigned char& feld);
  void Spalte(double& feld);
  void Spalte(QString& feld);
  void Parameter(int& feld);
  void Parameter(unsigned char& feld);
  void Parameter(double& feld);

 private:
  friend class KatalogRecordset;
  Feldaustausch(Art art, const Tabellenbeschreibung& tabelle) : Modus(art), Tabelle(tabelle) {}
  const Feldbeschreibung& NaechsteSpalte(bool ganzzahl, bool byte, bool zahl, bool text);

  Art Modus;
  const Tabellenbeschreibung& Tabelle;
  std::size_t SpaltenIndex = 0;
  std::size_t ParameterIndex = 0;
  const std::vector<QVariant>* Quelle = nullptr;
  std::vector<QVariant> Werte;
  std::vector<QVariant> ParameterWerte;
};

// The generic recordset behind every catalogue table: all columns of the table, narrowed by the
// filter and ordered by the sort text, read into memory on Open and Requery. The "?" markers of
// the filter take the parameter fields in their order; surplus parameters are not referenced. A
// parameter may also be named in the filter ("LeistungParam <= [Leistung bis]"). Every value
// reaches SQL as a bound parameter. Failures throw DatenbankFehler.
class KatalogRecordset {
 public:
  virtual ~KatalogRecordset();
  KatalogRecordset& operator=(const KatalogRecordset&) = delete;

  const Tabellenbeschreibung& Beschreibung() const { return Tabelle; }
  const char* GetRuntimeClass() const { return Tabelle.Klasse; }
  // The table name in square brackets, e.g. "[Wand]".
  QString GetDefaultSQL() const;

  // The connection; may be set while the recordset is closed.
  KatalogDatenbank* Datenbank() const { return Db; }
  void SetDatenbank(KatalogDatenbank* datenbank);

  // Filter (an SQL condition with "?" markers) and sort text take effect on the next
  // Open or Requery. Set by the program, never from input.
  void SetFilter(const QString& filter);
  void SetSort(const QString& sort) { Sortierung = sort; }
  const QString& Filter() const { return Filtertext; }
  const QString& Sort() const { return Sortierung; }
  // Rows whose column equals the text exactly; the text is bound as the only parameter. Holds
  // until the next SetFilter.
  void FilterByText(const char* spalte, const QString& text);
  void FilterByName(const QString& name) { FilterByText("Name", name); }

  void Open();
  void Requery();
  void Close();
  bool IsOpen() const { return Offen; }
  // Open on a catalogue file that may be written.
  bool CanUpdate() const;
  bool CanAppend() const { return CanUpdate(); }

  bool IsEOF() const;
  bool IsBOF() const;
  bool IsDeleted() const;
  int GetRecordCount() const;
  void MoveFirst();
  void MoveNext();
  void MovePrev();
  void MoveLast();

  // AddNew clears the fields; Update then inserts the row with the fields that were set.
  // Edit and Update change the current row. Only fields that changed are written, so columns
  // left alone keep what the database gives them.
  void AddNew();
  void Edit();
  void Update();
  void CancelUpdate();
  // Deletes the current row (a construction takes its layer rows with it).
  void Delete();

  // The highest key of the table plus 1 (1 for an empty table). Must run inside the
  // transaction that writes the row.
  int NextKey();

 protected:
  KatalogRecordset(KatalogDatenbank* datenbank, const Tabellenbeschreibung& tabelle);
  // A value copy: the column values of the source's current row, on no connection, closed.
  KatalogRecordset(const KatalogRecordset& quelle);

  virtual void DoFieldExchange(Feldaustausch& fx) = 0;

 private:
  struct Zeile {
    qint64 RowId = 0;
    std::vector<QVariant> Werte;
    bool Geloescht = false;
  };
  enum class Bearbeitung { Keine, Neu, Aendern };

  void RequireOpen() const;
  void RequireRow() const;
  void LadeAktuelle();
  void Leere();
  std::vector<QVariant> Sammle(std::vector<QVariant>* parameter = nullptr);
  std::vector<QVariant> LeseZeile(const class QSqlQuery& q) const;
  QVariant Pruefe(const Feldbeschreibung& spalte, const QVariant& wert) const;

  KatalogDatenbank* Db;
  const Tabellenbeschreibung& Tabelle;
  QString Filtertext;
  QString Sortierung;
  std::optional<QString> TextParameter;
  bool Offen = false;
  std::vector<Zeile> Zeilen;
  int Aktuell = 0;
  Bearbeitung Modus = Bearbeitung::Keine;
  std::vector<QVariant> Vorher;
};
