#pragma once

class ZaviDialog;

// The two groups of fields that the boiler dialogs show in turn: the three losses, or in the
// place of the radiation loss the annual efficiency.
namespace Kesselgruppen {

// Label, value and unit of the three loss rows, then of the efficiency row. The two groups
// overlap and are never visible together.
inline constexpr int Verluste[] = {1214, 1204, 1215, 1212, 1205, 1213, 1210, 1206, 1211};
inline constexpr int Wirkungsgrad[] = {1208, 1207, 1209};

// Shows the dialog's loss group, or else its efficiency group.
void Zeige(const ZaviDialog& dialog, bool verluste);

}  // namespace Kesselgruppen
