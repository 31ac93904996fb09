#pragma once

#include <QPageLayout>
#include <QSizeF>
#include <QString>
#include <memory>

class DialogRahmen;
class QPaintDevice;
class QPrinter;
class QWidget;

// Printing for every print path of the program: the print dialog offers the installed
// printers and printing into a PDF file; on a machine without any printer the PDF file is
// what the dialog proposes, so that "Drucken" always gives the user a result.

// Whether the system has a printer installed.
bool DruckerInstalliert();
// The PDF file proposed for the printer's document: its document name (or "Ausdruck") in the
// folder where file dialogs start, DialogOrdner(dokument).
QString PdfVorschlag(const QPrinter& printer, const QString& dokument);
// The page set-up of the run (paper, orientation, margins), chosen with the printer set-up
// command; every print starts from it.
QPageLayout Seiteneinrichtung();
void SetSeiteneinrichtung(const QPageLayout& layout);
// The printer set-up: Qt's page set-up dialog over the page set-up of the run; rahmen tells
// where the active document lies (null: nowhere).
void RichteDruckerEin(QWidget* parent, const DialogRahmen* rahmen);

// Readies the printer before its dialog: the run's page set-up, and without an installed
// printer printing into the PDF file proposed beside the document (its file dokument).
void BereiteDruckerVor(QPrinter& printer, const QString& dokument);
// The print dialog with page size and printing to a file; true after OK. A PDF file chosen
// for output that cannot be written is reported and gives false.
bool ZeigeDruckdialog(QWidget* parent, QPrinter& printer);
// The output file, when the printer prints into one, can be written; otherwise says so.
bool DruckzielBeschreibbar(QWidget* parent, const QPrinter& printer);

class QTextDocument;
// Prints a text document (a report, a page of figures) page by page, on a copy laid out for
// the printer: words break only where a line may break (a word wider than its column widens
// it); a table whose first rows (a short table: all of them) would not fit on the page starts
// on the next one, together
// with the headings right before it, and its header rows repeat on every page it spans; a
// sign no installed font can draw is printed as U+FFFD (or "?"), never left out. Each page
// carries its number at the foot. True when the pages went to the printer (or its file).
bool DruckeTextdokument(const QTextDocument& dokument, QPrinter* printer);
// What the status bar says once a print has gone into a PDF file: that it was written and
// where; empty when the printer prints on paper.
QString TextPdfGeschrieben(const QPrinter& printer);
// The rules above without the printing: the copy laid out for pages of that size (device
// pixels of the paint device, or of the screen without one). For the preview and the tests.
std::unique_ptr<QTextDocument> Seitendokument(const QTextDocument& dokument, QSizeF seite,
                                              QPaintDevice* geraet = nullptr);
class QPainter;
// Draws page `seite` (from 0) of a document that Seitendokument laid out for pages of that
// size, and its number at the foot. The last table row on a page ends where its text ends,
// with its bottom rule, also where the next row had to go to the next page.
void ZeichneSeite(QPainter& maler, const QTextDocument& seitendokument, int seite, QSizeF groesse);
