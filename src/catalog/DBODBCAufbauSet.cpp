#include "catalog/DBODBCAufbauSet.h"

Aufbautabelle::Aufbautabelle(const char* klasse, const char* tabelle, bool schluesselAutomatisch)
    : Tabelle{klasse, tabelle, {}, {}, 0, schluesselAutomatisch}
{
}

Aufbautabelle::Aufbautabelle(const Aufbautabelle& quelle)
    : SpaltenAnzahl(quelle.SpaltenAnzahl),
      ParameterAnzahl(quelle.ParameterAnzahl),
      Tabelle(quelle.Tabelle)
{
    for (std::size_t i = 0; i < SpaltenAnzahl; ++i)
        Spalten[i] = quelle.Spalten[i];
    for (std::size_t i = 0; i < ParameterAnzahl; ++i)
        Parameterliste[i] = quelle.Parameterliste[i];
    Binde();
}

void Aufbautabelle::Binde()
{
    Tabelle.Spalten = std::span<const Feldbeschreibung>(Spalten, SpaltenAnzahl);
    Tabelle.Parameter = std::span<const Feldbeschreibung>(Parameterliste, ParameterAnzahl);
}

Aufbautabelle Aufbautabelle::Konstruktion(const char* klasse, const char* tabelle,
                                          const char* schluessel, const char* schluesselParameter,
                                          bool warmdach)
{
    Aufbautabelle t(klasse, tabelle, false);
    t.Spalte(schluessel, Feldtyp::Integer);
    t.Spalte("Kategorie", Feldtyp::Integer);
    t.Spalte("Name", Feldtyp::Text);
    t.Spalte("Langtext", Feldtyp::Text);
    if (warmdach)
        t.Spalte("Warmdach", Feldtyp::Bool);
    t.Spalte("Schichtzahl", Feldtyp::Integer);
    t.Spalte("Dicke", Feldtyp::Double);
    t.Spalte("kWert", Feldtyp::Double);
    t.Spalte("BaujahrAb", Feldtyp::Integer);
    t.Spalte("BaujahrBis", Feldtyp::Integer);
    t.Spalte("Bitmappfad", Feldtyp::Text);
    t.Parameter("BJParam");
    t.Parameter(schluesselParameter);
    t.Binde();
    return t;
}

Aufbautabelle Aufbautabelle::Schichten(const char* klasse, const char* tabelle,
                                       const char* schluessel, const char* schluesselParameter,
                                       Feldtyp mu)
{
    Aufbautabelle t(klasse, tabelle, true);
    t.Spalte("LfdNr", Feldtyp::Long);
    t.Spalte(schluessel, Feldtyp::Integer);
    t.Spalte("Name", Feldtyp::Text);
    t.Spalte("Langtext", Feldtyp::Text);
    t.Spalte("Position", Feldtyp::Integer);
    t.Spalte("Dicke", Feldtyp::Double);
    t.Spalte("Lambda", Feldtyp::Double);
    t.Spalte("Mu", mu);
    t.Spalte("BitmapPfad", Feldtyp::Text);
    t.Parameter(schluesselParameter);
    t.Binde();
    return t;
}
