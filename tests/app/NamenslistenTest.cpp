// The lists that show catalogue and element names, narrower than a long name: the closed list
// and an entry of the opened list show the name's beginning cut between words and marked "…",
// the tool tip the whole name.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QScreen>
#include <QStyleOptionViewItem>
#include <QToolTip>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <memory>

#include "app/OptSanHeizung.h"
#include "catalogdialogs/CKatalogListe.h"
#include "elements/KesselFelder.h"
#include "platform/gui/Fenster.h"
#include "renovation/CSanVariantenDlg.h"
#include "renovation/SanSeitenListe.h"
#include "reports/CBedarfDlg.h"
#include "widgets/CBitmapCombo.h"

namespace {

// A paint device that keeps the texts painted on it.
class TextEngine final : public QPaintEngine {
 public:
  QStringList texte;
  bool begin(QPaintDevice*) override { return true; }
  bool end() override { return true; }
  void updateState(const QPaintEngineState&) override {}
  void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
  void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
  void drawTextItem(const QPointF&, const QTextItem& t) override { texte << t.text(); }
  Type type() const override { return User; }
};

class TextGeraet final : public QPaintDevice {
 public:
  QPaintEngine* paintEngine() const override { return &engine; }
  mutable TextEngine engine;

 protected:
  int metric(PaintDeviceMetric m) const override {
    switch (m) {
      case PdmWidth:
      case PdmHeight: return 800;
      case PdmWidthMM:
      case PdmHeightMM: return 200;
      case PdmDpiX:
      case PdmDpiY:
      case PdmPhysicalDpiX:
      case PdmPhysicalDpiY: return qApp->primaryScreen()->logicalDotsPerInch();
      case PdmDevicePixelRatioScaled: return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
      default: return 1;
    }
  }
};

// The text the delegate of a list paints for an entry in a row of the given width.
QString Eintrag(const QAbstractItemView* view, const QModelIndex& index, int breite) {
  TextGeraet geraet;
  QPainter p(&geraet);
  QStyleOptionViewItem opt;
  opt.initFrom(view);
  opt.widget = view;
  opt.font = view->font();
  opt.fontMetrics = view->fontMetrics();
  opt.rect = QRect(0, 0, breite, 20);
  view->itemDelegateForIndex(index)->paint(&p, opt, index);
  p.end();
  return geraet.engine.texte.join(QString());
}

// The beginning of the name up to a whole word (a comma after it left off), marked.
bool AmWortendeGekuerzt(const QString& gezeigt, const QString& name) {
  if (!gezeigt.endsWith(QChar(0x2026)) || gezeigt.size() < 2) return false;
  const QString anfang = gezeigt.chopped(1);
  return name.startsWith(anfang) && (name.mid(anfang.size()).startsWith(QLatin1Char(' ')) ||
                                     name.mid(anfang.size()).startsWith(QLatin1String(", ")));
}

QStringList TexteVon(QWidget* w) {
  TextGeraet geraet;
  w->render(&geraet);
  return geraet.engine.texte;
}

// The fields each list lives in, made as the program makes them.
struct Fall {
  const char* name;
  std::function<QComboBox*(QWidget*)> liste;
};

// The lists of the boiler fields, as their pages make them.
struct Kesselfelder : KesselFelder {
  using KesselFelder::NeueVerteilungsliste;
  using KesselFelder::NeueWaermeerzeugerliste;
};

QComboBox* Liste(QWidget* w, int id) { return qobject_cast<QComboBox*>(FindControl(w, id)); }

}  // namespace

TEST(Namenslisten, ALongNameShowsItsBeginningCutBetweenWordsAndWholeInTheTip) {
  static QPixmap bild(16, 16);
  bild.fill(Qt::gray);
  const Fall faelle[] = {
      {"Wärmeerzeuger", [](QWidget* e) { return Kesselfelder::NeueWaermeerzeugerliste(e); }},
      {"Verteilung", [](QWidget* e) { return Kesselfelder::NeueVerteilungsliste(e); }},
      {"Energieträger der Sanierung",
       [](QWidget* e) { return Liste(new OptSanHeizung(nullptr, e), OptSanHeizung::kBrennstoff); }},
      {"Verteilung der Sanierung",
       [](QWidget* e) { return Liste(new OptSanHeizung(nullptr, e), OptSanHeizung::kVerteilung); }},
      {"Varianten",
       [](QWidget* e) { return Liste(new CSanVariantenDlg(nullptr, e), CSanVariantenDlg::IdVariante); }},
      {"Varianten des Wärmebedarfs",
       [](QWidget* e) {
         auto* dlg = new CBedarfDlg(nullptr, 0);
         dlg->setParent(e);
         return Liste(dlg, CBedarfDlg::IdVariante);
       }},
      {"Katalogliste", [](QWidget* e) { return new CKatalogListe(e); }},
      {"Bildliste", [](QWidget* e) { return new CBitmapCombo(e); }},
  };
  const QString lang = QStringLiteral("Kunststofffenster, 3-fach Wärmeschutzverglasung, Rahmen gedämmt");
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    QWidget seite;
    QComboBox* liste = f.liste(&seite);
    ASSERT_TRUE(liste);
    auto* anderes = new QLineEdit(&seite);
    liste->setParent(&seite);
    liste->setFixedWidth(liste->fontMetrics().horizontalAdvance(lang) / 2);
    liste->move(0, 0);
    anderes->move(0, 100);
    seite.resize(700, 200);
    seite.show();
    QApplication::processEvents();
    if (auto* bilder = qobject_cast<CBitmapCombo*>(liste)) {
      bilder->AddBitmap(&bild, &lang);
    } else {
      liste->addItem(lang);
    }
    liste->setCurrentIndex(liste->count() - 1);
    if (liste->lineEdit()) liste->setEditText(lang);
    anderes->setFocus();
    QApplication::processEvents();

    // Closed: the beginning up to a whole word, marked; no text cut within a word or unmarked.
    const QStringList gezeigt = TexteVon(liste);
    ASSERT_FALSE(gezeigt.isEmpty());
    const QString kurz = gezeigt.join(QString());
    EXPECT_TRUE(AmWortendeGekuerzt(kurz, lang)) << kurz.toStdString();
    if (liste->toolTip().isEmpty() && !liste->lineEdit()) {
      // A list whose tip is for its caller's hint shows the name there only while it has none.
      QHelpEvent frage(QEvent::ToolTip, QPoint(2, 2), liste->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(liste, &frage);
      EXPECT_EQ(QToolTip::text(), lang);
      QToolTip::hideText();
    } else {
      EXPECT_EQ(liste->lineEdit() ? liste->lineEdit()->toolTip() : liste->toolTip(), lang);
    }

    // Opened into a row narrower than the name: the same rule for the entry.
    const QString eintrag = Eintrag(liste->view(), liste->model()->index(liste->count() - 1, 0),
                                    liste->fontMetrics().horizontalAdvance(lang) / 2);
    EXPECT_TRUE(AmWortendeGekuerzt(eintrag, lang)) << eintrag.toStdString();
  }
}

// The measure pages' list: element name and measure in columns narrower than a name.
TEST(Namenslisten, TheMeasureListCutsItsNamesBetweenWords) {
  QWidget seite;
  const SanSeitenListe::Geruest g = SanSeitenListe::Baue(&seite, 1, 2, 3, [] {});
  const QString lang = QStringLiteral("Holzbalkendecke mit Verlegeplatte, begehbar, 12 cm");
  auto* item = new QTreeWidgetItem(g.liste);
  for (int c = 2; c <= 3; ++c) {
    item->setText(c, lang);
    SCOPED_TRACE(c);
    const QString gezeigt = Eintrag(g.liste, g.liste->model()->index(0, c), g.liste->columnWidth(c));
    EXPECT_TRUE(AmWortendeGekuerzt(gezeigt, lang)) << gezeigt.toStdString();
  }
  // A number is no name: the price column keeps its own form.
  item->setText(5, QStringLiteral("1.234"));
  EXPECT_EQ(Eintrag(g.liste, g.liste->model()->index(0, 5), g.liste->columnWidth(5)), QStringLiteral("1.234"));
}
