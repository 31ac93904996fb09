#pragma once

#include <cstdint>
#include <string>

// The texts of the optimiser's progress dialog, by control id.
enum class ProgSanText : int {
  Art = 1275,          // "Art der\nSanierung"
  Taetigkeit = 1057,   // "Was mache ich gerade?"
  Fortschritt = 1277,  // the kind being searched, then "Analysiere Variante ..."
  BesterWert = 1276,   // "Bester Wert bisher: ??"
};

// What the optimiser shows while it runs: its progress dialog with the cancel button, the
// message pump, and the two things it asks of the main window (a message box and the renovation
// menu page). The window layer implements it; the tests record it.
class ProgSanAnzeige {
 public:
  virtual ~ProgSanAnzeige() = default;

  // Creates and shows the progress dialog (bar range 0..100, centred).
  virtual void Create() = 0;
  virtual void SetText(ProgSanText feld, const std::string& text) = 0;
  virtual void SetBereich(std::int64_t maximum) = 0;
  virtual void SetPosition(std::int64_t position) = 0;
  // The progress of the enumeration: text 1277 becomes "Analysiere Variante <zaehler> von
  // <gesamt>..." and the bar goes to zaehler. A dialog may show it later, at its own pace.
  virtual void SetFortschritt(std::int64_t zaehler, std::int64_t gesamt) {
    SetText(ProgSanText::Fortschritt, GetFortschrittText(zaehler, gesamt));
    SetPosition(zaehler);
  }
  static std::string GetFortschrittText(std::int64_t zaehler, std::int64_t gesamt) {
    return "Analysiere Variante " + std::to_string(zaehler) + " von " + std::to_string(gesamt) + "...";
  }
  // Lets the user interface process its waiting messages; returns the cancel flag (nonzero
  // once "&Abbrechen" was pressed) or 0.
  virtual int PumpMessages() = 0;
  virtual void Close() = 0;

  // A message box with an OK button.
  virtual void Meldung(const std::string& text) = 0;
  // Shows the renovation menu page of the main window again.
  virtual void ShowSanierungPage() = 0;
};
