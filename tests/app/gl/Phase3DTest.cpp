#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QPrinter>
#include <QRegularExpression>
#include <QTest>

#include "app/AppFixture.h"
#include "app/CMainFrameTestzugang.h"
#include "app/FensterUmgebung.h"
#include "app/gl/Flachdachhaus.h"
#include "graphics/C2DView.h"
#include "graphics/C3DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "graphics/core/CGaubenEingabe.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/ElementCode.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Drucken.h"
#include "platform/gui/TestAnwendung.h"

namespace {

// A started program, shown, whose flat-roofed building of one 10 m x 8 m zone is in the
// heights phase, ready to go on into the 3D phase.
struct Phase3D {
  Phase3D() {
    EXPECT_TRUE(p.Start());
    Flachdachhaus(*p.Gebaeude());
    f()->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(f()));
    f()->SetupPhase();
  }
  CMainFrame* f() const { return p.Rahmen(); }
  bool Aktiv(int id) const { return CMainFrameTestzugang(f()).Aktion(id)->isEnabled(); }
  QRect Hauptbereich() const {
    const Rechteck& h = CMainFrameTestzugang(f()).Hauptbereich();
    return QRect(h.left, h.top, h.right - h.left, h.bottom - h.top);
  }
  Programm p;
};

// Pixels of the picture that are not the white background.
int Gemalt(const QImage& bild) {
  int n = 0;
  for (int y = 0; y < bild.height(); y += 4) {
    for (int x = 0; x < bild.width(); x += 4) n += bild.pixelColor(x, y) != QColor(Qt::white);
  }
  return n;
}

}  // namespace

TEST(Phase3D, GoingOnFromTheHeightsShowsTheGeneratedBuildingInThe3DView) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Phase3D s;
  Haus& haus = *s.p.Gebaeude();
  ASSERT_TRUE(s.f()->Ansicht3D());
  EXPECT_FALSE(s.f()->Ansicht3D()->isVisible());
  EXPECT_FALSE(s.Aktiv(Befehl::Drucken));
  EXPECT_FALSE(s.Aktiv(Befehl::Bildschirmfoto));
  EXPECT_EQ(haus.Flaechen.GetSize(), 0);

  // "Weiter >>" of the heights panel asks once and builds the model of the flat-roofed
  // building on the way.
  ASSERT_TRUE(CMainFrameTestzugang(s.f()).Hoehenangaben());
  EXPECT_TRUE(CMainFrameTestzugang(s.f()).Hoehenangaben()->isVisible());
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  QTest::mouseClick(CMainFrameTestzugang(s.f()).Hoehenangaben()->GetDlgItem(CHoehenangabenDlg::IdWeiter),
                    Qt::LeftButton);
  ASSERT_EQ(haus.Phase, Eingabephase::k3D);
  // The basement and storey walls of the zone, with the wall and flat-roof elements.
  EXPECT_EQ(haus.Flaechen.GetSize(), 8);
  EXPECT_EQ(haus.Waende.GetSize(), 4);
  EXPECT_EQ(haus.Flachdaecher.GetSize(), 1);
  EXPECT_TRUE(s.p.Doc()->IsModified());
  C3DView* ansicht = s.f()->Ansicht3D();
  EXPECT_TRUE(ansicht->isVisible());
  EXPECT_FALSE(s.f()->Ansicht2D()->isVisible());
  EXPECT_EQ(ansicht->windowTitle(), QStringLiteral("3D-Editiermodus"));
  EXPECT_EQ(ansicht->geometry(), s.Hauptbereich());
  EXPECT_TRUE(s.Aktiv(Befehl::Drucken));
  EXPECT_TRUE(s.Aktiv(Befehl::Bildschirmfoto));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
  EXPECT_GT(Gemalt(ansicht->grabFramebuffer()), 20);
  EXPECT_TRUE(ansicht->IsListeGebaut());

  // The screenshot command goes to the view; the companion picture comes from it as well.
  const QString foto = s.p.Pfad("foto.jpg");
  dialoge.ErwarteDatei(foto);
  s.p.app->Router().Ausfuehren(Befehl::Bildschirmfoto);
  EXPECT_TRUE(QImage(foto).width() > 0);
  const QString bild = CZAVIDoc::BildName(s.f()->GetStartordner(), s.p.Doc()->GetTitle());
  ASSERT_TRUE(s.f()->HausbildSchreiber());
  EXPECT_TRUE(s.f()->HausbildSchreiber()(bild));
  EXPECT_EQ(QImage(bild).size(), ansicht->size() * ansicht->devicePixelRatioF());

  // The heating phase hides the view; coming back keeps the model (and the edits on it).
  const Plane* erste = haus.Flaechen[0];
  s.f()->NextPhase();
  EXPECT_EQ(haus.Phase, Eingabephase::kHeizung);
  EXPECT_FALSE(ansicht->isVisible());
  EXPECT_FALSE(s.Aktiv(Befehl::Bildschirmfoto));
  s.f()->PreviousPhase();
  EXPECT_EQ(haus.Phase, Eingabephase::k3D);
  EXPECT_TRUE(ansicht->isVisible());
  EXPECT_EQ(haus.Flaechen[0], erste);
  EXPECT_EQ(haus.Flaechen.GetSize(), 8);

  // Back into the 2D input: the 2D view again, the 3D view hidden.
  s.f()->PreviousPhase();
  EXPECT_EQ(haus.Phase, Eingabephase::kHoehen);
  EXPECT_FALSE(ansicht->isVisible());
  EXPECT_TRUE(s.f()->Ansicht2D()->isVisible());
}

TEST(Phase3D, TheDormerCommandsCheckThePickedFaceBeforeTheDormerPhase) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Phase3D s;
  Haus& haus = *s.p.Gebaeude();
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  QTest::mouseClick(CMainFrameTestzugang(s.f()).Hoehenangaben()->GetDlgItem(CHoehenangabenDlg::IdWeiter),
                    Qt::LeftButton);
  ASSERT_EQ(haus.Phase, Eingabephase::k3D);
  C3DView* ansicht = s.f()->Ansicht3D();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
  // Roof faces without their element (no pitched-roof record), standing where the storey
  // walls were, in a heated roof space: the popup offers "Gaube plazieren" on them.
  constexpr std::int32_t kOhneElement = 9000090;
  int n = 0;
  for (Plane* p : haus.Flaechen) {
    if (ElementCode::GetBand(p->Code) != ElementCode::BandGeschosswand) continue;
    p->Code = p->Traegercode = p->Ursprungscode = kOhneElement + n++;
  }
  ASSERT_EQ(n, 4);
  haus.DachraumBeheizt = Haus::kDachraumBeheizt;
  haus.ModellGeaendert = true;
  QPoint punkt(-1, -1);
  std::int32_t code = -1;
  for (int y = 0; y < ansicht->height() && punkt.x() < 0; y += 4) {
    for (int x = 0; x < ansicht->width(); x += 4) {
      code = ansicht->Waehle(x, y);
      if (code >= kOhneElement && code < kOhneElement + n) {
        punkt = QPoint(x, y);
        break;
      }
    }
  }
  ASSERT_GE(punkt.x(), 0) << "no face in view";
  ansicht->OnContextMenu(punkt, ansicht->mapToGlobal(punkt));
  ASSERT_TRUE(ansicht->Kontextmenue());
  QAction* plazieren = nullptr;
  for (QAction* a : ansicht->Kontextmenue()->actions()) {
    if (a->text() == QStringLiteral("Gaube plazieren")) plazieren = a;
  }
  ASSERT_TRUE(plazieren && plazieren->isEnabled());
  Plane dach;
  const QString warum = QString::fromStdString(CGaubenEingabe::PruefePlatzieren(haus, code, dach));
  ASSERT_FALSE(warum.isEmpty());
  dialoge.Erwarte(warum);
  plazieren->trigger();
  ansicht->Kontextmenue()->close();
  QApplication::processEvents();
  // Refused with the reason: still the 3D phase, the 3D view in front.
  EXPECT_EQ(haus.Phase, Eingabephase::k3D);
  EXPECT_TRUE(ansicht->isVisible());
  EXPECT_FALSE(s.f()->Ansicht2D()->isVisible());
  EXPECT_FALSE(s.f()->Ansicht2D()->Gaube().Aktiv);
  // Editing needs a dormer on the face.
  int index = -1;
  dialoge.Erwarte(QString::fromStdString(CGaubenEingabe::PruefeBearbeiten(haus, code, index, dach)));
  ansicht->OnGaubeBearbeiten();
  EXPECT_EQ(haus.Phase, Eingabephase::k3D);
  EXPECT_TRUE(ansicht->isVisible());
  EXPECT_EQ(dialoge.gezeigt.size(), 3u);
}

TEST(Phase3D, ThePictureMessageWritesThe3DViewAtItsPictureSize) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Phase3D s;
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  QTest::mouseClick(CMainFrameTestzugang(s.f()).Hoehenangaben()->GetDlgItem(CHoehenangabenDlg::IdWeiter),
                    Qt::LeftButton);
  ASSERT_EQ(s.p.Gebaeude()->Phase, Eingabephase::k3D);
  C3DView* ansicht = s.f()->Ansicht3D();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
  const QRect vorher = ansicht->geometry();
  const QString name = s.p.Pfad("bild");
  EXPECT_EQ(SendeNachricht(s.f(), PrivateNachricht::Hausbild(name)), 1);
  const QImage bild(name + QStringLiteral(".jpg"));
  ASSERT_FALSE(bild.isNull());
  EXPECT_GT(Gemalt(bild), 20);
  // 629 x 434 with the frame; a child view has none.
  EXPECT_EQ(bild.size(), QSize(629, 434) * ansicht->devicePixelRatioF());
  EXPECT_EQ(ansicht->geometry(), vorher);
  // Without a name nothing is written.
  EXPECT_EQ(SendeNachricht(s.f(), PrivateNachricht::Hausbild(QString())), 0);
}

TEST(Phase3D, TheBasementKeyWordRegeneratesOnlyWhenTheVariantsMayGo) {
  ZAVI_BRAUCHT_GL();
  SkriptDialoge dialoge;
  Phase3D s;
  dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  QTest::mouseClick(CMainFrameTestzugang(s.f()).Hoehenangaben()->GetDlgItem(CHoehenangabenDlg::IdWeiter),
                    Qt::LeftButton);
  Haus& haus = *s.p.Gebaeude();
  ASSERT_EQ(haus.Phase, Eingabephase::k3D);
  C3DView* ansicht = s.f()->Ansicht3D();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ansicht));
  haus.AddVariante(true, s.f()->GetProgrammoptionen());
  ASSERT_EQ(haus.AnzahlVarianten, 1);
  const int keller = haus.KellerBeheizt;
  const int waende = haus.Waende.GetSize();
  ansicht->setFocus();
  // No: the variant and its measures stay, nothing is regenerated.
  dialoge.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Nein);
  QTest::keyClicks(ansicht, QStringLiteral("QXVSTAUNI"));
  EXPECT_EQ(haus.KellerBeheizt, keller);
  EXPECT_EQ(haus.AnzahlVarianten, 1);
  EXPECT_EQ(haus.Waende.GetSize(), waende);
  // Yes: the variants go and the building comes back with a heated basement, whose walls now
  // have records.
  dialoge.Erwarte(FensterUmgebung::TextVariantenLoeschen(), Antwort::Ja);
  QTest::keyClicks(ansicht, QStringLiteral("QXVSTAUNI"));
  EXPECT_NE(haus.KellerBeheizt, keller);
  EXPECT_EQ(haus.AnzahlVarianten, 0);
  EXPECT_GT(haus.Waende.GetSize(), waende);
}

TEST(Phase3D, PrintingTheViewWithoutAPrinterGivesAPdfBesideTheProject) {
  ZAVI_BRAUCHT_GL();
  if (DruckerInstalliert()) GTEST_SKIP() << "a printer is installed here";
  SkriptDialoge dialoge;
  Phase3D s;
  s.f()->NextPhase();
  ASSERT_EQ(s.p.Gebaeude()->Phase, Eingabephase::k3D);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(s.f()->Ansicht3D()));
  s.p.Doc()->SetPathName(s.p.Pfad("Haus.zvi"), false);
  // The user confirms the dialog as it comes up.
  struct Bestaetigt : DruckSeam {
    Bestaetigt() { vorher = SetDruckSeam(this); }
    ~Bestaetigt() override { SetDruckSeam(vorher); }
    bool Drucker(QWidget*, QPrinter& printer) override {
      datei = printer.outputFileName();
      return true;
    }
    void Vorschau(QWidget*, QPrinter&, const std::function<void(QPrinter*)>&) override {}
    DruckSeam* vorher = nullptr;
    QString datei;
  } druck;
  ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::Drucken));
  EXPECT_EQ(druck.datei, s.p.Pfad("3D Hausansicht.pdf"));
  QFile pdf(druck.datei);
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  const QByteArray inhalt = pdf.readAll();
  EXPECT_TRUE(inhalt.startsWith("%PDF"));
  EXPECT_EQ(QString::fromLatin1(inhalt).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))), 1);
}
