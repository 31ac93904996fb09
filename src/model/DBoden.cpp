#include "model/DBoden.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DBoden)

DBoden::DBoden()
    : DBauteilOpaque(1, 0)
{
}

DBoden::DBoden(const DBoden& other)
    : DBoden()
{
    *this = other;
}

DBoden& DBoden::operator=(const DBoden& other)
{
    if (this == &other)
        return *this;
    AssignBauteil(other);
    Angrenzung = other.Angrenzung;
    Massnahmen = other.Massnahmen;
    return *this;
}

void DBoden::Serialize(Archive& ar)
{
    int* const ganzzahlen[] = {&Angrenzung,
                             &SchichtenBenutzen,
                             &SanierungMoeglichInnen,
                             &SanierungMoeglichZwischen,
                             &SanierungMoeglichAussen,
                             &SanierungErforderlichInnen,
                             &SanierungErforderlichAussen};
    SerializeBauteil(ar, ganzzahlen);
    Massnahmen.Serialize(ar);
}

DSBauteilOpaque& DBoden::GetMassnahme(int n)
{
    PruefeSlot(n);
    return *Massnahmen[n];
}
