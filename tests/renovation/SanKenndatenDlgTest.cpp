// The variant panel's key figures: every label and its value line whole inside the page at
// every panel font size; money in whole euros as in every other view.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "renovation/CSanKenndatenDlg.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CValueLabel.h"

namespace {

// A text from the top of the capitals to the bottom of the descenders.
const QString kText = QStringLiteral("Hg");

QImage Bild(CValueLabel& l) {
  QImage bild(l.size(), QImage::Format_RGB32);
  bild.fill(Qt::white);
  l.render(&bild);
  return bild;
}

// The highest and the lowest row in which the two pictures differ clearly (faint edges of the
// text depend on the ground).
struct Zeilen {
  int oben = 0;
  int unten = -1;
  int Hoehe() const { return unten + 1 - oben; }
};
Zeilen Unterschied(const QImage& a, const QImage& b) {
  Zeilen z{a.height(), -1};
  for (int y = 0; y < a.height(); ++y) {
    for (int x = 0; x < a.width(); ++x) {
      if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) < 64) continue;
      z.oben = std::min(z.oben, y);
      z.unten = std::max(z.unten, y);
    }
  }
  return z;
}

// The rows the text's ink takes, uncut, when drawn at the top or the bottom of a rectangle a
// line high whose top is row 0.
Zeilen Tinte(const QFont& schrift, Qt::Alignment ausrichtung) {
  const QFontMetrics fm(schrift);
  const int rand = fm.height();
  QImage bild(fm.horizontalAdvance(kText) + 4, 3 * fm.height(), QImage::Format_RGB32);
  bild.fill(Qt::white);
  const QImage leer = bild;
  {
    QPainter p(&bild);
    p.setFont(schrift);
    p.drawText(QRect(0, rand, bild.width(), fm.height()), Qt::AlignLeft | ausrichtung | Qt::TextDontClip, kText);
  }
  Zeilen z = Unterschied(leer, bild);
  z.oben -= rand;
  z.unten -= rand;
  return z;
}

// The lowest row most of whose pixels are dark: the frame's bottom line.
int UntereRahmenzeile(const QImage& bild) {
  for (int y = bild.height() - 1; y >= 0; --y) {
    int dunkel = 0;
    for (int x = 0; x < bild.width(); ++x) dunkel += qGray(bild.pixel(x, y)) < 128;
    if (dunkel > bild.width() / 2) return y;
  }
  return -1;
}

}  // namespace

TEST(SanKenndatenDlg, ValueLinesStayWholeBetweenCaptionAndFrameAtEveryPanelFont) {
  const int ids[] = {CSanKenndatenDlg::IdKosten, CSanKenndatenDlg::IdEnergie, CSanKenndatenDlg::IdHeizkosten};
  // From the smallest panel font of a narrow screen to a large one.
  for (int px = 8; px <= 20; ++px) {
    SCOPED_TRACE(px);
    QWidget host;
    CSanKenndatenDlg dlg(nullptr, &host);
    CBaseDialog::CreateFonts();
    CBaseDialog::s_pFont->setPixelSize(px);
    ASSERT_TRUE(dlg.Create(&host));
    const QFont schrift = *CBaseDialog::s_pFont;
    const int zeile = QFontMetrics(schrift).height();
    const Zeilen oben = Tinte(schrift, Qt::AlignTop);
    const Zeilen unten = Tinte(schrift, Qt::AlignBottom);
    int vorige = 0;
    for (int id : ids) {
      CValueLabel* l = dlg.Label(id);
      ASSERT_TRUE(l);
      SCOPED_TRACE(id);
      EXPECT_EQ(l->font(), schrift);
      EXPECT_TRUE(dlg.rect().contains(l->geometry()));
      EXPECT_GE(l->y(), vorige);
      vorige = l->y() + l->height();

      // Caption and values the same text: both uncut, the value line a whole line below the
      // caption's, and nothing of the value on the frame's bottom line.
      l->setWindowTitle(QString());
      for (int paar : {0, 1}) {
        l->SetValueText(QString(), paar);
        l->SetUnitText(QString(), paar);
      }
      const QImage ohne = Bild(*l);
      l->setWindowTitle(kText);
      const QImage leer = Bild(*l);
      l->SetValueText(kText, 0);
      l->SetValueText(kText, 1);
      const QImage voll = Bild(*l);
      const Zeilen caption = Unterschied(ohne, leer);
      const Zeilen wert = Unterschied(leer, voll);
      EXPECT_EQ(caption.Hoehe(), oben.Hoehe());
      EXPECT_EQ(wert.Hoehe(), unten.Hoehe());
      EXPECT_GE(wert.oben - unten.oben, caption.oben - oben.oben + zeile);
      EXPECT_LT(wert.unten, UntereRahmenzeile(leer));
    }
  }
}

// An amount of money reads the same on every page as in the detail view and the editor's
// results: whole euros, rounded; the figures per m² keep their decimals. The heating page is
// the one of the variant panel and of the building's side bar alike.
TEST(SanKenndatenDlg, MoneyInWholeEurosOnEveryPagePerSquareMetreWithDecimals) {
  Haus haus;
  DOptionen o;
  haus.Energiebezugsflaeche = 100;
  haus.Heizungen.SetSize(2);
  haus.Ergebnisse.SetSize(2);
  haus.Ergebnisse[0]->Heizenergiebedarf = 150;
  haus.Ergebnisse[1]->Heizenergiebedarf = 100;
  haus.Ergebnisse[1]->Gesamtkosten = 18242.8;
  o.mk_Preis.fill(0);
  o.mk_Preis[0] = 0.07136;

  QWidget host;
  CSanKenndatenDlg kd(nullptr, &host);
  ASSERT_TRUE(kd.Create(&host));
  CHeizungDlg heizung(&host);
  ASSERT_TRUE(heizung.Create(&host));
  struct Fall {
    const char* wo;
    const CValueLabel* label;
    int paar;
    const char* wert;
  };
  const auto pruefe = [](const std::initializer_list<Fall>& faelle) {
    for (const Fall& f : faelle) EXPECT_EQ(f.label->ValueText(f.paar).toStdString(), f.wert) << f.wo << f.paar;
  };
  // Before any variant: zeros, in the same forms.
  pruefe({{"Sanierungskosten", kd.Label(CSanKenndatenDlg::IdKosten), 0, "0"},
          {"Heizkosteneinsparung", kd.Label(CSanKenndatenDlg::IdHeizkosten), 0, "0"},
          {"Heizkosten", heizung.Heizkosten, 0, "0"}});
  kd.ShowVariante(haus, 1, o);
  heizung.ShowVariante(haus, 1, o);
  pruefe({{"Sanierungskosten", kd.Label(CSanKenndatenDlg::IdKosten), 0, "18.243"},
          {"Sanierungskosten", kd.Label(CSanKenndatenDlg::IdKosten), 1, "182,43"},
          // 100 m² × 50 kWh/m²a × 0.07136 EUR/kWh
          {"Heizkosteneinsparung", kd.Label(CSanKenndatenDlg::IdHeizkosten), 0, "357"},
          {"Heizkosteneinsparung", kd.Label(CSanKenndatenDlg::IdHeizkosten), 1, "3,57"},
          {"Heizkosten", heizung.Heizkosten, 0, "714"},
          {"Heizkosten", heizung.Heizkosten, 1, "7,14"},
          // Energy keeps its own form.
          {"Energieeinsparung", kd.Label(CSanKenndatenDlg::IdEnergie), 0, "5.000"}});
  // A saving that is a loss keeps its sign; nothing rounds to a signed zero.
  haus.Ergebnisse[1]->Heizenergiebedarf = 150.07;
  kd.ShowVariante(haus, 1, o);
  pruefe({{"Heizkosteneinsparung", kd.Label(CSanKenndatenDlg::IdHeizkosten), 0, "0"}});
  haus.Ergebnisse[1]->Heizenergiebedarf = 250;
  kd.ShowVariante(haus, 1, o);
  pruefe({{"Heizkosteneinsparung", kd.Label(CSanKenndatenDlg::IdHeizkosten), 0, "-714"}});
  // A saving of 19,850 kWh/a reads as the detail view and the report have it, not in the
  // exponent form "19,8 10^3"; money per m² keeps its cents.
  haus.Ergebnisse[1]->Heizenergiebedarf = 150 - 198.5;
  haus.Ergebnisse[1]->Gesamtkosten = 860;
  kd.ShowVariante(haus, 1, o);
  heizung.ShowVariante(haus, 0, o);
  pruefe({{"Energieeinsparung", kd.Label(CSanKenndatenDlg::IdEnergie), 0, "19.900"},
          {"Energieeinsparung", kd.Label(CSanKenndatenDlg::IdEnergie), 1, "199"},
          {"Sanierungskosten", kd.Label(CSanKenndatenDlg::IdKosten), 1, "8,60"},
          {"Heizenergiebedarf", heizung.Heizenergiebedarf, 0, "15.000"},
          {"Heizkosten", heizung.Heizkosten, 1, "10,70"}});
  EXPECT_EQ(kd.Label(CSanKenndatenDlg::IdEnergie)->UnitText(1), QStringLiteral("kWh/(m²a)"));
  EXPECT_EQ(kd.Label(CSanKenndatenDlg::IdHeizkosten)->UnitText(1), QStringLiteral("EUR/(m²a)"));
}
