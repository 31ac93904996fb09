#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Layers of the existing walls, table [Wandschicht]; position 1 is the innermost layer.
class DBODBCWandschichtSet : public KatalogRecordset
{
public:
    explicit DBODBCWandschichtSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCWandschichtSet(const DBODBCWandschichtSet&) = default;

    int LfdNr = 0;  // [LfdNr]
    int WandID = 0;  // [Wand-ID]
    QString Name;  // [Name]
    QString Langtext;  // [Langtext]
    int Position = 0;  // [Position]
    double Dicke = 0.0;  // [Dicke]
    double Lambda = 0.0;  // [Lambda]
    double Mu = 0.0;  // [Mu]
    QString BitmapPfad;  // [BitmapPfad]

    int WandIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
