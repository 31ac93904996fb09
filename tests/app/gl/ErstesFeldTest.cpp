// Every page that puts the focus into its first field as it opens: a wheel turned over any of
// its fields right after, the focused one included, changes none of them.
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QTest>
#include <QWheelEvent>

#include "app/AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "graphics/gl/GLUmgebung.h"
#include "platform/gui/OffeneEingabe.h"
#include "platform/gui/SkriptDialoge.h"

namespace {

void Rad(QWidget* w) {
  const QPointF p(w->width() / 2.0, w->height() / 2.0);
  QWheelEvent e(p, w->mapToGlobal(p), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                false);
  QApplication::sendEvent(w, &e);
}

}  // namespace

TEST(ErstesFeld, TheWheelChangesNoFieldOfAPageThatHasJustOpened) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  Haus& haus = *p.Gebaeude();
  haus.Dachform = Haus::kSteildachform;
  Zone& z = *haus.Zonen[0];
  for (const Punkt2D& q : {Punkt2D{2, 2}, Punkt2D{2, 10}, Punkt2D{10, 10}, Punkt2D{10, 2}}) z.Umriss.Add(q);
  z.Geschlossen = Zone::kGeschlossen;
  f->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(f));

  // The pages with a list or a spin box (those of the window, the roofs and the heights have
  // none a wheel could turn).
  const struct {
    int phase;
    QWidget* (*seite)(CMainFrame*);
  } faelle[] = {
      {1, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).ProjektSeite(); }},
      {2, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).EinzelSeite(2); }},
      {6, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).EinzelSeite(6); }},
      {7, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).EinzelSeite(7); }},
      {17, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).HeizungSeite(); }},
      {18, [](CMainFrame* m) -> QWidget* { return CMainFrameTestzugang(m).ProjektSeite(); }},
  };
  int wertfeldImFokus = 0;
  for (const auto& fall : faelle) {
    SCOPED_TRACE(fall.phase);
    haus.Phase = fall.phase;
    CMainFrameTestzugang(f).HideAllPhasePages();
    f->SetupPhase();
    Programm::Warte();
    QWidget* seite = fall.seite(f);
    ASSERT_TRUE(seite && seite->isVisible());
    // A panel in the main window: without a window manager the window the page before had
    // does not give the activation back by itself.
    seite->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([seite] { return seite->isActiveWindow(); }));
    QWidget* fokus = QApplication::focusWidget();
    ASSERT_TRUE(fokus && seite->isAncestorOf(fokus));
    QList<QWidget*> felder;
    for (QWidget* w : seite->findChildren<QWidget*>()) {
      if ((qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w)) && w->isVisible() && w->isEnabled())
        felder.push_back(w);
    }
    ASSERT_FALSE(felder.isEmpty()) << "no field for the wheel";
    wertfeldImFokus += felder.contains(fokus);
    const QStringList vorher = Feldstand(seite);
    for (QWidget* w : felder) Rad(w);
    Programm::Warte();
    EXPECT_EQ(Feldstand(seite).join(u'|').toStdString(), vorher.join(u'|').toStdString());
    EXPECT_EQ(QApplication::focusWidget(), fokus);
  }
  // The heating page's first field is its fuel: the case the guard must cover.
  EXPECT_GE(wertfeldImFokus, 1);
}
