#pragma once

#include <QString>

class QWidget;

// The help topic a window stands for (its own or that of the nearest window around it that
// has one); empty when none has. The guide itself is the main window's (DialogRahmen).
void SetHilfethema(QWidget* fenster, const QString& thema);
QString Hilfethema(const QWidget* fenster);
