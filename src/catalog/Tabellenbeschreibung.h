#pragma once

#include <span>

// Column types as the program exchanges them with a catalogue.
enum class Feldtyp
{
    Integer,  // 32-bit signed
    Long,     // 32-bit signed
    Byte,     // 0..255
    Bool,     // yes/no, held as an int 0 or 1
    Double,
    Text,     // at most 255 characters
    Memo,     // long text, at most 2048 characters read and written
};

struct Feldbeschreibung
{
    const char* Name;  // column name without brackets, or parameter name
    Feldtyp Typ;
};

// What the generic recordset needs to know of one table: its columns and parameters in
// exchange order, its key column and whether the database assigns that key itself.
struct Tabellenbeschreibung
{
    const char* Klasse;  // name of the recordset class
    const char* Name;    // table name without brackets
    std::span<const Feldbeschreibung> Spalten;
    std::span<const Feldbeschreibung> Parameter;
    int Schluessel;              // index of the key column in Spalten
    bool SchluesselAutomatisch;  // the database assigns the key; the program never writes it
};
