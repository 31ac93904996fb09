/*
 * Shows the plan with OpenGL and hands the mouse to the input mode of the building's phase. The
 * handlers fetch the building through HoleHaus, let Eingabemodus pick the mode, and use a general
 * fallback when it does not take a press or double click. Painting sets the projection from
 * m_eingabe, then turns the strokes and fills of C2DZeichnung and CDachEingabe into GL calls. The
 * conversions between window and model read that projection back from the context, so it must be
 * loaded first; until then m_eingabe's own calculation serves. GL calls need a successful
 * m_gl.Begin or BeginMalen, matched by End.
 */
#include "graphics/C2DView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QCursor>
#include <QMouseEvent>
#include <QStatusBar>
#include <string>

#include "graphics/AnsichtRahmen.h"
#include "graphics/C2DEingabemodus.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/Eingabeanzeige.h"
#include "graphics/core/C2DZeichnung.h"
#include "graphics/core/CDachEingabe.h"
#include "graphics/core/Grafikeingabe.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "platform/gui/Fenster.h"

namespace {

// Decimals of the read-outs, as the main window shows its figures.
constexpr int kAnzeigeGenauigkeit = 2;

// The plan's projection: the input area over the whole view, the model untransformed.
void LadeProjektion(double xMin, double xMax, double yMin, double yMax) {
  // Needs a current context. It ends with the modelview matrix selected, so the glPushMatrix in
  // paintGL works on that stack.
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(xMin, xMax, yMin, yMax);
  glMatrixMode(GL_MODELVIEW);
  glLoadIdentity();
}

// The matrices and the viewport of the current context, as the conversions between window and
// model points need them; none while the viewport is empty.
struct Abbildung {
  GLdouble modell[16];
  GLdouble projektion[16];
  GLint viewport[4];

  // Reads whatever context is current at construction, so an object may only be made after
  // m_gl.Begin has succeeded.
  Abbildung() {
    glGetDoublev(GL_MODELVIEW_MATRIX, modell);
    glGetDoublev(GL_PROJECTION_MATRIX, projektion);
    glGetIntegerv(GL_VIEWPORT, viewport);
  }
  // GLU scales by the viewport's width and height, which an empty one cannot provide; the callers
  // then keep the point calculated by m_eingabe.
  bool Leer() const { return viewport[2] <= 0 || viewport[3] <= 0; }
};

}  // namespace

C2DView::C2DView(QWidget* parent, C2DEingabe::Ansichtsart art, AnsichtRahmen* rahmen)
    : GLAnsicht(parent), m_eingabe(art), m_rahmen(rahmen) {
  // Without tracking Qt reports moves only while a button is held, and the modes would miss the
  // pointer hovering over the plan.
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  VergissAktDach();
}

// The display-only copy returns before touching anything. At construction the panel is still null,
// hence the test.
void C2DView::VergissAktDach() {
  if (m_eingabe.NurAnzeige()) return;
  m_eingabe.AktDach = nullptr;
  if (m_dachPanel) m_dachPanel->VergissDach();
  // From now on the view shows the building that is there now.
  HoleHaus();
}

CDachEingabe C2DView::Dacheingabe(CDach& dach) {
  return CDachEingabe(dach, m_eingabe.NurAnzeige() ? nullptr : this);
}

// Defined here because the header only declares C2DEingabemodus, and the unique_ptr needs the
// complete type to delete it.
C2DView::~C2DView() = default;

void C2DView::CreateAnsicht() { ZeigeAlsAnsicht(QStringLiteral("2D Ansicht"), kAnsichtId); }

// Refreshes m_pHaus on each call, which Anzeige() later reads without asking again. The result is
// null without a frame, so callers must test it.
Haus* C2DView::HoleHaus() {
  m_pHaus = m_rahmen ? m_rahmen->GetHaus() : nullptr;
  return m_pHaus;
}

void C2DView::Geaendert() {
  if (m_rahmen) m_rahmen->SetModifiedFlag();
}

void C2DView::Aktualisiere() {
  // Painted at once, as the input has always shown every click immediately.
  if (isVisible()) {
    repaint();
  } else {
    update();
  }
}

void C2DView::NeuZeichnen() { Aktualisiere(); }

void C2DView::initializeGL() {}

// The sizes passed in are not needed: SetupProjection reads width() and height() itself.
void C2DView::resizeGL(int, int) { SetupProjection(); }

void C2DView::SetupProjection() {
  Haus* haus = HoleHaus();
  if (!haus) return;
  // The limits in m_eingabe are renewed even if the context cannot be had, so its own conversions
  // already match the new size.
  m_eingabe.SetupProjektion(*haus, width(), height());
  if (m_gl.Begin(this)) {
    const qreal dpr = devicePixelRatioF();
    // Qt gives the size in logical pixels, OpenGL counts device pixels: a view of 800 x 600 at a
    // ratio of 1.5 needs a viewport of 1200 x 900.
    glViewport(0, 0, static_cast<GLsizei>(width() * dpr), static_cast<GLsizei>(height() * dpr));
    LadeProjektion(m_eingabe.GetXMin(), m_eingabe.GetXMax(), m_eingabe.GetYMin(), m_eingabe.GetYMax());
    m_gl.End(1);
  }
  update();
}

// Replaces p in place and leaves it unchanged without a building. m_eingabe supplies a first
// result, unsnapped; the GL matrices override it where they can be used. Snapping comes last, so
// it applies to either result.
void C2DView::WindowToModel(Punkt2D& p, bool snap) {
  Haus* haus = HoleHaus();
  if (!haus) return;
  Punkt2D m = m_eingabe.FensterZuModell(*haus, p.x, p.y, false);
  if (m_gl.Begin(this)) {
    const Abbildung a;
    const qreal dpr = devicePixelRatioF();
    GLdouble x, y, z;
    // Window y runs down, GL y runs up, and the viewport is in device pixels: with a ratio of 2
    // and a viewport 1200 high, p.y = 100 becomes 1200 - 200 = 1000. The depth of 0 does not
    // affect x and y under an orthographic projection.
    if (!a.Leer() && gluUnProject(p.x * dpr, a.viewport[3] - p.y * dpr, 0, a.modell, a.projektion, a.viewport, &x,
                                  &y, &z) == GL_TRUE) {
      m = Punkt2D(x, y);
    }
    m_gl.End(1);
  }
  p = snap ? C2DEingabe::Rasterpunkt(*haus, m) : m;
}

// The reverse of WindowToModel with the same fallback, but it needs no building.
void C2DView::ModelToWindow(Punkt2D& p) {
  Punkt2D w = m_eingabe.ModellZuFenster(p);
  if (m_gl.Begin(this)) {
    const Abbildung a;
    const qreal dpr = devicePixelRatioF();
    GLdouble x, y, z;
    if (!a.Leer() && gluProject(p.x, p.y, 0, a.modell, a.projektion, a.viewport, &x, &y, &z) == GL_TRUE) {
      // Undoes the flip and the scaling: y = 1000 in a viewport 1200 high at a ratio of 2 gives
      // (1200 - 1000) / 2 = 100.
      w = Punkt2D(x / dpr, (a.viewport[3] - y) / dpr);
    }
    m_gl.End(1);
  }
  p = w;
}

void C2DView::HighlightZone(int zone) {
  m_eingabe.HervorgehobeneZone = zone;
  Aktualisiere();
}

// Codes not listed give an empty text just as no error does, and paintGL then leaves the window
// title alone.
QString C2DView::GLFehlertext(unsigned fehler) {
  switch (fehler) {
    case GL_INVALID_ENUM: return QStringLiteral("OpenGL GL_INVALID_ENUM");
    case GL_INVALID_VALUE: return QStringLiteral("OpenGL GL_INVALID_VALUE");
    case GL_INVALID_OPERATION: return QStringLiteral("OpenGL GL_INVALID_OPERATION");
    case GL_STACK_OVERFLOW: return QStringLiteral("OpenGL GL_STACK_OVERFLOW");
    case GL_STACK_UNDERFLOW: return QStringLiteral("OpenGL GL_STACK_UNDERFLOW");
    case GL_OUT_OF_MEMORY: return QStringLiteral("OpenGL GL_OUT_OF_MEMORY");
    default: return {};
  }
}

void C2DView::paintGL() {
  Haus* haus = HoleHaus();
  if (!haus) return;
  if (!m_gl.BeginMalen(this)) return;
  // The projection follows the client size even when no size message came (a building with a
  // new input width, or the first paint), the phase (which centres the drawing area or not)
  // and, in the display copy, the plan as it grows.
  m_eingabe.SetupProjektion(*haus, width(), height());
  LadeProjektion(m_eingabe.GetXMin(), m_eingabe.GetXMax(), m_eingabe.GetYMin(), m_eingabe.GetYMax());
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPointSize(1);
  glLineWidth(1);

  // A highlight does not outlive the heights phase: the first paint in another phase drops it.
  if (haus->Phase != Eingabephase::kHoehen) m_eingabe.HervorgehobeneZone = -1;
  // The display-only copy draws the floor plan whatever phase the building is in.
  const int phase = m_eingabe.NurAnzeige() ? Eingabephase::kGrundriss : haus->Phase;
  if (phase >= Eingabephase::kGrundriss && phase <= Eingabephase::kGaube) {
    glPushMatrix();
    DachZeichnung aussen;
    // The outside area goes first so that the strokes of the plan lie over it.
    aussen.flaechen = C2DZeichnung::Aussenbereich(*haus, m_eingabe, phase);
    Zeichne(aussen);
    for (const Strich& s : C2DZeichnung::Bild(*haus, m_eingabe, phase)) {
      glColor3f(s.r, s.g, s.bl);
      glLineWidth(s.breite);
      if (s.gestrichelt) {
        glEnable(GL_LINE_STIPPLE);
        // The pattern's bits alternate two set and two clear, giving dashes of two pixels with
        // gaps of two.
        glLineStipple(1, 0x3333);
      }
      // One glBegin per stroke, since neither the line width nor the stipple may change between
      // glBegin and glEnd.
      glBegin(GL_LINES);
      glVertex2d(s.a.x, s.a.y);
      glVertex2d(s.b.x, s.b.y);
      glEnd();
      if (s.gestrichelt) glDisable(GL_LINE_STIPPLE);
    }
    glLineWidth(1);
    if (phase == Eingabephase::kDachumrisse) ZeichneDaecher(*haus);
    if ((phase == Eingabephase::k3D || phase == Eingabephase::kGaube) && m_eingabe.Gaube.Aktiv) {
      m_eingabe.Gaube.Update(*haus);
      Zeichne(C2DZeichnung::Gaube(m_eingabe.Gaube));
    }
    glPopMatrix();
  }

  glFlush();
  const QString fehler = GLFehlertext(glGetError());
  if (!fehler.isEmpty()) setWindowTitle(fehler);
  m_gl.End(0);
}

Punkt2D C2DView::Mauspunkt(const QMouseEvent& event, bool snap) {
  const QPointF pos = event.position();
  Punkt2D p(pos.x(), pos.y());
  WindowToModel(p, snap);
  return p;
}

void C2DView::ZeigeAnzeige(const Grundrissanzeige& anzeige) {
  if (!m_anzeige) return;
  auto zeige = [&](int id, double wert) {
    std::string text;
    // A value that cannot be formatted leaves the old text standing, whereas ZeigeWert clears the
    // field.
    if (FormatZahlAuto(wert, text, kAnzeigeGenauigkeit, BenutzerZahlenstil())) {
      m_anzeige->SetAnzeige(id, text);
    }
  };
  zeige(C2DEingabe::kMausX, anzeige.position.x);
  zeige(C2DEingabe::kMausY, anzeige.position.y);
  if (anzeige.linie) {
    zeige(C2DEingabe::kLinienlaenge, anzeige.laenge);
    zeige(C2DEingabe::kXVersatz, anzeige.xVersatz);
    zeige(C2DEingabe::kYVersatz, anzeige.yVersatz);
    m_anzeige->LeseAnzeige();
  }
}

// m_modus owns the result. A call after a phase change destroys the previous mode, so don't keep
// the pointer beyond the event. m_modusPhase starts at -1, which makes the first call choose.
C2DEingabemodus* C2DView::Eingabemodus(const Haus& haus) {
  // The mode follows the phase: chosen anew only when the phase has changed.
  if (m_eingabe.NurAnzeige()) return nullptr;
  if (haus.Phase != m_modusPhase) {
    m_modus = C2DEingabemodus::Fuer(haus.Phase, *this);
    m_modusPhase = haus.Phase;
  }
  return m_modus.get();
}

// Any button marks the document as modified, but only the left one sets the press point, snapped
// to the raster.
void C2DView::DruckBeginn(const QMouseEvent& event) {
  Geaendert();
  if (event.button() == Qt::LeftButton) m_eingabe.Druckpunkt = Mauspunkt(event, true);
}

void C2DView::mousePressEvent(QMouseEvent* event) {
  if (m_eingabe.NurAnzeige()) {
    QOpenGLWidget::mousePressEvent(event);
    return;
  }
  Haus* haus = HoleHaus();
  if (!haus) return;
  C2DEingabemodus* modus = Eingabemodus(*haus);
  const bool links = event->button() == Qt::LeftButton;
  if (!links && event->button() != Qt::RightButton) return;
  // True from the mode means it has dealt with the press, so the general handling below must not
  // run as well.
  if (modus && (links ? modus->Druck(*event, *haus) : modus->Rechtsklick(*event, *haus))) return;
  // A phase without its own use of the press still counts it as a change.
  DruckBeginn(*event);
  Aktualisiere();
}

void C2DView::mouseReleaseEvent(QMouseEvent* event) {
  Haus* haus = m_eingabe.NurAnzeige() ? nullptr : HoleHaus();
  C2DEingabemodus* modus = haus ? Eingabemodus(*haus) : nullptr;
  // The mode sees the release of every button and decides by itself; what it leaves goes to the
  // base class, except a left release over a building.
  if (modus && modus->Loslassen(*event, *haus)) return;
  if (!haus || event->button() != Qt::LeftButton) QOpenGLWidget::mouseReleaseEvent(event);
}

void C2DView::mouseMoveEvent(QMouseEvent* event) {
  if (m_eingabe.NurAnzeige()) {
    QOpenGLWidget::mouseMoveEvent(event);
    return;
  }
  Haus* haus = HoleHaus();
  if (!haus) return;
  if (C2DEingabemodus* modus = Eingabemodus(*haus)) modus->Bewegung(*event, *haus);
}

void C2DView::leaveEvent(QEvent* event) {
  QOpenGLWidget::leaveEvent(event);
  if (m_eingabe.NurAnzeige()) return;
  Haus* haus = HoleHaus();
  if (!haus) return;
  if (C2DEingabemodus* modus = Eingabemodus(*haus)) modus->Verlassen(*haus);
}

void C2DView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is this event alone, never another press.
  if (m_eingabe.NurAnzeige() || event->button() != Qt::LeftButton) {
    // Qt's default handling calls mousePressEvent, so the second press of a right double click
    // still arrives there as a press.
    QOpenGLWidget::mouseDoubleClickEvent(event);
    return;
  }
  Haus* haus = HoleHaus();
  if (!haus) return;
  C2DEingabemodus* modus = Eingabemodus(*haus);
  if (modus && modus->Doppelklick(*event, *haus)) return;
  Geaendert();
  Aktualisiere();
}

void C2DView::MeldeGrundriss(const Haus& haus) {
  QStatusBar* leiste = m_rahmen ? m_rahmen->StatusBar() : nullptr;
  if (!leiste) return;
  // The message about the last input result takes precedence over the phase's general hint; with
  // neither, the old message is cleared.
  std::string text = C2DEingabe::Hinweis(m_eingabe.GetErgebnis());
  if (text.empty()) text = Grafikeingabe::Hinweistext(haus.Phase);
  if (text.empty()) {
    leiste->clearMessage();
  } else {
    leiste->showMessage(QString::fromStdString(text));
  }
}

// ---- Roofs ----

void C2DView::SetDachPanel(CDacheingabeDlg* panel) { m_dachPanel = panel; }

CDacheingabeDlg* C2DView::DachPanel() const { return m_dachPanel.data(); }

Eingabeanzeige* C2DView::Anzeige() const {
  // In the roof-outline phase the read-outs go to the roof panel. m_pHaus is as the last HoleHaus
  // left it, and the QPointer turns null by itself when the panel is destroyed.
  if (m_dachPanel && m_pHaus && m_pHaus->Phase == Eingabephase::kDachumrisse) return m_dachPanel.data();
  return m_anzeige;
}

void C2DView::ZeigeWert(int id, double wert) {
  Eingabeanzeige* anzeige = Anzeige();
  if (!anzeige) return;
  std::string text;
  // Negative values leave the field empty.
  if (!FormatZahlAuto(wert, text, kAnzeigeGenauigkeit, BenutzerZahlenstil())) text.clear();
  anzeige->SetAnzeige(id, text);
}

void C2DView::ZeichneDaecher(const Haus& haus) {
  for (const CDach* dach : haus.Daecher) {
    // The roof being edited is recognised by its address, so AktDach must point into this
    // building's list.
    if (dach) Zeichne(CDachEingabe::Draw(*dach, dach == m_eingabe.AktDach));
  }
}

void C2DView::Zeichne(const DachZeichnung& z) {
  // Called either before or after the strokes, as flaechenZuletzt says, so fills lie under or over
  // them. Blending is on for the fills alone, as they carry an alpha value.
  auto flaechen = [&] {
    if (z.flaechen.empty()) return;
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    for (const DachFuellung& f : z.flaechen) {
      glColor4f(f.r, f.g, f.b, f.a);
      glBegin(GL_POLYGON);
      for (const Punkt2D& q : f.punkte) glVertex2d(q.x, q.y);
      glEnd();
    }
    glDisable(GL_BLEND);
  };
  if (!z.flaechenZuletzt) flaechen();
  for (const Strich& s : z.striche) {
    glColor3f(s.r, s.g, s.bl);
    glLineWidth(s.breite);
    glBegin(GL_LINES);
    glVertex2d(s.a.x, s.a.y);
    glVertex2d(s.b.x, s.b.y);
    glEnd();
  }
  glLineWidth(1);
  if (z.flaechenZuletzt) flaechen();
}

void C2DView::SnapToGrundriss(Punkt2D& p) {
  if (Haus* haus = HoleHaus()) m_eingabe.SnapToGrundriss(*haus, p);
}

void C2DView::SetMausfang(bool fangen) {
  // The toolkit keeps sending the moves of a held button to the view that took the press.
  (void)fangen;
}

void C2DView::SetzeMauszeiger(const Punkt2D& modell) {
  Punkt2D w = modell;
  ModelToWindow(w);
  // mapToGlobal takes logical pixels, as ModelToWindow returns them; the fractions are cut off, so
  // 100.7 becomes 100.
  QCursor::setPos(mapToGlobal(QPoint(static_cast<int>(w.x), static_cast<int>(w.y))));
}

// Qt renders the view anew for this, so paintGL runs and the picture does not depend on an earlier
// paint.
QImage C2DView::Bild() { return grabFramebuffer(); }
