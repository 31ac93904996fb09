#pragma once

#include <string>

#include "platform/Persistent.h"

class Archive;

// What a renovation variant does to one building element: the fields that opaque and window
// measures share. A measure in its reset state leaves the element unchanged.
class DSBauteil : public Persistent
{
public:
    DSBauteil();
    DSBauteil(const DSBauteil& other);
    virtual ~DSBauteil() = default;

    void Serialize(Archive& ar) override;

    virtual DSBauteil& operator=(const DSBauteil& other);
    virtual bool IsEmpty() const;
    virtual void Reset();

    std::string Name;
    std::string Langtext;
    double Lebensdauer = 0.0;   // years
    double Preis = 0.0;         // EUR, for the whole element
    double Preisfix = 0.0;      // EUR
    double PreisProQm = 0.0;    // EUR/m2 of element area
    std::string Bitmappfad;
    double Co2 = 0.0;           // copied and in the XML form, not in the document
    double Kea = 0.0;           // likewise
};
