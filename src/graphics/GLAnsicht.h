#pragma once

#include <QOpenGLWidget>
#include <QPointer>
#include <QString>

#include "graphics/CGLKontext.h"

// What the 2D and the 3D view share as OpenGL windows: the context, which gets the window's
// pixel format and is told of every resize and showing, and the display-only copy, shown as
// a visible child of the parent given to the constructor.
class GLAnsicht : public QOpenGLWidget {
  Q_OBJECT
 public:
  explicit GLAnsicht(QWidget* parent);

 protected:
  // The display-only copy: back under the parent given to the constructor, with its title and
  // control id, and shown.
  void ZeigeAlsAnsicht(const QString& titel, int id);

  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

  CGLKontext m_gl;

 private:
  QPointer<QWidget> m_parent;
};
