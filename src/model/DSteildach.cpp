#include "model/DSteildach.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DSteildach)

DSteildach::DSteildach()
    : DBauteilOpaque(1, 1)
{
}

DSteildach::DSteildach(const DSteildach& other)
    : DSteildach()
{
    *this = other;
}

DSteildach& DSteildach::operator=(const DSteildach& other)
{
    if (this == &other)
        return *this;
    AssignBauteil(other);
    Massnahmen = other.Massnahmen;
    return *this;
}

void DSteildach::Serialize(Archive& ar)
{
    int* const ganzzahlen[] = {&SchichtenBenutzen,
                             &SanierungMoeglichInnen,
                             &SanierungMoeglichZwischen,
                             &SanierungMoeglichAussen,
                             &SanierungErforderlichInnen,
                             &SanierungErforderlichAussen};
    SerializeBauteil(ar, ganzzahlen);
    Massnahmen.Serialize(ar);
}

DSBauteilOpaque& DSteildach::GetMassnahme(int n)
{
    PruefeSlot(n);
    return *Massnahmen[n];
}
