#include "model/DFlachdach.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DFlachdach)

DFlachdach::DFlachdach()
    : DBauteilOpaque(1, 1)
{
}

DFlachdach::DFlachdach(const DFlachdach& other)
    : DFlachdach()
{
    *this = other;
}

DFlachdach& DFlachdach::operator=(const DFlachdach& other)
{
    if (this == &other)
        return *this;
    AssignBauteil(other);
    Angrenzung = other.Angrenzung;
    Warmdach = other.Warmdach;
    Massnahmen = other.Massnahmen;
    return *this;
}

void DFlachdach::Serialize(Archive& ar)
{
    int* const ganzzahlen[] = {&Angrenzung,
                             &SchichtenBenutzen,
                             &Warmdach,
                             &SanierungMoeglichInnen,
                             &SanierungMoeglichZwischen,
                             &SanierungMoeglichAussen,
                             &SanierungErforderlichInnen,
                             &SanierungErforderlichAussen};
    SerializeBauteil(ar, ganzzahlen);
    Massnahmen.Serialize(ar);
}

DSBauteilOpaque& DFlachdach::GetMassnahme(int n)
{
    PruefeSlot(n);
    return *Massnahmen[n];
}
