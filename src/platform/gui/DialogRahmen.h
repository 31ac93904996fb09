#pragma once

#include <QString>

class QWidget;

// What any window of the program may ask of the main window, whatever part it belongs to:
// the user guide at a topic, and where the active document lies (file dialogs and the PDF
// file of a print start in its folder). The frame interfaces of the parts have it through
// HausRahmen; a dialog that has none of them gets it at construction. A dialog made without
// one (null) shows no help and starts its file dialogs in the user's documents folder.
class DialogRahmen {
 public:
  virtual ~DialogRahmen() = default;
  // Opens the guide at the section of thema, asked for from the window von; an empty topic
  // means the section of the page or dialog in front, else that of the input phase.
  virtual void ZeigeHilfe(QWidget* von, const QString& thema) = 0;
  // The file of the active document; empty when there is none or it has not been saved yet.
  virtual QString DokumentPfad() const = 0;
};

// The active document's file as rahmen knows it; empty without rahmen.
inline QString DokumentPfad(const DialogRahmen* rahmen) { return rahmen ? rahmen->DokumentPfad() : QString(); }
