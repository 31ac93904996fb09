#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Existing constructions of pitched roofs, table [Steildach] of the construction catalogue.
class DBODBCSteildachSet : public KatalogRecordset
{
public:
    explicit DBODBCSteildachSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCSteildachSet(const DBODBCSteildachSet&) = default;

    int SteildachID = 0;  // [Steildach-ID]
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
    int SteildachIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
