#pragma once

class QString;
class QWidget;

// What any window of the program may ask of the main window, whatever part it belongs to:
// the user guide at a topic. The frame interfaces of the parts have it through HausRahmen; a
// dialog that has none of them gets it at construction. A dialog made without one (null)
// shows no help.
class DialogRahmen {
 public:
  virtual ~DialogRahmen() = default;
  // Opens the guide at the section of thema, asked for from the window von; an empty topic
  // means the section of the page or dialog in front, else that of the input phase.
  virtual void ZeigeHilfe(QWidget* von, const QString& thema) = 0;
};
