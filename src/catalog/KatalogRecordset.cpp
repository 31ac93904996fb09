/*
 * Reads the rows of a catalogue table that pass the filter into memory and lets the caller step
 * through them, change them and write them back. The derived class lists its fields in
 * DoFieldExchange, and the same list serves to load a row into the fields, collect their values or
 * empty them, depending on the mode of the Feldaustausch. Open and Requery fill the row list, and
 * the Move methods shift the position and reload the fields. A change starts with AddNew or Edit
 * and is written by Update; moving or requerying before that drops it. Rows are addressed in the
 * database by their rowid, not by the table's key.
 */
#include "catalog/KatalogRecordset.h"

#include "catalog/DatenbankFehler.h"
#include "catalog/KatalogDatenbank.h"

#include <QFileInfo>
#include <QSqlQuery>
#include <QSqlRecord>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace {

// The brackets are needed for names such as Wand-ID, which SQL would otherwise read as a
// subtraction.
QString Klammer(const char* name) { return QLatin1Char('[') + QString::fromUtf8(name) + QLatin1Char(']'); }

bool IstText(Feldtyp typ) { return typ == Feldtyp::Text || typ == Feldtyp::Memo; }

// Reading cuts longer text to this length. On writing, Memo text is cut as well, but text that is
// too long for a Text column is refused.
int MaxLaenge(Feldtyp typ) { return typ == Feldtyp::Memo ? 2048 : 255; }

bool IstNamenszeichen(QChar c) { return c.isLetterOrNumber() || c == QLatin1Char('_'); }

// The filter as it goes to the driver, with the values of its markers in order. A "?" takes the
// next parameter; a bare name of a parameter (outside quotes and brackets) stands for that
// parameter's value, as the catalogue's original driver read unknown names in a filter.
QString BindeFilter(const QString& filter, const std::vector<QVariant>& parameter,
                    std::span<const Feldbeschreibung> namen, std::vector<QVariant>& gebunden) {
  // Walks through the filter once and copies it piece by piece. For example, "[Wand-ID] =
  // WandIDParam" with the parameter value 7 becomes "[Wand-ID] = ?" with 7 bound.
  QString sql;
  std::size_t naechster = 0;
  const int n = static_cast<int>(filter.size());
  for (int i = 0; i < n;) {
    const QChar c = filter[i];
    // Quoted text and bracketed names are copied whole, so a "?" or a parameter's name inside them
    // stays as it is. A doubled quote works too: 'a''b' is copied as two adjoining pieces.
    if (c == QLatin1Char('\'') || c == QLatin1Char('"') || c == QLatin1Char('[')) {
      const QChar zu = c == QLatin1Char('[') ? QLatin1Char(']') : c;
      int j = i + 1;
      while (j < n && filter[j] != zu) ++j;
      // Includes the closing sign; if it is missing, the piece ends with the filter and the driver
      // reports the error.
      j = std::min(j + 1, n);
      sql += filter.mid(i, j - i);
      i = j;
    } else if (c == QLatin1Char('?')) {
      if (naechster >= parameter.size())
        throw DatenbankFehler(QStringLiteral(
            "COUNT field incorrect: the filter has more markers than the recordset has parameters"));
      gebunden.push_back(parameter[naechster++]);
      sql += c;
      ++i;
    } else if (IstNamenszeichen(c)) {
      // A word starting with a digit may contain points, so that 0.035 stays one piece. Such a
      // word is a number and is not compared with parameter names.
      int j = i;
      while (j < n && (IstNamenszeichen(filter[j]) || (c.isDigit() && filter[j] == QLatin1Char('.')))) ++j;
      const QString wort = filter.mid(i, j - i);
      bool ersetzt = false;
      if (!c.isDigit()) {
        // A name does not use up a "?" position: the markers go on counting from the first
        // parameter, however many names were replaced before.
        for (std::size_t k = 0; k < namen.size() && k < parameter.size(); ++k) {
          if (wort.compare(QString::fromUtf8(namen[k].Name), Qt::CaseInsensitive) == 0) {
            gebunden.push_back(parameter[k]);
            sql += QLatin1Char('?');
            ersetzt = true;
            break;
          }
        }
      }
      if (!ersetzt) sql += wort;
      i = j;
    } else {
      sql += c;
      ++i;
    }
  }
  return sql;
}

}  // namespace

// ---- Feldaustausch -------------------------------------------------------------------------

const Feldbeschreibung& Feldaustausch::NaechsteSpalte(bool ganzzahl, bool byte, bool zahl, bool text) {
  // Only checks the next column and returns it. The caller moves SpaltenIndex on afterwards,
  // because it still needs the index to read the value.
  if (SpaltenIndex >= Tabelle.Spalten.size())
    throw std::logic_error(std::string(Tabelle.Klasse) + ": more column fields than columns");
  const Feldbeschreibung& s = Tabelle.Spalten[SpaltenIndex];
  const bool passt =
      (ganzzahl && (s.Typ == Feldtyp::Integer || s.Typ == Feldtyp::Long || s.Typ == Feldtyp::Bool)) ||
      (byte && s.Typ == Feldtyp::Byte) || (zahl && s.Typ == Feldtyp::Double) || (text && IstText(s.Typ));
  if (!passt) throw std::logic_error(std::string(Tabelle.Klasse) + ": field type does not match column " + s.Name);
  return s;
}

void Feldaustausch::Spalte(int& feld) {
  const Feldbeschreibung& s = NaechsteSpalte(true, false, false, false);
  switch (Modus) {
    case Art::Laden: feld = (*Quelle)[SpaltenIndex].toInt(); break;
    // For a Bool column, any value but 0 is collected as 1, the form in which Pruefe stores it.
    // Otherwise Update would see a 1 replaced by 5 as a change.
    case Art::Sammeln: Werte.emplace_back(s.Typ == Feldtyp::Bool ? (feld != 0 ? 1 : 0) : feld); break;
    case Art::Leeren: feld = 0; break;
  }
  ++SpaltenIndex;
}

void Feldaustausch::Spalte(unsigned char& feld) {
  NaechsteSpalte(false, true, false, false);
  switch (Modus) {
    case Art::Laden: feld = static_cast<unsigned char>((*Quelle)[SpaltenIndex].toInt()); break;
    case Art::Sammeln: Werte.emplace_back(static_cast<int>(feld)); break;
    case Art::Leeren: feld = 0; break;
  }
  ++SpaltenIndex;
}

void Feldaustausch::Spalte(double& feld) {
  NaechsteSpalte(false, false, true, false);
  switch (Modus) {
    case Art::Laden: feld = (*Quelle)[SpaltenIndex].toDouble(); break;
    case Art::Sammeln: Werte.emplace_back(feld); break;
    case Art::Leeren: feld = 0.0; break;
  }
  ++SpaltenIndex;
}

void Feldaustausch::Spalte(QString& feld) {
  NaechsteSpalte(false, false, false, true);
  switch (Modus) {
    case Art::Laden: feld = (*Quelle)[SpaltenIndex].toString(); break;
    case Art::Sammeln: Werte.emplace_back(feld); break;
    case Art::Leeren: feld.clear(); break;
  }
  ++SpaltenIndex;
}

void Feldaustausch::Parameter(int& feld) {
  if (ParameterIndex >= Tabelle.Parameter.size() || Tabelle.Parameter[ParameterIndex].Typ == Feldtyp::Double)
    throw std::logic_error(std::string(Tabelle.Klasse) + ": parameter fields do not match");
  // Parameter fields are read only when collecting. Loading or emptying a row leaves them alone,
  // so the values set by the caller last through every move and Requery.
  if (Modus == Art::Sammeln) ParameterWerte.emplace_back(feld);
  ++ParameterIndex;
}

void Feldaustausch::Parameter(unsigned char& feld) {
  if (ParameterIndex >= Tabelle.Parameter.size() || Tabelle.Parameter[ParameterIndex].Typ != Feldtyp::Byte)
    throw std::logic_error(std::string(Tabelle.Klasse) + ": parameter fields do not match");
  if (Modus == Art::Sammeln) ParameterWerte.emplace_back(static_cast<int>(feld));
  ++ParameterIndex;
}

void Feldaustausch::Parameter(double& feld) {
  if (ParameterIndex >= Tabelle.Parameter.size() || Tabelle.Parameter[ParameterIndex].Typ != Feldtyp::Double)
    throw std::logic_error(std::string(Tabelle.Klasse) + ": parameter fields do not match");
  if (Modus == Art::Sammeln) ParameterWerte.emplace_back(feld);
  ++ParameterIndex;
}

// ---- KatalogRecordset ----------------------------------------------------------------------

KatalogRecordset::KatalogRecordset(KatalogDatenbank* datenbank, const Tabellenbeschreibung& tabelle)
    : Db(datenbank), Tabelle(tabelle) {}

// Takes over only the table description. The copy is closed and has no rows; the column fields
// belong to the derived class, which copies them itself.
KatalogRecordset::KatalogRecordset(const KatalogRecordset& quelle) : Db(nullptr), Tabelle(quelle.Tabelle) {}

KatalogRecordset::~KatalogRecordset() = default;

QString KatalogRecordset::GetDefaultSQL() const { return Klammer(Tabelle.Name); }

void KatalogRecordset::SetDatenbank(KatalogDatenbank* datenbank) {
  // The rows in memory come from the old connection, and their rowids would mean nothing in
  // another database.
  if (Offen) throw std::logic_error("the connection of an open recordset cannot change");
  Db = datenbank;
}

bool KatalogRecordset::CanUpdate() const {
  return Offen && Db != nullptr && Db->IsOpen() && QFileInfo(Db->Pfad()).isWritable();
}

void KatalogRecordset::SetFilter(const QString& filter) {
  Filtertext = filter;
  // Drops the text of an earlier FilterByText; Requery would otherwise bind that text instead of
  // the parameter fields.
  TextParameter.reset();
}

// The column name goes into the SQL text, so it must match a column of the table exactly. The text
// itself is bound as a value, so quotes in it do no harm: for the column Name the filter reads
// "[Name] = ?".
void KatalogRecordset::FilterByText(const char* spalte, const QString& text) {
  bool bekannt = false;
  for (const Feldbeschreibung& s : Tabelle.Spalten)
    bekannt = bekannt || QString::fromUtf8(s.Name) == QString::fromUtf8(spalte);
  if (!bekannt) throw std::logic_error(std::string(Tabelle.Klasse) + ": no column " + spalte);
  Filtertext = Klammer(spalte) + QStringLiteral(" = ?");
  TextParameter = text;
}

void KatalogRecordset::RequireOpen() const {
  if (!Offen) throw DatenbankFehler(QStringLiteral("recordset not open"));
}

void KatalogRecordset::RequireRow() const {
  RequireOpen();
  // The position is tested first, because the list may only be indexed when it lies inside. A row
  // deleted in this recordset is no current row either.
  if (IsEOF() || IsBOF() || Zeilen[Aktuell].Geloescht) throw DatenbankFehler(QStringLiteral("no current record"));
}

void KatalogRecordset::Open() {
  if (Offen) throw std::logic_error("recordset already open");
  if (Db == nullptr || !Db->IsOpen()) throw DatenbankFehler(QStringLiteral("connection not open"));
  // Requery demands an open recordset, so the flag is set first and taken back if reading fails.
  Offen = true;
  try {
    Requery();
  } catch (...) {
    Offen = false;
    throw;
  }
}

// The fields are not emptied, so the values of the last row can still be read after closing.
void KatalogRecordset::Close() {
  Offen = false;
  Zeilen.clear();
  Aktuell = 0;
  Modus = Bearbeitung::Keine;
}

QVariant KatalogRecordset::Pruefe(const Feldbeschreibung& spalte, const QVariant& wert) const {
  // The catalogue file is outside input: every value is checked against its column type.
  const auto falsch = [&] {
    return DatenbankFehler(QStringLiteral("invalid value in column [%1] of table [%2]")
                               .arg(QString::fromUtf8(spalte.Name), QString::fromUtf8(Tabelle.Name)));
  };
  if (IstText(spalte.Typ)) {
    QString text = wert.isNull() ? QString() : wert.toString();
    text.truncate(MaxLaenge(spalte.Typ));
    return text;
  }
  // An empty cell counts as 0, so a caller cannot tell it from a stored 0.
  if (wert.isNull()) return spalte.Typ == Feldtyp::Double ? QVariant(0.0) : QVariant(0);
  bool ok = false;
  const double zahl = wert.toDouble(&ok);
  if (!ok || !std::isfinite(zahl)) throw falsch();
  if (spalte.Typ == Feldtyp::Double) return zahl;
  if (spalte.Typ == Feldtyp::Bool) return zahl != 0.0 ? 1 : 0;
  // Whole-number columns: a stored fraction is cut toward zero as a driver converts it.
  const qlonglong ganz = wert.typeId() == QMetaType::LongLong || wert.typeId() == QMetaType::Int
                             ? wert.toLongLong()
                             : static_cast<qlonglong>(std::trunc(zahl));
  // Double and Bool have already returned, so the int range holds for Integer and Long. A stored
  // -2.7 becomes -2 and passes there, while 256 in a Byte column is refused.
  const qlonglong min = spalte.Typ == Feldtyp::Byte ? 0 : std::numeric_limits<int>::min();
  const qlonglong max = spalte.Typ == Feldtyp::Byte ? 255 : std::numeric_limits<int>::max();
  if (std::fabs(zahl) > 1e18 || ganz < min || ganz > max) throw falsch();
  return static_cast<int>(ganz);
}

std::vector<QVariant> KatalogRecordset::LeseZeile(const QSqlQuery& q) const {
  std::vector<QVariant> werte;
  werte.reserve(Tabelle.Spalten.size());
  // Result column 0 is the rowid, so table column i stands at i + 1.
  for (std::size_t i = 0; i < Tabelle.Spalten.size(); ++i)
    werte.push_back(Pruefe(Tabelle.Spalten[i], q.value(static_cast<int>(i) + 1)));
  return werte;
}

void KatalogRecordset::Requery() {
  RequireOpen();
  if (!Db || !Db->IsOpen()) throw DatenbankFehler(QStringLiteral("connection not open"));
  Modus = Bearbeitung::Keine;

  // After FilterByText its text is the only parameter, and no names are passed on, so the
  // parameter fields play no part. Otherwise the current values of the parameter fields are
  // collected anew, so changing one takes effect with the next Requery.
  std::vector<QVariant> parameter;
  if (TextParameter) parameter.push_back(*TextParameter);
  else Sammle(&parameter);
  std::vector<QVariant> gebunden;
  const QString filter = BindeFilter(
      Filtertext, parameter, TextParameter ? std::span<const Feldbeschreibung>() : Tabelle.Parameter, gebunden);

  QString sql = QStringLiteral("SELECT rowid");
  for (const Feldbeschreibung& s : Tabelle.Spalten) sql += QStringLiteral(", ") + Klammer(s.Name);
  sql += QStringLiteral(" FROM ") + GetDefaultSQL();
  if (!filter.trimmed().isEmpty()) sql += QStringLiteral(" WHERE ") + filter;
  if (!Sortierung.trimmed().isEmpty()) sql += QStringLiteral(" ORDER BY ") + Sortierung;

  QSqlQuery q(Db->Verbindung());
  // The rows are copied into memory, so the driver need not keep them for stepping back.
  q.setForwardOnly(true);
  Db->Prepare(q, sql);
  for (const QVariant& wert : gebunden) q.addBindValue(wert);
  Db->Exec(q);

  // Collected in a separate list, so that an invalid value in one row throws before the present
  // rows are replaced.
  std::vector<Zeile> neu;
  while (q.next()) {
    Zeile z;
    z.RowId = q.value(0).toLongLong();
    z.Werte = LeseZeile(q);
    neu.push_back(std::move(z));
  }
  Zeilen = std::move(neu);
  Aktuell = 0;
  LadeAktuelle();
}

// Copies the current row into the fields and so overwrites unsaved input. The methods that move
// the position call it last.
void KatalogRecordset::LadeAktuelle() {
  if (Aktuell < 0 || Aktuell >= static_cast<int>(Zeilen.size())) {
    // No current row: the fields hold the empty values.
    Leere();
    return;
  }
  Feldaustausch fx(Feldaustausch::Art::Laden, Tabelle);
  fx.Quelle = &Zeilen[static_cast<std::size_t>(Aktuell)].Werte;
  DoFieldExchange(fx);
}

void KatalogRecordset::Leere() {
  Feldaustausch fx(Feldaustausch::Art::Leeren, Tabelle);
  DoFieldExchange(fx);
}

std::vector<QVariant> KatalogRecordset::Sammle(std::vector<QVariant>* parameter) {
  Feldaustausch fx(Feldaustausch::Art::Sammeln, Tabelle);
  DoFieldExchange(fx);
  // Catches a derived class whose DoFieldExchange leaves out a column or parameter. Without this
  // check Update would compare and write too few values.
  if (fx.Werte.size() != Tabelle.Spalten.size() || fx.ParameterIndex != Tabelle.Parameter.size())
    throw std::logic_error(std::string(Tabelle.Klasse) + ": fields do not match the table");
  if (parameter) *parameter = std::move(fx.ParameterWerte);
  return std::move(fx.Werte);
}

// A closed recordset counts as being at both ends, and so does an open one without rows.
bool KatalogRecordset::IsEOF() const { return !Offen || Aktuell >= static_cast<int>(Zeilen.size()); }

bool KatalogRecordset::IsBOF() const { return !Offen || Zeilen.empty() || Aktuell < 0; }

bool KatalogRecordset::IsDeleted() const {
  return Offen && Aktuell >= 0 && Aktuell < static_cast<int>(Zeilen.size()) &&
         Zeilen[static_cast<std::size_t>(Aktuell)].Geloescht;
}

// Counts the rows in memory without those deleted here; rows added by Update are missing until
// Requery.
int KatalogRecordset::GetRecordCount() const {
  int n = 0;
  for (const Zeile& z : Zeilen) n += z.Geloescht ? 0 : 1;
  return n;
}

void KatalogRecordset::MoveFirst() {
  RequireOpen();
  Modus = Bearbeitung::Keine;
  Aktuell = 0;
  // Skips rows deleted at the start. If none is left, the position is at the end and IsEOF()
  // holds.
  while (Aktuell < static_cast<int>(Zeilen.size()) && Zeilen[static_cast<std::size_t>(Aktuell)].Geloescht)
    ++Aktuell;
  LadeAktuelle();
}

void KatalogRecordset::MoveNext() {
  RequireOpen();
  if (IsEOF()) throw DatenbankFehler(QStringLiteral("attempt to move past the end of the recordset"));
  Modus = Bearbeitung::Keine;
  // After the last row the position equals the number of rows and the fields are emptied; only a
  // further call throws. A loop until IsEOF() therefore needs no check of its own.
  do {
    ++Aktuell;
  } while (Aktuell < static_cast<int>(Zeilen.size()) && Zeilen[static_cast<std::size_t>(Aktuell)].Geloescht);
  LadeAktuelle();
}

void KatalogRecordset::MovePrev() {
  RequireOpen();
  if (IsBOF()) throw DatenbankFehler(QStringLiteral("attempt to move before the start of the recordset"));
  Modus = Bearbeitung::Keine;
  // Before the first row the position is -1, which IsBOF() reports; from there MoveNext leads back
  // to the first row not deleted.
  do {
    --Aktuell;
  } while (Aktuell >= 0 && Zeilen[static_cast<std::size_t>(Aktuell)].Geloescht);
  LadeAktuelle();
}

void KatalogRecordset::MoveLast() {
  RequireOpen();
  Modus = Bearbeitung::Keine;
  Aktuell = static_cast<int>(Zeilen.size()) - 1;
  while (Aktuell >= 0 && Zeilen[static_cast<std::size_t>(Aktuell)].Geloescht) --Aktuell;
  // With no usable row left, the position goes to the end, just as in MoveFirst, and not before
  // the start.
  if (Aktuell < 0) Aktuell = static_cast<int>(Zeilen.size());
  LadeAktuelle();
}

void KatalogRecordset::AddNew() {
  RequireOpen();
  Leere();
  // The emptied fields are the basis for comparison, so Update inserts only what the caller fills
  // in. A field left at 0 or empty is not named in the INSERT, and the database sets its default
  // there.
  Vorher = Sammle();
  Modus = Bearbeitung::Neu;
}

void KatalogRecordset::Edit() {
  RequireRow();
  // Keeps the values before the change, so that Update writes only the columns that differ.
  Vorher = Sammle();
  Modus = Bearbeitung::Aendern;
}

void KatalogRecordset::CancelUpdate() {
  if (Modus == Bearbeitung::Keine) return;
  Modus = Bearbeitung::Keine;
  LadeAktuelle();
}

void KatalogRecordset::Update() {
  RequireOpen();
  // If anything below throws, the mode stays set, so the caller can correct the fields and call
  // Update again, or drop the change with CancelUpdate.
  if (Modus == Bearbeitung::Keine) throw DatenbankFehler(QStringLiteral("Update without AddNew or Edit"));
  const std::vector<QVariant> werte = Sammle();

  QStringList spalten;
  std::vector<QVariant> gebunden;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const Feldbeschreibung& s = Tabelle.Spalten[i];
    // The database assigns such a key itself, so a value in its field is never sent.
    if (Tabelle.SchluesselAutomatisch && static_cast<int>(i) == Tabelle.Schluessel) continue;
    if (werte[i] == Vorher[i]) continue;
    QVariant wert = werte[i];
    if (IstText(s.Typ)) {
      QString text = wert.toString();
      if (s.Typ == Feldtyp::Memo) text.truncate(MaxLaenge(s.Typ));
      else if (text.size() > MaxLaenge(s.Typ))
        throw DatenbankFehler(
            QStringLiteral("String data, right truncation: column [%1] holds at most 255 characters")
                .arg(QString::fromUtf8(s.Name)));
      wert = text;
    }
    spalten << Klammer(s.Name);
    gebunden.push_back(wert);
  }

  QSqlQuery q(Db->Verbindung());
  QString sql;
  if (Modus == Bearbeitung::Neu) {
    // SQL allows no empty column list, so a row without any entries needs this form.
    if (spalten.isEmpty()) {
      sql = QStringLiteral("INSERT INTO ") + GetDefaultSQL() + QStringLiteral(" DEFAULT VALUES");
    } else {
      QStringList marker;
      for (int i = 0; i < spalten.size(); ++i) marker << QStringLiteral("?");
      sql = QStringLiteral("INSERT INTO ") + GetDefaultSQL() + QStringLiteral(" (") +
            spalten.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") + marker.join(QStringLiteral(", ")) +
            QLatin1Char(')');
    }
  } else {
    // Nothing was changed, so no statement is sent and the row stays current.
    if (spalten.isEmpty()) {
      Modus = Bearbeitung::Keine;
      return;
    }
    // For Name and Dicke this gives "SET [Name] = ?, [Dicke] = ? WHERE rowid = ?". The rowid is
    // therefore bound last, after the column values.
    sql = QStringLiteral("UPDATE ") + GetDefaultSQL() + QStringLiteral(" SET ") +
          spalten.join(QStringLiteral(" = ?, ")) + QStringLiteral(" = ? WHERE rowid = ?");
  }
  Db->Prepare(q, sql);
  for (const QVariant& v : gebunden) q.addBindValue(v);
  if (Modus == Bearbeitung::Aendern) q.addBindValue(Zeilen[static_cast<std::size_t>(Aktuell)].RowId);
  Db->Exec(q);

  if (Modus == Bearbeitung::Aendern) {
    // Keep the row as the program now sees it.
    Zeile& z = Zeilen[static_cast<std::size_t>(Aktuell)];
    // Pruefe cuts and converts the values as it does on reading, so the row in memory has the same
    // form as after a Requery.
    for (std::size_t i = 0; i < werte.size(); ++i) z.Werte[i] = Pruefe(Tabelle.Spalten[i], werte[i]);
  }
  Modus = Bearbeitung::Keine;
  // After adding, the fields show the current row again; the new row appears on Requery.
  LadeAktuelle();
}

void KatalogRecordset::Delete() {
  RequireRow();
  QSqlQuery q(Db->Verbindung());
  Db->Prepare(q, QStringLiteral("DELETE FROM ") + GetDefaultSQL() + QStringLiteral(" WHERE rowid = ?"));
  q.addBindValue(Zeilen[static_cast<std::size_t>(Aktuell)].RowId);
  Db->Exec(q);
  // The row stays in the list and is only marked, so the position remains valid and MoveNext goes
  // on to the following row. The fields keep the deleted values until the next move.
  Zeilen[static_cast<std::size_t>(Aktuell)].Geloescht = true;
  Modus = Bearbeitung::Keine;
}

int KatalogRecordset::NextKey() {
  if (Db == nullptr || !Db->IsOpen()) throw DatenbankFehler(QStringLiteral("connection not open"));
  // Between reading the highest key and inserting the row, another writer could take the same
  // number. The write lock held since BeginTrans prevents that.
  if (!Db->InTransaction())
    throw std::logic_error("a new key is found inside the transaction that writes the row");
  if (Tabelle.Schluessel < 0) throw std::logic_error(std::string(Tabelle.Klasse) + ": table has no key");
  QSqlQuery q(Db->Verbindung());
  // An empty table gives 0 + 1 = 1. Gaps below the highest key are not filled.
  Db->Prepare(
      q, QStringLiteral("SELECT COALESCE(MAX(%1), 0) + 1 FROM %2")
             .arg(Klammer(Tabelle.Spalten[static_cast<std::size_t>(Tabelle.Schluessel)].Name), GetDefaultSQL()));
  Db->Exec(q);
  if (!q.next()) throw DatenbankFehler(QStringLiteral("no key found"));
  bool ok = false;
  const qlonglong key = q.value(0).toLongLong(&ok);
  // Keys are kept in int fields: if 2147483647 is in use, the next number no longer fits and is
  // refused.
  if (!ok || key > std::numeric_limits<int>::max())
    throw DatenbankFehler(QStringLiteral("no free key in table [%1]").arg(QString::fromUtf8(Tabelle.Name)));
  return static_cast<int>(key);
}
