#include "calc/CSanAufbau.h"

#include <algorithm>

namespace {

DSchicht AlsSchicht(const SanSchicht& s) {
  DSchicht d;
  d.Name = s.Name;
  d.Dicke = s.Dicke;
  d.Lambda = s.Lambda;
  d.Mu = s.Mu;
  return d;
}

}  // namespace

void CSanAufbau::SetBestand(const DSchichtArray& schichten) {
  m_bestand = schichten;
  m_schichten = schichten;
}

void CSanAufbau::InsertSchichten(const std::vector<SanSchicht>& schichten) {
  m_schichten = m_bestand;
  std::vector<bool> eingefuegt(schichten.size(), false);

  // Inserts every not yet placed layer carrying code; index gives the slot from the current
  // layer count. False when no layer carries the code, which ends the sequence.
  auto einfuegen = [&](int code, auto index) {
    bool gefunden = false;
    for (std::size_t i = 0; i < schichten.size(); ++i) {
      if (schichten[i].Lage != code || eingefuegt[i]) continue;
      gefunden = true;
      eingefuegt[i] = true;
      const int n = m_schichten.GetSize();
      m_schichten.InsertAt(std::clamp(index(n), 0, n), AlsSchicht(schichten[i]));
    }
    return gefunden;
  };

  for (int code = 1; einfuegen(code, [code](int n) { return n - code; }); ++code) {
  }
  for (int code = -1; einfuegen(code, [](int n) { return n; }); --code) {
  }
  for (int code = 9; code >= 1 && einfuegen(code, [code](int) { return 10 - code; }); --code) {
  }
  for (int code = 11; einfuegen(code, [](int) { return 0; }); ++code) {
  }
}
