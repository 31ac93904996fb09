#pragma once

#include <functional>

class QLineEdit;
class QObject;

// The check a window runs when the user leaves one of its fields (or ends its editing with
// Return), in one place for every window that checks a field as it is left.
namespace Feldverlassen {

// Runs pruefe, as long as kontext lives, at the field's end of editing, except when
// - the focus went to another window or to a popup (a menu, an opened list): the user has not
//   left the field, the focus comes back to it;
// - the user has not edited the field since the program set its text or since it was last
//   checked: a value the program wrote the window checks where it takes it (a stored
//   impossible value would otherwise raise its message for a field the user never touched).
void BeimVerlassen(QLineEdit* feld, QObject* kontext, std::function<void()> pruefe);

}  // namespace Feldverlassen
