/*
 * Forwards resize and show events to the shared OpenGL context after Qt's own handling, and can
 * put the view back under its original parent, if that still exists.
 */
#include "graphics/GLAnsicht.h"

#include "platform/gui/Fenster.h"

GLAnsicht::GLAnsicht(QWidget* parent) : QOpenGLWidget(parent), m_parent(parent) { m_gl.SetupPixelFormat(this); }

void GLAnsicht::ZeigeAlsAnsicht(const QString& titel, int id) {
  if (m_parent && parentWidget() != m_parent) setParent(m_parent);
  setWindowTitle(titel);
  SetControlId(this, id);
  show();
}

void GLAnsicht::resizeEvent(QResizeEvent* event) {
  QOpenGLWidget::resizeEvent(event);
  m_gl.Groesse(this);
}

void GLAnsicht::showEvent(QShowEvent* event) {
  QOpenGLWidget::showEvent(event);
  m_gl.Gezeigt(this);
}
