#include "model/DFlachdach.h"

#include "platform/Archive.h"

ZAVI_REGISTER_PERSISTENT(DFlachdach)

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
    SerializeArt(ar, ganzzahlen);
}
