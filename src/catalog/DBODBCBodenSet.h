#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Existing constructions of floors, table [Boden] of the construction catalogue.
class DBODBCBodenSet : public KatalogRecordset
{
public:
    explicit DBODBCBodenSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCBodenSet(const DBODBCBodenSet&) = default;

    int BodenID = 0;  // [Boden-ID]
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
    int BodenIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
