#include "graphics/C2DView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QCursor>
#include <QMouseEvent>
#include <QStatusBar>
#include <string>

#include "platform/Zahlen.h"
#include "app/core/Eingabephasen.h"
#include "graphics/AnsichtRahmen.h"
#include "graphics/core/C2DZeichnung.h"
#include "graphics/core/CDachEingabe.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/core/CGeschossflaechen.h"
#include "graphics/Eingabeanzeige.h"
#include "model/Haus.h"
#include "platform/gui/Fenster.h"

namespace {

// Decimals of the read-outs, as the main window shows its figures.
constexpr int kAnzeigeGenauigkeit = 2;

}  // namespace

C2DView::C2DView(QWidget* parent, int modus)
    : QOpenGLWidget(parent), m_eingabe(static_cast<std::uint8_t>(modus)), m_parent(parent) {
  m_hausQuelle = [] {
    AnsichtRahmen* rahmen = AnsichtRahmen::Get();
    return rahmen ? rahmen->GetHaus() : nullptr;
  };
  m_melder = [] {
    if (AnsichtRahmen* rahmen = AnsichtRahmen::Get()) rahmen->SetModifiedFlag();
  };
  m_status = [](const QString& text) {
    AnsichtRahmen* rahmen = AnsichtRahmen::Get();
    QStatusBar* leiste = rahmen ? rahmen->StatusBar() : nullptr;
    if (!leiste) return;
    if (text.isEmpty()) {
      leiste->clearMessage();
    } else {
      leiste->showMessage(text);
    }
  };
  m_gl.SetupPixelFormat(this);
  setMouseTracking(true);
  setFocusPolicy(Qt::ClickFocus);
  BindeDaecher();
}

void C2DView::BindeDaecher() {
  if (m_eingabe.Modus != 0) return;
  // The roof being edited belonged to the building before.
  m_eingabe.AktDach = nullptr;
  if (m_dachPanel) m_dachPanel->VergissDach();
  if (Haus* haus = HoleHaus()) {
    for (CDach* dach : haus->Daecher) dach->SetView(this);
  }
}

C2DView::~C2DView() = default;

void C2DView::CreateAnsicht() {
  if (m_parent && parentWidget() != m_parent) setParent(m_parent);
  setWindowTitle(QStringLiteral("2D Ansicht"));
  SetControlId(this, kAnsichtId);
  show();
}

Haus* C2DView::HoleHaus() {
  m_pHaus = m_hausQuelle ? m_hausQuelle() : nullptr;
  return m_pHaus;
}

void C2DView::Geaendert() {
  if (m_melder) m_melder();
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

void C2DView::resizeGL(int, int) { SetupProjection(); }

void C2DView::SetupProjection() {
  Haus* haus = HoleHaus();
  if (!haus) return;
  m_eingabe.SetupProjektion(*haus, width(), height());
  if (m_gl.Begin(this)) {
    const qreal dpr = devicePixelRatioF();
    glViewport(0, 0, static_cast<GLsizei>(width() * dpr), static_cast<GLsizei>(height() * dpr));
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    gluOrtho2D(0, m_eingabe.GetXMax(), 0, m_eingabe.GetYMax());
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    m_gl.End(1);
  }
  update();
}

void C2DView::WindowToModel(Punkt2D& p, bool snap) {
  Haus* haus = HoleHaus();
  if (!haus) return;
  Punkt2D m = m_eingabe.FensterZuModell(*haus, p.x, p.y, false);
  if (m_gl.Begin(this)) {
    GLdouble modell[16], projektion[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modell);
    glGetDoublev(GL_PROJECTION_MATRIX, projektion);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const qreal dpr = devicePixelRatioF();
    GLdouble x, y, z;
    if (viewport[2] > 0 && viewport[3] > 0 &&
        gluUnProject(p.x * dpr, viewport[3] - p.y * dpr, 0, modell, projektion, viewport, &x,
                     &y, &z) == GL_TRUE) {
      m = Punkt2D(x, y);
    }
    m_gl.End(1);
  }
  p = snap ? C2DEingabe::Rasterpunkt(*haus, m) : m;
}

void C2DView::ModelToWindow(Punkt2D& p) {
  Punkt2D w = m_eingabe.ModellZuFenster(p);
  if (m_gl.Begin(this)) {
    GLdouble modell[16], projektion[16];
    GLint viewport[4];
    glGetDoublev(GL_MODELVIEW_MATRIX, modell);
    glGetDoublev(GL_PROJECTION_MATRIX, projektion);
    glGetIntegerv(GL_VIEWPORT, viewport);
    const qreal dpr = devicePixelRatioF();
    GLdouble x, y, z;
    if (viewport[2] > 0 && viewport[3] > 0 &&
        gluProject(p.x, p.y, 0, modell, projektion, viewport, &x, &y, &z) == GL_TRUE) {
      w = Punkt2D(x / dpr, (viewport[3] - y) / dpr);
    }
    m_gl.End(1);
  }
  p = w;
}

void C2DView::HighlightZone(int zone) {
  m_eingabe.HervorgehobeneZone = zone;
  Aktualisiere();
}

QString C2DView::GLFehlertext(unsigned fehler) {
  switch (fehler) {
    case GL_INVALID_ENUM:
      return QStringLiteral("OpenGL GL_INVALID_ENUM");
    case GL_INVALID_VALUE:
      return QStringLiteral("OpenGL GL_INVALID_VALUE");
    case GL_INVALID_OPERATION:
      return QStringLiteral("OpenGL GL_INVALID_OPERATION");
    case GL_STACK_OVERFLOW:
      return QStringLiteral("OpenGL GL_STACK_OVERFLOW");
    case GL_STACK_UNDERFLOW:
      return QStringLiteral("OpenGL GL_STACK_UNDERFLOW");
    case GL_OUT_OF_MEMORY:
      return QStringLiteral("OpenGL GL_OUT_OF_MEMORY");
    default:
      return {};
  }
}

void C2DView::paintGL() {
  Haus* haus = HoleHaus();
  if (!haus) return;
  if (!m_gl.BeginMalen(this)) return;
  // The projection follows the client size even when no size message came (a building with a
  // new input width, or the first paint).
  if (m_eingabe.GetClientBreite() != width() || m_eingabe.GetClientHoehe() != height()) {
    m_eingabe.SetupProjektion(*haus, width(), height());
  }
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluOrtho2D(0, m_eingabe.GetXMax(), 0, m_eingabe.GetYMax());
  glMatrixMode(GL_MODELVIEW);
  glClearColor(1, 1, 1, 1);
  glLoadIdentity();
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glPointSize(1);
  glLineWidth(1);

  if (haus->Phase != 13) m_eingabe.HervorgehobeneZone = -1;
  const int phase = m_eingabe.Modus == 1 ? 8 : haus->Phase;
  if (phase >= 8 && phase <= 16) {
    glPushMatrix();
    DachZeichnung aussen;
    aussen.flaechen = C2DZeichnung::Aussenbereich(*haus, m_eingabe, phase);
    Zeichne(aussen);
    for (const Strich& s : C2DZeichnung::Bild(*haus, m_eingabe, phase)) {
      glColor3f(s.r, s.g, s.bl);
      glLineWidth(s.breite);
      if (s.gestrichelt) {
        glEnable(GL_LINE_STIPPLE);
        glLineStipple(1, 0x3333);
      }
      glBegin(GL_LINES);
      glVertex2d(s.a.x, s.a.y);
      glVertex2d(s.b.x, s.b.y);
      glEnd();
      if (s.gestrichelt) glDisable(GL_LINE_STIPPLE);
    }
    glLineWidth(1);
    if (phase == Eingabephasen::kDachumrisse) ZeichneDaecher(*haus);
    if ((phase == Eingabephasen::k3D || phase == Eingabephasen::kGaube) && m_eingabe.Gaube.Aktiv) {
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

Punkt2D C2DView::Mauspunkt(const QMouseEvent* event, bool snap) {
  const QPointF pos = event->position();
  Punkt2D p(pos.x(), pos.y());
  WindowToModel(p, snap);
  return p;
}

void C2DView::ZeigeAnzeige(const Grundrissanzeige& anzeige) {
  if (!m_anzeige) return;
  auto zeige = [&](int id, double wert) {
    std::string text;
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

void C2DView::mousePressEvent(QMouseEvent* event) {
  if (m_eingabe.Modus == 1) {
    QOpenGLWidget::mousePressEvent(event);
    return;
  }
  Haus* haus = HoleHaus();
  if (!haus) return;
  if (haus->Phase == Eingabephasen::kGaube) {
    // The dormer input: the left button grabs a line, the right one ends the input.
    if (event->button() == Qt::LeftButton) {
      m_eingabe.Gaube.Greife(*haus, Mauspunkt(event, false));
    } else if (event->button() == Qt::RightButton) {
      ApplyGaube();
    }
    return;
  }
  if (event->button() == Qt::LeftButton) {
    Geaendert();
    m_eingabe.Druckpunkt = Mauspunkt(event, true);
    if (haus->Phase == Eingabephasen::kGrundriss) {
      m_eingabe.AddGrundrissPunkt(*haus, m_eingabe.Druckpunkt);
      MeldeGrundriss(*haus);
    } else if (haus->Phase == Eingabephasen::kNordrichtung) {
      Nordpfeil(m_eingabe.Druckpunkt);
      m_eingabe.Zeichnen = 1;
    } else if (haus->Phase == Eingabephasen::kDachumrisse) {
      DachDruck(event);
    }
    Aktualisiere();
  } else if (event->button() == Qt::RightButton) {
    Geaendert();
    if (haus->Phase == Eingabephasen::kGrundriss) {
      m_eingabe.GrundrissRechtsklick(*haus);
      MeldeGrundriss(*haus);
    } else if (haus->Phase == Eingabephasen::kDachumrisse) {
      DachRechtsklick(event);
    }
    Aktualisiere();
  }
}

void C2DView::mouseReleaseEvent(QMouseEvent* event) {
  Haus* haus = m_eingabe.Modus == 0 ? HoleHaus() : nullptr;
  if (haus && haus->Phase == Eingabephasen::kGaube && event->button() == Qt::LeftButton && m_eingabe.Gaube.Zeichnen) {
    m_eingabe.Gaube.Loslasse(*haus);
    ZeigeGaube();
    Aktualisiere();
    return;
  }
  if (!haus || event->button() != Qt::LeftButton) {
    QOpenGLWidget::mouseReleaseEvent(event);
    return;
  }
  if (haus->Phase == Eingabephasen::kNordrichtung && m_eingabe.Zeichnen) {
    Nordpfeil(Mauspunkt(event, true));
    m_eingabe.Zeichnen = 0;
    Aktualisiere();
  } else if (haus->Phase == Eingabephasen::kDachumrisse) {
    DachLoslassen(event);
    Aktualisiere();
  }
}

void C2DView::mouseMoveEvent(QMouseEvent* event) {
  if (m_eingabe.Modus == 1) {
    QOpenGLWidget::mouseMoveEvent(event);
    return;
  }
  Haus* haus = HoleHaus();
  if (!haus) return;
  if (haus->Phase == Eingabephasen::kGaube) {
    if (m_eingabe.Gaube.Zeichnen) {
      m_eingabe.Gaube.Ziehe(*haus, Mauspunkt(event, true));
      ZeigeGaube();
      Aktualisiere();
    }
    return;
  }
  if (haus->Phase == Eingabephasen::kGrundriss) {
    ZeigeAnzeige(m_eingabe.GrundrissBewegung(*haus, Mauspunkt(event, true)));
    Aktualisiere();
  } else if (haus->Phase == Eingabephasen::kNordrichtung && m_eingabe.Zeichnen) {
    Nordpfeil(Mauspunkt(event, false));
    Aktualisiere();
  } else if (haus->Phase == Eingabephasen::kDachumrisse) {
    DachBewegung(event);
    Aktualisiere();
  }
}

void C2DView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The second press of a double click is this event alone, never another press.
  if (m_eingabe.Modus == 1 || event->button() != Qt::LeftButton) {
    QOpenGLWidget::mouseDoubleClickEvent(event);
    return;
  }
  Haus* haus = HoleHaus();
  if (!haus) return;
  Geaendert();
  if (haus->Phase == Eingabephasen::kGrundriss) {
    m_eingabe.GrundrissDoppelklick(*haus);
    MeldeGrundriss(*haus);
  }
  Aktualisiere();
}

void C2DView::MeldeGrundriss(const Haus& haus) {
  if (!m_status) return;
  std::string text = C2DEingabe::Hinweis(m_eingabe.GetErgebnis());
  if (text.empty()) text = Eingabephasen::Hinweistext(haus.Phase);
  m_status(QString::fromStdString(text));
}

// ---- North direction ----

void C2DView::Nordpfeil(const Punkt2D& p) {
  Haus* haus = HoleHaus();
  if (!haus) return;
  C2DEingabe::Nordrichtung(*haus, p);
  Eingabeanzeige* anzeige = Anzeige();
  if (!anzeige) return;
  anzeige->SetAnzeige(C2DEingabe::kLinienlaenge, Eingabephasen::NordwinkelText(haus->Nordwinkel, BenutzerZahlenstil()));
  anzeige->LeseAnzeige();
}

// ---- Roofs ----

void C2DView::SetDachPanel(CDacheingabeDlg* panel) { m_dachPanel = panel; }

Eingabeanzeige* C2DView::Anzeige() const {
  if (m_dachPanel && m_pHaus && m_pHaus->Phase == Eingabephasen::kDachumrisse) return m_dachPanel.data();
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

unsigned C2DView::Mausflags(const QMouseEvent* event) {
  unsigned f = 0;
  if (event->buttons() & Qt::LeftButton) f |= CDachEingabe::kMausLinks;
  if (event->buttons() & Qt::RightButton) f |= CDachEingabe::kMausRechts;
  if (event->modifiers() & Qt::ControlModifier) f |= CDachEingabe::kMausStrg;
  return f;
}

void C2DView::DachDruck(const QMouseEvent* event) {
  const Punkt2D p = m_eingabe.Druckpunkt;
  CDach* dach = m_eingabe.AktDach;
  if (!dach || dach->IsFertig()) {
    dach = nullptr;
    if (m_dachPanel) {
      dach = m_dachPanel->FindDach(p);
      if (!dach) dach = m_dachPanel->NewDach(true);
    }
    m_eingabe.AktDach = dach;
    if (dach && !dach->IsFertig() && !dach->HasPunkte()) {
      CDachEingabe(*dach).StartEingabe();
      dach->SetView(this);
    }
  }
  if (dach) CDachEingabe(*dach).OnLButtonDown(Mausflags(event), p);
}

void C2DView::DachBewegung(const QMouseEvent* event) {
  const Punkt2D p = Mauspunkt(event, true);
  ZeigeWert(C2DEingabe::kMausX, p.x);
  ZeigeWert(C2DEingabe::kMausY, p.y);
  const unsigned flags = Mausflags(event);
  CDach* dach = m_eingabe.AktDach;
  double werte[3] = {-1, -1, -1};
  if (dach && !dach->IsFertig()) {
    werte[1] = std::fabs(dach->GetAusdehnung().x);
    werte[2] = std::fabs(dach->GetAusdehnung().y);
  } else if (dach && (flags & CDachEingabe::kMausLinks)) {
    werte[0] = CDachEingabe(*dach).GetKantenlaenge();
    werte[1] = std::fabs(p.x - m_eingabe.Druckpunkt.x);
    werte[2] = std::fabs(p.y - m_eingabe.Druckpunkt.y);
  }
  ZeigeWert(C2DEingabe::kLinienlaenge, werte[0]);
  ZeigeWert(C2DEingabe::kXVersatz, werte[1]);
  ZeigeWert(C2DEingabe::kYVersatz, werte[2]);
  if (m_dachPanel) m_dachPanel->UpdateControls();
  if (Eingabeanzeige* anzeige = Anzeige()) anzeige->LeseAnzeige();
  if (dach) CDachEingabe(*dach).OnMouseMove(flags, p);
}

void C2DView::DachLoslassen(const QMouseEvent* event) {
  if (CDach* dach = m_eingabe.AktDach) CDachEingabe(*dach).OnLButtonUp(Mausflags(event), Mauspunkt(event, true));
  if (m_dachPanel) m_dachPanel->UpdateControls();
}

void C2DView::DachRechtsklick(const QMouseEvent* event) {
  CDach* dach = m_eingabe.AktDach;
  if (dach && !dach->IsFertig()) return;
  if (m_dachPanel) {
    if (CDach* weg = m_dachPanel->FindDach(Mauspunkt(event, false))) m_dachPanel->DeleteDach(weg);
  }
  m_eingabe.AktDach = nullptr;
}

void C2DView::ZeichneDaecher(const Haus& haus) {
  for (const CDach* dach : haus.Daecher) {
    if (dach) Zeichne(CDachEingabe::Draw(*dach, dach == m_eingabe.AktDach));
  }
}

void C2DView::Zeichne(const DachZeichnung& z) {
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
  QCursor::setPos(mapToGlobal(QPoint(static_cast<int>(w.x), static_cast<int>(w.y))));
}

double C2DView::ComputeFlaechen() {
  Haus* haus = HoleHaus();
  return haus ? CGeschossflaechen(*haus).ComputeFlaechen() : 0;
}

double C2DView::ComputeVolumen() {
  Haus* haus = HoleHaus();
  return haus ? CGeschossflaechen(*haus).ComputeVolumen() : 0;
}

QImage C2DView::Bild() { return grabFramebuffer(); }
