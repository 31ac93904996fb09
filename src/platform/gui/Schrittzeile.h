#pragma once

#include <QWidget>
#include <string>
#include <utility>

#include "platform/gui/Fenster.h"

// The step row of a guided page: each label id with its step name (the previous, the current
// and the next step). The steps only show where the user is: they take neither a click nor
// the focus.
inline void SetzeSchrittzeile(QWidget* seite, std::initializer_list<std::pair<int, std::string>> schritte) {
  for (const auto& [id, text] : schritte) {
    QWidget* k = FindControl(seite, id);
    if (!k) continue;
    SetFensterText(k, QString::fromStdString(text));
    k->setAttribute(Qt::WA_TransparentForMouseEvents);
    k->setFocusPolicy(Qt::NoFocus);
  }
}
