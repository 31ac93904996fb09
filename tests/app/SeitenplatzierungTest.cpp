#include <QScrollArea>
#include <QScrollBar>

#include "AppFixture.h"
#include "app/CIntroDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "model/Phase.h"
#include "platform/gui/SkriptDialoge.h"
#include "widgets/CHideBar.h"

namespace {

QRect AufDemBildschirm(const QWidget* w) { return QRect(w->mapToGlobal(QPoint(0, 0)), w->size()); }

QWidget* Seite(CMainFrame* f, int phase) {
  if (phase == Eingabephase::kIntro) return CMainFrameTestzugang(f).IntroSeite();
  if (phase == Eingabephase::kHeizung) return CMainFrameTestzugang(f).HeizungSeite();
  if (phase == Eingabephase::kProjekt || phase == Eingabephase::kProjekt2)
    return CMainFrameTestzugang(f).ProjektSeite();
  return CMainFrameTestzugang(f).EinzelSeite(phase);
}

}  // namespace

// The page of the phase at both screen sizes lies in the centre area, clear of the side bars; a
// page wider than the centre also takes the empty right bar beside it (the heating and the wall
// page on the large screen). A page whose fields cannot shrink that far (the wall page on the
// small screen) starts at the area's left edge: the building's key figures on the left stay in
// view whatever the page.
TEST(Seitenplatz, ThePagesLieBetweenTheSideBarsAtBothScreenSizes) {
  struct Fall {
    QSize bildschirm;
    int phase;
    bool passt;
  };
  const Fall faelle[] = {
      {{1280, 1024}, Eingabephase::kHeizung, true}, {{800, 600}, Eingabephase::kHeizung, true},
      {{1280, 1024}, Eingabephase::kWand, true},    {{1280, 1024}, Eingabephase::kIntro, true},
      {{800, 600}, Eingabephase::kWand, false},     {{1280, 1024}, Eingabephase::kProjekt, true},
      {{800, 600}, Eingabephase::kProjekt, true},   {{800, 600}, Eingabephase::kProjekt2, true},
  };
  SkriptDialoge dialoge;
  for (const Fall& fall : faelle) {
    const QString was = QStringLiteral("%1x%2, phase %3")
                            .arg(fall.bildschirm.width())
                            .arg(fall.bildschirm.height())
                            .arg(fall.phase);
    Programm p({}, QRect(QPoint(), fall.bildschirm));
    ASSERT_TRUE(p.Start());
    CMainFrame* f = p.Rahmen();
    p.Gebaeude()->Phase = fall.phase;
    f->SetupPhase();
    Programm::Warte();
    QWidget* seite = Seite(f, fall.phase);
    ASSERT_TRUE(seite && seite->isVisible()) << qPrintable(was);
    const QPoint o = f->mapToGlobal(QPoint(0, 0));
    const QRect bereich(
        o + QPoint(CMainFrameTestzugang(f).Hauptbereich().left, CMainFrameTestzugang(f).Hauptbereich().top),
        QSize(CMainFrameTestzugang(f).Hauptbereich().Breite(), CMainFrameTestzugang(f).Hauptbereich().Hoehe()));
    ASSERT_TRUE(CMainFrameTestzugang(f).LinkeLeiste()->isVisible() &&
                CMainFrameTestzugang(f).RechteLeiste()->isVisible())
        << qPrintable(was);
    const QRect links = AufDemBildschirm(CMainFrameTestzugang(f).LinkeLeiste());
    const QRect rechts = AufDemBildschirm(CMainFrameTestzugang(f).RechteLeiste());
    ASSERT_LE(links.right(), bereich.left()) << qPrintable(was);
    ASSERT_GE(rechts.left(), bereich.right()) << qPrintable(was);

    const QRect rahmen = seite->frameGeometry();
    EXPECT_EQ(seite->minimumSizeHint().width() <= bereich.width(), fall.passt) << qPrintable(was);
    EXPECT_FALSE(rahmen.intersects(links)) << qPrintable(was);
    // During the input the right bar shows no panel: a wide page may take its room.
    ASSERT_FALSE(CMainFrameTestzugang(f).SichtbaresPanel()) << qPrintable(was);
    const int rand = rahmen.width() - seite->width();
    const QRect mitRechts = bereich.united(rechts);
    if (fall.passt) {
      EXPECT_TRUE(mitRechts.contains(rahmen)) << qPrintable(was);
      EXPECT_EQ(rahmen.width(), std::min(seite->sizeHint().width() + rand, mitRechts.width())) << qPrintable(was);
      if (seite->sizeHint().width() + rand <= bereich.width()) {
        EXPECT_TRUE(bereich.contains(rahmen)) << qPrintable(was);
        EXPECT_FALSE(rahmen.intersects(rechts)) << qPrintable(was);
      }
    } else if (seite->minimumSizeHint().width() + rand <= mitRechts.width()) {
      EXPECT_TRUE(mitRechts.contains(rahmen)) << qPrintable(was);
    } else {
      EXPECT_EQ(rahmen.left(), bereich.left()) << qPrintable(was);
    }
  }
}

// Narrowed to the centre area, the heating page's fields scroll sideways: every one can be
// reached, and the buttons below them stay whole.
TEST(Seitenplatz, TheHeatingPageNarrowedToTheAreaScrollsItsFields) {
  SkriptDialoge dialoge;
  for (const QSize bildschirm : {QSize(1280, 1024), QSize(800, 600)}) {
    Programm p({}, QRect(QPoint(), bildschirm));
    ASSERT_TRUE(p.Start());
    p.Gebaeude()->Phase = Eingabephase::kHeizung;
    p.Rahmen()->SetupPhase();
    Programm::Warte();
    CHeizungEingabeDlg* seite = CMainFrameTestzugang(p.Rahmen()).HeizungSeite();
    ASSERT_TRUE(seite);
    // On the large screen the centre and the empty right bar hold the whole page; on the small
    // one it is narrower than it asks, and that area, not the screen, sets its width.
    const QRect rechts = AufDemBildschirm(CMainFrameTestzugang(p.Rahmen()).RechteLeiste());
    const int bereich =
        rechts.right() + 1 -
        (p.Rahmen()->mapToGlobal(QPoint(0, 0)).x() + CMainFrameTestzugang(p.Rahmen()).Hauptbereich().left);
    if (bildschirm.width() == 1280) {
      EXPECT_EQ(seite->width(), seite->sizeHint().width());
    } else {
      EXPECT_LT(seite->width(), seite->sizeHint().width());
      EXPECT_EQ(seite->frameGeometry().width(), bereich);
    }
    auto* rollbar = seite->findChild<QScrollArea*>(QStringLiteral("Felder"));
    ASSERT_TRUE(rollbar && rollbar->widget());
    const int fehlt = rollbar->widget()->minimumSizeHint().width() - rollbar->viewport()->width();
    if (fehlt > 0) {
      EXPECT_GE(rollbar->horizontalScrollBar()->maximum(), fehlt) << bildschirm.width();
    }
    // Where the area is high enough, the sideways bar hides none of the fields' lines.
    if (bildschirm.height() == 1024) {
      EXPECT_EQ(rollbar->verticalScrollBar()->maximum(), 0);
    }
    for (int id : {CHeizungEingabeDlg::IdWeiter, CHeizungEingabeDlg::IdZurueck, CHeizungEingabeDlg::IdHilfe}) {
      QWidget* k = seite->GetDlgItem(id);
      ASSERT_TRUE(k && k->isVisible()) << id;
      EXPECT_TRUE(seite->rect().contains(QRect(k->mapTo(seite, QPoint(0, 0)), k->size()))) << id;
    }
  }
}

// The project page in the small centre area: its fields scroll, none is out of reach, and its
// buttons stay whole below them; with room it shows every field without a scroll bar.
TEST(Seitenplatz, TheProjectPageNarrowedToTheAreaScrollsItsFields) {
  SkriptDialoge dialoge;
  for (const QSize bildschirm : {QSize(1280, 1024), QSize(800, 600)}) {
    Programm p({}, QRect(QPoint(), bildschirm));
    ASSERT_TRUE(p.Start());
    p.Gebaeude()->Phase = Eingabephase::kProjekt;
    p.Rahmen()->SetupPhase();
    Programm::Warte();
    CProjektDlg* seite = CMainFrameTestzugang(p.Rahmen()).ProjektSeite();
    ASSERT_TRUE(seite && seite->isVisible());
    auto* rollbar = seite->findChild<QScrollArea*>(QStringLiteral("Felder"));
    ASSERT_TRUE(rollbar && rollbar->widget());
    const QSize fehlt = rollbar->widget()->minimumSizeHint() - rollbar->viewport()->size();
    // Narrower than it asks on the small screen: the area, not the template, sets its size.
    if (bildschirm.width() == 800) {
      EXPECT_LT(seite->width(), seite->sizeHint().width());
    }
    EXPECT_GE(rollbar->horizontalScrollBar()->maximum(), std::max(fehlt.width(), 0)) << bildschirm.width();
    EXPECT_GE(rollbar->verticalScrollBar()->maximum(), std::max(fehlt.height(), 0)) << bildschirm.width();
    if (bildschirm.width() == 1280) {
      EXPECT_EQ(rollbar->horizontalScrollBar()->maximum(), 0);
      EXPECT_EQ(rollbar->verticalScrollBar()->maximum(), 0);
    }
    for (int id : {CProjektDlg::kWeiter, CProjektDlg::kZurueck, CProjektDlg::kHilfe}) {
      QWidget* k = seite->GetDlgItem(id);
      ASSERT_TRUE(k && k->isVisible()) << id;
      EXPECT_TRUE(seite->rect().contains(QRect(k->mapTo(seite, QPoint(0, 0)), k->size()))) << id;
    }
  }
}
