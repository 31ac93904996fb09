/*
 * Routes the mouse in the roof outline phase to the editing object of the current roof. Druck
 * chooses or creates that roof and stores it as AktDach in the view's shared C2DEingabe; Bewegung
 * and Loslassen work on it, and Rechtsklick clears it. Druckpunkt, read after DruckBeginn, also
 * serves later moves as the origin of their offsets.
 */
#include "graphics/C2DDachModus.h"

#include <QMouseEvent>
#include <cmath>

#include "graphics/CDacheingabeDlg.h"
#include "graphics/Eingabeansicht.h"
#include "graphics/Eingabeanzeige.h"
#include "graphics/core/C2DEingabe.h"
#include "graphics/core/CDachEingabe.h"
#include "model/Phase.h"

int C2DDachModus::Phase() const { return Eingabephase::kDachumrisse; }

unsigned C2DDachModus::Mausflags(const QMouseEvent& event) {
  // Qt's buttons() holds the buttons still down, so on a release the released one is already
  // missing from the flags.
  unsigned f = 0;
  if (event.buttons() & Qt::LeftButton) f |= CDachEingabe::kMausLinks;
  if (event.buttons() & Qt::RightButton) f |= CDachEingabe::kMausRechts;
  if (event.modifiers() & Qt::ControlModifier) f |= CDachEingabe::kMausStrg;
  return f;
}

bool C2DDachModus::Druck(const QMouseEvent& event, Haus&) {
  m_view.DruckBeginn(event);
  C2DEingabe& eingabe = m_view.Eingabe();
  const Punkt2D p = eingabe.Druckpunkt;
  CDach* dach = eingabe.AktDach;
  // An unfinished roof keeps taking the presses, even over another roof; only otherwise is a roof
  // looked up or begun. Without the panel none is found and the press merely repaints.
  if (!dach || dach->IsFertig()) {
    dach = nullptr;
    if (CDacheingabeDlg* panel = m_view.DachPanel()) {
      dach = panel->FindDach(p);
      if (!dach) dach = panel->NewDach(true);
    }
    eingabe.AktDach = dach;
    // Only a roof without points is started, and before OnLButtonDown gets this same press.
    if (dach && !dach->IsFertig() && !dach->HasPunkte()) {
      m_view.Dacheingabe(*dach).StartEingabe();
    }
  }
  if (dach) m_view.Dacheingabe(*dach).OnLButtonDown(Mausflags(event), p);
  m_view.NeuZeichnen();
  return true;
}

bool C2DDachModus::Bewegung(const QMouseEvent& event, Haus&) {
  const C2DEingabe& eingabe = m_view.Eingabe();
  const Punkt2D p = m_view.Mauspunkt(event, true);
  m_view.ZeigeWert(C2DEingabe::kMausX, p.x);
  m_view.ZeigeWert(C2DEingabe::kMausY, p.y);
  const unsigned flags = Mausflags(event);
  CDach* dach = eingabe.AktDach;
  // The roof follows the pointer first, so that the read-outs show where it is now.
  if (dach) m_view.Dacheingabe(*dach).OnMouseMove(flags, p);
  // A figure that does not apply stays at -1: all three without a roof, the edge length while one
  // is being drawn.
  double werte[3] = {-1, -1, -1};
  if (dach && !dach->IsFertig()) {
    werte[1] = std::fabs(dach->GetAusdehnung().x);
    werte[2] = std::fabs(dach->GetAusdehnung().y);
  } else if (dach && (flags & CDachEingabe::kMausLinks)) {
    // Dragging on a finished roof shows the edge length and the distance from the press: from (2,
    // 3) to (5, 1) gives 3 and 2.
    werte[0] = m_view.Dacheingabe(*dach).GetKantenlaenge();
    werte[1] = std::fabs(p.x - eingabe.Druckpunkt.x);
    werte[2] = std::fabs(p.y - eingabe.Druckpunkt.y);
  }
  m_view.ZeigeWert(C2DEingabe::kLinienlaenge, werte[0]);
  m_view.ZeigeWert(C2DEingabe::kXVersatz, werte[1]);
  m_view.ZeigeWert(C2DEingabe::kYVersatz, werte[2]);
  if (CDacheingabeDlg* panel = m_view.DachPanel()) panel->UpdateControls();
  if (Eingabeanzeige* anzeige = m_view.Anzeige()) anzeige->LeseAnzeige();
  m_view.NeuZeichnen();
  return true;
}

bool C2DDachModus::Loslassen(const QMouseEvent& event, Haus&) {
  if (event.button() != Qt::LeftButton) return false;
  if (CDach* dach = m_view.Eingabe().AktDach) {
    m_view.Dacheingabe(*dach).OnLButtonUp(Mausflags(event), m_view.Mauspunkt(event, true));
  }
  if (CDacheingabeDlg* panel = m_view.DachPanel()) panel->UpdateControls();
  m_view.NeuZeichnen();
  return true;
}

bool C2DDachModus::Rechtsklick(const QMouseEvent& event, Haus&) {
  m_view.DruckBeginn(event);
  C2DEingabe& eingabe = m_view.Eingabe();
  CDach* dach = eingabe.AktDach;
  // A roof being drawn is not deleted under the pointer.
  if (!dach || dach->IsFertig()) {
    if (CDacheingabeDlg* panel = m_view.DachPanel()) {
      if (CDach* weg = panel->FindDach(m_view.Mauspunkt(event, false))) panel->DeleteDach(weg);
    }
    // Cleared even when nothing was hit, as AktDach might otherwise still point to the roof just
    // deleted.
    eingabe.AktDach = nullptr;
  }
  m_view.NeuZeichnen();
  return true;
}
