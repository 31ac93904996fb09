/*
 * Draws the arrow buttons in code instead of loading image files. LadeBitmap splits a resource
 * name into a base name, which picks the arrow, and an optional suffix, which picks the state, and
 * ZeichnePfeil paints that combination. The button keeps the four resulting pixmaps, and
 * paintEvent copies the one that fits its current state, so LoadBitmaps has to run before the
 * first paint for an arrow to show.
 */
#include "elements/CBitmapKnopf.h"

#include <QPainter>
#include <QPolygon>

namespace {

constexpr int kBreite = 22;
constexpr int kHoehe = 18;

enum class Zustand { Normal, Gedrueckt, Fokus, Gesperrt };

// One arrow (or two stacked ones for the jumps to the first and the last row), pointing up or
// down, on a raised or sunken button face.
QPixmap ZeichnePfeil(bool hoch, bool doppelt, Zustand zustand) {
  QPixmap bild(kBreite, kHoehe);
  bild.fill(QColor(212, 208, 200));
  QPainter p(&bild);
  const bool gedrueckt = zustand == Zustand::Gedrueckt;
  p.setPen(gedrueckt ? QColor(128, 128, 128) : Qt::white);
  p.drawLine(0, 0, kBreite - 1, 0);
  p.drawLine(0, 0, 0, kHoehe - 1);
  // The bottom and right edges come second and so own the two corners they share with the first
  // pair. Swapping the two pens for the pressed state is what makes the face look sunken.
  p.setPen(gedrueckt ? Qt::white : QColor(64, 64, 64));
  p.drawLine(0, kHoehe - 1, kBreite - 1, kHoehe - 1);
  p.drawLine(kBreite - 1, 0, kBreite - 1, kHoehe - 1);
  if (zustand == Zustand::Fokus) {
    QPen punkte(Qt::black);
    punkte.setStyle(Qt::DotLine);
    p.setPen(punkte);
    // drawRect reaches one pixel beyond the given width and height, so 22 - 7 = 15 ends at x = 18,
    // three pixels inside the right edge as on the left.
    p.drawRect(3, 3, kBreite - 7, kHoehe - 7);
  }
  const QColor farbe = zustand == Zustand::Gesperrt ? QColor(128, 128, 128) : Qt::black;
  p.setPen(Qt::NoPen);
  p.setBrush(farbe);
  const int versatz = gedrueckt ? 1 : 0;
  const int mitte = kBreite / 2 + versatz;
  const int spitzen = doppelt ? 2 : 1;
  const int hoehe = 4;
  // Centres the stack with one pixel between arrows: a single arrow starts at (18 - 4) / 2 = 7, a
  // double one at (18 - 8 - 1) / 2 = 4, rounded down. Pressed, both move one pixel down and right.
  int y0 = (kHoehe - spitzen * hoehe - (spitzen - 1)) / 2 + versatz;
  for (int i = 0; i < spitzen; ++i) {
    const int oben = y0 + i * (hoehe + 1);
    QPolygon dreieck;
    if (hoch) {
      dreieck << QPoint(mitte, oben) << QPoint(mitte - hoehe, oben + hoehe) << QPoint(mitte + hoehe, oben + hoehe);
    } else {
      dreieck << QPoint(mitte - hoehe, oben) << QPoint(mitte + hoehe, oben) << QPoint(mitte, oben + hoehe);
    }
    p.drawPolygon(dreieck);
  }
  return bild;
}

}  // namespace

RessourcenFehler::RessourcenFehler(const QString& name)
    : std::runtime_error("missing bitmap resource " + name.toStdString()) {}

QPixmap LadeBitmap(const QString& name) {
  QString basis = name;
  Zustand zustand = Zustand::Normal;
  const std::pair<const char*, Zustand> endungen[] = {
      {"_PUSH", Zustand::Gedrueckt}, {"_FOCUS", Zustand::Fokus}, {"_DIS", Zustand::Gesperrt}};
  // At most one suffix is taken off: "BIT_UP_PUSH" becomes "BIT_UP" in the pressed state, while
  // "BIT_UP_PUSH_PUSH" leaves "BIT_UP_PUSH", which matches no arrow and throws.
  for (const auto& [endung, z] : endungen) {
    if (basis.endsWith(QLatin1String(endung))) {
      basis.chop(static_cast<int>(qstrlen(endung)));
      zustand = z;
      break;
    }
  }
  if (basis == QLatin1String("BIT_M_UP")) return ZeichnePfeil(true, true, zustand);
  if (basis == QLatin1String("BIT_UP")) return ZeichnePfeil(true, false, zustand);
  if (basis == QLatin1String("BIT_DOWN")) return ZeichnePfeil(false, false, zustand);
  if (basis == QLatin1String("BIT_M_DOWN")) return ZeichnePfeil(false, true, zustand);
  throw RessourcenFehler(name);
}

CBitmapKnopf::CBitmapKnopf(QWidget* parent) : QAbstractButton(parent) { setFocusPolicy(Qt::StrongFocus); }

CBitmapKnopf::~CBitmapKnopf() = default;

void CBitmapKnopf::LoadBitmaps(const QString& name) {
  // The name must come without a suffix, because the other three are built by appending to it. An
  // unknown name throws here, before any of the pixmaps is replaced.
  normal_ = LadeBitmap(name);
  gedrueckt_ = LadeBitmap(name + QStringLiteral("_PUSH"));
  fokus_ = LadeBitmap(name + QStringLiteral("_FOCUS"));
  gesperrt_ = LadeBitmap(name + QStringLiteral("_DIS"));
  updateGeometry();
  update();
}

void CBitmapKnopf::SizeToContent() { setFixedSize(sizeHint()); }

QSize CBitmapKnopf::sizeHint() const { return normal_.isNull() ? QSize(kBreite, kHoehe) : normal_.size(); }

// The order of the tests is the precedence: disabled beats pressed, and pressed beats focus, so a
// focused button still shows its pressed face while held down.
void CBitmapKnopf::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const QPixmap* bild = &normal_;
  if (!isEnabled()) {
    bild = &gesperrt_;
  } else if (isDown()) {
    bild = &gedrueckt_;
  } else if (hasFocus()) {
    bild = &fokus_;
  }
  p.drawPixmap(0, 0, *bild);
}
