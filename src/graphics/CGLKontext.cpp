#include "graphics/CGLKontext.h"

#include <GL/gl.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFramebufferObject>
#include <QOpenGLWidget>
#include <QWindow>

CGLKontext::CGLKontext() {
  m_vorher = QOpenGLContext::currentContext();
  if (m_vorher) {
    m_vorherFlaeche = m_vorher->surface();
    if (m_vorherFlaeche) {
      if (m_vorherFlaeche->surfaceClass() == QSurface::Window) {
        m_vorherFlaecheObjekt = static_cast<QWindow*>(m_vorherFlaeche);
      } else {
        m_vorherFlaecheObjekt = static_cast<QOffscreenSurface*>(m_vorherFlaeche);
      }
    }
  }
}

CGLKontext::~CGLKontext() {
  Loslassen();
  LoescheBildkontext();
  if (m_vorher && m_vorherFlaeche && m_vorherFlaecheObjekt) m_vorher->makeCurrent(m_vorherFlaeche);
}

QSurfaceFormat CGLKontext::Pixelformat(bool fenster, int farbbits) {
  QSurfaceFormat f;
  f.setRenderableType(QSurfaceFormat::OpenGL);
  // The views draw with the fixed-function calls of OpenGL 1.1.
  f.setProfile(QSurfaceFormat::CompatibilityProfile);
  f.setVersion(2, 1);
  const int kanal = farbbits >= 24 ? 8 : farbbits >= 15 ? 5 : 4;
  f.setRedBufferSize(kanal);
  f.setGreenBufferSize(farbbits == 16 ? 6 : kanal);
  f.setBlueBufferSize(kanal);
  f.setAlphaBufferSize(farbbits >= 32 ? 8 : 0);
  f.setDepthBufferSize(16);
  f.setStencilBufferSize(0);
  f.setSwapBehavior(fenster ? QSurfaceFormat::DoubleBuffer : QSurfaceFormat::SingleBuffer);
  return f;
}

bool CGLKontext::SetupPixelFormat(QOpenGLWidget* fenster) {
  if (!fenster || fenster->context()) return false;
  fenster->setFormat(Pixelformat(true, 24));
  m_formatGesetzt = true;
  return true;
}

void CGLKontext::Loslassen() {
  if (m_fensterAktiv) {
    if (m_fenster) m_fenster->doneCurrent();
    m_fensterAktiv = false;
  }
  if (m_bildAktiv) {
    if (m_bildKontext) m_bildKontext->doneCurrent();
    m_bildAktiv = false;
  }
  // Any other context that is current (another view's, left by the toolkit) goes as well:
  // only one context is current at a time.
  if (QOpenGLContext* c = QOpenGLContext::currentContext()) c->doneCurrent();
}

void CGLKontext::LoescheBildkontext() {
  if (m_bildKontext && m_bildPuffer && m_bildFlaeche && m_bildKontext->makeCurrent(m_bildFlaeche.get())) {
    m_bildPuffer.reset();
    m_bildKontext->doneCurrent();
  }
  m_bildPuffer.reset();
  m_bildKontext.reset();
  m_bildFlaeche.reset();
  m_bild = nullptr;
}

bool CGLKontext::Begin(QOpenGLWidget* fenster) {
  m_malen = false;
  if (!fenster) {
    if (!m_fenster) {
      Loslassen();
      m_erzeugt = false;
      return false;
    }
    fenster = m_fenster;
  }
  Loslassen();
  m_erzeugt = false;
  if (m_fenster && m_fenster != fenster) return false;
  if (!m_fenster) {
    m_fenster = fenster;
    if (!m_formatGesetzt) SetupPixelFormat(fenster);
    m_erzeugt = true;
  }
  QOpenGLContext* kontext = fenster->context();
  if (!kontext || !kontext->isValid()) return false;
  fenster->makeCurrent();
  if (QOpenGLContext::currentContext() != kontext) return false;
  m_fensterAktiv = true;
  m_start = std::chrono::steady_clock::now();
  return true;
}

bool CGLKontext::BeginMalen(QOpenGLWidget* fenster) {
  const bool ok = Begin(fenster);
  m_malen = ok;
  return ok;
}

bool CGLKontext::Begin(QImage& bild) {
  m_malen = false;
  Loslassen();
  m_erzeugt = false;
  if (bild.isNull()) return false;
  if (m_bildKontext && (m_bild != &bild || !m_bildPuffer || m_bildPuffer->size() != bild.size())) {
    LoescheBildkontext();
  }
  if (!m_bildKontext) {
    const QSurfaceFormat format = Pixelformat(false, bild.depth());
    auto flaeche = std::make_unique<QOffscreenSurface>();
    flaeche->setFormat(format);
    flaeche->create();
    auto kontext = std::make_unique<QOpenGLContext>();
    kontext->setFormat(format);
    if (!flaeche->isValid() || !kontext->create() || !kontext->makeCurrent(flaeche.get())) {
      return false;
    }
    QOpenGLFramebufferObjectFormat pufferFormat;
    pufferFormat.setAttachment(QOpenGLFramebufferObject::Depth);
    auto puffer = std::make_unique<QOpenGLFramebufferObject>(bild.size(), pufferFormat);
    if (!puffer->isValid()) {
      kontext->doneCurrent();
      return false;
    }
    kontext->doneCurrent();
    m_bildFlaeche = std::move(flaeche);
    m_bildKontext = std::move(kontext);
    m_bildPuffer = std::move(puffer);
    m_bild = &bild;
    m_erzeugt = true;
  }
  if (!m_bildKontext->makeCurrent(m_bildFlaeche.get())) return false;
  m_bildPuffer->bind();
  m_bildAktiv = true;
  m_start = std::chrono::steady_clock::now();
  return true;
}

std::uint32_t CGLKontext::End(int keinTausch) {
  if (QOpenGLContext::currentContext()) glFinish();
  if (m_bildAktiv && m_bild && m_bildPuffer) {
    *m_bild = m_bildPuffer->toImage().convertToFormat(m_bild->format());
  }
  QOpenGLWidget* zeigen = nullptr;
  if (m_fensterAktiv && (keinTausch & 0xFF) == 0 && !m_malen) zeigen = m_fenster;
  Loslassen();
  m_malen = false;
  // Outside its paint handler a window shows a new picture by a repaint.
  if (zeigen) zeigen->update();
  const auto ms =
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - m_start);
  const auto verstrichen = static_cast<std::uint32_t>(ms.count());
  m_zeit = verstrichen == 0 ? 10 : verstrichen;
  return verstrichen;
}

void CGLKontext::Groesse(QOpenGLWidget* fenster) {
  if (fenster && !fenster->isVisible()) m_versteckteGroesse = true;
}

void CGLKontext::Gezeigt(QOpenGLWidget* fenster) {
  if (!fenster || !m_versteckteGroesse || !fenster->isVisible()) return;
  m_versteckteGroesse = false;
  // Two sizes in a row, both on the screen: the buffer is built again, the window keeps its size.
  // Building the buffer again at the size it has (a resize event of that size, at once or
  // after the first paint) is not enough: the toolkit's compositor keeps showing the texture of
  // the buffer it had before, deleted by then, and the screen stays black, even for a view that
  // showed its picture a moment ago. Only a change of size makes it take the new buffer's.
  const QSize groesse = fenster->size();
  fenster->resize(groesse + QSize(1, 0));
  fenster->resize(groesse);
}
