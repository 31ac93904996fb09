#pragma once

#include <QPrinter>
#include <QString>
#include <functional>

#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/TestAnwendung.h"

// The user confirms the print dialog and the preview as they come up: on a machine without a
// printer the output is the PDF file the program proposes, recorded here with its format.
class BestaetigterDruck : public DruckSeam {
 public:
  BestaetigterDruck() { vorher_ = SetDruckSeam(this); }
  ~BestaetigterDruck() override { SetDruckSeam(vorher_); }
  bool Drucker(QWidget*, QPrinter& printer) override {
    datei = printer.outputFileName();
    format = printer.outputFormat();
    return true;
  }
  void Vorschau(QWidget*, QPrinter& printer, const std::function<void(QPrinter*)>&) override {
    datei = printer.outputFileName();
  }
  QString datei;
  QPrinter::OutputFormat format = QPrinter::NativeFormat;

 private:
  DruckSeam* vorher_ = nullptr;
};
