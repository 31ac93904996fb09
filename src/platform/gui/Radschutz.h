#pragma once

#include <Qt>

class QApplication;
class QWidget;

// The mouse wheel scrolls the page under it; a combo box or number field changes its value by
// the wheel only once the user has put the focus into it, by a click or by Tab. Without this,
// scrolling a long form would change every field that passes under the pointer, and the field
// a page focuses when it opens would change under a wheel the user meant for the page.
namespace Radschutz {

// Installs the guard for every window of the application (once; a second call does nothing).
void Installiere(QApplication* app);

// Gives the field the focus for the program, as a page does when it opens: the focus reason
// is the one given (the keyboard behaves as after that reason), but the field takes the wheel
// only once the user clicks it or tabs into it.
void SetzeProgrammfokus(QWidget* feld, Qt::FocusReason grund);
// Whether the wheel over the field changes its value.
bool NimmtRad(const QWidget* feld);

}  // namespace Radschutz
