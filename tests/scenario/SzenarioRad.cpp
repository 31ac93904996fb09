// The heating page has just opened and put the focus into its first field, "Energieträger".
// On a small screen the page scrolls: the wheel turned over that field scrolls the page and
// leaves the fuel as it was. Once the user has clicked the field, the wheel is its own.
#include <QComboBox>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>

#include "elements/CHeizungEingabeDlg.h"
#include "model/Phase.h"
#include "platform/gui/OffeneEingabe.h"
#include "scenario/Szenario.h"

namespace {

// One notch of the wheel over the field's middle, down the list or up it.
void Rad(QWidget* feld, bool runter) {
  const QPointF mitte(feld->width() / 2.0, feld->height() / 2.0);
  QWheelEvent rad(mitte, feld->mapToGlobal(mitte), QPoint(), QPoint(0, runter ? -120 : 120), Qt::NoButton,
                  Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(feld, &rad);
  Szenario::Warte();
}

}  // namespace

void SzenarioRadAufDemErstenFeld(Szenario& s) {
  ASSERT_EQ(s.Phase(), Eingabephase::kHeizung);
  CHeizungEingabeDlg* heizung = CMainFrameTestzugang(s.Rahmen()).HeizungSeite();
  ASSERT_TRUE(heizung && heizung->isVisible());
  auto* traeger = qobject_cast<QComboBox*>(heizung->GetDlgItem(CHeizungEingabeDlg::IdEnergietraeger));
  auto* rollbar = heizung->findChild<QScrollArea*>(QStringLiteral("Felder"));
  ASSERT_TRUE(traeger && rollbar && rollbar->widget());
  Szenario::Aktiviere(heizung);
  ASSERT_TRUE(traeger->hasFocus()) << "the page puts the focus into its first field";

  // As low as on a screen of 800 x 600: the fields below the fuel scroll.
  const QSize gross = heizung->size();
  const int unter = traeger->mapTo(rollbar->widget(), QPoint(0, traeger->height())).y() + 8;
  heizung->resize(gross.width(), gross.height() - rollbar->viewport()->height() + unter);
  Szenario::Warte();
  QScrollBar* senkrecht = rollbar->verticalScrollBar();
  ASSERT_GT(senkrecht->maximum(), 0);
  ASSERT_EQ(senkrecht->value(), 0);
  const bool runter = traeger->currentIndex() + 1 < traeger->count();
  const int wahl = traeger->currentIndex();
  const QStringList felder = Feldstand(heizung);
  Rad(traeger, runter);
  EXPECT_EQ(traeger->currentIndex(), wahl) << traeger->currentText().toStdString();
  EXPECT_EQ(Feldstand(heizung).join(u'|').toStdString(), felder.join(u'|').toStdString());
  if (runter) {
    EXPECT_GT(senkrecht->value(), 0);
  }
  EXPECT_TRUE(traeger->hasFocus());
  heizung->resize(gross);
  senkrecht->setValue(0);
  Szenario::Warte();

  // Clicked (its list closed again), the field takes the wheel; turned back, the fuel is the
  // one before.
  QTest::mouseClick(traeger, Qt::LeftButton, {}, traeger->rect().center());
  Szenario::Warte();
  if (QWidget* liste = QApplication::activePopupWidget()) {
    QTest::keyClick(liste, Qt::Key_Escape);
    Szenario::Warte();
  }
  ASSERT_TRUE(traeger->hasFocus());
  ASSERT_EQ(traeger->currentIndex(), wahl);
  Rad(traeger, runter);
  EXPECT_NE(traeger->currentIndex(), wahl);
  Rad(traeger, !runter);
  EXPECT_EQ(traeger->currentIndex(), wahl);
}
