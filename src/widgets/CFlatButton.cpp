/*
 * Paints a flat button by hand and derives its State from the mouse. The move, press, release and
 * leave handlers pass the present state through Schritt to HotTracking, store the state it returns
 * and repaint only when it changed; a release may also report a click, which is then emitted as
 * clicked. paintEvent turns State into the edge and the offset of the content and lays the shared
 * check mark over the face.
 */
#include "widgets/CFlatButton.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>

#include "platform/Layoutregeln.h"
#include "widgets/Rahmenkante.h"

namespace {

// Returns a reference to the pointer, so paintEvent can fill it while HakenBild merely reads it.
QPixmap*& Haken() {
  // Made once, at the size of the first checked button painted, and kept for the run.
  static QPixmap* haken = nullptr;
  return haken;
}

// The ground must be white and the strokes black, because paintEvent combines the picture with the
// face bit by bit.
QPixmap ErzeugeHaken(int s) {
  QPixmap bild(s, s);
  bild.fill(Qt::white);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing, false);
  QPen stift(Qt::black);
  // An eighth of the size, but at least one pixel: 16 gives 2, while 6 would give 0 and is raised
  // to 1.
  stift.setWidth(std::max(1, s / 8));
  p.setPen(stift);
  const QPointF a(s * 0.25, s * 0.5);
  const QPointF b(s * 0.42, s * 0.68);
  const QPointF c(s * 0.75, s * 0.3);
  p.drawLine(a, b);
  p.drawLine(b, c);
  return bild;
}

}  // namespace

CFlatButton::CFlatButton(QWidget* parent) : CFlatButton(QString(), parent) {}

CFlatButton::CFlatButton(const QString& caption, QWidget* parent) : QWidget(parent) {
  setWindowTitle(caption);
  // Without tracking Qt sends move events only while a button is held, and the mouse-over state
  // would not appear on plain hovering.
  setMouseTracking(true);
}

CFlatButton::~CFlatButton() = default;

void CFlatButton::SetChecked(int checked) { Checked = checked == 1; }

const QPixmap* CFlatButton::HakenBild() { return Haken(); }

void CFlatButton::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  // The caption is the window title, so a new title must be painted; Qt does not redraw the client
  // area for it.
  if (event->type() == QEvent::WindowTitleChange) update();
}

void CFlatButton::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  const QPalette& pal = palette();
  QRect r = rect();
  p.fillRect(r, pal.color(QPalette::Button));
  if (State == 1) ZeichneRahmenkante(p, r, pal.color(QPalette::Light), pal.color(QPalette::Dark));
  if (State == 2) {
    ZeichneRahmenkante(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    // The pressed button swaps the edge colours and moves its content one pixel right and down,
    // which makes it look sunken.
    r.translate(1, 1);
  }
  r.adjust(2, 2, -2, -2);

  const int rand = 2 * QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth);
  const QFontMetrics fm(font());
  const QString caption = windowTitle();
  p.setPen(pal.color(QPalette::WindowText));
  p.drawText(QRect(r.left() + rand, r.top(), r.width() - rand, r.height()),
             Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, caption);

  // The inset takes four pixels off the height, so a button up to 4 pixels high has no room for a
  // mark.
  if (!Checked || r.height() <= 0) return;
  const int s = r.height();
  if (!Haken()) Haken() = new QPixmap(ErzeugeHaken(s));
  // QRect::right() is the last pixel inside, hence the + 1 for the edge behind it.
  const int x = FlatButtonHakenX(r.right() + 1, r.width(), fm.horizontalAdvance(caption), fm.height(), s);
  // The mark darkens the face: white leaves it, black marks it.
  p.setCompositionMode(QPainter::RasterOp_SourceAndDestination);
  p.drawPixmap(x, r.top(), *Haken());
}

namespace {

// In a press event the held buttons already include the pressed one; in a release event the
// released one is gone.
HotSchritt Schritt(int zustand, MausEreignis e, bool innen, Qt::MouseButtons knoepfe) {
  return HotTracking(zustand, e, innen, (knoepfe & Qt::LeftButton) != 0, knoepfe != Qt::NoButton);
}

}  // namespace

void CFlatButton::mouseMoveEvent(QMouseEvent* event) {
  // While a button is held Qt keeps sending moves to this widget even outside its rectangle, so
  // the position has to be tested.
  const HotSchritt s =
      Schritt(State, MausEreignis::Bewegung, rect().contains(event->position().toPoint()), event->buttons());
  if (s.zustand != State) {
    State = static_cast<std::uint16_t>(s.zustand);
    repaint();
  }
  QWidget::mouseMoveEvent(event);
}

void CFlatButton::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const HotSchritt s =
        Schritt(State, MausEreignis::LinksRunter, rect().contains(event->position().toPoint()), event->buttons());
    if (s.zustand != State) {
      State = static_cast<std::uint16_t>(s.zustand);
      repaint();
    }
  }
  QWidget::mousePressEvent(event);
}

void CFlatButton::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    const HotSchritt s =
        Schritt(State, MausEreignis::LinksHoch, rect().contains(event->position().toPoint()), event->buttons());
    if (s.zustand != State) {
      State = static_cast<std::uint16_t>(s.zustand);
      repaint();
    }
    // Queued, so that a slot which deletes the button runs only after this handler has finished
    // with it.
    if (s.klick) QMetaObject::invokeMethod(this, &CFlatButton::clicked, Qt::QueuedConnection);
  }
  QWidget::mouseReleaseEvent(event);
}

void CFlatButton::leaveEvent(QEvent* event) {
  // No move event follows once the mouse has left, so leaving counts as a move to a point outside.
  // The event carries no buttons; they are asked from the application.
  const HotSchritt s = Schritt(State, MausEreignis::Bewegung, false, QApplication::mouseButtons());
  if (s.zustand != State) {
    State = static_cast<std::uint16_t>(s.zustand);
    repaint();
  }
  QWidget::leaveEvent(event);
}
