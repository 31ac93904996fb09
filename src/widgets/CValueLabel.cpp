#include "widgets/CValueLabel.h"

#include <algorithm>
#include <cmath>

#include <QChildEvent>
#include <QEvent>
#include <QFontMetrics>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>

#include "platform/Zahlen.h"
#include "platform/gui/Fenster.h"
#include "widgets/Rahmenkante.h"

namespace {

int Paar(int pair) { return pair == 1 ? 1 : 0; }

}  // namespace

CValueLabel::CValueLabel(QWidget* parent) : CValueLabel(QString(), parent) {}

CValueLabel::CValueLabel(const QString& caption, QWidget* parent) : QWidget(parent) {
  setWindowTitle(caption);
  SetStyle(0);
}

CValueLabel::~CValueLabel() = default;

void CValueLabel::SetStyle(std::uint16_t style) {
  Style = style;
  SetzeDurchlaessig();
  setMouseTracking(Klickbar());
  if (!Klickbar()) State = 0;
}

void CValueLabel::SetzeDurchlaessig() {
  // A plain label lets clicks through to the page beneath it. A label that frames controls of
  // its own must take the mouse, or they would never see it; its own clicks still go on to the
  // page, as a plain widget's do.
  bool kinder = false;
  for (const QObject* o : children()) kinder = kinder || o->isWidgetType();
  setAttribute(Qt::WA_TransparentForMouseEvents, !Klickbar() && !kinder);
}

void CValueLabel::childEvent(QChildEvent* event) {
  QWidget::childEvent(event);
  if (event->added() || event->removed()) SetzeDurchlaessig();
}

void CValueLabel::SetValue(double value, int pair) {
  werte_[Paar(pair)] = QString::fromStdString(ValueLabelText(value, Style, BenutzerZahlenstil()));
}

void CValueLabel::SetValue(int value, int pair) {
  werte_[Paar(pair)] = QString::fromStdString(ValueLabelText(value, Style, BenutzerZahlenstil()));
}

void CValueLabel::SetGeld(double value, int pair) {
  werte_[Paar(pair)] =
      std::isfinite(value) ? QString::fromStdString(GeldText(value, BenutzerZahlenstil())) : QStringLiteral("###");
}

void CValueLabel::SetZahl(double value, int pair) {
  werte_[Paar(pair)] =
      std::isfinite(value) ? QString::fromStdString(WertText(value, BenutzerZahlenstil())) : QStringLiteral("###");
}

void CValueLabel::SetGeldProFlaeche(double value, int pair) {
  werte_[Paar(pair)] = std::isfinite(value)
                           ? QString::fromStdString(GeldProFlaecheText(value, BenutzerZahlenstil()))
                           : QStringLiteral("###");
}

void CValueLabel::SetValueText(const QString& text, int pair) { werte_[Paar(pair)] = text; }

void CValueLabel::SetUnitText(const QString& text, int pair) { einheiten_[Paar(pair)] = text; }

QString CValueLabel::ValueText(int pair) const { return werte_[Paar(pair)]; }

QString CValueLabel::UnitText(int pair) const { return einheiten_[Paar(pair)]; }

QFont CValueLabel::ExponentFont() const {
  QFont f = font();
  if (f.pixelSize() > 0) {
    f.setPixelSize(std::max(1, ExponentSchriftHoehe(f.pixelSize())));
  } else {
    f.setPointSizeF(std::max(1.0, f.pointSizeF() - 2));
  }
  return f;
}

void CValueLabel::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // The indent is taken once, from the width the label has when it first appears.
  if (!eingezogen_) {
    eingezogen_ = true;
    Indent = width() / 8;
  }
}

void CValueLabel::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange || event->type() == QEvent::WindowTitleChange) {
    update();
  }
}

void CValueLabel::Schritt(MausEreignis ereignis, bool innen, Qt::MouseButtons knoepfe) {
  if (!Klickbar()) return;
  const HotSchritt s =
      HotTracking(State, ereignis, innen, (knoepfe & Qt::LeftButton) != 0, knoepfe != Qt::NoButton);
  if (s.zustand != State) {
    State = static_cast<std::uint16_t>(s.zustand);
    repaint();
  }
  if (s.klick) QMetaObject::invokeMethod(this, &CValueLabel::clicked, Qt::QueuedConnection);
}

void CValueLabel::mouseMoveEvent(QMouseEvent* event) {
  Schritt(MausEreignis::Bewegung, rect().contains(event->position().toPoint()), event->buttons());
  QWidget::mouseMoveEvent(event);
}

void CValueLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Schritt(MausEreignis::LinksRunter, rect().contains(event->position().toPoint()), event->buttons());
  }
  QWidget::mousePressEvent(event);
}

void CValueLabel::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    Schritt(MausEreignis::LinksHoch, rect().contains(event->position().toPoint()), event->buttons());
  }
  QWidget::mouseReleaseEvent(event);
}

void CValueLabel::leaveEvent(QEvent* event) {
  Schritt(MausEreignis::Bewegung, false, Qt::NoButton);
  QWidget::leaveEvent(event);
}

void CValueLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  const QFontMetrics fm(font());
  const QString caption = QLatin1Char(' ') + windowTitle() + QLatin1Char(' ');
  const int t = fm.height();
  const int b = t / 2;
  const QPalette& pal = palette();
  const QColor flaeche = pal.color(QPalette::Button);
  const QColor text = pal.color(QPalette::WindowText);

  QRect r = rect();
  p.fillRect(r, flaeche);
  // The rows of caption, frame and values; a pressed label is drawn a row lower and further
  // right.
  WertLabelZeilen z = ValueLabelZeilen(height(), t, Style);
  if (Klickbar()) {
    if (State == 1) {
      ZeichneRahmenkante(p, r, pal.color(QPalette::Light), pal.color(QPalette::Dark));
    } else if (State == 2) {
      ZeichneRahmenkante(p, r, pal.color(QPalette::Dark), pal.color(QPalette::Light));
    }
    r.adjust(3, 0, -3, 0);
    if (State == 2) {
      r.translate(1, 0);
      for (int* zeile : {&z.captionOben, &z.rahmenOben, &z.rahmenUnten, &z.wertOben, &z.wertUnten}) ++*zeile;
    }
  }

  // The group frame: from half a line below the top to half a line above the bottom.
  p.setPen(text);
  p.setBrush(Qt::NoBrush);
  p.drawRect(QRect(r.left(), z.rahmenOben, r.width() - 1, z.rahmenUnten - z.rahmenOben));
  // The caption interrupts the frame's top line.
  const QRect captionRect(r.left() + b, z.captionOben, fm.horizontalAdvance(caption), t);
  p.fillRect(captionRect, flaeche);
  // A capital umlaut's dots may rise above the font's line at small sizes ("Öl" read "Ol"):
  // texts are not clipped to their line.
  p.drawText(captionRect, Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine | Qt::TextDontClip, caption);

  // The values stand inside the frame: below the caption line and above the frame's bottom
  // line, never on it.
  QRect bereich = r;
  bereich.setTop(z.wertOben);
  bereich.setBottom(z.wertUnten);
  if (Style & kWertZweiPaare) {
    // A pair wider than its half moves the split where the other one leaves room ("17.700
    // kWh/a" beside "147 kWh/(m²a)"), so that neither is cut while both fit; a blank is gap
    // enough between the two.
    const int gesamt = bereich.right() + 1 - b - bereich.left();
    const int luecke = fm.horizontalAdvance(u' ');
    const int grenze = bereich.left() + ZweiPaareGrenze(gesamt, b + PaarBreite(fm, 0) + luecke, PaarBreite(fm, 1));
    const QRect links(bereich.left(), bereich.top(), grenze - luecke - bereich.left(), bereich.height());
    const QRect rechts(grenze, bereich.top(), bereich.right() + 1 - b - grenze, bereich.height());
    ZeichnePaar(p, links, 0, Style | kWertEinzug, b);
    ZeichnePaar(p, rechts, 1, Style, b);
  } else {
    bereich.setRight(bereich.right() - b);
    ZeichnePaar(p, bereich, 0, Style, Indent);
  }
}

int CValueLabel::PaarBreite(const QFontMetrics& fm, int pair) const {
  const QString& wert = werte_[Paar(pair)];
  if (wert.isEmpty()) return 0;
  const WertTeile teile = ValuePaarTeile(wert.toStdString(), einheiten_[Paar(pair)].toStdString(), Style);
  if (teile.exponentForm) {
    const QFontMetrics em(ExponentFont());
    return fm.horizontalAdvance(QString::fromStdString(teile.mantisse)) +
           em.horizontalAdvance(QString::fromStdString(teile.exponent)) +
           fm.horizontalAdvance(QString::fromStdString(teile.einheit));
  }
  return fm.horizontalAdvance(QString::fromStdString(teile.text));
}

void CValueLabel::ZeichnePaar(QPainter& p, const QRect& bereich, int pair, unsigned style, int indent) const {
  const QString& wert = werte_[Paar(pair)];
  if (wert.isEmpty() || bereich.width() <= 0) return;
  const WertTeile teile = ValuePaarTeile(wert.toStdString(), einheiten_[Paar(pair)].toStdString(), style);
  p.setPen(palette().color(QPalette::WindowText));
  // Opaque like the caption: the values interrupt the frame's bottom line. The ground is laid
  // inside the value's line only, the glyphs are not clipped to it: a capital umlaut's dots may
  // rise above the line at small sizes, and must neither vanish nor blank the caption above.
  const QColor grund = palette().color(QPalette::Button);
  auto drawText = [&p, &grund](const QRect& rect, int flags, const QString& text) {
    p.fillRect(p.boundingRect(rect, flags, text).intersected(rect), grund);
    p.drawText(rect, flags | Qt::TextDontClip, text);
  };
  const int unten = Qt::AlignBottom | Qt::TextSingleLine;
  if (teile.exponentForm) {
    const QString mantisse = QString::fromStdString(teile.mantisse);
    const QString exponent = QString::fromStdString(teile.exponent);
    const QString einheit = QString::fromStdString(teile.einheit);
    const QFontMetrics fm(p.font());
    const QFont expFont = ExponentFont();
    const QFontMetrics em(expFont);
    const int wm = fm.horizontalAdvance(mantisse);
    const int we = em.horizontalAdvance(exponent);
    const int wu = fm.horizontalAdvance(einheit);
    const int hoch = fm.height() / 3;
    int x = 0;
    if (style & kWertZentriert) {
      x = bereich.left() + (bereich.width() - (wm + we + wu)) / 2;
    } else if (style & kWertEinzug) {
      x = bereich.left() + indent;
    } else {
      x = bereich.right() + 1 - (wm + we + wu);
    }
    const QFont normal = p.font();
    drawText(QRect(x, bereich.top(), wm, bereich.height()), unten, mantisse);
    p.setFont(expFont);
    drawText(QRect(x + wm, bereich.top(), we, bereich.height() - hoch), unten, exponent);
    p.setFont(normal);
    QRect einheitRect(x + wm + we, bereich.top(), wu, bereich.height());
    if (style & kWertEinzug) einheitRect.setRight(std::min(einheitRect.right(), bereich.right()));
    drawText(einheitRect, unten,
             (style & kWertEinzug) ? fm.elidedText(einheit, Qt::ElideRight, einheitRect.width()) : einheit);
    return;
  }
  const QString text = QString::fromStdString(teile.text);
  const bool umbrechen = (style & kWertOben) && !(style & kWertExponent);
  const int zeilen = umbrechen ? (Qt::TextWordWrap | Qt::AlignBottom) : unten;
  if (style & kWertZentriert) {
    drawText(bereich, zeilen | Qt::AlignHCenter, text);
  } else if (style & kWertEinzug) {
    QRect r = bereich;
    if (!(style & kWertOhneEinzug)) r.setLeft(bereich.left() + indent);
    const QFontMetrics fm(p.font());
    if (umbrechen) {
      // Every line of a wrapped value starts where the first one does: the blank before the
      // text becomes the lines' margin rather than the first line's indent.
      r.setLeft(r.left() + fm.horizontalAdvance(u' '));
      drawText(r, zeilen | Qt::AlignLeft, text.trimmed());
    } else {
      drawText(r, zeilen | Qt::AlignLeft, fm.elidedText(text, Qt::ElideRight, r.width()));
    }
  } else {
    drawText(bereich, zeilen | Qt::AlignRight, text);
  }
}
