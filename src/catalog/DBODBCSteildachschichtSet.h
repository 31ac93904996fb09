#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Layers of the existing pitched roofs, table [Steildachschicht]; position 1 is the innermost layer.
class DBODBCSteildachschichtSet : public KatalogRecordset
{
public:
    explicit DBODBCSteildachschichtSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCSteildachschichtSet(const DBODBCSteildachschichtSet&) = default;

    int LfdNr = 0;  // [LfdNr]
    int SteildachID = 0;  // [Steildach-ID]
    QString Name;  // [Name]
    QString Langtext;  // [Langtext]
    int Position = 0;  // [Position]
    double Dicke = 0.0;  // [Dicke]
    double Lambda = 0.0;  // [Lambda]
    double Mu = 0.0;  // [Mu]
    QString BitmapPfad;  // [BitmapPfad]

    int SteildachIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
