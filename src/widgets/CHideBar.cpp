/*
 * Lays out, paints and operates the button strip that collapses a docked bar and expands it again.
 * LayoutFrame places the button beside the client area, and ApplyCollapsed reads the button's
 * geometry from there, so the frame must have been laid out before the bar is collapsed. Mouse and
 * paint events of the button arrive in eventFilter; a click flips Collapsed and calls
 * ApplyCollapsed. While Collapsed is 0, resizeEvent records the size that a later expansion
 * returns to.
 */
#include "widgets/CHideBar.h"

#include <QEvent>
#include <QMainWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygon>

#include "widgets/Rahmenkante.h"

CHideBar::CHideBar(QWidget* parent) : CSizingControlBar(parent) {
  m_nKantenBreite = 2;
  // minimumSizeHint hands these out while the bar is docked; a larger minimum could stop the bar
  // from shrinking to the strip.
  m_szMinHorz = QSize(0, 0);
  m_szMinVert = QSize(0, 0);
  // The bar can be neither dragged out of its dock nor floated nor closed.
  setFeatures(QDockWidget::NoDockWidgetFeatures);
  knopf_ = new QWidget(Rahmen());
  knopf_->installEventFilter(this);
  knopf_->setMouseTracking(true);
}

CHideBar::~CHideBar() = default;

void CHideBar::SetButtonShown(bool shown) {
  ButtonEnabled = shown ? 1 : 0;
  // A disabled button is not hit: clicks on it do nothing.
  knopf_->setAttribute(Qt::WA_TransparentForMouseEvents, !shown);
  // While the button is disabled, eventFilter swallows the release that would clear a press under
  // way.
  if (!shown) m_bPressed = false;
}

void CHideBar::SetCollapsed(bool collapsed) {
  // The flag changes first: ApplyCollapsed resizes the bar, and resizeEvent would record the
  // strip's size as the expanded one if Collapsed were still 0.
  Collapsed = collapsed ? 1 : 0;
  ApplyCollapsed();
}

QRect CHideBar::ButtonRect() const { return knopf_->geometry(); }

Rechteck CHideBar::CalcClientArea(int w, int h) const {
  // These arguments must match those in LayoutFrame, or the client area and the button would
  // overlap or leave a gap.
  const BarClient b =
      SizingBarClient({0, 0, w, h}, GetDockSeite(), (m_BarFlags & kKantenZeichnen) != 0, m_nKantenBreite, true);
  return HideBarKnopf(b.client, GetDockSeite(), m_nButtonThickness).client;
}

void CHideBar::LayoutFrame() {
  CSizingControlBar::LayoutFrame();
  const QWidget* r = Rahmen();
  const BarClient b = SizingBarClient({0, 0, r->width(), r->height()}, GetDockSeite(),
                                      (m_BarFlags & kKantenZeichnen) != 0, m_nKantenBreite, true);
  const HideKnopf k = HideBarKnopf(b.client, GetDockSeite(), m_nButtonThickness);
  m_nButtonSide = k.aussen ? 1 : 0;
  knopf_->setGeometry(k.knopf.left, k.knopf.top, std::max(0, k.knopf.Breite()), std::max(0, k.knopf.Hoehe()));
  knopf_->raise();
  knopf_->setVisible(HasButton());
}

void CHideBar::ApplyCollapsed() {
  const QRect k = knopf_->geometry();
  const bool senkrecht = HideBarSenkrecht(GetDockSeite());
  // An expanded size of 0 means that none has been recorded yet, so the current size stands in.
  int w = m_nExpandedWidth > 0 ? m_nExpandedWidth : width();
  int h = m_nExpandedHeight > 0 ? m_nExpandedHeight : height();
  if (senkrecht) {
    if (Collapsed) w = HideBarEingeklappt(k.width(), m_nKantenBreite);
  } else if (Collapsed) {
    h = HideBarEingeklappt(k.height(), m_nKantenBreite);
  }
  // StelleLaengeHer in the base class compares the bar with these sizes after the main window is
  // resized. If they kept an expanded width of 240, it would pull the collapsed bar open again.
  m_szHorz = m_szVert = QSize(w, h);
  if (QMainWindow* haupt = Hauptfenster()) {
    if (senkrecht) {
      haupt->resizeDocks({this}, {w}, Qt::Horizontal);
    } else {
      haupt->resizeDocks({this}, {h}, Qt::Vertical);
    }
  } else {
    resize(w, h);
  }
  show();
}

void CHideBar::resizeEvent(QResizeEvent* event) {
  // The base class goes first because it stores a dragged length in m_szVert or m_szHorz, which is
  // read below.
  CSizingControlBar::resizeEvent(event);
  if (!Collapsed) {
    // Across the dock the bar expands to the length it asks for, not to one a small window
    // squeezed it to.
    const bool senkrecht = HideBarSenkrecht(GetDockSeite());
    m_nExpandedWidth = senkrecht ? m_szVert.width() : width();
    m_nExpandedHeight = senkrecht ? height() : m_szHorz.height();
  }
}

bool CHideBar::eventFilter(QObject* watched, QEvent* event) {
  // The filter also sees the frame, the client area and the main window, whose resizes the base
  // class needs for its layout.
  if (watched != knopf_) return CSizingControlBar::eventFilter(watched, event);
  const bool maus = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::MouseMove ||
                    event->type() == QEvent::MouseButtonRelease;
  // A disabled button reacts to nothing.
  if (maus && !ButtonEnabled) return true;
  switch (event->type()) {
    case QEvent::Paint: {
      QPainter p(knopf_);
      PaintButton(p, knopf_->rect());
      return true;
    }
    case QEvent::MouseButtonPress: {
      auto* m = static_cast<QMouseEvent*>(event);
      if (m->button() == Qt::LeftButton && ButtonEnabled) {
        m_bPressed = true;
        knopf_->update();
      }
      return true;
    }
    case QEvent::MouseMove: {
      auto* m = static_cast<QMouseEvent*>(event);
      // Dragging off the held button raises it and dragging back sinks it again; the bar toggles
      // only on release.
      const bool gedrueckt =
          ButtonEnabled && (m->buttons() & Qt::LeftButton) && knopf_->rect().contains(m->position().toPoint());
      if (gedrueckt != m_bPressed) {
        m_bPressed = gedrueckt;
        knopf_->update();
      }
      return true;
    }
    case QEvent::MouseButtonRelease: {
      auto* m = static_cast<QMouseEvent*>(event);
      const bool drin = knopf_->rect().contains(m->position().toPoint());
      m_bPressed = false;
      knopf_->update();
      // Releasing outside cancels the click: on a button 8 wide, x = 7 is inside and x = 8 is not.
      if (m->button() == Qt::LeftButton && drin && ButtonEnabled) {
        Collapsed = Collapsed ? 0 : 1;
        ApplyCollapsed();
      }
      return true;
    }
    default: break;
  }
  return CSizingControlBar::eventFilter(watched, event);
}

void CHideBar::PaintButton(QPainter& p, const QRect& r) const {
  const QPalette& pal = palette();
  p.fillRect(r, pal.color(QPalette::Button));
  const bool gedrueckt = m_bPressed && ButtonEnabled;
  // Flat frame, sunken while pressed.
  ZeichneRahmenkante(p, r, pal.color(gedrueckt ? QPalette::Dark : QPalette::Light),
                     pal.color(gedrueckt ? QPalette::Light : QPalette::Dark));

  QRect innen = r.adjusted(2, 2, -2, -2);
  if (gedrueckt) innen.translate(1, 1);
  // A strip 8 wide leaves 4 for the triangles; at 4 or less only the frame is drawn.
  if (innen.width() <= 0 || innen.height() <= 0) return;
  const DockSeite seite = GetDockSeite();
  const bool senkrecht = HideBarSenkrecht(seite);
  // The triangles point the way the inner edge moves on a click: towards the frame's centre
  // when collapsed, towards the docking side when expanded.
  bool vorwaerts = false;  // right or down
  switch (seite) {
    case DockSeite::Links:
    case DockSeite::Oben: vorwaerts = Collapsed != 0; break;
    default: vorwaerts = Collapsed == 0; break;
  }
  const QColor farbe =
      ButtonEnabled ? pal.color(QPalette::ButtonText) : pal.color(QPalette::Disabled, QPalette::WindowText);
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  // Draws one triangle centred at mitte along the strip. With innen.left() 2, a width of 4 and
  // mitte 20, the forward one in a vertical strip has the corners (2,18), (6,20) and (2,22).
  auto dreieck = [&](int mitte) {
    QPolygon poly;
    if (senkrecht) {
      const int b = innen.width();
      const int x0 = innen.left();
      const int x1 = innen.left() + b;
      if (vorwaerts) {
        poly << QPoint(x0, mitte - b / 2) << QPoint(x1, mitte) << QPoint(x0, mitte + b / 2);
      } else {
        poly << QPoint(x1, mitte - b / 2) << QPoint(x0, mitte) << QPoint(x1, mitte + b / 2);
      }
    } else {
      const int b = innen.height();
      const int y0 = innen.top();
      const int y1 = innen.top() + b;
      if (vorwaerts) {
        poly << QPoint(mitte - b / 2, y0) << QPoint(mitte, y1) << QPoint(mitte + b / 2, y0);
      } else {
        poly << QPoint(mitte - b / 2, y1) << QPoint(mitte, y0) << QPoint(mitte + b / 2, y1);
      }
    }
    p.drawPolygon(poly);
  };
  const int quer = senkrecht ? innen.width() : innen.height();
  if (senkrecht) {
    dreieck(innen.top() + quer / 2);
    dreieck(innen.bottom() - quer / 2);
  } else {
    dreieck(innen.left() + quer / 2);
    dreieck(innen.right() - quer / 2);
  }
  // Two etched lines between the triangles.
  const int mitte = senkrecht ? innen.center().x() : innen.center().y();
  for (int versatz : {-1, 1}) {
    const int l = mitte + versatz;
    if (senkrecht) {
      const int y0 = innen.top() + quer + 2;
      const int y1 = innen.bottom() - quer - 2;
      // A strip too short for lines between the triangles gets none. A vertical button 8 wide and
      // 100 high, not pressed, has innen from 2 to 97, so the lines run from 8 to 91.
      if (y1 <= y0) break;
      p.setPen(pal.color(QPalette::Dark));
      p.drawLine(l, y0, l, y1);
      p.setPen(pal.color(QPalette::Light));
      p.drawLine(l + 1, y0, l + 1, y1);
    } else {
      const int x0 = innen.left() + quer + 2;
      const int x1 = innen.right() - quer - 2;
      if (x1 <= x0) break;
      p.setPen(pal.color(QPalette::Dark));
      p.drawLine(x0, l, x1, l);
      p.setPen(pal.color(QPalette::Light));
      p.drawLine(x0, l + 1, x1, l + 1);
    }
  }
}
