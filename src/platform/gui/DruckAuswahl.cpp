#include "platform/gui/DruckAuswahl.h"

#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include "platform/gui/Drucken.h"

namespace {
DruckSeam* seam = nullptr;
}

DruckSeam* SetDruckSeam(DruckSeam* neu) {
  DruckSeam* alt = seam;
  seam = neu;
  return alt;
}

bool FrageDrucker(QWidget* parent, QPrinter& printer) {
  // Without a printer the dialog proposes a PDF file, also to a test's seam.
  BereiteDruckerVor(printer);
  if (seam) return seam->Drucker(parent, printer) && DruckzielBeschreibbar(parent, printer);
  return ZeigeDruckdialog(parent, printer);
}

void ZeigeDruckvorschau(QWidget* parent, QPrinter& printer, const std::function<void(QPrinter*)>& zeichne) {
  if (seam) {
    BereiteDruckerVor(printer);
    seam->Vorschau(parent, printer, zeichne);
    return;
  }
  // The preview's print button then writes the PDF file that it proposes.
  BereiteDruckerVor(printer);
  QPrintPreviewDialog dialog(&printer, parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&zeichne](QPrinter* p) { zeichne(p); });
  dialog.exec();
}
