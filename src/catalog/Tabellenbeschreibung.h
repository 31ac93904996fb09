#pragma once

#include <span>
#include <vector>

// Column types as the program exchanges them with a catalogue.
enum class Feldtyp {
  Integer,  // 32-bit signed
  Long,     // 32-bit signed
  Byte,     // 0..255
  Bool,     // yes/no, held as an int 0 or 1
  Double,
  Text,  // at most 255 characters
  Memo,  // long text, at most 2048 characters read and written
};

struct Feldbeschreibung {
  const char* Name;  // column name without brackets, or parameter name
  Feldtyp Typ;
};

// What the generic recordset needs to know of one table: its columns and parameters in
// exchange order, its key column and whether the database assigns that key itself.
struct Tabellenbeschreibung {
  const char* Klasse;  // name of the recordset class
  const char* Name;    // table name without brackets
  std::span<const Feldbeschreibung> Spalten;
  std::span<const Feldbeschreibung> Parameter;
  int Schluessel;              // index of the key column in Spalten
  bool SchluesselAutomatisch;  // the database assigns the key; the program never writes it
};

// A table description built column by column, for tables whose columns follow from a few
// names. Moving keeps the description valid (the lists keep their storage); copies are not
// made, as the description points into the lists.
class Tabellenbau {
 public:
  Tabellenbau(const char* klasse, const char* tabelle, bool schluesselAutomatisch)
      : Tabelle{klasse, tabelle, {}, {}, 0, schluesselAutomatisch} {}
  Tabellenbau(Tabellenbau&&) = default;
  Tabellenbau(const Tabellenbau&) = delete;
  Tabellenbau& operator=(const Tabellenbau&) = delete;

  // The key is the first column.
  Tabellenbau& Spalte(const char* name, Feldtyp typ) {
    Spalten.push_back({name, typ});
    Tabelle.Spalten = Spalten;
    return *this;
  }
  Tabellenbau& Parameter(const char* name, Feldtyp typ = Feldtyp::Integer) {
    Parameterliste.push_back({name, typ});
    Tabelle.Parameter = Parameterliste;
    return *this;
  }

  const Tabellenbeschreibung& Beschreibung() const { return Tabelle; }

 private:
  std::vector<Feldbeschreibung> Spalten;
  std::vector<Feldbeschreibung> Parameterliste;
  Tabellenbeschreibung Tabelle;
};
