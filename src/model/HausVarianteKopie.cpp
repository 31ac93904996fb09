// Copying a variant between buildings recomputes its final energy, so it lives apart from the
// bookkeeping of the variant lists.
#include "model/DOptionen.h"
#include "model/Haus.h"

namespace {

template <class List>
bool CopyMassnahmen(List& target, const List& source, int s, int t) {
  for (int i = 0; i < target.GetSize(); ++i) {
    auto* to = target[i];
    const auto* from = source[i];
    if (!to || !from || t >= to->Massnahmen.GetSize() || s >= from->Massnahmen.GetSize()) {
      return false;
    }
    *to->Massnahmen[t] = *from->Massnahmen[s];
  }
  return true;
}

template <class List>
bool SameSize(const List& a, const List& b) {
  return a.GetSize() == b.GetSize();
}

}  // namespace

int Haus::CopyVariante(const Haus& quelle, int s, int t, const DOptionen& optionen) {
  if (t < 1 || t > AnzahlVarianten || s < 1 || s > quelle.AnzahlVarianten) return 0;
  // Both buildings must hold the same elements in the same order.
  if (!SameSize(Flachdaecher, quelle.Flachdaecher) || !SameSize(Steildaecher, quelle.Steildaecher) ||
      !SameSize(Decken, quelle.Decken) || !SameSize(Waende, quelle.Waende) || !SameSize(Boeden, quelle.Boeden) ||
      !SameSize(Fenster, quelle.Fenster) || t >= Heizungen.GetSize() || s >= quelle.Heizungen.GetSize()) {
    return 0;
  }
  // Check every slot before anything is changed.
  Haus probe(*this);
  bool ok =
      CopyMassnahmen(probe.Flachdaecher, quelle.Flachdaecher, s, t) &&
      CopyMassnahmen(probe.Steildaecher, quelle.Steildaecher, s, t) &&
      CopyMassnahmen(probe.Decken, quelle.Decken, s, t) && CopyMassnahmen(probe.Waende, quelle.Waende, s, t) &&
      CopyMassnahmen(probe.Boeden, quelle.Boeden, s, t) && CopyMassnahmen(probe.Fenster, quelle.Fenster, s, t);
  if (!ok) return 0;
  *Heizungen[t] = *quelle.Heizungen[s];
  CopyMassnahmen(Flachdaecher, quelle.Flachdaecher, s, t);
  CopyMassnahmen(Steildaecher, quelle.Steildaecher, s, t);
  CopyMassnahmen(Decken, quelle.Decken, s, t);
  CopyMassnahmen(Waende, quelle.Waende, s, t);
  CopyMassnahmen(Boeden, quelle.Boeden, s, t);
  CopyMassnahmen(Fenster, quelle.Fenster, s, t);
  ComputeEndenergie(t);
  ComputeVarianteKosten(t, optionen);
  return 1;
}
