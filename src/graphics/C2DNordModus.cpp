#include "graphics/C2DNordModus.h"

#include <QMouseEvent>

#include "app/core/Eingabephasen.h"
#include "graphics/C2DView.h"
#include "graphics/Eingabeanzeige.h"
#include "model/Haus.h"
#include "platform/Zahlen.h"
#include "platform/gui/Fenster.h"

int C2DNordModus::Phase() const { return Eingabephasen::kNordrichtung; }

void C2DNordModus::Nordpfeil(Haus& haus, const Punkt2D& p) {
  C2DEingabe::Nordrichtung(haus, p);
  Eingabeanzeige* anzeige = m_view.Anzeige();
  if (!anzeige) return;
  anzeige->SetAnzeige(C2DEingabe::kLinienlaenge,
                      Eingabephasen::NordwinkelText(haus.Nordwinkel, BenutzerZahlenstil()));
  anzeige->LeseAnzeige();
}

bool C2DNordModus::Druck(const QMouseEvent& event, Haus& haus) {
  m_view.DruckBeginn(event);
  Nordpfeil(haus, m_view.m_eingabe.Druckpunkt);
  m_view.m_eingabe.Zeichnen = 1;
  m_view.Aktualisiere();
  return true;
}

bool C2DNordModus::Bewegung(const QMouseEvent& event, Haus& haus) {
  if (!m_view.m_eingabe.Zeichnen) return false;
  Nordpfeil(haus, m_view.Mauspunkt(&event, false));
  m_view.Aktualisiere();
  return true;
}

bool C2DNordModus::Loslassen(const QMouseEvent& event, Haus& haus) {
  if (event.button() != Qt::LeftButton || !m_view.m_eingabe.Zeichnen) return false;
  Nordpfeil(haus, m_view.Mauspunkt(&event, true));
  m_view.m_eingabe.Zeichnen = 0;
  m_view.Aktualisiere();
  return true;
}
