// The 3D view's picking, its popup menu of the dormer commands, the hidden key words and the
// animation.
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QTimerEvent>

#include "graphics/AnsichtRahmen.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/core/C3DPicker.h"
#include "graphics/core/CGaubenEingabe.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Benutzerdialoge.h"

namespace {

// Turns right clicks and typed letter words into changes of the building or of its display. A
// click goes through Waehle, which returns an element code; OnContextMenu either opens the
// matching dialog at once or keeps the code in m_gewaehlt and shows a menu, whose handlers read
// that code later. What alters the picture sets the building's ModellGeaendert and calls update(),
// so the next paint compiles a new display list. The dormer handlers instead switch the building's
// phase and pass the roof plane to the 2D view.
constexpr int kAnimationsTimer = 1;
constexpr int kAnimationsTakt = 50;  // ms

}  // namespace

// Tests client coordinates against the triangles on show, or a freshly built set when those are
// out of date; -1 also when there is no building.
std::int32_t C3DView::Waehle(double x, double y) {
  Haus* haus = HoleHaus();
  if (!haus) return -1;
  InitKamera();
  // The triangles of the display list; when the building has changed since it was compiled
  // (also while another view painted), those the next paint builds, which comes at once.
  const bool veraltet = !m_listeGebaut || haus->ModellGeaendert || m_stand != haus->Modellstand;
  const std::vector<Primitiv3D> frisch =
      veraltet ? C3DSzene::Baue(*haus, m_anzeige, m_kamera) : std::vector<Primitiv3D>{};
  if (veraltet) {
    // The picker below reads m_kamera, so the camera must be fitted to the changed building before
    // the test.
    PasseKameraEin(width(), height());
    update();
  }
  const std::vector<Primitiv3D>& szene = veraltet ? frisch : m_szene;
  return C3DPicker(m_kamera, width(), height()).Waehle(szene, x, y);
}

void C3DView::OnContextMenu(QPoint client, QPoint global) {
  if (NurAnzeige()) return;
  const std::int32_t code = Waehle(client.x(), client.y());
  if (code < 0) return;
  // A miss has returned above and leaves the previous choice standing. The menu handlers run after
  // this method has ended and find the element only through this member.
  m_gewaehlt = code;
  AnsichtRahmen* rahmen = m_rahmen;
  if (!rahmen) return;
  const C3DPicker::Aktion aktion = C3DPicker::AktionFuer(code);
  switch (aktion) {
    case C3DPicker::Aktion::Boden: rahmen->EditBoden(code); return;
    case C3DPicker::Aktion::Wand: rahmen->EditWand(code); return;
    case C3DPicker::Aktion::Decke: rahmen->EditDecke(code); return;
    case C3DPicker::Aktion::Flachdach: rahmen->EditFlachdach(code); return;
    case C3DPicker::Aktion::Nichts: return;
    default: break;
  }
  const bool dach = aktion == C3DPicker::Aktion::MenueDachflaeche;
  const bool gaube = aktion == C3DPicker::Aktion::MenueGaube;
  // One menu at a time: a closed one deletes itself, and the QPointer then turns null by itself.
  if (m_menu) m_menu->close();
  auto* menu = new QMenu(this);
  menu->setAttribute(Qt::WA_DeleteOnClose);
  const std::pair<const char*, void (C3DView::*)()> eintraege[] = {
      {"Fläche editieren", &C3DView::OnFlaecheEditieren},
      {"Gaube plazieren", &C3DView::OnGaubePlazieren},
      {"Gaube bearbeiten", &C3DView::OnGaubeBearbeiten},
      {"Gaube löschen", &C3DView::OnGaubeLoeschen},
  };
  for (const auto& [text, handler] : eintraege) {
    QAction* a = menu->addAction(QString::fromUtf8(text));
    // Commands run once the menu has gone, so that a dialog they open is not under it.
    connect(a, &QAction::triggered, this, handler, Qt::QueuedConnection);
    const bool plazieren = handler == &C3DView::OnGaubePlazieren;
    // A roof face enables editing and placing; a dormer surface enables editing, changing and
    // deleting. The entries that do not apply stay visible but greyed.
    a->setEnabled(handler == &C3DView::OnFlaecheEditieren || (plazieren ? dach : gaube));
  }
  m_menu = menu;
  // popup() returns at once, unlike exec(), so nothing after it may count on a choice having been
  // made.
  menu->popup(global);
}

void C3DView::contextMenuEvent(QContextMenuEvent* event) {
  // The right button press has picked already; the keyboard's menu key picks nothing.
  event->accept();
}

void C3DView::OnFlaecheEditieren() {
  AnsichtRahmen* rahmen = m_rahmen;
  if (!rahmen) return;
  std::int32_t element = -1;
  // Bearbeiten maps the stored code to a dialog and writes the element to open into the second
  // argument; results without a case here do nothing.
  switch (C3DPicker::Bearbeiten(m_gewaehlt, element)) {
    case C3DPicker::Aktion::Steildach: rahmen->EditSteildach(element); break;
    case C3DPicker::Aktion::Wand: rahmen->EditWand(element); break;
    case C3DPicker::Aktion::Decke: rahmen->EditDecke(element); break;
    default: break;
  }
}

void C3DView::OnGaubePlazieren() {
  AnsichtRahmen* rahmen = m_rahmen;
  Haus* haus = HoleHaus();
  if (!rahmen || !haus) return;
  // The face is checked before the dormer phase begins, so that a refused one leaves the
  // user in the 3D view.
  Plane dach;
  const std::string fehler = CGaubenEingabe::PruefePlatzieren(*haus, m_gewaehlt, dach);
  if (!fehler.empty()) {
    ZeigeMeldung(this, QString::fromStdString(fehler), Knoepfe::Ok, Symbol::Information);
    return;
  }
  // The phase must be set before SetupPhase(), and the 2D view is asked for only afterwards. The
  // -1 stands where OnGaubeBearbeiten passes the index of an existing dormer.
  haus->Phase = Eingabephase::kGaube;
  rahmen->SetupPhase();
  if (C2DView* ansicht = rahmen->Ansicht2D()) ansicht->SetupGaube(dach, -1);
}

void C3DView::OnGaubeBearbeiten() {
  AnsichtRahmen* rahmen = m_rahmen;
  Haus* haus = HoleHaus();
  if (!rahmen || !haus) return;
  int index = -1;
  Plane dach;
  const std::string fehler = CGaubenEingabe::PruefeBearbeiten(*haus, m_gewaehlt, index, dach);
  if (!fehler.empty()) {
    ZeigeMeldung(this, QString::fromStdString(fehler), Knoepfe::Ok, Symbol::Information);
    return;
  }
  haus->Phase = Eingabephase::kGaube;
  rahmen->SetupPhase();
  if (C2DView* ansicht = rahmen->Ansicht2D()) ansicht->SetupGaube(dach, index);
}

void C3DView::OnGaubeLoeschen() {
  Haus* haus = HoleHaus();
  if (!haus) return;
  const std::int32_t gaube = CGaubenEingabe::GaubencodeZuLoeschen(*haus, m_gewaehlt);
  // A negative code means there is no dormer to delete, so the user is not asked at all.
  if (gaube < 0) return;
  if (ZeigeMeldung(this, QStringLiteral("Gaube wirklich löschen?"), Knoepfe::JaNein, Symbol::Frage,
                   Antwort::Nein) != Antwort::Ja) {
    return;
  }
  // Deleting a dormer changes the existing building as adding one does.
  if (!m_rahmen || !m_rahmen->BestaetigeAenderung(this)) return;
  // The answers' modal loops may have replaced the building.
  haus = HoleHaus();
  if (!haus) return;
  if (AnsichtRahmen* rahmen = m_rahmen) rahmen->SetModifiedFlag();
  CGaubenEingabe::DeleteGaubenElemente(*haus, gaube);
  haus->ModellGeaendert = true;
  update();
}

// Also resets the animation value, so the next drawing starts from 0; the caller has to request
// the repaint.
void C3DView::StoppeAnimation() {
  if (m_timerId != 0) killTimer(m_timerId);
  m_timerId = 0;
  m_anzeige.animation = 0;
}

void C3DView::OnTaste(QKeyEvent* event) {
  Haus* haus = HoleHaus();
  // Handled before the display-only check, so Pause works in both views, while the words below are
  // for the input view.
  if (event->key() == Qt::Key_Pause) {
    StoppeAnimation();
    m_tasten.Leere();
    if (haus) haus->ModellGeaendert = true;
    update();
    return;
  }
  if (NurAnzeige()) return;
  const int k = event->key();
  // Qt's key codes ignore upper and lower case: Key_C lies 2 above Key_A and gives 'C'. Other keys
  // are passed on as 0.
  const char buchstabe = k >= Qt::Key_A && k <= Qt::Key_Z ? static_cast<char>('A' + (k - Qt::Key_A)) : 0;
  const C3DTasten::Wort wort = m_tasten.Taste(buchstabe);
  if (wort == C3DTasten::Wort::Keins) return;
  if (!C3DTasten::Wende(wort, m_anzeige, m_glFehler) && haus) {
    switch (wort) {
      case C3DTasten::Wort::KellerBeheizt: {
        // Regenerating drops every element and so every measure of the variants.
        AnsichtRahmen* rahmen = m_rahmen;
        const auto umgebung = rahmen ? rahmen->Umgebung(this) : nullptr;
        // The confirmation may refuse, which leaves everything unchanged, or run a dialog during
        // which the building is replaced; hence the pointer is fetched again below.
        if (!haus->ConfirmAenderung(1, umgebung.get())) return;
        haus = HoleHaus();
        if (!haus) return;
        haus->KellerBeheizt =
            haus->KellerBeheizt != Haus::kKellerUnbeheizt ? Haus::kKellerUnbeheizt : Haus::kKellerBeheizt;
        RebuildHaus();
        break;
      }
      case C3DTasten::Wort::DachraumBeheizt:
        haus->DachraumBeheizt =
            haus->DachraumBeheizt != Haus::kDachraumUnbeheizt ? Haus::kDachraumUnbeheizt : Haus::kDachraumBeheizt;
        break;
      case C3DTasten::Wort::Animation:
        // Typing the word again while the timer runs must not start a second one, whose id would
        // overwrite the first and leave that timer impossible to stop.
        if (m_timerId == 0) m_timerId = startTimer(kAnimationsTakt);
        break;
      default: break;
    }
  }
  // Display settings are compiled into the list as well, so a word that only changes m_anzeige
  // also needs the rebuild.
  if (haus) haus->ModellGeaendert = true;
  update();
}

void C3DView::timerEvent(QTimerEvent* event) {
  // Timers other than the animation's belong to the base class.
  if (event->timerId() != m_timerId || m_timerId == 0) {
    QOpenGLWidget::timerEvent(event);
    return;
  }
  // Steps of 0.1 every 50 ms run from 0 to 3 in about 1.5 seconds, then start over.
  m_anzeige.animation += 0.1;
  if (m_anzeige.animation > 3) m_anzeige.animation = 0;
  if (Haus* haus = HoleHaus()) haus->ModellGeaendert = true;
  update();
}
