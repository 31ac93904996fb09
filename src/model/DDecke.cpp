#include "model/DDecke.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DDecke)

DDecke::DDecke()
    : DBauteilOpaque(1, 1)
{
}

DDecke::DDecke(const DDecke& other)
    : DDecke()
{
    *this = other;
}

DDecke& DDecke::operator=(const DDecke& other)
{
    if (this == &other)
        return *this;
    AssignBauteil(other);
    Angrenzung = other.Angrenzung;
    Massnahmen = other.Massnahmen;
    return *this;
}

void DDecke::Serialize(Archive& ar)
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

DSBauteilOpaque& DDecke::GetMassnahme(int n)
{
    PruefeSlot(n);
    return *Massnahmen[n];
}
