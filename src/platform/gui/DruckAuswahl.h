#pragma once

#include <functional>

class DialogRahmen;
class QPrintPreviewDialog;
class QPrinter;
class QWidget;

// The print dialog and the print preview go through this seam, so that a test program's
// application (see Dialogquelle.h) can choose a printer (a PDF file) without a window waiting
// for input.
class DruckSeam {
 public:
  virtual ~DruckSeam() = default;
  // The print dialog on the printer; true when confirmed with OK.
  virtual bool Drucker(QWidget* parent, QPrinter& printer) = 0;
  // The preview of what zeichne puts on the printer.
  virtual void Vorschau(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& zeichne) = 0;
};

// The standard print dialog without page range, selection and print to file. rahmen tells
// where the active document lies (null: nowhere): without a printer the PDF file proposed is
// beside it.
bool FrageDrucker(QWidget* parent, const DialogRahmen* rahmen, QPrinter& printer);
void ZeigeDruckvorschau(QWidget* parent, const DialogRahmen* rahmen, QPrinter& printer,
                        const std::function<void(QPrinter*)>& zeichne);
// Lays the preview out for a small screen: its print button first in the tool bar, and the
// window as wide as the bar within the screen.
void RichteVorschauEin(QPrintPreviewDialog& dialog);
