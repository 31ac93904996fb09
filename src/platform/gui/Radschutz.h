#pragma once

class QApplication;

// The mouse wheel scrolls the page under it; a combo box or number field changes its value by
// the wheel only once the user has given it the focus. Without this, scrolling a long form
// would change every field that passes under the pointer.
namespace Radschutz {

// Installs the guard for every window of the application (once; a second call does nothing).
void Installiere(QApplication* app);
// Whether the guard is installed.
bool Installiert();

}  // namespace Radschutz
