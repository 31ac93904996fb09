#include "graphics/C3DView.h"

#include <GL/gl.h>
#include <GL/glu.h>

#include <QImage>
#include <QKeyEvent>
#include <QMouseEvent>
#include <array>
#include <deque>

#include "graphics/AnsichtRahmen.h"
#include "graphics/C2DView.h"
#include "graphics/core/CHausGenerator.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Fenster.h"

namespace {

void Material(const Primitiv3D& p) {
  // Both sides: a surface seen from behind shows its own colour too, not the default
  // material's near-black.
  const GLfloat farbe[4] = {p.farbe.r, p.farbe.g, p.farbe.b, p.farbe.a};
  glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, farbe);
  if (p.art != Primitiv3D::Art::Linien) glNormal3d(p.normale.x, p.normale.y, p.normale.z);
}

// Points the tessellator makes where the edges of an outline cross; they must live until
// the polygon is finished.
std::deque<std::array<GLdouble, 3>>* g_schnittpunkte = nullptr;

void GLAPIENTRY TessBegin(GLenum art) { glBegin(art); }
void GLAPIENTRY TessVertex(void* daten) { glVertex3dv(static_cast<const GLdouble*>(daten)); }
void GLAPIENTRY TessEnd() { glEnd(); }
void GLAPIENTRY TessCombine(GLdouble koordinaten[3], void* [4], GLfloat[4], void** aus) {
  g_schnittpunkte->push_back({koordinaten[0], koordinaten[1], koordinaten[2]});
  *aus = g_schnittpunkte->back().data();
}

void Tesselliere(GLUtesselator* tess, const Primitiv3D& p) {
  std::vector<std::array<GLdouble, 3>> punkte;
  punkte.reserve(p.punkte.size());
  for (const Punkt3D& q : p.punkte) punkte.push_back({q.x, q.y, q.z});
  std::deque<std::array<GLdouble, 3>> schnitt;
  g_schnittpunkte = &schnitt;
  gluTessNormal(tess, p.normale.x, p.normale.y, p.normale.z);
  gluTessBeginPolygon(tess, nullptr);
  gluTessBeginContour(tess);
  for (auto& q : punkte) gluTessVertex(tess, q.data(), q.data());
  gluTessEndContour(tess);
  gluTessEndPolygon(tess);
  g_schnittpunkte = nullptr;
}

}  // namespace

C3DView::C3DView(QWidget* parent, Ansichtsart art, AnsichtRahmen* rahmen)
    : GLAnsicht(parent), m_art(art), m_rahmen(rahmen) {
  setFocusPolicy(Qt::ClickFocus);
  InitKamera();
}

C3DView::~C3DView() {
  StoppeAnimation();
  if (m_listeAngelegt && m_gl.Begin(this)) {
    LoescheListe();
    m_gl.End(1);
  }
}

void C3DView::CreateAnsicht() { ZeigeAlsAnsicht(QStringLiteral("3D Ansicht"), kAnsichtId); }

void C3DView::NeueKamera() {
  m_kameraBereit = false;
  InitKamera();
}

Haus* C3DView::HoleHaus() { return m_rahmen ? m_rahmen->GetHaus() : nullptr; }

void C3DView::InitKamera() {
  // Without a building at construction the camera waits for the first one painted.
  if (m_kameraBereit) return;
  if (Haus* haus = HoleHaus()) {
    m_kamera = C3DKamera();
    m_kamera.Init(*haus);
    m_kameraBereit = true;
    PasseKameraEin(width(), height());
  }
}

void C3DView::PasseKameraEin(int w, int h) {
  // The whole building in view: when the view shows, when its size changes and when the
  // building it draws has changed.
  if (Haus* haus = HoleHaus(); haus && m_kameraBereit) m_kamera.Einpassen(*haus, w, h);
}

void C3DView::SetzeProjektion(int w, int h) {
  const qreal dpr = devicePixelRatioF();
  glViewport(0, 0, static_cast<GLsizei>(w * dpr), static_cast<GLsizei>(h * dpr));
  glMatrixMode(GL_PROJECTION);
  glLoadIdentity();
  gluPerspective(C3DKamera::kSichtwinkel, C3DKamera::Aspekt(w, h), C3DKamera::kNahebene, m_kamera.Fernebene);
  glMatrixMode(GL_MODELVIEW);
}

std::int32_t C3DView::SetupScene(int flag) {
  if (flag == 0 && !m_gl.Begin(this)) return 0;
  glClearColor(1, 1, 1, 1);
  SetzeProjektion(width(), height());
  glEnable(GL_LIGHTING);
  glEnable(GL_DEPTH_TEST);
  Haus* haus = HoleHaus();
  m_listeGebaut = haus && haus->Flaechen.GetSize() > 0;
  BuildDisplayList();
  if (flag == 0) m_gl.End(1);
  return 1;
}

std::int32_t C3DView::RebuildHaus() {
  Haus* haus = HoleHaus();
  if (!haus) return 0;
  CHausGenerator generator(haus);
  const std::int32_t ergebnis = generator.GenerateHaus();
  if (m_rahmen) m_rahmen->SetModifiedFlag();
  SetupScene(0);
  return ergebnis;
}

void C3DView::LoescheListe() {
  const GLuint n = static_cast<GLuint>(GetListennummer());
  if (glIsList(n)) glDeleteLists(n, 1);
  m_listeAngelegt = false;
}

void C3DView::BuildDisplayList() {
  Haus* haus = HoleHaus();
  LoescheListe();
  glNewList(static_cast<GLuint>(GetListennummer()), GL_COMPILE);
  m_listeAngelegt = true;
  const GLfloat umgebung[4] = {0.4f, 0.4f, 0.4f, 0.4f};
  const GLfloat nichts[4] = {0, 0, 0, 0};
  // The light shades the faces by their direction, so that each kind shows its colour lit
  // and neighbouring faces stand apart.
  const GLfloat licht[4] = {0.6f, 0.6f, 0.6f, 1};
  // A direction, not a point: w is 0.
  const GLfloat richtung[4] = {50, 50, 50, 0};
  glLightfv(GL_LIGHT0, GL_AMBIENT, umgebung);
  glLightfv(GL_LIGHT0, GL_DIFFUSE, licht);
  glLightModeli(GL_LIGHT_MODEL_TWO_SIDE, GL_TRUE);
  glLightfv(GL_LIGHT0, GL_SPECULAR, nichts);
  glLightfv(GL_LIGHT0, GL_POSITION, richtung);
  const GLfloat weiss[4] = {1, 1, 1, 1};
  glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, weiss);
  glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
  // Every primitive carries exactly one selection name.
  glInitNames();
  glPushName(0);
  m_szene.clear();
  if (haus) {
    GLUtesselator* tess = gluNewTess();
    if (tess) {
      gluTessCallback(tess, GLU_TESS_BEGIN, reinterpret_cast<_GLUfuncptr>(TessBegin));
      gluTessCallback(tess, GLU_TESS_VERTEX, reinterpret_cast<_GLUfuncptr>(TessVertex));
      gluTessCallback(tess, GLU_TESS_END, reinterpret_cast<_GLUfuncptr>(TessEnd));
      gluTessCallback(tess, GLU_TESS_COMBINE, reinterpret_cast<_GLUfuncptr>(TessCombine));
    }
    m_szene = C3DSzene::Baue(*haus, m_anzeige, m_kamera);
    m_stand = haus->Modellstand;
    for (const Primitiv3D& p : m_szene) {
      glLoadName(static_cast<GLuint>(p.name));
      Material(p);
      switch (p.art) {
        case Primitiv3D::Art::Viereck:
          glBegin(GL_QUADS);
          for (const Punkt3D& q : p.punkte) glVertex3d(q.x, q.y, q.z);
          glEnd();
          break;
        case Primitiv3D::Art::Linien:
          if (p.vorne) glDisable(GL_DEPTH_TEST);
          glBegin(GL_LINES);
          for (const Punkt3D& q : p.punkte) glVertex3d(q.x, q.y, q.z);
          glEnd();
          if (p.vorne) glEnable(GL_DEPTH_TEST);
          break;
        case Primitiv3D::Art::Vieleck:
          if (tess && p.punkte.size() >= 3) Tesselliere(tess, p);
          break;
      }
    }
    if (tess) gluDeleteTess(tess);
  }
  glPopName();
  glEndList();
}

void C3DView::DrawScene() {
  if (!m_listeGebaut) return;
  glClearColor(1, 1, 1, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  glLoadIdentity();
  glEnable(GL_LIGHTING);
  glEnable(GL_LIGHT0);
  glEnable(GL_DEPTH_TEST);
  glDepthFunc(GL_LEQUAL);
  glLineWidth(1);
  glPushMatrix();
  glTranslated(0, 0, -m_kamera.Augabstand);
  glRotated(m_kamera.DrehungX, 1, 0, 0);
  glRotated(m_kamera.DrehungY, 0, 1, 0);
  glTranslated(-m_kamera.Blickpunkt.x, -m_kamera.Blickpunkt.y, -m_kamera.Blickpunkt.z);
  glCallList(static_cast<GLuint>(GetListennummer()));
  glPopMatrix();
  glFlush();
}

void C3DView::initializeGL() {
  // A new context: the toolkit makes one when the view goes into another window or was drawn
  // hidden before its window could share one. The display list of the old one went with it.
  m_listeGebaut = false;
  m_listeAngelegt = false;
}

void C3DView::resizeGL(int w, int h) {
  PasseKameraEin(w, h);
  if (m_gl.Begin(this)) {
    SetzeProjektion(w, h);
    m_gl.End(1);
  }
  update();
}

void C3DView::paintGL() {
  Haus* haus = HoleHaus();
  if (!m_gl.BeginMalen(this)) return;
  if (!haus || haus->Phase <= Eingabephase::kDachumrisse) {
    // Nothing to show yet; the picture stays empty rather than undefined.
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    m_gl.End(0);
    return;
  }
  InitKamera();
  if (haus->ModellGeaendert) {
    haus->ModellGeaendert = false;
    // Numbered for the whole run: a building opened later never takes up a number that a
    // view has compiled another building for.
    static int stand = 0;
    haus->Modellstand = ++stand;
  }
  if (!m_listeGebaut || m_stand != haus->Modellstand) {
    PasseKameraEin(width(), height());
    SetupScene(1);
  } else {
    // The toolkit may hand over a new framebuffer; the view follows the client size.
    SetzeProjektion(width(), height());
  }
  glMatrixMode(GL_MODELVIEW);
  // A building without surfaces shows an empty picture, not what the buffer held.
  if (!m_listeGebaut) {
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  DrawScene();
  if (m_glFehler) {
    const GLenum fehler = glGetError();
    if (fehler == GL_NO_ERROR) {
      setWindowTitle(QStringLiteral("OpenGL im grünen Bereich"));
    } else if (const QString text = C2DView::GLFehlertext(fehler); !text.isEmpty()) {
      setWindowTitle(text);
    }
  }
  m_gl.End(0);
}

void C3DView::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::RightButton) {
    // Picked on the press, as the context menu of the toolkit comes on this platform.
    OnContextMenu(event->position().toPoint(), event->globalPosition().toPoint());
    return;
  }
  if (event->button() != Qt::LeftButton) {
    QOpenGLWidget::mousePressEvent(event);
    return;
  }
  setFocus(Qt::MouseFocusReason);
  // The toolkit keeps the mouse with the view while the button is held.
  const QPoint p = event->position().toPoint();
  m_letztesX = p.x();
  m_letztesY = p.y();
  m_ziehen = true;
}

void C3DView::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) m_ziehen = false;
  QOpenGLWidget::mouseReleaseEvent(event);
}

void C3DView::mouseMoveEvent(QMouseEvent* event) {
  // Only the left button alone turns the building: no other button, no Shift or Ctrl.
  if (event->buttons() != Qt::LeftButton || event->modifiers() != Qt::NoModifier) {
    QOpenGLWidget::mouseMoveEvent(event);
    return;
  }
  const QPoint p = event->position().toPoint();
  m_kamera.Drehen(p.x() - m_letztesX, p.y() - m_letztesY);
  m_letztesX = p.x();
  m_letztesY = p.y();
  update();
}

void C3DView::keyPressEvent(QKeyEvent* event) {
  switch (event->key()) {
    case Qt::Key_PageUp:
      m_kamera.Naeher();
      update();
      break;
    case Qt::Key_PageDown:
      m_kamera.Weiter();
      update();
      break;
    default: OnTaste(event); break;
  }
  QOpenGLWidget::keyPressEvent(event);
}

void C3DView::showEvent(QShowEvent* event) {
  GLAnsicht::showEvent(event);
  PasseKameraEin(width(), height());
  if (!NurAnzeige()) {
    if (Haus* haus = HoleHaus()) {
      // The element dialogs show the numbers 1-based in list order.
      auto nummeriere = [](auto& liste) {
        for (int i = 0; i < liste.GetSize(); ++i) liste[i]->Nummer = i + 1;
      };
      nummeriere(haus->Waende);
      nummeriere(haus->Fenster);
      nummeriere(haus->Flachdaecher);
      nummeriere(haus->Boeden);
      nummeriere(haus->Decken);
      nummeriere(haus->Steildaecher);
    }
  }
  update();
}
