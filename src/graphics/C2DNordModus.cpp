/*
 * Turns the pointer position into the building's Nordwinkel and shows the angle. A press sets it
 * at once, moves follow while Zeichnen is set, and the release sets it a last time. Without a
 * press, moves only preview an angle in the read-out, which Verlassen puts back to the stored one.
 */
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
  ZeigeWinkel(haus.Nordwinkel);
}

void C2DNordModus::ZeigeWinkel(double winkel) {
  Eingabeanzeige* anzeige = m_view.Anzeige();
  if (!anzeige) return;
  anzeige->SetAnzeige(C2DEingabe::kLinienlaenge, Grafikeingabe::NordwinkelText(winkel, BenutzerZahlenstil()));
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
  if (!m_view.Eingabe().Zeichnen) {
    // The direction a press here would set; the arrow itself stays.
    const double w = haus.Eingabebreite;
    // Measured from the middle of the input square: a width of 20 puts the centre at (10, 10). A
    // negative result leaves the read-out unchanged.
    const double a = C2DEingabe::GetRichtung(Punkt2D(w / 2, w / 2), m_view.Mauspunkt(event, false));
    if (a >= 0) ZeigeWinkel(a);
    return false;
  }
  Nordpfeil(haus, m_view.Mauspunkt(event, false));
  m_view.NeuZeichnen();
  return true;
}

bool C2DNordModus::Loslassen(const QMouseEvent& event, Haus& haus) {
  // A release without a press begun in this mode must not turn the arrow.
  if (event.button() != Qt::LeftButton || !m_view.Eingabe().Zeichnen) return false;
  Nordpfeil(haus, m_view.Mauspunkt(event, true));
  m_view.Eingabe().Zeichnen = 0;
  m_view.NeuZeichnen();
  return true;
}

void C2DNordModus::Verlassen(Haus& haus) {
  if (!m_view.Eingabe().Zeichnen) ZeigeWinkel(haus.Nordwinkel);
}
