#pragma once

#include <functional>

class QLineEdit;
class QObject;

// The check a window runs when the user leaves one of its fields (or ends its editing with
// Return), in one place for every window that checks a field as it is left.
namespace Feldverlassen {

// Runs pruefe, as long as kontext lives, at the field's end of editing, except when
// - the focus went to another window, to a popup (a menu, an opened list) or to the menu bar
//   (a menu closed with Escape): the user has not left the field, the focus comes back to it;
//   when the user goes on from there straight to another field of the window, that leaves it;
// - the user has not edited the field since the program set its text or since it was last
//   checked: a value the program wrote the window checks where it takes it (a stored
//   impossible value would otherwise raise its message for a field the user never touched).
void BeimVerlassen(QLineEdit* feld, QObject* kontext, std::function<void()> pruefe);

// A field of a page that takes what the user typed into it as the field is left, on the same
// terms as BeimVerlassen. From the first key the user types until it is taken, the field is
// open input of its page: HatOffeneFelder says so, and UebernimmOffeneFelder takes it for a
// save or a change of phase, where the user has not left the field. uebernimm reads and
// checks this one field (ZaviDialog::UpdateFeld) and writes it where it belongs; it returns
// false, after the field's message with the focus in the field, when its check refuses the
// value. A refused field stays open; leaving it again checks it only after a new edit, but
// taking the page's fields checks it again.
void Uebernehmen(QLineEdit* feld, QObject* seite, std::function<bool()> uebernimm);

// A field of the page given to Uebernehmen was edited and is not taken yet.
bool HatOffeneFelder(const QObject* seite);
// Takes the page's open fields one after the other, each with its own check; false at the
// first that refuses (its message said, the focus in it), the fields after it still open.
bool UebernimmOffeneFelder(const QObject* seite);
// The page took all its fields itself (its forward button reads them all): none is open.
void Uebernommen(const QObject* seite);

}  // namespace Feldverlassen
