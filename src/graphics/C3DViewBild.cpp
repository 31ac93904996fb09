// The 3D view's pictures: the screenshot and the document's picture as JPEG files, and the
// printed view.
#include <GL/gl.h>

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <optional>

#include "graphics/AnsichtRahmen.h"
#include "graphics/C3DView.h"
#include "graphics/core/CJpegWriter.h"
#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DruckAuswahl.h"

// Moves the view's picture through one shared buffer, m_dibKopf and m_dibZeilen, to a JPEG file or
// the printer. CaptureDib fills it from the window's framebuffer, RenderToJpeg from an image drawn
// in a context of its own; both use ConvertDdbToDib, which swaps red and blue and stores the
// bottom row first. m_hatDib tells whether the buffer holds a picture, and SchreibeDib refuses
// without one. The printing and saving methods empty the buffer with FreeDib when they are done.
bool C3DView::ConvertDdbToDib(const QImage& bild, DibKopf& kopf, std::vector<std::uint8_t>& zeilen) {
  zeilen.clear();
  if (bild.isNull() || bild.width() <= 0 || bild.height() <= 0) return false;
  const QImage rgb = bild.convertToFormat(QImage::Format_RGB888);
  kopf = DibKopf();
  kopf.Breite = rgb.width();
  kopf.Hoehe = rgb.height();
  kopf.Bitzahl = 24;
  const auto laenge = static_cast<std::size_t>(kopf.GetZeilenlaenge());
  kopf.Bildgroesse = static_cast<std::uint32_t>(laenge * static_cast<std::size_t>(kopf.Hoehe));
  zeilen.assign(kopf.Bildgroesse, 0);
  for (int y = 0; y < rgb.height(); ++y) {
    const uchar* q = rgb.constScanLine(y);
    std::uint8_t* z = zeilen.data() + static_cast<std::size_t>(rgb.height() - 1 - y) * laenge;
    for (int x = 0; x < rgb.width(); ++x) {
      z[3 * x] = q[3 * x + 2];
      z[3 * x + 1] = q[3 * x + 1];
      z[3 * x + 2] = q[3 * x];
    }
  }
  return true;
}

void C3DView::FreeDib() {
  m_dibKopf = DibKopf();
  m_dibZeilen.clear();
  // clear() alone would keep the memory of a whole picture allocated.
  m_dibZeilen.shrink_to_fit();
  m_hatDib = false;
}

bool C3DView::CaptureDib(int links, int oben, int rechts, int unten) {
  FreeDib();
  QImage bild = grabFramebuffer();
  if (bild.isNull()) return false;
  // The framebuffer has device pixels; the rectangle is in client coordinates.
  const qreal dpr = devicePixelRatioF();
  // QRect takes its bottom right corner as included, hence the -1: a client width of 100 at a
  // ratio of 1.5 gives columns 0 to 149, 150 pixels.
  const QRect r(QPoint(qRound(links * dpr), qRound(oben * dpr)),
                QPoint(qRound(rechts * dpr) - 1, qRound(unten * dpr) - 1));
  m_hatDib = ConvertDdbToDib(bild.copy(r.intersected(bild.rect())), m_dibKopf, m_dibZeilen);
  return m_hatDib;
}

bool C3DView::SchreibeDib(const QString& pfad) {
  if (!m_hatDib) return false;
  CJpegWriter writer;
  writer.WriteJpeg(&m_dibKopf, m_dibZeilen, QFile::encodeName(pfad).toStdString(), 100);
  // Success is read from the writer's error text: empty means written.
  return writer.GetFehlertext().empty();
}

void C3DView::PrintHausansicht() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QStringLiteral("3D Hausansicht"));
  if (!FrageDrucker(this, m_rahmen, printer)) return;
  const int w = width(), h = height();
  if (CaptureDib(0, 0, w, h) && w > 0) {
    // This QImage only borrows m_dibZeilen; mirrored() then makes a copy with the top row first,
    // as the painter expects.
    QImage bild(m_dibZeilen.data(), m_dibKopf.Breite, m_dibKopf.Hoehe,
                static_cast<qsizetype>(m_dibKopf.GetZeilenlaenge()), QImage::Format_BGR888);
    bild = bild.mirrored(false, true);
    QPainter maler;
    if (maler.begin(&printer)) {
      // The picture spans the printable width and keeps its proportions on the paper.
      const int breite = printer.width();
      // Both resolutions enter, so unequal printer dots do not distort: 800 x 600 on 4800 dots of
      // width gives 3600 dots of height when they are equal.
      const double hoehe = static_cast<double>(h) * printer.logicalDpiY() * breite /
                           (static_cast<double>(w) * printer.logicalDpiX());
      maler.drawImage(QRectF(0, 400, breite, hoehe), bild);
      maler.end();
    }
  }
  FreeDib();
}

void C3DView::SaveBildschirmfoto() {
  const QString pfad =
      FrageDateiSpeichern(this, m_rahmen, QStringLiteral("JPEG-Dateien (*.jpg);;Alle Dateien (*)"),
                          QStringLiteral("*.jpg"), QStringLiteral("jpg"));
  // Four characters are no more than the extension ".jpg", which leaves no name before it.
  if (!pfad.isEmpty() && QFileInfo(pfad).fileName().size() <= 4) {
    Meldung m;
    m.titel = QStringLiteral("Fehler");
    m.text = QStringLiteral("Fehlerhafter Dateiname...");
    m.symbol = Symbol::Fehler;
    ZeigeMeldung(this, m);
    return;
  }
  // Runs after a cancelled dialog too; the empty path then skips just the rendering.
  repaint();
  if (!pfad.isEmpty()) RenderToJpeg(pfad);
}

bool C3DView::RenderToJpeg(const QString& pfad) {
  const int w = width(), h = height();
  if (w <= 0 || h <= 0) return false;
  // The image has the client size, without the device pixel ratio that CaptureDib applies.
  QImage bild(w, h, QImage::Format_RGB32);
  bild.fill(Qt::white);
  bool ok = false;
  if (m_gl.Begin(bild)) {
    // The picture's own context compiles its own display list.
    SetupScene(1);
    glViewport(0, 0, w, h);
    glMatrixMode(GL_MODELVIEW);
    DrawScene();
    m_gl.End(1);
    // The window's list was made in the window's context; the next paint builds it there.
    m_listeGebaut = false;
    ok = true;
  }
  if (ok) ok = ConvertDdbToDib(bild, m_dibKopf, m_dibZeilen);
  // Set from the conversion's result, because SchreibeDib checks this flag.
  m_hatDib = ok;
  const bool geschrieben = ok && SchreibeDib(pfad);
  FreeDib();
  return geschrieben;
}

bool C3DView::SaveBild(const QString& name) {
  QString ziel;
  if (!name.isEmpty()) {
    ziel = name;
    const QRect vorher = geometry();
    raise();
    const QRect innen = rect();
    const QRect aussen = frameGeometry();
    // 629 x 434 is the size with the frame; the client area is that less the frame.
    resize(629 - (aussen.width() - innen.width()), 434 - (aussen.height() - innen.height()));
    move(0, 0);
    CaptureDib(0, 0, width(), height());
    setGeometry(vorher);
  } else {
    AnsichtRahmen* rahmen = m_rahmen;
    const std::optional<QString> titel = rahmen ? rahmen->DokumentTitel() : std::nullopt;
    if (!titel) return false;
    // Drops a four-character ending from the title, "Haus.abc" becoming "Haus"; the minimum keeps
    // chopped() within shorter titles.
    ziel = rahmen->GetStartordner() + u'/' + titel->chopped(std::min<qsizetype>(4, titel->size()));
    CaptureDib(0, 0, width(), height());
  }
  // A failed capture needs no check of its own above: it leaves m_hatDib false, and nothing is
  // written.
  const bool geschrieben = SchreibeDib(ziel + QStringLiteral(".jpg"));
  FreeDib();
  return geschrieben;
}
