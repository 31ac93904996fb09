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
#include "platform/gui/TestAnwendung.h"
#include "reports/ErgebnisRahmen.h"

// A main window stand-in, handed to the result windows as their interface, that records the
// private messages they send and post it; the document's building and options are those of
// dokument (a running program's main window), none without it.
class Empfaenger : public QMainWindow, public NachrichtenZiel, public ErgebnisRahmen {
 public:
  explicit Empfaenger(ErgebnisRahmen* dokument = nullptr) : dokument_(dokument) {}
  int OnNachricht(const PrivateNachricht& n) override {
    empfangen.push_back(n);
    return 1;
  }
  // VerteileNachricht gets the first look at an event; what it does not take goes on to
  // QMainWindow, so painting and layout still work.
  bool event(QEvent* e) override { return VerteileNachricht(e, this) || QMainWindow::event(e); }

  Haus* GetHaus() override { return dokument_ ? dokument_->GetHaus() : nullptr; }
  void SetModifiedFlag() override {}
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return dokument_ ? dokument_->DokumentPfad() : QString(); }
  std::optional<QString> DokumentTitel() const override {
    return dokument_ ? dokument_->DokumentTitel() : std::nullopt;
  }
  // The result is a reference, so without a document it must refer to a member that outlives the
  // call.
  const DOptionen& GetProgrammoptionen() const override {
    return dokument_ ? dokument_->GetProgrammoptionen() : optionen_;
  }
  QString GetVersionstext() const override { return {}; }
  QWidget* Fenster() override { return this; }
  NachrichtenZiel* Nachrichtenziel() override { return this; }
  QWidget* RechteLeisteClient() const override { return nullptr; }
  QWidget* Hauptflaeche() const override { return nullptr; }
  void PlatziereAnsicht(QWidget*) override {}
  void ZeigeErgebnisansicht(QWidget*, QWidget*) override {}
  void SchliesseErgebnisansicht(QWidget*) override {}
  void UpdateBedarfView(Haus*, int) override {}
  void OnBedarfDlgClosed() override {}
  void ZeigeHilfe() override {}

  std::vector<PrivateNachricht> empfangen;

 private:
  // Not owned: it must outlive this window.
  ErgebnisRahmen* dokument_;
  DOptionen optionen_;
};

// Answers the print dialog with a PDF file in a folder of its own, or cancels it.
class PdfDrucker : public DruckSeam {
 public:
  explicit PdfDrucker(bool bestaetigen = true) : bestaetigen_(bestaetigen) { vorher_ = SetDruckSeam(this); }
  // Puts back the seam found at construction, so nested instances must end in reverse order.
  ~PdfDrucker() override { SetDruckSeam(vorher_); }
  bool Drucker(QWidget*, QPrinter& printer) override {
    ++gefragt;
    dokumentName = printer.docName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    // The PDF target is set even when the answer is to cancel; then it is up to the caller to draw
    // nothing, and Groesse stays at -1.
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
  // A missing file gives -1, which keeps it apart from an empty one with 0 bytes.
  qint64 Groesse() const { return QFileInfo(Datei()).exists() ? QFileInfo(Datei()).size() : -1; }

  int gefragt = 0;
  int vorschauen = 0;
  QString dokumentName;
  QTemporaryDir ordner;

 private:
  bool bestaetigen_;
  DruckSeam* vorher_ = nullptr;
};
