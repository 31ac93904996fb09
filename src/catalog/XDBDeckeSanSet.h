#pragma once

#include "catalog/KatalogRecordset.h"
#include "model/SanBauteilZeile.h"

#include <QString>

// Renovation measures for ceilings, table [SanDecke].
class XDBDeckeSanSet : public KatalogRecordset
{
public:
    explicit XDBDeckeSanSet(KatalogDatenbank* datenbank);
    // A copy holds the column values of the source's current row, on no connection.
    XDBDeckeSanSet(const XDBDeckeSanSet&) = default;

    int ID = 0;  // [ID]
    int Kategorie = 0;  // [Kategorie]
    QString Name;  // [Name]
    QString Langtext;  // [Langtext]
    int Innen = 0;  // [Innen]
    int Zwischen = 0;  // [Zwischen]
    int Aussen = 0;  // [Aussen]
    QString Schichten;  // [Schichten]
    double kWert = 0.0;  // [kWert]
    double Dicke = 0.0;  // [Dicke]
    double Lebensdauer = 0.0;  // [Lebensdauer]
    double Sowiesokostenfix = 0.0;  // [Sowiesokostenfix]
    double Sowiesokosten = 0.0;  // [Sowiesokosten]
    double Zusatzkostenfix = 0.0;  // [Zusatzkostenfix]
    double Zusatzkosten = 0.0;  // [Zusatzkosten]
    double KEA = 0.0;  // [KEA]
    double CO2 = 0.0;  // [CO2]
    QString Bitmappfad;  // [Bitmappfad]

    int AussenParam = 0;
    int InnenParam = 0;
    int ZwischenParam = 0;

    // The current row as the model's plain value, and back.
    SanBauteilZeile GetZeile() const;
    void SetZeile(const SanBauteilZeile& z);

    static const Tabellenbeschreibung& Tabelle();

protected:
    void DoFieldExchange(Feldaustausch& fx) override;
};
