#include "platform/gui/DruckAuswahl.h"

#include <QAction>
#include <QCoreApplication>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <algorithm>

#include "platform/gui/DialogRahmen.h"
#include "platform/gui/Dialogquelle.h"
#include "platform/gui/Drucken.h"

bool FrageDrucker(QWidget* parent, const DialogRahmen* rahmen, QPrinter& printer) {
  // Without a printer the dialog proposes a PDF file, also to a test's seam.
  BereiteDruckerVor(printer, DokumentPfad(rahmen));
  if (DruckSeam* seam = DruckDerAnwendung()) {
    return seam->Drucker(parent, printer) && DruckzielBeschreibbar(parent, printer);
  }
  return ZeigeDruckdialog(parent, printer);
}

void RichteVorschauEin(QPrintPreviewDialog& dialog) {
  QToolBar* leiste = dialog.findChild<QToolBar*>();
  if (!leiste) return;
  // The print button stands last in the toolkit's bar and is the first a narrow window hides
  // behind "»": it goes first, where it is always seen.
  const QString drucken = QCoreApplication::translate("QPrintPreviewDialog", "Print");
  QAction* druck = nullptr;
  for (QAction* a : leiste->actions()) {
    if (!a->isSeparator() && a->text() == drucken) druck = a;
  }
  if (druck && !leiste->actions().isEmpty() && leiste->actions().front() != druck) {
    QAction* erste = leiste->actions().front();
    leiste->removeAction(druck);
    leiste->insertAction(erste, druck);
    leiste->insertSeparator(erste);
  }
  // As wide as the bar asks, within the screen, and tall enough to read a page.
  const QRect frei = dialog.screen() ? dialog.screen()->availableGeometry() : QRect();
  QSize groesse(leiste->sizeHint().width() + 24, dialog.sizeHint().height());
  if (frei.isValid()) {
    groesse.setWidth(std::min(groesse.width(), frei.width() * 95 / 100));
    groesse.setHeight(std::max(groesse.height(), frei.height() * 85 / 100));
  }
  dialog.resize(groesse.expandedTo(dialog.size()).boundedTo(frei.isValid() ? frei.size() : groesse));
}

void ZeigeDruckvorschau(QWidget* parent, const DialogRahmen* rahmen, QPrinter& printer,
                        const std::function<void(QPrinter*)>& zeichne) {
  if (DruckSeam* seam = DruckDerAnwendung()) {
    BereiteDruckerVor(printer, DokumentPfad(rahmen));
    seam->Vorschau(parent, printer, zeichne);
    return;
  }
  // The preview's print button then writes the PDF file that it proposes.
  BereiteDruckerVor(printer, DokumentPfad(rahmen));
  QPrintPreviewDialog dialog(&printer, parent);
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&zeichne](QPrinter* p) { zeichne(p); });
  RichteVorschauEin(dialog);
  dialog.exec();
}
