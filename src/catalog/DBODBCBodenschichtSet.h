#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Layers of the existing floors, table [Bodenschicht]; position 1 is the innermost layer.
class DBODBCBodenschichtSet : public KatalogRecordset
{
public:
    explicit DBODBCBodenschichtSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCBodenschichtSet(const DBODBCBodenschichtSet&) = default;

    int LfdNr = 0;  // [LfdNr]
    int BodenID = 0;  // [Boden-ID]
    QString Name;  // [Name]
    QString Langtext;  // [Langtext]
    int Position = 0;  // [Position]
    double Dicke = 0.0;  // [Dicke]
    double Lambda = 0.0;  // [Lambda]
    double Mu = 0.0;  // [Mu]
    QString BitmapPfad;  // [BitmapPfad]

    int BodenIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
