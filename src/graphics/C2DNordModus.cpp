#include "graphics/C2DNordModus.h"

#include <QMouseEvent>

#include "graphics/Eingabeansicht.h"
#include "graphics/Eingabeanzeige.h"
#include "graphics/core/C2DEingabe.h"
#include "graphics/core/Grafikeingabe.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "platform/gui/Fenster.h"

int C2DNordModus::Phase() const { return Eingabephase::kNordrichtung; }

void C2DNordModus::Nordpfeil(Haus& haus, const Punkt2D& p) {
  C2DEingabe::Nordrichtung(haus, p);
  Eingabeanzeige* anzeige = m_view.Anzeige();
  if (!anzeige) return;
  anzeige->SetAnzeige(C2DEingabe::kLinienlaenge,
                      Grafikeingabe::NordwinkelText(haus.Nordwinkel, BenutzerZahlenstil()));
  anzeige->LeseAnzeige();
}

bool C2DNordModus::Druck(const QMouseEvent& event, Haus& haus) {
  m_view.DruckBeginn(event);
  Nordpfeil(haus, m_view.Eingabe().Druckpunkt);
  m_view.Eingabe().Zeichnen = 1;
  m_view.NeuZeichnen();
  return true;
}

bool C2DNordModus::Bewegung(const QMouseEvent& event, Haus& haus) {
  if (!m_view.Eingabe().Zeichnen) return false;
  Nordpfeil(haus, m_view.Mauspunkt(event, false));
  m_view.NeuZeichnen();
  return true;
}

bool C2DNordModus::Loslassen(const QMouseEvent& event, Haus& haus) {
  if (event.button() != Qt::LeftButton || !m_view.Eingabe().Zeichnen) return false;
  Nordpfeil(haus, m_view.Mauspunkt(event, true));
  m_view.Eingabe().Zeichnen = 0;
  m_view.NeuZeichnen();
  return true;
}
