#include "widgets/CSizingControlBar.h"

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <QStyle>
#include <algorithm>

#include "platform/gui/Fenster.h"

namespace {

QRect Q(const Rechteck& r) { return QRect(r.left, r.top, r.Breite(), r.Hoehe()); }

ScrollCode CodeVon(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollCode::ZeileLinks;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollCode::ZeileRechts;
    case QAbstractSlider::SliderPageStepSub: return ScrollCode::SeiteLinks;
    case QAbstractSlider::SliderPageStepAdd: return ScrollCode::SeiteRechts;
    case QAbstractSlider::SliderMove: return ScrollCode::Ziehen;
    default: return ScrollCode::Anderes;
  }
}

// Stands in for the title bar of a bar without a title: it takes no room.
class OhneTitel : public QWidget {
 public:
  explicit OhneTitel(QWidget* parent) : QWidget(parent) {}
  QSize sizeHint() const override { return {0, 0}; }
  QSize minimumSizeHint() const override { return {0, 0}; }
};

// Draws the frame of the bar beneath the client area.
class BarRahmen : public QWidget {
 public:
  explicit BarRahmen(QWidget* parent) : QWidget(parent) {}
  std::function<void(QPainter&)> malen;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    if (malen) malen(p);
  }
};

}  // namespace

CSizingControlBar::CSizingControlBar(QWidget* parent) : QDockWidget(parent) {
  auto* rahmen = new BarRahmen(this);
  rahmen->malen = [this](QPainter& p) { PaintFrame(p); };
  rahmen_ = rahmen;
  rahmen_->setMinimumSize(0, 0);
  rahmen_->installEventFilter(this);
  client_ = new QWidget(rahmen_);
  client_->installEventFilter(this);
  setWidget(rahmen_);
  m_nKantenBreite = QApplication::style()->pixelMetric(QStyle::PM_DefaultFrameWidth) * 2;
  if (m_nKantenBreite <= 0) m_nKantenBreite = 4;
}

CSizingControlBar::~CSizingControlBar() = default;

bool CSizingControlBar::Create(const QString& title, QMainWindow* parent, QSize defaultSize, bool gripper, int id,
                               std::uint32_t style) {
  (void)gripper;  // the bars are never dragged by a gripper
  m_szHorz = m_szVert = m_szFloat = defaultSize;
  return Create(title, parent, id, style);
}

bool CSizingControlBar::Create(const QString& title, QMainWindow* parent, int id, std::uint32_t style) {
  setParent(parent);
  // The main window's size changes and the user's drags of its separators decide the length.
  if (parent) parent->installEventFilter(this);
  setWindowTitle(title);
  // A bar without a title shows no title bar.
  if (title.isEmpty()) setTitleBarWidget(new OhneTitel(this));
  SetControlId(this, id);
  setObjectName(QStringLiteral("SizingControlBar%1").arg(id));
  if ((style & kMitScrollbar) && !scrollbar_) {
    scrollbar_ = new QScrollBar(Qt::Horizontal, client_);
    SetControlId(scrollbar_, kScrollbarId);
    scrollbar_->setSingleStep(1);
    scrollbar_->show();
    connect(scrollbar_, &QAbstractSlider::actionTriggered, this, [this](int action) {
      OnHScroll(CodeVon(action), scrollbar_->sliderPosition());
      // The slider takes the position chosen here, not its own step.
      scrollbar_->setSliderPosition(m_ScrollPos);
    });
  }
  return true;
}

QMainWindow* CSizingControlBar::Hauptfenster() const { return qobject_cast<QMainWindow*>(parentWidget()); }

DockSeite CSizingControlBar::GetDockSeite() const {
  QMainWindow* haupt = Hauptfenster();
  if (!haupt || isFloating()) return DockSeite::Schwebend;
  switch (haupt->dockWidgetArea(const_cast<CSizingControlBar*>(this))) {
    case Qt::LeftDockWidgetArea: return DockSeite::Links;
    case Qt::RightDockWidgetArea: return DockSeite::Rechts;
    case Qt::TopDockWidgetArea: return DockSeite::Oben;
    case Qt::BottomDockWidgetArea: return DockSeite::Unten;
    default: return DockSeite::Schwebend;
  }
}

bool CSizingControlBar::IstHorizontal() const {
  const DockSeite s = GetDockSeite();
  return s == DockSeite::Oben || s == DockSeite::Unten;
}

void CSizingControlBar::SetDockGroesse(int laenge) {
  QMainWindow* haupt = Hauptfenster();
  if (!haupt) return;
  if (IstHorizontal()) {
    m_szHorz.setHeight(laenge);
    haupt->resizeDocks({this}, {laenge}, Qt::Vertical);
  } else {
    m_szVert.setWidth(laenge);
    haupt->resizeDocks({this}, {laenge}, Qt::Horizontal);
  }
}

int CSizingControlBar::Laenge() const { return IstHorizontal() ? height() : width(); }

int CSizingControlBar::GewuenschteLaenge() const { return IstHorizontal() ? m_szHorz.height() : m_szVert.width(); }

void CSizingControlBar::StelleLaengeHer() {
  herstellenAngefragt_ = false;
  QMainWindow* haupt = Hauptfenster();
  if (!haupt || !isVisible() || GetDockSeite() == DockSeite::Schwebend) return;
  // The main window gives what it can spare; a window still too small keeps the bar narrower,
  // and the length it asks for stays.
  if (Laenge() < GewuenschteLaenge()) {
    herstellend_ = true;
    haupt->resizeDocks({this}, {GewuenschteLaenge()}, IstHorizontal() ? Qt::Vertical : Qt::Horizontal);
    // After the layout the request leads to.
    QMetaObject::invokeMethod(
        this, [this] { herstellend_ = false; }, Qt::QueuedConnection);
  }
}

QSize CSizingControlBar::sizeHint() const {
  switch (GetDockSeite()) {
    case DockSeite::Oben:
    case DockSeite::Unten: return m_szHorz;
    case DockSeite::Links:
    case DockSeite::Rechts: return m_szVert;
    case DockSeite::Schwebend: break;
  }
  return m_szFloat;
}

QSize CSizingControlBar::minimumSizeHint() const {
  switch (GetDockSeite()) {
    case DockSeite::Oben:
    case DockSeite::Unten: return m_szMinHorz;
    case DockSeite::Links:
    case DockSeite::Rechts: return m_szMinVert;
    case DockSeite::Schwebend: break;
  }
  return m_szMinFloat;
}

Rechteck CSizingControlBar::CalcClientArea(int w, int h) const {
  return SizingBarClient({0, 0, w, h}, GetDockSeite(), (m_BarFlags & kKantenZeichnen) != 0, m_nKantenBreite, false)
      .client;
}

int CSizingControlBar::ClientBreite(int breite) const {
  return std::max(0, CalcClientArea(breite, std::max(breite, 1)).Breite());
}

void CSizingControlBar::LayoutFrame() {
  Rechteck c = CalcClientArea(rahmen_->width(), rahmen_->height());
  if (c.right < c.left) c.right = c.left;
  if (c.bottom < c.top) c.bottom = c.top;
  client_->setGeometry(Q(c));
}

QWidget* CSizingControlBar::ErstesKind() const {
  for (QObject* o : client_->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (w && w != scrollbar_ && !w->isWindow()) return w;
  }
  return nullptr;
}

void CSizingControlBar::LayoutChildren() {
  const int w = client_->width();
  const int h = client_->height();
  if (m_BarFlags & kFuellen) {
    for (QObject* o : client_->children()) {
      auto* kind = qobject_cast<QWidget*>(o);
      if (kind && kind != scrollbar_ && !kind->isWindow()) kind->setGeometry(0, 0, w, h);
    }
  } else if (m_BarFlags & kScrollen) {
    QWidget* kind = ErstesKind();
    const int sb = QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    // A resize starts the wide child at its left edge again, bar and child alike.
    m_ScrollPos = 0;
    const ScrollKind s = ScrollLayout(w, h, kind ? kind->width() : 0, m_ScrollPos, sb);
    if (kind) kind->setGeometry(Q(s.kind));
    if (scrollbar_) {
      scrollbar_->setGeometry(Q(s.leiste));
      scrollbar_->setRange(0, s.maximum);
      scrollbar_->setPageStep(std::max(1, s.seite));
      scrollbar_->setValue(0);
      scrollbar_->setVisible(s.mitLeiste);
    }
  }
}

void CSizingControlBar::OnHScroll(ScrollCode code, int zielPosition) {
  if (!scrollbar_) return;
  m_ScrollPos = ScrollSchritt(code, m_ScrollPos, scrollbar_->minimum(), scrollbar_->maximum(), zielPosition);
  {
    const QSignalBlocker block(scrollbar_);
    scrollbar_->setValue(m_ScrollPos);
  }
  if (QWidget* kind = ErstesKind()) {
    kind->move(-m_ScrollPos, 0);
    kind->show();
  }
}

void CSizingControlBar::PaintFrame(QPainter& p) {
  const QRect r = rahmen_->rect();
  p.fillRect(r, palette().color(QPalette::Button));
  if (!(m_BarFlags & kKantenZeichnen)) return;
  const int kanten =
      SizingBarClient({0, 0, r.width(), r.height()}, GetDockSeite(), true, m_nKantenBreite, false).kanten;
  const int k = m_nKantenBreite;
  auto kante = [&](const QRect& e) {
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(e.topLeft(), e.topRight());
    p.drawLine(e.topLeft(), e.bottomLeft());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(e.bottomLeft(), e.bottomRight());
    p.drawLine(e.topRight(), e.bottomRight());
  };
  if (kanten & kKanteLinks) kante(QRect(0, 0, k, r.height()));
  if (kanten & kKanteRechts) kante(QRect(r.width() - k, 0, k, r.height()));
  if (kanten & kKanteOben) kante(QRect(0, 0, r.width(), k));
  if (kanten & kKanteUnten) kante(QRect(0, r.height() - k, r.width(), k));
}

bool CSizingControlBar::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Hauptfenster() && Hauptfenster()) {
    // The main window has laid out its bars for its new size before this: what that did to
    // the bar's length was a squeeze, not a length chosen. The bar asks for its length again
    // once the window is done.
    if (event->type() == QEvent::Resize) {
      fenstergroesse_ = Hauptfenster()->size();
      if (!herstellenAngefragt_) {
        herstellenAngefragt_ = true;
        QMetaObject::invokeMethod(
            this, [this] { StelleLaengeHer(); }, Qt::QueuedConnection);
      }
    }
    return QDockWidget::eventFilter(watched, event);
  }
  if (event->type() == QEvent::Resize) {
    if (watched == rahmen_) LayoutFrame();
    if (watched == client_) LayoutChildren();
  }
  return QDockWidget::eventFilter(watched, event);
}

void CSizingControlBar::resizeEvent(QResizeEvent* event) {
  // A length given while the main window keeps its size (a dragged separator, a request of the
  // program) is the one the bar keeps; the main window lays out its bars before it tells of
  // its own new size.
  const QMainWindow* haupt = Hauptfenster();
  if (haupt && haupt->size() == fenstergroesse_ && !herstellend_ && isVisible() &&
      GetDockSeite() != DockSeite::Schwebend) {
    if (IstHorizontal()) {
      m_szHorz.setHeight(height());
    } else {
      m_szVert.setWidth(width());
    }
  }
  QDockWidget::resizeEvent(event);
}

void CSizingControlBar::showEvent(QShowEvent* event) {
  QDockWidget::showEvent(event);
  // The main window hands out its free space as it likes; a bar starts at its own size.
  if (!ersteGroesse_ && GetDockSeite() != DockSeite::Schwebend) {
    ersteGroesse_ = true;
    SetDockGroesse(IstHorizontal() ? m_szHorz.height() : m_szVert.width());
  }
}
