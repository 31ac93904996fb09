#include "app/core/AnsichtTabs.h"

#include "model/Phase.h"

namespace AnsichtTabs {

bool Mit3D(int phase) { return phase > Eingabephase::kDachumrisse; }
bool MitSankey(int phase) { return phase > Eingabephase::kProjekt2; }

Stand Folge(Stand s, int phase) {
  const bool mit3D = Mit3D(phase);
  const bool mitSankey = MitSankey(phase);
  if (!mitSankey && s.anzahl >= 3) {
    if (s.auswahl == kSankey && mit3D) s.auswahl = k3D;
    s.anzahl = 2;
  }
  if (!mit3D && s.anzahl >= 2) {
    if (s.auswahl == k3D) s.auswahl = kGrundriss;
    s.anzahl = 1;
  }
  if (mit3D && s.anzahl < 2) s.anzahl = 2;
  if (mitSankey && s.anzahl < 3) s.anzahl = 3;
  // Both extra tabs gone at once with "Sankey" selected: the floor plan is what is left.
  if (s.auswahl >= s.anzahl || s.auswahl < 0) s.auswahl = kGrundriss;
  return s;
}

}  // namespace AnsichtTabs
