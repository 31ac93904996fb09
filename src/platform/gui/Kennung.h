#pragma once

#include "platform/gui/Fenster.h"

class QBoxLayout;
class QPushButton;
class QString;
class QWidget;

// w with the control id given: a dialog builds a control and names it in one expression,
// e.g. Mit(new QLabel(this), IdHinweis).
template <class W>
W* Mit(W* w, int id) {
  SetControlId(w, id);
  return w;
}

// A button of a dialog's button bar, named by its id and added to the bar. It never becomes
// the default of Enter by having the focus: that stays with the dialog's own default button.
QPushButton* Leistenknopf(QBoxLayout* leiste, QWidget* dialog, int id, const QString& text);
