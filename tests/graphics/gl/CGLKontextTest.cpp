#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QImage>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLWidget>
#include <QResizeEvent>
#include <QTest>
#include <memory>
#include <vector>

#include "graphics/CGLKontext.h"
#include "graphics/gl/GLUmgebung.h"

namespace {

std::unique_ptr<QOpenGLWidget> GezeigtesFenster(CGLKontext* kontext) {
  auto w = std::make_unique<QOpenGLWidget>();
  if (kontext) {
    EXPECT_TRUE(kontext->SetupPixelFormat(w.get()));
  }
  w->resize(64, 64);
  w->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  return w;
}

void Fuelle(float r, float g, float b) {
  glClearColor(r, g, b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

TEST(CGLKontext, FensterWirdEinmalGebundenUndNurKurzAktuell) {
  ZAVI_BRAUCHT_GL();
  CGLKontext k;
  EXPECT_EQ(k.GetZeit(), 1u);
  EXPECT_FALSE(k.Begin());  // no window bound yet
  auto w = GezeigtesFenster(&k);
  EXPECT_FALSE(k.SetupPixelFormat(w.get()));  // too late: the window has its context
  EXPECT_GE(w->format().depthBufferSize(), 16);

  ASSERT_TRUE(k.Begin(w.get()));
  EXPECT_TRUE(k.IsErzeugt());
  EXPECT_EQ(k.GetFenster(), w.get());
  QOpenGLContext* erster = QOpenGLContext::currentContext();
  EXPECT_EQ(erster, w->context());
  k.End(1);
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  EXPECT_GE(k.GetZeit(), 1u);

  // A second Begin reuses the window's context and binds nothing anew.
  ASSERT_TRUE(k.Begin(w.get()));
  EXPECT_FALSE(k.IsErzeugt());
  EXPECT_EQ(QOpenGLContext::currentContext(), erster);
  k.End(1);
  ASSERT_TRUE(k.Begin());
  k.End(1);

  // The object serves its one window only.
  auto andere = GezeigtesFenster(nullptr);
  EXPECT_FALSE(k.Begin(andere.get()));
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);

  // Once the window is gone, a Begin without a window fails.
  w.reset();
  EXPECT_FALSE(k.Begin());
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST(CGLKontext, FensterOhneKontextScheitert) {
  ZAVI_BRAUCHT_GL();
  CGLKontext k;
  QOpenGLWidget w;  // never shown: no context yet
  EXPECT_FALSE(k.Begin(&w));
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
}

TEST(CGLKontext, BilderBekommenJeEinenEigenenKontext) {
  ZAVI_BRAUCHT_GL();
  CGLKontext k;
  QImage a(32, 24, QImage::Format_RGB32);
  QImage b(16, 16, QImage::Format_RGB32);
  a.fill(Qt::black);
  b.fill(Qt::black);

  ASSERT_TRUE(k.Begin(a));
  EXPECT_TRUE(k.IsErzeugt());
  Fuelle(1, 0, 0);
  k.End();
  EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  EXPECT_EQ(a.size(), QSize(32, 24));
  EXPECT_EQ(a.pixelColor(5, 5), QColor(255, 0, 0));
  EXPECT_EQ(a.format(), QImage::Format_RGB32);

  ASSERT_TRUE(k.Begin(a));
  EXPECT_FALSE(k.IsErzeugt());  // the same picture keeps its context
  k.End();

  ASSERT_TRUE(k.Begin(b));
  EXPECT_TRUE(k.IsErzeugt());  // another picture: made anew
  Fuelle(0, 1, 0);
  k.End();
  EXPECT_EQ(b.pixelColor(3, 3), QColor(0, 255, 0));
  EXPECT_EQ(a.pixelColor(5, 5), QColor(255, 0, 0));

  QImage leer;
  EXPECT_FALSE(k.Begin(leer));
}

TEST(CGLKontext, DerVorherAktuelleKontextKehrtZurueck) {
  ZAVI_BRAUCHT_GL();
  QOffscreenSurface flaeche;
  flaeche.setFormat(CGLKontext::Pixelformat(false, 32));
  flaeche.create();
  QOpenGLContext aussen;
  aussen.setFormat(CGLKontext::Pixelformat(false, 32));
  ASSERT_TRUE(aussen.create());
  ASSERT_TRUE(aussen.makeCurrent(&flaeche));
  {
    CGLKontext k;
    QImage bild(8, 8, QImage::Format_RGB32);
    ASSERT_TRUE(k.Begin(bild));
    EXPECT_NE(QOpenGLContext::currentContext(), &aussen);
    k.End();
    EXPECT_EQ(QOpenGLContext::currentContext(), nullptr);
  }
  EXPECT_EQ(QOpenGLContext::currentContext(), &aussen);
  aussen.doneCurrent();
}

namespace {

// A window as the views are: it tells its context of sizes and of being shown, and counts the
// buffers the toolkit builds for it (each ends in resizeGL) and the sizes it is given.
class ZaehlFenster : public QOpenGLWidget {
 public:
  CGLKontext gl;
  std::vector<QSize> puffer;    // the size of each buffer built
  std::vector<QSize> groessen;  // the size of each resize event
  std::size_t pufferVorGezeigt = 0;

 protected:
  void resizeGL(int w, int h) override { puffer.push_back(QSize(w, h)); }
  void resizeEvent(QResizeEvent* e) override {
    groessen.push_back(e->size());
    QOpenGLWidget::resizeEvent(e);
    gl.Groesse(this);
  }
  void showEvent(QShowEvent* e) override {
    QOpenGLWidget::showEvent(e);
    pufferVorGezeigt = puffer.size();
    gl.Gezeigt(this);
  }
};

}  // namespace

TEST(CGLKontext, EinVerstecktGroesseresFensterBautSeinenPufferBeimZeigenNeu) {
  ZAVI_BRAUCHT_GL();
  ZaehlFenster w;
  ASSERT_TRUE(w.gl.SetupPixelFormat(&w));
  w.resize(64, 64);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  w.hide();
  w.resize(90, 70);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  // Once shown, the buffer is built again, and the window ends at its own size.
  ASSERT_GT(w.puffer.size(), w.pufferVorGezeigt);
  EXPECT_EQ(w.puffer.back(), QSize(90, 70));
  EXPECT_EQ(w.groessen.back(), QSize(90, 70));
  EXPECT_EQ(w.size(), QSize(90, 70));

  // Shown again without a size while hidden, it keeps its buffer.
  w.hide();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  EXPECT_EQ(w.puffer.size(), w.pufferVorGezeigt);
}
