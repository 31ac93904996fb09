#pragma once

class DialogSeam;
class DruckSeam;

// An application object that answers the program's questions itself: a test program's
// application implements it and names the answers its test expects; the program's own
// application does not, and every message box, file dialog and print dialog is a real window.
// The program asks the application object of its process, so no window and no part of the
// core needs to know who answers.
class Dialogquelle {
 public:
  virtual ~Dialogquelle() = default;
  // What answers message boxes, file dialogs and the end of the program; null: real windows.
  virtual DialogSeam* Dialoge() const = 0;
  // What answers the print dialog and the preview; null: real windows.
  virtual DruckSeam* Druck() const = 0;
};

// The answers of the running application object, null where it shows real windows.
DialogSeam* DialogeDerAnwendung();
DruckSeam* DruckDerAnwendung();
