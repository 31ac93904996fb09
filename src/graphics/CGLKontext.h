#pragma once

#include <QPointer>
#include <QSurfaceFormat>
#include <chrono>
#include <cstdint>
#include <memory>

class QImage;
class QOffscreenSurface;
class QOpenGLContext;
class QOpenGLFramebufferObject;
class QOpenGLWidget;
class QSurface;

// The OpenGL context of one graphical view. It serves one window, bound at the first Begin
// with it, and makes that window's context current only between Begin and End, because the
// views share one thread. It can also draw into a picture (an offscreen context of its own,
// kept until a Begin with another picture). The context that was current when the object
// was made is current again after its destruction.
class CGLKontext {
 public:
  CGLKontext();
  virtual ~CGLKontext();
  CGLKontext(const CGLKontext&) = delete;
  CGLKontext& operator=(const CGLKontext&) = delete;

  // RGBA with the colour bits given (24: eight per channel), 16 depth bits, the fixed-function
  // pipeline; double buffered for a window.
  static QSurfaceFormat Pixelformat(bool fenster, int farbbits);

  // Gives the window the pixel format of a window view. It takes effect only before the
  // window first shows; false when the window's context exists already.
  bool SetupPixelFormat(QOpenGLWidget* fenster);

  // The window's context current; without a window, the bound window's, while it exists.
  // False (and no context current) when the window is another than the bound one or has no
  // usable context yet.
  bool Begin(QOpenGLWidget* fenster = nullptr);
  // The same from within the window's paint handler: the toolkit shows the picture after
  // the handler, so End asks for no repaint.
  bool BeginMalen(QOpenGLWidget* fenster);
  // Draws into the picture: a context for it is made at the first Begin with it and made
  // again for another picture or a new size. End copies what was drawn into the picture.
  bool Begin(QImage& bild);

  // Waits for OpenGL, shows the picture of a window (unless the low byte of keinTausch is
  // set: set-up work that must not show), makes no context current. Returns the elapsed
  // milliseconds since Begin.
  std::uint32_t End(int keinTausch = 0);

  // To be called from the window's resize and show handlers. A size that reaches a hidden
  // window makes the toolkit build its picture buffer before the window is on the screen, and
  // the screen then shows no picture of it (black) until the next resize: once shown, such a
  // window builds its buffer again.
  void Groesse(QOpenGLWidget* fenster);
  void Gezeigt(QOpenGLWidget* fenster);

  // Whether the last Begin made a context (bound the window, or made the picture's context).
  bool IsErzeugt() const { return m_erzeugt; }
  // Milliseconds of the last drawing step; 1 before the first, 10 for a step under 1 ms.
  std::uint32_t GetZeit() const { return m_zeit; }
  QOpenGLWidget* GetFenster() const { return m_fenster; }

 private:
  void Loslassen();
  void LoescheBildkontext();

  QPointer<QOpenGLWidget> m_fenster;
  bool m_formatGesetzt = false;
  bool m_fensterAktiv = false;
  bool m_malen = false;
  bool m_versteckteGroesse = false;

  // The picture's context.
  QImage* m_bild = nullptr;
  std::unique_ptr<QOffscreenSurface> m_bildFlaeche;
  std::unique_ptr<QOpenGLContext> m_bildKontext;
  std::unique_ptr<QOpenGLFramebufferObject> m_bildPuffer;
  bool m_bildAktiv = false;

  // What was current at construction.
  QPointer<QOpenGLContext> m_vorher;
  QSurface* m_vorherFlaeche = nullptr;
  QPointer<QObject> m_vorherFlaecheObjekt;

  bool m_erzeugt = false;
  std::uint32_t m_zeit = 1;
  std::chrono::steady_clock::time_point m_start;
};
