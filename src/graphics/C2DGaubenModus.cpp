#include "graphics/C2DGaubenModus.h"

#include <QMouseEvent>

#include "graphics/Eingabeansicht.h"
#include "graphics/core/C2DEingabe.h"
#include "model/Phase.h"

int C2DGaubenModus::Phase() const { return Eingabephase::kGaube; }

bool C2DGaubenModus::Druck(const QMouseEvent& event, Haus& haus) {
  // Grabbing a line changes nothing yet: the document is not marked.
  m_view.Eingabe().Gaube.Greife(haus, m_view.Mauspunkt(event, false));
  return true;
}

bool C2DGaubenModus::Rechtsklick(const QMouseEvent&, Haus&) {
  m_view.ApplyGaube();
  // Taken over or dropped, the input is over and the 3D phase comes back with its panel and
  // guidance, as after the panel's steps; a dormer that does not fit stays for correction.
  if (!m_view.Eingabe().Gaube.Aktiv) m_view.BeendeGaubenphase();
  return true;
}

bool C2DGaubenModus::Bewegung(const QMouseEvent& event, Haus& haus) {
  CGaubenEingabe& gaube = m_view.Eingabe().Gaube;
  if (gaube.Zeichnen) {
    gaube.Ziehe(haus, m_view.Mauspunkt(event, true));
    m_view.ZeigeGaube();
    m_view.NeuZeichnen();
  }
  return true;
}

bool C2DGaubenModus::Loslassen(const QMouseEvent& event, Haus& haus) {
  CGaubenEingabe& gaube = m_view.Eingabe().Gaube;
  if (event.button() != Qt::LeftButton || !gaube.Zeichnen) return false;
  gaube.Loslasse(haus);
  m_view.ZeigeGaube();
  m_view.NeuZeichnen();
  return true;
}
