#pragma once

// The application of a window test program: it answers the program's message boxes, file
// dialogs and print dialogs with what the running test installed, and shows real windows while
// it installed nothing.

#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/Dialogquelle.h"
#include "platform/gui/DruckAuswahl.h"

class TestAnwendung final : public QApplication, public Dialogquelle {
 public:
  TestAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

  DialogSeam* Dialoge() const override { return dialoge_; }
  DruckSeam* Druck() const override { return druck_; }

  // Each returns what answered before (null: real windows).
  DialogSeam* SetzeDialoge(DialogSeam* seam) { return std::exchange(dialoge_, seam); }
  DruckSeam* SetzeDruck(DruckSeam* seam) { return std::exchange(druck_, seam); }

 private:
  DialogSeam* dialoge_ = nullptr;
  DruckSeam* druck_ = nullptr;
};

// The running test program's application; a test program whose main made another kind of
// application stops here rather than wait for a real window nobody answers.
inline TestAnwendung& Testanwendung() {
  auto* app = dynamic_cast<TestAnwendung*>(QCoreApplication::instance());
  if (!app) {
    std::fputs("This test program's main must create a TestAnwendung.\n", stderr);
    std::abort();
  }
  return *app;
}

// Installs what answers from now on; null restores the real windows. Returns what was
// installed before.
inline DialogSeam* SetDialogSeam(DialogSeam* seam) { return Testanwendung().SetzeDialoge(seam); }
inline DruckSeam* SetDruckSeam(DruckSeam* seam) { return Testanwendung().SetzeDruck(seam); }
