#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

// Layers of the existing ceilings, table [Deckeschicht]; position 1 is the innermost layer.
class DBODBCDeckeschichtSet : public KatalogRecordset
{
public:
    explicit DBODBCDeckeschichtSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    DBODBCDeckeschichtSet(const DBODBCDeckeschichtSet&) = default;

    int LfdNr = 0;  // [LfdNr]
    int DeckeID = 0;  // [Decke-ID]
    QString Name;  // [Name]
    QString Langtext;  // [Langtext]
    int Position = 0;  // [Position]
    double Dicke = 0.0;  // [Dicke]
    double Lambda = 0.0;  // [Lambda]
    double Mu = 0.0;  // [Mu]
    QString BitmapPfad;  // [BitmapPfad]

    int DeckeIDParam = 0;

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
