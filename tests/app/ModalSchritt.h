#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <functional>

// Acts on the modal dialog of type D once it is open; the test fails when none opens.
template <class D>
void BeiDialog(bool* gelaufen, std::function<void(D&)> schritt) {
  QTimer::singleShot(0, [gelaufen, schritt] {
    // dynamic_cast: also dialogs of the catalogue, which declare no meta-object of their own.
    auto* dlg = dynamic_cast<D*>(QApplication::activeModalWidget());
    if (!dlg) {
      ADD_FAILURE() << "no dialog of the expected kind";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    *gelaufen = true;
    QPointer<D> offen = dlg;
    schritt(*dlg);
    if (offen && offen->isVisible()) {
      ADD_FAILURE() << "dialog still open";
      offen->done(-2);
    }
  });
}
