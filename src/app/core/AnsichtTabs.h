#pragma once

// The tabs of the side-bar page "Grafiken": "Grundriß" always, "3D-Ansicht" once the building
// exists in 3D (beyond the roof outlines), "Sankey" once its results exist (in the results
// phase). The tabs
// are kept in that order, so a count says which are there.
namespace AnsichtTabs {

inline constexpr int kGrundriss = 0;
inline constexpr int k3D = 1;
inline constexpr int kSankey = 2;

struct Stand {
  int anzahl = 1;   // tabs shown, 1 to 3
  int auswahl = 0;  // the selected tab
  bool operator==(const Stand&) const = default;
};

bool Mit3D(int phase);
bool MitSankey(int phase);

// The tabs after the building went into that phase: a vanished tab is removed, and when it
// was selected the one before it is selected; new tabs are added without changing the
// selection.
Stand Folge(Stand vorher, int phase);

}  // namespace AnsichtTabs
