#pragma once

#include <QCoreApplication>
#include <QFileInfo>
#include <QMainWindow>
#include <QPrinter>
#include <QTemporaryDir>
#include <vector>

#include "app/AppFixture.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Nachrichten.h"

// A main window stand-in that records the private messages posted to it.
class Empfaenger : public QMainWindow, public NachrichtenZiel {
 public:
  int OnNachricht(const PrivateNachricht& n) override {
    empfangen.push_back(n);
    return 1;
  }
  bool event(QEvent* e) override { return VerteileNachricht(e, this) || QMainWindow::event(e); }
  std::vector<PrivateNachricht> empfangen;
};

// Answers the print dialog with a PDF file in a folder of its own, or cancels it.
class PdfDrucker : public DruckSeam {
 public:
  explicit PdfDrucker(bool bestaetigen = true) : bestaetigen_(bestaetigen) { vorher_ = SetDruckSeam(this); }
  ~PdfDrucker() override { SetDruckSeam(vorher_); }
  bool Drucker(QWidget*, QPrinter& printer) override {
    ++gefragt;
    dokumentName = printer.docName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Datei());
    return bestaetigen_;
  }
  void Vorschau(QWidget*, QPrinter& printer, const std::function<void(QPrinter*)>& zeichne) override {
    ++vorschauen;
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(Datei());
    zeichne(&printer);
  }
  QString Datei() const { return ordner.filePath(QStringLiteral("seite.pdf")); }
  qint64 Groesse() const { return QFileInfo(Datei()).exists() ? QFileInfo(Datei()).size() : -1; }

  int gefragt = 0;
  int vorschauen = 0;
  QString dokumentName;
  QTemporaryDir ordner;

 private:
  bool bestaetigen_;
  DruckSeam* vorher_ = nullptr;
};
