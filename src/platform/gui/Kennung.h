#pragma once

#include "platform/gui/Fenster.h"

// w with the control id given: a dialog builds a control and names it in one expression,
// e.g. Mit(new QLabel(this), IdHinweis).
template <class W>
W* Mit(W* w, int id) {
  SetControlId(w, id);
  return w;
}
