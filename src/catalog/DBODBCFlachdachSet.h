#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Existing constructions of flat roofs, table [Flachdach] of the construction catalogue.
class DBODBCFlachdachSet : public KatalogRecordset
{
public:
    explicit DBODBCFlachdachSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCFlachdachSet(const DBODBCFlachdachSet&) = default;

    int FlachdachID = 0;  // [Flachdach-ID]
    int Kategorie = 0;  // [Kategorie]
    QString Name;  // [Name]
    QString Langtext;  // [Langtext]
    int Warmdach = 0;  // [Warmdach]
    int Schichtzahl = 0;  // [Schichtzahl]
    double Dicke = 0.0;  // [Dicke]
    double kWert = 0.0;  // [kWert]
    int BaujahrAb = 0;  // [BaujahrAb]
    int BaujahrBis = 0;  // [BaujahrBis]
    QString Bitmappfad;  // [Bitmappfad]

    int BJParam = 0;
    int FlachdachIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
