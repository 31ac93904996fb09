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
#include <QRegion>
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
double Zeilenunterkante(const QTextDocument& d, QTextTable* t, int zeile) {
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
double Zeilenoberkante(const QTextDocument& d, QTextTable* t, int zeile) {
  double oben = std::numeric_limits<double>::max();
  for (int c = 0; c < t->columns(); ++c) {
    const QTextTableCell zelle = t->cellAt(zeile, c);
    if (!zelle.isValid() || zelle.row() != zeile) continue;
    const QRectF r = d.documentLayout()->blockBoundingRect(zelle.firstCursorPosition().block());
    oben = std::min(oben, r.top());
  }
  return oben;
}

// The bottom padding a cell had before a row after it was moved to the next page by growing it.
constexpr int kEigenerUntenAbstand = QTextFormat::UserProperty + 0x5A1;

// A cell's bottom padding as the document gave it, in lengths of the screen.
double EigenerUntenAbstand(const QTextTable* t, const QTextTableCellFormat& f) {
  if (f.hasProperty(kEigenerUntenAbstand)) return f.doubleProperty(kEigenerUntenAbstand);
  return f.hasProperty(QTextFormat::TableCellBottomPadding) ? f.bottomPadding() : t->format().cellPadding();
}

void SetzeUntenAbstand(QTextDocument& d, QTextTable* t, int zeile, double abstand) {
  for (int c = 0; c < t->columns(); ++c) {
    QTextTableCell zelle = t->cellAt(zeile, c);
    if (!zelle.isValid()) continue;
    QTextTableCellFormat f = zelle.format().toTableCellFormat();
    if (!f.hasProperty(kEigenerUntenAbstand)) f.setProperty(kEigenerUntenAbstand, EigenerUntenAbstand(t, f));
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

namespace {

// The last row of a table on a page whose next row starts on the next page: the layout draws
// it down to the page's foot, without its bottom rule. Where it should end instead, and the
// rule it should have.
struct Zeilenende {
  int seite = 0;
  QRectF leer;  // what the layout draws below the row's end: left out
  QRectF regel;
  QBrush farbe;
};

std::vector<Zeilenende> Zeilenenden(const QTextDocument& d, double seitenhoehe) {
  std::vector<Zeilenende> enden;
  if (!(seitenhoehe > 0)) return enden;
  QAbstractTextDocumentLayout* layout = d.documentLayout();
  // Lengths of the screen become device pixels as the layout scales them.
  const QPaintDevice* geraet = layout->paintDevice();
  const double skala = geraet ? geraet->logicalDpiY() / 96.0 : 1.0;
  const auto seite = [seitenhoehe](double y) { return static_cast<int>(std::floor(y / seitenhoehe)); };
  std::vector<QTextTable*> tabellen;
  SammleTabellen(d.rootFrame(), tabellen);
  for (QTextTable* t : tabellen) {
    const QTextTableFormat tf = t->format();
    for (int zeile = 1; zeile < t->rows(); ++zeile) {
      const int hier = seite(Zeilenoberkante(d, t, zeile - 1));
      const double textUnten = Zeilenunterkante(d, t, zeile - 1);
      if (seite(textUnten - 0.5) != hier || seite(Zeilenoberkante(d, t, zeile)) <= hier) continue;
      double abstand = 0, breite = 0;
      QBrush farbe = tf.borderBrush();
      for (int c = 0; c < t->columns(); ++c) {
        const QTextTableCell zelle = t->cellAt(zeile - 1, c);
        if (!zelle.isValid()) continue;
        const QTextTableCellFormat f = zelle.format().toTableCellFormat();
        abstand = std::max(abstand, EigenerUntenAbstand(t, f));
        if (f.hasProperty(QTextFormat::TableCellBottomBorder) && f.bottomBorder() > breite) {
          breite = f.bottomBorder();
          farbe = f.bottomBorderBrush();
        }
      }
      if (breite == 0) breite = tf.border();
      breite = std::max(1.0, breite * skala);
      if (farbe.style() == Qt::NoBrush) farbe = QBrush(Qt::darkGray);
      // The row's sides: its outer cells' text, their padding and the border beside them.
      const auto zelle = [&](int c) { return t->cellAt(zeile - 1, c); };
      const auto text = [&](const QTextTableCell& z) {
        return layout->blockBoundingRect(z.firstCursorPosition().block());
      };
      const QTextTableCellFormat erste = zelle(0).format().toTableCellFormat();
      const QTextTableCellFormat letzte = zelle(t->columns() - 1).format().toTableCellFormat();
      // The rule runs under the cells; what is left out reaches the table's own border too.
      const double links = text(zelle(0)).left() - erste.leftPadding() * skala - breite;
      const double rechts = text(zelle(t->columns() - 1)).right() + letzte.rightPadding() * skala + breite;
      const double rand = breite + tf.cellSpacing() * skala + tf.border() * skala;
      const double unten = textUnten + abstand * skala;
      const double fuss = (hier + 1) * seitenhoehe;
      if (unten >= fuss) continue;
      Zeilenende e;
      e.seite = hier;
      e.regel = QRectF(links, unten, rechts - links, breite);
      e.leer = QRectF(links - rand, unten + breite, rechts - links + 2 * rand, fuss - unten - breite);
      e.farbe = farbe;
      enden.push_back(e);
    }
  }
  return enden;
}

}  // namespace

void ZeichneSeite(QPainter& maler, const QTextDocument& seitendokument, int seite, QSizeF groesse) {
  const std::vector<Zeilenende> enden = Zeilenenden(seitendokument, groesse.height());
  maler.save();
  maler.translate(0, -seite * groesse.height());
  const QRectF sicht(0, seite * groesse.height(), groesse.width(), groesse.height());
  QRegion bereich(sicht.toAlignedRect());
  for (const Zeilenende& e : enden) {
    if (e.seite == seite) bereich -= QRegion(e.leer.toAlignedRect());
  }
  maler.setClipRegion(bereich);
  QAbstractTextDocumentLayout::PaintContext kontext;
  kontext.clip = sicht;
  kontext.palette.setColor(QPalette::Text, Qt::black);
  maler.save();
  seitendokument.documentLayout()->draw(&maler, kontext);
  maler.restore();
  // The rules lie on the page, outside what the layout drew there.
  maler.setClipRect(sicht);
  for (const Zeilenende& e : enden) {
    if (e.seite == seite) maler.fillRect(e.regel, e.farbe);
  }
  maler.restore();
  maler.setFont(QFont(seitendokument.defaultFont(), maler.device()));
  maler.drawText(QRectF(0, 0, groesse.width(), groesse.height()), Qt::AlignRight | Qt::AlignBottom,
                 QString::number(seite + 1));
}

QString TextPdfGeschrieben(const QPrinter& printer) {
  if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty()) return {};
  return QStringLiteral("Die PDF-Datei %1 wurde geschrieben.")
      .arg(QDir::toNativeSeparators(QFileInfo(printer.outputFileName()).absoluteFilePath()));
}

bool DruckeTextdokument(const QTextDocument& dokument, QPrinter* printer) {
  if (!printer) return false;
  // A printer without margins would print to the paper's edge.
  const QMarginsF raender = printer->pageLayout().margins(QPageLayout::Millimeter);
  if (raender.left() == 0 && raender.right() == 0 && raender.top() == 0 && raender.bottom() == 0) {
    printer->setPageMargins(QMarginsF(20, 20, 20, 20), QPageLayout::Millimeter);
  }
  QPainter maler(printer);
  if (!maler.isActive()) return false;
  const QSizeF seite(printer->width(), printer->height());
  const std::unique_ptr<QTextDocument> d = Seitendokument(dokument, seite, printer);
  const int seiten = std::max(1, d->pageCount());
  for (int i = 0; i < seiten; ++i) {
    if (i > 0) printer->newPage();
    ZeichneSeite(maler, *d, i, seite);
  }
  return maler.end();
}
