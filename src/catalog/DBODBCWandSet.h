#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Existing constructions of walls, table [Wand] of the construction catalogue.
class DBODBCWandSet : public KatalogRecordset
{
public:
    explicit DBODBCWandSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCWandSet(const DBODBCWandSet&) = default;

    int WandID = 0;  // [Wand-ID]
    int Kategorie = 0;  // [Kategorie]
    QString Name;  // [Name]
    QString Langtext;  // [Langtext]
    int Schichtzahl = 0;  // [Schichtzahl]
    double Dicke = 0.0;  // [Dicke]
    double kWert = 0.0;  // [kWert]
    int BaujahrAb = 0;  // [BaujahrAb]
    int BaujahrBis = 0;  // [BaujahrBis]
    QString Bitmappfad;  // [Bitmappfad]

    int BJParam = 0;
    int WandIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
