#pragma once

#include <QRect>
#include <QString>

class QAbstractItemView;
class QComboBox;

// A list of names (constructions, glazings, boilers, measures, variants) narrower than a name:
// the closed list and the entries of the opened list show the name's beginning, cut between
// words and marked "…" (AmWortendeGekuerzt); the tool tips show the name whole. An editable
// list shows its text so while it has no focus, and whole to edit with the focus.
void ZeigeNamenGekuerzt(QComboBox* liste);
// Only the entries of the opened list, for a list that paints its closed text itself.
void ZeigeEintraegeGekuerzt(QComboBox* liste);

// The width an entry of the opened list needs to show the text whole.
int EintragsBreite(const QComboBox* liste, const QString& text);
// Where a closed list that cannot be edited shows its text, inside its frame and beside its arrow.
QRect Textfeld(const QComboBox* liste);
// The text the closed list shows (an editable one while it has no focus).
QString GezeigterName(const QComboBox* liste);
// The names in a column of a list or table, cut as in a list of names, whole in the tool tip.
void ZeigeNamenGekuerzt(QAbstractItemView* liste, int spalte);
