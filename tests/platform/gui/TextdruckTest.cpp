#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "platform/gui/Drucken.h"

namespace {

// The text of each page of a PDF file, as the PDF tools read it.
QStringList PdfSeiten(const QString& pfad) {
  QProcess p;
  p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
  if (!p.waitForFinished(30000)) return {};
  QStringList seiten = QString::fromUtf8(p.readAllStandardOutput()).split(QChar(u'\f'));
  if (!seiten.isEmpty() && seiten.back().trimmed().isEmpty()) seiten.removeLast();
  return seiten;
}

int SeiteMit(const QStringList& seiten, const QString& text) {
  for (int i = 0; i < seiten.size(); ++i) {
    if (seiten[i].contains(text)) return i;
  }
  return -1;
}

QStringList Drucke(const QString& html, const QTemporaryDir& ordner) {
  QTextDocument dokument;
  dokument.setHtml(html);
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setPageSize(QPageSize(QPageSize::A4));
  const QString datei = ordner.filePath(QStringLiteral("text.pdf"));
  printer.setOutputFileName(datei);
  DruckeTextdokument(dokument, &printer);
  return PdfSeiten(datei);
}

QString Absaetze(int n) {
  QString html;
  for (int i = 0; i < n; ++i) html += QStringLiteral("<p>Absatz %1 mit etwas Text davor.</p>").arg(i);
  return html;
}

}  // namespace

// Near a page's end a heading, a table's header row and its first row go to the next page
// together, whether or not the table marks its header; a marked header repeats on each further
// page of a long table.
TEST(Textdruck, ATableStartsWhereItsFirstRowsFitAndRepeatsItsHeader) {
  QTemporaryDir ordner;
  for (const bool markiert : {false, true}) {
    // The heading passes the page's end line by line; a marked header needs fewer cases.
    for (int davor = 24; davor <= 60; davor += markiert ? 4 : 1) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(markiert).arg(davor).toStdString());
      const QString kopfzeile = QStringLiteral("<tr><th>Kopfzeile</th><th>Wert</th></tr>");
      QString html = Absaetze(davor) + QStringLiteral("<h3>Wände</h3><table border=\"1\">") +
                     (markiert ? QStringLiteral("<thead>") + kopfzeile + QStringLiteral("</thead>") : kopfzeile);
      for (int z = 0; z < 90; ++z)
        html += QStringLiteral("<tr><td>Zeile%1</td><td>%2</td></tr>").arg(z).arg(z * 3);
      html += QStringLiteral("</table><h2>Danach</h2><p>Schlusswort</p><table><tr><td>Letzte</td></tr></table>");
      // A short table after the same paragraphs stays on one page.
      QString kurz = Absaetze(davor) + QStringLiteral("<table border=\"1\">");
      for (int z = 0; z < 8; ++z) kurz += QStringLiteral("<tr><td>Kurz%1</td></tr>").arg(z);
      const QStringList kurzSeiten = Drucke(kurz + QStringLiteral("</table>"), ordner);
      EXPECT_EQ(SeiteMit(kurzSeiten, QStringLiteral("Kurz0")), SeiteMit(kurzSeiten, QStringLiteral("Kurz7")));
      const QStringList seiten = Drucke(html, ordner);
      // What follows a table moved to the next page is printed too.
      EXPECT_GE(SeiteMit(seiten, QStringLiteral("Danach")), 0);
      EXPECT_GE(SeiteMit(seiten, QStringLiteral("Schlusswort")), 0);
      ASSERT_GE(seiten.size(), 2);
      const int kopf = SeiteMit(seiten, QStringLiteral("Wände"));
      EXPECT_EQ(SeiteMit(seiten, QStringLiteral("Kopfzeile")), kopf);
      EXPECT_EQ(SeiteMit(seiten, QStringLiteral("Zeile0 ")), kopf);
      if (!markiert) continue;
      const int letzte = SeiteMit(seiten, QStringLiteral("Zeile89"));
      for (int s = kopf; s <= letzte; ++s) EXPECT_TRUE(seiten[s].contains(QStringLiteral("Kopfzeile"))) << s;
    }
  }
}

// A narrow column widens for its longest word instead of breaking it; the user's line breaks
// stay; a sign without a font is printed as a replacement, one with a font as itself.
TEST(Textdruck, WordsStayWholeAndNoSignVanishes) {
  QTemporaryDir ordner;
  const QString html = QStringLiteral(
      "<table border=\"1\" width=\"100%\"><tr><td width=\"2%\">Wärmeschutzverglasung</td>"
      "<td width=\"98%\">Ein langer Text, der die Breite der Seite für sich haben will.</td></tr></table>"
      "<p>Zeile eins<br/>Zeile zwei</p>"
      "<p>A\U0001FAE0B C\u00E4D E\u2764F</p>");
  const QStringList seiten = Drucke(html, ordner);
  ASSERT_EQ(seiten.size(), 1);
  const QString text = seiten[0];
  EXPECT_TRUE(text.contains(QStringLiteral("Wärmeschutzverglasung"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Zeile eins\n"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("A\uFFFDB"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("C\u00E4D")));
  EXPECT_TRUE(text.contains(QStringLiteral("E\u2764F"))) << text.toStdString();
}

// A row of several lines that meets a page's end goes to the next page whole, in a table longer
// than a page; every row, wherever the page ends.
TEST(Textdruck, ARowOfSeveralLinesNeverBreaksAcrossAPage) {
  QTemporaryDir ordner;
  for (int davor = 0; davor < 6; ++davor) {
    SCOPED_TRACE(davor);
    QString html =
        Absaetze(davor) + QStringLiteral("<table border=\"1\"><thead><tr><th>Nr.</th><th>Text</th></tr></thead>");
    for (int z = 0; z < 40; ++z) {
      html += QStringLiteral(
                  "<tr><td>R%1</td><td>Anfang%1<br/>Mitte%1a<br/>Mitte%1b<br/>Mitte%1c<br/>Ende%1.</td></tr>")
                  .arg(z);
    }
    html += QStringLiteral("</table><p>Schluss</p>");
    const QStringList seiten = Drucke(html, ordner);
    ASSERT_GE(seiten.size(), 2);
    int davorSeite = 0;
    for (int z = 0; z < 40; ++z) {
      const int anfang = SeiteMit(seiten, QStringLiteral("Anfang%1\n").arg(z));
      EXPECT_EQ(SeiteMit(seiten, QStringLiteral("Ende%1.").arg(z)), anfang) << z;
      // A row moved goes to the next page, not beyond.
      EXPECT_TRUE(anfang == davorSeite || anfang == davorSeite + 1) << z;
      davorSeite = anfang;
    }
    EXPECT_GE(SeiteMit(seiten, QStringLiteral("Schluss")), 0);
  }
}

// The last row on a page ends where its text ends, with its bottom rule, though the next row
// had to go to the next page: a row that would break (several lines) and one that merely does
// not fit; in tables with the cell borders of the report and with a plain border.
TEST(Textdruck, TheLastRowOnAPageEndsWithItsText) {
  const QSize seite(600, 800);
  for (const bool bericht : {false, true}) {
    for (int davor = 0; davor < 8; davor += 3) {
      SCOPED_TRACE(QStringLiteral("%1 %2").arg(bericht).arg(davor).toStdString());
      QString html =
          Absaetze(davor) + (bericht ? QStringLiteral("<style>table { border-collapse: collapse; } "
                                                      "td { border: 1px solid #a0a0a0; padding: 2px 6px; }"
                                                      "</style><table>")
                                     : QStringLiteral("<table border=\"1\">"));
      for (int z = 0; z < 40; ++z) {
        html += z % 4 == 1 ? QStringLiteral("<tr><td>R%1</td><td>Anfang<br/>Mitte<br/>Ende</td></tr>").arg(z)
                           : QStringLiteral("<tr><td>R%1</td><td>Zeile</td></tr>").arg(z);
      }
      html += QStringLiteral("</table>");
      QTextDocument dokument;
      dokument.setHtml(html);
      QImage bild(seite, QImage::Format_RGB32);
      const std::unique_ptr<QTextDocument> d = Seitendokument(dokument, QSizeF(seite), &bild);
      ASSERT_GE(d->pageCount(), 2);
      QTextTable* t = nullptr;
      for (QTextFrame* f : d->rootFrame()->childFrames()) t = t ? t : qobject_cast<QTextTable*>(f);
      ASSERT_TRUE(t);
      // The last row whose text lies on the first page.
      double textUnten = 0;
      for (int z = 0; z < t->rows(); ++z) {
        const QRectF r = d->documentLayout()->blockBoundingRect(t->cellAt(z, 1).lastCursorPosition().block());
        if (r.bottom() > seite.height()) break;
        textUnten = std::max(textUnten, r.bottom());
      }
      bild.fill(Qt::white);
      {
        QPainter maler(&bild);
        ZeichneSeite(maler, *d, 0, QSizeF(seite));
      }
      const QRectF tabelle = d->documentLayout()->frameBoundingRect(t);
      const auto dunkel = [&](int x, int y) { return qGray(bild.pixel(x, y)) < 200; };
      // Below the rule (a few pixels under the text) down to the foot: no border, no cell.
      const int ab = static_cast<int>(textUnten) + 14;
      int striche = 0;
      for (int y = ab; y < seite.height() - 40; ++y) {
        for (int x = static_cast<int>(tabelle.left()); x < std::min<int>(seite.width(), tabelle.right() + 2);
             ++x) {
          striche += dunkel(x, y);
        }
      }
      EXPECT_EQ(striche, 0) << "from y " << ab;
      // The rule under the row's text runs across the table.
      bool regel = false;
      for (int y = static_cast<int>(textUnten); y < ab && !regel; ++y) {
        int lauf = 0;
        for (int x = static_cast<int>(tabelle.left()) + 2; x < tabelle.right() - 2; ++x) lauf += dunkel(x, y);
        regel = lauf > 0.9 * (tabelle.width() - 4);
      }
      EXPECT_TRUE(regel);
    }
  }
}
