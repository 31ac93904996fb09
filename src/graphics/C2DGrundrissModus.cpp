/*
 * Hands floor-plan clicks and moves to the view's C2DEingabe, which edits the building, and then
 * has the view repaint. Clicks also go through MeldeGrundriss; a move only updates the read-outs.
 */
#include "graphics/C2DGrundrissModus.h"

#include "graphics/Eingabeansicht.h"
#include "graphics/core/C2DEingabe.h"
#include "model/Phase.h"

int C2DGrundrissModus::Phase() const { return Eingabephase::kGrundriss; }

bool C2DGrundrissModus::Druck(const QMouseEvent& event, Haus& haus) {
  m_view.DruckBeginn(event);
  m_view.Eingabe().AddGrundrissPunkt(haus, m_view.Eingabe().Druckpunkt);
  m_view.MeldeGrundriss(haus);
  m_view.NeuZeichnen();
  return true;
}

bool C2DGrundrissModus::Rechtsklick(const QMouseEvent& event, Haus& haus) {
  m_view.DruckBeginn(event);
  m_view.Eingabe().GrundrissRechtsklick(haus);
  m_view.MeldeGrundriss(haus);
  m_view.NeuZeichnen();
  return true;
}

bool C2DGrundrissModus::Bewegung(const QMouseEvent& event, Haus& haus) {
  m_view.ZeigeAnzeige(m_view.Eingabe().GrundrissBewegung(haus, m_view.Mauspunkt(event, true)));
  m_view.NeuZeichnen();
  return true;
}

bool C2DGrundrissModus::Doppelklick(const QMouseEvent&, Haus& haus) {
  // Qt delivers the first click of a double click as an ordinary press, so Druck has already
  // handled that one.
  m_view.Geaendert();
  m_view.Eingabe().GrundrissDoppelklick(haus);
  m_view.MeldeGrundriss(haus);
  m_view.NeuZeichnen();
  return true;
}
