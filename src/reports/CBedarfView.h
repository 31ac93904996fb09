#pragma once

#include <QTextBrowser>

class Ergebnisanzeige;
class ErgebnisRahmen;
class Haus;

// The demand view of the main area: the energy balance of one variant as an HTML page, shown
// while the demand panel is open. It keeps the building the main window handed it; without
// one it takes the active document's building when the page is built.
class CBedarfView : public QTextBrowser {
  Q_OBJECT
 public:
  explicit CBedarfView(ErgebnisRahmen* rahmen, QWidget* parent = nullptr);

  // Stores building and variant and rebuilds the page.
  void SetData(Haus* haus, int variante);
  // Loads the empty page and writes the table into it.
  void OnInitialUpdate();

  Haus* GetHaus() const { return haus_; }
  int GetVariante() const { return variante_; }

 protected:
  // The page is there: its body receives the table.
  void OnDownloadComplete();

 private:
  ErgebnisRahmen* rahmen_;
  Ergebnisanzeige* anzeige_;  // a child of the view
  Haus* haus_ = nullptr;
  int variante_ = 0;
};
