#pragma once

#include <utility>

#include "platform/gui/OffeneEingabe.h"

class QEvent;
class QWidget;

// The open input of a panel of the graphical input that takes each field as the user leaves
// it: the fields typed into and not left yet, which a save or a change of phase takes first,
// and whether a field is being left by a click on the panel's "Weiter >>" or "<< Zurück",
// whose step takes the fields itself.
class Felderpanel : public OffeneEingabe {
 public:
  bool HatOffeneEingabe() const override;
  // Takes the fields typed into and not left yet, each with its own check.
  bool UebernimmEingabe() override;

 protected:
  explicit Felderpanel(QWidget* panel) : m_panel(*panel) {}
  ~Felderpanel() = default;

  // For the panel's event filter, before the field reports the end of its editing.
  void MerkeFokuswechsel(QEvent* ereignis);
  // Whether the field being left is left for a step; asks once.
  bool VerlaesstZumSchritt() { return std::exchange(m_zuSchritt, false); }

 private:
  QWidget& m_panel;
  bool m_zuSchritt = false;
};
