#include "calc/UWert.h"

#include "model/DSchicht.h"
#include "model/DSchichtArray.h"
#include "platform/Zahlen.h"

UWertErgebnis ComputeUWert(const std::vector<const DSchicht*>& schichten, int richtung) {
  UWertErgebnis e;
  e.R = 0.165;
  bool belueftet = false;
  for (const DSchicht* s : schichten) {
    if (s == nullptr) continue;
    e.Dicke += s->Dicke;
    if (s->IsLuftschicht() || s->IsHinterlueftung()) e.LuftschichtGefunden = true;
    if (belueftet) continue;
    if (s->IsHinterlueftung()) {
      // Held as the double of this subtraction, so R is exactly 0.25 plus the layers
      // before the ventilated one.
      e.R += 0.25 - 0.165;
      belueftet = true;
    } else if (s->IsLuftschicht()) {
      // An air layer without thickness adds nothing (the air-layer function would give
      // it a resistance of 1e8).
      if (s->Dicke > 1e-8) e.R += GetLuftschichtWiderstand(s->Dicke, richtung);
    } else if (s->Dicke > 1e-8 && s->Lambda > 1e-8) {
      e.R += s->Dicke / s->Lambda;
    }
  }
  e.kWert = RoundSignificant(1.0 / e.R, 4);
  return e;
}

UWertErgebnis ComputeUWert(const DSchichtArray& schichten, int richtung) {
  std::vector<const DSchicht*> liste;
  liste.reserve(static_cast<std::size_t>(schichten.GetSize()));
  for (int i = 0; i < schichten.GetSize(); ++i) liste.push_back(schichten.GetAt(i));
  return ComputeUWert(liste, richtung);
}
