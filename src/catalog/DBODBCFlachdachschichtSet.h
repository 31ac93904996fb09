#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Layers of the existing flat roofs, table [Flachdachschicht]; position 1 is the innermost layer. [Mu] is a whole number here.
class DBODBCFlachdachschichtSet : public KatalogRecordset
{
public:
    explicit DBODBCFlachdachschichtSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCFlachdachschichtSet(const DBODBCFlachdachschichtSet&) = default;

    int LfdNr = 0;  // [LfdNr]
    int FlachdachID = 0;  // [Flachdach-ID]
    QString Name;  // [Name]
    QString Langtext;  // [Langtext]
    int Position = 0;  // [Position]
    double Dicke = 0.0;  // [Dicke]
    double Lambda = 0.0;  // [Lambda]
    int Mu = 0;  // [Mu]
    QString BitmapPfad;  // [BitmapPfad]

    int FlachdachIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
