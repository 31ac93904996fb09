#include "platform/gui/Drucken.h"

#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/DialogRahmen.h"

bool DruckerInstalliert() { return !QPrinterInfo::availablePrinterNames().isEmpty(); }

QString PdfVorschlag(const QPrinter& printer, const QString& dokument) {
  QString name = printer.docName().trimmed();
  // A document name is no path: what a file name cannot hold becomes a dash.
  for (QChar& c : name) {
    if (c == u'/' || c == u'\\' || c == u':' || c.category() == QChar::Other_Control) c = u'-';
  }
  // The document's own extension is no part of the print's name: "Haus.zvi" prints as "Haus.pdf".
  if (name.endsWith(QStringLiteral(".zvi"), Qt::CaseInsensitive)) name.chop(4);
  if (name.isEmpty()) name = QStringLiteral("Ausdruck");
  return QDir(DialogOrdner(dokument)).filePath(name + QStringLiteral(".pdf"));
}

namespace {

std::optional<QPageLayout>& Eingerichtet() {
  static std::optional<QPageLayout> layout;
  return layout;
}

}  // namespace

QPageLayout Seiteneinrichtung() {
  if (Eingerichtet()) return *Eingerichtet();
  return QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(15, 15, 15, 15),
                     QPageLayout::Millimeter);
}

void SetSeiteneinrichtung(const QPageLayout& layout) { Eingerichtet() = layout; }

void RichteDruckerEin(QWidget* parent, const DialogRahmen* rahmen) {
  QPrinter printer(QPrinter::HighResolution);
  BereiteDruckerVor(printer, DokumentPfad(rahmen));
  QPageSetupDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Druckereinrichtung"));
  if (dialog.exec() == QDialog::Accepted) SetSeiteneinrichtung(printer.pageLayout());
}

void BereiteDruckerVor(QPrinter& printer, const QString& dokument) {
  if (Eingerichtet()) printer.setPageLayout(*Eingerichtet());
  if (DruckerInstalliert() || !printer.outputFileName().isEmpty()) return;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(PdfVorschlag(printer, dokument));
}

bool DruckzielBeschreibbar(QWidget* parent, const QPrinter& printer) {
  const QString datei = printer.outputFileName();
  if (datei.isEmpty()) return true;
  const QFileInfo info(datei);
  if (info.absoluteDir().exists() && (!info.exists() || info.isWritable()) && !info.isDir()) return true;
  ZeigeMeldung(parent,
               QStringLiteral("Die Datei %1 kann nicht geschrieben werden.").arg(QDir::toNativeSeparators(datei)),
               Knoepfe::Ok, Symbol::Fehler);
  return false;
}

bool ZeigeDruckdialog(QWidget* parent, QPrinter& printer) {
  QPrintDialog dialog(&printer, parent);
  dialog.setWindowTitle(QStringLiteral("Drucken"));
  dialog.setOptions(QAbstractPrintDialog::PrintShowPageSize | QAbstractPrintDialog::PrintToFile);
  if (dialog.exec() != QDialog::Accepted) return false;
  return DruckzielBeschreibbar(parent, printer);
}

namespace {

// The tables directly in the document's flow (not inside other tables), in their order.
void SammleTabellen(QTextFrame* rahmen, std::vector<QTextTable*>& tabellen) {
  for (QTextFrame* kind : rahmen->childFrames()) {
    if (auto* t = qobject_cast<QTextTable*>(kind)) {
      tabellen.push_back(t);
    } else {
      SammleTabellen(kind, tabellen);
    }
  }
}

bool IstUeberschrift(const QTextBlock& b) { return b.isValid() && b.blockFormat().headingLevel() > 0; }
bool IstLeer(const QTextBlock& b) { return b.isValid() && b.text().trimmed().isEmpty() && !IstUeberschrift(b); }

// The lowest edge of the table's row, in document coordinates.
double Zeilenunterkante(QTextDocument& d, QTextTable* t, int zeile) {
  double unten = 0;
  for (int c = 0; c < t->columns(); ++c) {
    const QTextTableCell zelle = t->cellAt(zeile, c);
    if (!zelle.isValid()) continue;
    const QRectF r = d.documentLayout()->blockBoundingRect(zelle.lastCursorPosition().block());
    unten = std::max(unten, r.bottom());
  }
  return unten;
}

// A table whose header rows and first two rows (a short table: all its rows) do not fit on the
// page it starts on begins on the next page, and the headings right before it go along.
void BrichVorTabellen(QTextDocument& d, double seitenhoehe) {
  std::vector<QTextTable*> tabellen;
  SammleTabellen(d.rootFrame(), tabellen);
  const auto seite = [seitenhoehe](double y) { return static_cast<int>(std::floor(y / seitenhoehe)); };
  for (QTextTable* t : tabellen) {
    if (t->rows() == 0) continue;
    QTextBlock vor = d.findBlock(t->firstPosition() - 1);
    if (vor.isValid() && vor.position() >= t->firstPosition()) vor = vor.previous();
    QTextBlock anfang;
    while (IstUeberschrift(vor) || (IstLeer(vor) && IstUeberschrift(vor.previous()))) {
      if (IstUeberschrift(vor)) anfang = vor;
      vor = vor.previous();
    }
    const double oben = anfang.isValid() ? d.documentLayout()->blockBoundingRect(anfang).top()
                                         : d.documentLayout()->frameBoundingRect(t).top();
    // A short table stays whole; a longer one needs its header rows and two more.
    const int kopf = std::clamp(t->format().headerRowCount(), 0, t->rows());
    const double ende = Zeilenunterkante(d, t, t->rows() - 1);
    const int zeile = ende - oben < seitenhoehe * 0.4 ? t->rows() - 1 : std::min(t->rows() - 1, kopf + 1);
    // A few pixels below the edge count as the edge: rows of equal height end exactly there.
    const double unten = Zeilenunterkante(d, t, zeile) - 0.5;
    if (seite(unten) == seite(oben)) continue;
    // What does not fit on a whole page either is left to break where it must.
    if (unten - oben >= seitenhoehe * 0.8) continue;
    if (anfang.isValid()) {
      QTextBlockFormat f;
      f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
      QTextCursor(anfang).mergeBlockFormat(f);
    } else if (vor.isValid()) {
      // The layout honours a break after the block before the table, not one on the table.
      QTextBlockFormat f;
      f.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysAfter);
      QTextCursor(vor).mergeBlockFormat(f);
    }
    // The layout is made in steps: after the break, the blocks behind it may keep an empty
    // one (and be left out of the print) unless laid out again.
    d.markContentsDirty(0, d.characterCount());
  }
}

// The top edge of the table's row, in document coordinates: that of its highest cell text.
double Zeilenoberkante(QTextDocument& d, QTextTable* t, int zeile) {
  double oben = std::numeric_limits<double>::max();
  for (int c = 0; c < t->columns(); ++c) {
    const QTextTableCell zelle = t->cellAt(zeile, c);
    if (!zelle.isValid() || zelle.row() != zeile) continue;
    const QRectF r = d.documentLayout()->blockBoundingRect(zelle.firstCursorPosition().block());
    oben = std::min(oben, r.top());
  }
  return oben;
}

void SetzeUntenAbstand(QTextDocument& d, QTextTable* t, int zeile, double abstand) {
  for (int c = 0; c < t->columns(); ++c) {
    QTextTableCell zelle = t->cellAt(zeile, c);
    if (!zelle.isValid()) continue;
    QTextTableCellFormat f = zelle.format().toTableCellFormat();
    f.setBottomPadding(abstand);
    zelle.setFormat(f);
  }
  d.markContentsDirty(0, d.characterCount());
}

// A row that meets a page's end goes to the next page whole. The layout itself moves a row
// whose first line does not fit on the page and breaks one whose later lines do not: the row
// before grows until the row's first line no longer fits, and no further, so that its own last
// line stays. A row taller than most of a page is left to break where it must, and so is a
// table's first row, which the table's own start takes care of.
void HalteZeilenZusammen(QTextDocument& d, double seitenhoehe) {
  std::vector<QTextTable*> tabellen;
  SammleTabellen(d.rootFrame(), tabellen);
  const auto seite = [seitenhoehe](double y) { return static_cast<int>(std::floor(y / seitenhoehe)); };
  for (QTextTable* t : tabellen) {
    const int kopf = std::clamp(t->format().headerRowCount(), 0, t->rows());
    for (int zeile = std::max(1, kopf); zeile < t->rows(); ++zeile) {
      const double oben = Zeilenoberkante(d, t, zeile);
      const double unten = Zeilenunterkante(d, t, zeile) - 0.5;
      if (seite(oben) == seite(unten) || unten - oben >= seitenhoehe * 0.8) continue;
      const int hier = seite(oben);
      const double vorher = t->cellAt(zeile - 1, 0).format().toTableCellFormat().bottomPadding();
      const double vorUnten = Zeilenunterkante(d, t, zeile - 1) - 0.5;
      // The padding is a length of the screen that the layout scales to the device; the
      // search needs no scale: from nothing to what the rest of the page is in device units.
      double wenig = 0, genug = (hier + 1) * seitenhoehe - oben;
      const auto verschoben = [&](double mehr) {
        SetzeUntenAbstand(d, t, zeile - 1, vorher + mehr);
        return seite(Zeilenoberkante(d, t, zeile)) > hier;
      };
      if (!verschoben(genug)) {
        SetzeUntenAbstand(d, t, zeile - 1, vorher);
        continue;
      }
      while (genug - wenig > 0.5) {
        const double mitte = (wenig + genug) / 2;
        (verschoben(mitte) ? genug : wenig) = mitte;
      }
      SetzeUntenAbstand(d, t, zeile - 1, vorher + genug);
      // Where the row before would lose its last line instead, the row breaks as it did.
      if (seite(Zeilenunterkante(d, t, zeile - 1) - 0.5) != seite(vorUnten))
        SetzeUntenAbstand(d, t, zeile - 1, vorher);
    }
  }
}

bool Unsichtbar(char32_t c) {
  const QChar::Category k = QChar::category(c);
  return c < 0x20 || QChar::isSpace(c) || k == QChar::Other_Format || k == QChar::Other_Control ||
         k == QChar::Mark_NonSpacing || k == QChar::Mark_Enclosing || c == QChar::ObjectReplacementCharacter ||
         (c >= 0xFDD0 && c <= 0xFDEF) || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
}

// Signs that no installed font can draw would be left out of the print without a trace: they
// become U+FFFD, or "?" where not even that can be drawn.
void ErsetzeFehlendeZeichen(QTextDocument& d, QPaintDevice* geraet) {
  struct Stelle {
    int position, laenge;
    QTextCharFormat format;
    QString ersatz;
  };
  std::vector<Stelle> stellen;
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      const QFont schrift = frag.charFormat().font().resolve(d.defaultFont());
      const QFontMetricsF mass = geraet ? QFontMetricsF(schrift, geraet) : QFontMetricsF(schrift);
      const QString text = frag.text();
      for (qsizetype i = 0; i < text.size();) {
        char32_t c = text[i].unicode();
        qsizetype n = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
          c = QChar::surrogateToUcs4(text[i], text[i + 1]);
          n = 2;
        }
        if (!Unsichtbar(c) && !mass.inFontUcs4(c)) {
          const QString ersatz = mass.inFontUcs4(0xFFFD) ? QString(QChar(0xFFFD)) : QStringLiteral("?");
          stellen.push_back(
              {frag.position() + static_cast<int>(i), static_cast<int>(n), frag.charFormat(), ersatz});
        }
        i += n;
      }
    }
  }
  // From the end, so that the positions before stay valid.
  for (auto it = stellen.rbegin(); it != stellen.rend(); ++it) {
    QTextCursor c(&d);
    c.setPosition(it->position);
    c.setPosition(it->position + it->laenge, QTextCursor::KeepAnchor);
    c.insertText(it->ersatz, it->format);
  }
}

}  // namespace

std::unique_ptr<QTextDocument> Seitendokument(const QTextDocument& dokument, QSizeF seite, QPaintDevice* geraet) {
  std::unique_ptr<QTextDocument> d(dokument.clone());
  if (geraet) d->documentLayout()->setPaintDevice(geraet);
  QTextOption option = d->defaultTextOption();
  option.setWrapMode(QTextOption::WordWrap);
  d->setDefaultTextOption(option);
  ErsetzeFehlendeZeichen(*d, geraet);
  // The foot of each page holds its number. Frame margins are lengths of the screen, which the
  // layout scales to the device itself.
  QTextFrameFormat rand = d->rootFrame()->frameFormat();
  rand.setMargin(0);
  rand.setBottomMargin(2 * QFontMetricsF(d->defaultFont()).height());
  d->rootFrame()->setFrameFormat(rand);
  d->setPageSize(seite);
  BrichVorTabellen(*d, seite.height());
  HalteZeilenZusammen(*d, seite.height());
  return d;
}

void DruckeTextdokument(const QTextDocument& dokument, QPrinter* printer) {
  if (!printer) return;
  // A printer without margins would print to the paper's edge.
  const QMarginsF raender = printer->pageLayout().margins(QPageLayout::Millimeter);
  if (raender.left() == 0 && raender.right() == 0 && raender.top() == 0 && raender.bottom() == 0) {
    printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  }
  QPainter maler(printer);
  if (!maler.isActive()) return;
  const QSizeF seite(printer->width(), printer->height());
  const std::unique_ptr<QTextDocument> d = Seitendokument(dokument, seite, printer);
  const int seiten = std::max(1, d->pageCount());
  const QFont fuss(d->defaultFont(), printer);
  for (int i = 0; i < seiten; ++i) {
    if (i > 0) printer->newPage();
    maler.save();
    maler.translate(0, -i * seite.height());
    const QRectF sicht(0, i * seite.height(), seite.width(), seite.height());
    maler.setClipRect(sicht);
    QAbstractTextDocumentLayout::PaintContext kontext;
    kontext.clip = sicht;
    kontext.palette.setColor(QPalette::Text, Qt::black);
    d->documentLayout()->draw(&maler, kontext);
    maler.restore();
    maler.setFont(fuss);
    maler.drawText(QRectF(0, 0, seite.width(), seite.height()), Qt::AlignRight | Qt::AlignBottom,
                   QString::number(i + 1));
  }
}
