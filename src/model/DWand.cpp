#include "model/DWand.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DWand)

DWand::DWand()
    : DBauteilOpaque(0, 1)
{
}

DWand::DWand(const DWand& other)
    : DWand()
{
    *this = other;
}

DWand& DWand::operator=(const DWand& other)
{
    if (this == &other)
        return *this;
    AssignBauteil(other);
    Angrenzung = other.Angrenzung;
    Massnahmen = other.Massnahmen;
    return *this;
}

void DWand::Serialize(Archive& ar)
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

DSBauteilOpaque& DWand::GetMassnahme(int n)
{
    PruefeSlot(n);
    return *Massnahmen[n];
}
