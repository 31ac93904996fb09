/*
 * Lets the user pick a printer or look at a preview, in Qt's modal dialogs or through the
 * DruckSeam that SetDruckSeam put in their place for the whole program.
 */
#include "reports/DruckAuswahl.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {
DruckSeam* seam = nullptr;
}

// The old one is handed back so that the caller can restore it; null brings the dialogs back.
DruckSeam* SetDruckSeam(DruckSeam* neu) {
  DruckSeam* alt = seam;
  seam = neu;
  return alt;
}

bool FrageDrucker(QWidget* parent, QPrinter& printer) {
  if (seam) return seam->Drucker(parent, printer);
  QPrintDialog dialog(&printer, parent);
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize);
  return dialog.exec() == QDialog::Accepted;
}

void ZeigeDruckvorschau(QWidget* parent, QPrinter& printer,
                        const std::function<void(QPrinter*)>& zeichne) {
  if (seam) {
    seam->Vorschau(parent, printer, zeichne);
    return;
  }
  QPrintPreviewDialog dialog(&printer, parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&zeichne](QPrinter* p) { zeichne(p); });
  dialog.exec();
}
