#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QString>
#include <QWidget>

#include "platform/gui/Fenster.h"

// The controls of a dialog, page or panel by their id, as the tests read, fill and press them.
// A control that is not there fails the test instead of crashing it.

inline QString Text(const QWidget& w, int id) { return GetFensterText(FindControl(&w, id)); }

inline bool Aktiv(const QWidget& w, int id) {
  const QWidget* c = FindControl(&w, id);
  if (!c) ADD_FAILURE() << "no control " << id;
  return c && c->isEnabled();
}

// Sets an edit field's text as a program would, without typing.
inline void Setze(QWidget& w, int id, const QString& text) {
  auto* e = qobject_cast<QLineEdit*>(FindControl(&w, id));
  if (!e) {
    ADD_FAILURE() << "no edit field " << id;
    return;
  }
  e->setText(text);
}

inline void Klick(QWidget& w, int id) {
  auto* k = qobject_cast<QAbstractButton*>(FindControl(&w, id));
  if (!k) {
    ADD_FAILURE() << "no button " << id;
    return;
  }
  k->click();
}
