#pragma once

#include <QString>

#include "platform/Layoutregeln.h"
#include "platform/Zahlenstil.h"

class QIcon;
class QLineEdit;
class QPoint;
class QRect;
class QLocale;
class QWidget;

// Small helpers that every window uses: control ids, window texts, numbers typed by the user.

// Control ids: the program's dialogs address their fields by number, so that data exchange,
// anchoring and tests find them the same way.
void SetControlId(QWidget* control, int id);
// The id of a control, 0 when it has none.
int GetControlId(const QWidget* control);
// The first descendant of parent (parent itself excluded) with that id, or null.
QWidget* FindControl(const QWidget* parent, int id);

// The text a control shows: an edit field's or combo box's text, a button's or label's
// caption, otherwise the window title.
QString GetFensterText(const QWidget* control);
void SetFensterText(QWidget* control, const QString& text);

// The user's number style for the whole run: taken once from the system locale unless a test
// (or the start-up) has set one.
const Zahlenstil& BenutzerZahlenstil();
void SetBenutzerZahlenstil(const Zahlenstil& stil);
// The separators of a locale; the C locale, which no user chooses, gives the German style.
Zahlenstil ZahlenstilAusLocale(const QLocale& locale);

// Reads the whole text of the control as a number in the user's style. *out receives the value
// read in every case; true exactly when the whole text is that number (an empty text is 0).
bool ParseWindowZahl(const QWidget* control, double* out);

// Fields in a row of a table-like dialog: a name field has room for a usual catalogue name,
// shows a text the program sets from its start and the whole text in its tool tip; a number field is as wide as the digits it needs
// (the example), so that the rest of the row goes to the name.
void SetNamensfeld(QLineEdit* edit);
// A name field without the focus that is narrower than its text shows the text's beginning,
// cut between words and marked "…" (AmWortendeGekuerzt); with the focus it shows the text to
// edit as any field does. The tool tip shows the whole text.
void ZeigeNamenGekuerzt(QLineEdit* edit);
// The text the name field shows while it has no focus.
QString GezeigterName(const QLineEdit* edit);
// A field with a length limit says so when a character typed at the limit is refused.
void MeldeZeichengrenze(QLineEdit* edit);
QString TextZeichengrenze(int zeichen);
void SetZahlenfeld(QLineEdit* edit, const QString& beispiel);

// Shown without taking the activation and enabled, or hidden and disabled.
void ShowEnableWindow(QWidget* window, bool show);

// Gives the focus to the first field of a window or panel that has just been shown: the first control in
// its tab order that takes input (an edit, a list, a choice), else its first control that takes
// the focus at all, a scroll area around the fields excepted. Returns that control, null when
// the window has none.
QWidget* FokusAufErstesFeld(QWidget* fenster);

// Shows a window of its own that is not on the screen centred on a point (the middle of the
// window it belongs to), whole within the work area of the screen there, its frame included;
// a window larger than the work area gets the work area.
void ZeigeZentriert(QWidget* fenster, const QPoint& mitte);

// The picture of a button that greys when its command cannot run: the toolkit only takes the
// colour out of a disabled picture, which leaves a grey one (a page, a question mark) looking
// as it did; this one also fades it. The enabled picture stays as it is.
QIcon KnopfBild(const QIcon& bild);

// The least width of a window of its own at which the window manager's title bar shows its
// caption whole beside the frame's icon and buttons (the caption counted in a bold font).
int TitelMindestbreite(const QWidget* fenster);

// The core's rectangles (right and bottom edges exclusive) and the toolkit's, both ways.
Rechteck AlsRechteck(const QRect& r);
QRect AlsQRect(const Rechteck& r);
