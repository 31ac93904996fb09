#include "graphics/C2DGrundrissModus.h"

#include "app/core/Eingabephasen.h"
#include "graphics/C2DView.h"

int C2DGrundrissModus::Phase() const { return Eingabephasen::kGrundriss; }

bool C2DGrundrissModus::Druck(const QMouseEvent& event, Haus& haus) {
  m_view.DruckBeginn(event);
  m_view.m_eingabe.AddGrundrissPunkt(haus, m_view.m_eingabe.Druckpunkt);
  m_view.MeldeGrundriss(haus);
  m_view.Aktualisiere();
  return true;
}

bool C2DGrundrissModus::Rechtsklick(const QMouseEvent& event, Haus& haus) {
  m_view.DruckBeginn(event);
  m_view.m_eingabe.GrundrissRechtsklick(haus);
  m_view.MeldeGrundriss(haus);
  m_view.Aktualisiere();
  return true;
}

bool C2DGrundrissModus::Bewegung(const QMouseEvent& event, Haus& haus) {
  m_view.ZeigeAnzeige(m_view.m_eingabe.GrundrissBewegung(haus, m_view.Mauspunkt(&event, true)));
  m_view.Aktualisiere();
  return true;
}

bool C2DGrundrissModus::Doppelklick(const QMouseEvent&, Haus& haus) {
  m_view.Geaendert();
  m_view.m_eingabe.GrundrissDoppelklick(haus);
  m_view.MeldeGrundriss(haus);
  m_view.Aktualisiere();
  return true;
}
