#pragma once

#include <QString>
#include <functional>

class QWidget;

// The program's help: a window opens the section of a help topic. The main window installs
// the window that shows the guide; without one, asking for help does nothing.
using HilfeAnzeige = std::function<void(QWidget* von, const QString& thema)>;

// Returns the one installed before.
HilfeAnzeige SetHilfeAnzeige(HilfeAnzeige anzeige);
void ZeigeHilfe(QWidget* von, const QString& thema);

// The help topic a window stands for (its own or that of the nearest window around it that
// has one); empty when none has.
void SetHilfethema(QWidget* fenster, const QString& thema);
QString Hilfethema(const QWidget* fenster);
