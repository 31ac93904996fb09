#pragma once

#include <memory>

class Eingabeansicht;
class Haus;
class QMouseEvent;

// One input mode of the 2D view: what the mouse does in one input phase. The view picks the
// mode once when the building's phase changes and hands each event to it; a handler returns
// false when it leaves the event to the view's common handling (a press marks the document
// as modified and repaints, an unhandled release or double click goes to the widget).
class C2DEingabemodus {
 public:
  explicit C2DEingabemodus(Eingabeansicht& view) : m_view(view) {}
  virtual ~C2DEingabemodus() = default;
  C2DEingabemodus(const C2DEingabemodus&) = delete;
  C2DEingabemodus& operator=(const C2DEingabemodus&) = delete;

  // The input phase this mode belongs to.
  virtual int Phase() const = 0;

  // Left button pressed.
  virtual bool Druck(const QMouseEvent&, Haus&) { return false; }
  // Right button pressed.
  virtual bool Rechtsklick(const QMouseEvent&, Haus&) { return false; }
  virtual bool Bewegung(const QMouseEvent&, Haus&) { return false; }
  // Any button released.
  virtual bool Loslassen(const QMouseEvent&, Haus&) { return false; }
  // Left button double-clicked.
  virtual bool Doppelklick(const QMouseEvent&, Haus&) { return false; }
  // The pointer has left the view.
  virtual void Verlassen(Haus&) {}

  // The mode of an input phase; none for the phases whose clicks the 2D view does not take.
  static std::unique_ptr<C2DEingabemodus> Fuer(int phase, Eingabeansicht& view);

 protected:
  Eingabeansicht& m_view;
};
