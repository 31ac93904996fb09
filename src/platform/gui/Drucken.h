#pragma once

#include <QPageLayout>
#include <QString>

class QPrinter;
class QWidget;

// Printing for every print path of the program: the print dialog offers the installed
// printers and printing into a PDF file; on a machine without any printer the PDF file is
// what the dialog proposes, so that "Drucken" always gives the user a result.

// Whether the system has a printer installed.
bool DruckerInstalliert();
// The PDF file proposed for the printer's document: its document name (or "Ausdruck") in the
// folder where file dialogs start.
QString PdfVorschlag(const QPrinter& printer);
// The page set-up of the run (paper, orientation, margins), chosen with the printer set-up
// command; every print starts from it.
QPageLayout Seiteneinrichtung();
void SetSeiteneinrichtung(const QPageLayout& layout);
// The printer set-up: Qt's page set-up dialog over the page set-up of the run.
void RichteDruckerEin(QWidget* parent);

// Readies the printer before its dialog: the run's page set-up, and without an installed
// printer printing into the proposed PDF file.
void BereiteDruckerVor(QPrinter& printer);
// The print dialog with page size and printing to a file; true after OK. A PDF file chosen
// for output that cannot be written is reported and gives false.
bool ZeigeDruckdialog(QWidget* parent, QPrinter& printer);
// The output file, when the printer prints into one, can be written; otherwise says so.
bool DruckzielBeschreibbar(QWidget* parent, const QPrinter& printer);
