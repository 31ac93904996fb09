#include <gtest/gtest.h>

#include <GL/gl.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QMouseEvent>
#include <QPrinter>
#include <QTest>
#include <memory>

#include "graphics/C3DView.h"
#include "graphics/gl/Ansichtsrahmen.h"
#include "graphics/gl/GLUmgebung.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Zone.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/TestAnwendung.h"

namespace {

std::unique_ptr<Plane> Flaeche(std::int32_t code, Punkt3D a, Punkt3D b, Punkt3D c, Punkt3D d) {
  auto p = std::make_unique<Plane>();
  p->Ecken = {a, b, c, d};
  p->Code = p->Traegercode = p->Ursprungscode = code;
  return p;
}

// A view of a building of its own in the 3D phase: one horizontal roof face over the whole
// grid at the height of the scene centre, so that it fills the middle of the picture.
struct Ansicht3D {
  Haus haus;
  Ansichtsrahmen rahmen;
  std::unique_ptr<C3DView> view;

  explicit Ansicht3D(C3DView::Ansichtsart art = C3DView::Ansichtsart::Eingabe, int w = 300, int h = 300,
                     QWidget* parent = nullptr) {
    haus.Phase = Eingabephase::k3D;
    haus.Flaechen.Add(Flaeche(9000000, {0, 4, 0}, {20, 4, 0}, {20, 4, 20}, {0, 4, 20}));
    rahmen.haus = &haus;
    view = std::make_unique<C3DView>(parent, art, &rahmen);
    // Only the surface: the overlays would cross the middle.
    view->Anzeige().nordpfeil = false;
    view->Anzeige().kanten = false;
    view->resize(w, h);
    if (art == C3DView::Ansichtsart::Anzeige) {
      view->CreateAnsicht();
    } else {
      view->show();
    }
    EXPECT_TRUE(QTest::qWaitForWindowExposed(view.get()));
  }
  QColor Mitte() {
    const QImage bild = view->grabFramebuffer();
    return bild.pixelColor(bild.width() / 2, bild.height() / 2);
  }
  QColor Ecke() { return view->grabFramebuffer().pixelColor(2, 2); }
  void Ziehen(QPoint von, QPoint nach, Qt::KeyboardModifiers mod = Qt::NoModifier) {
    QTest::mousePress(view.get(), Qt::LeftButton, mod, von);
    QMouseEvent ev(QEvent::MouseMove, nach, view->mapToGlobal(nach), Qt::NoButton, Qt::LeftButton, mod);
    QApplication::sendEvent(view.get(), &ev);
    QTest::mouseRelease(view.get(), Qt::LeftButton, mod, nach);
  }
};

bool IstWeiss(const QColor& c) { return c.red() > 250 && c.green() > 250 && c.blue() > 250; }

}  // namespace

TEST(C3DView, ZeigtDachflaecheHellrotNurBeiBeheiztemDachraum) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  const QColor c = a.Mitte();
  EXPECT_TRUE(a.view->IsListeGebaut());
  // Light red under the ambient light alone.
  EXPECT_GT(c.red(), c.green() + 40) << c.name().toStdString();
  EXPECT_NEAR(c.green(), c.blue(), 4);
  EXPECT_TRUE(IstWeiss(a.Ecke()));
  EXPECT_FALSE(a.haus.ModellGeaendert);

  a.haus.DachraumBeheizt = Haus::kDachraumUnbeheizt;
  EXPECT_FALSE(IstWeiss(a.Mitte()));  // the list is kept until the building asks for a rebuild
  a.haus.ModellGeaendert = true;
  EXPECT_TRUE(IstWeiss(a.Mitte()));
}

TEST(C3DView, ZeichnetNachEinemNeuenKontextWiederDasGebaeude) {
  ZAVI_BRAUCHT_GL();
  // The toolkit makes the view's context anew when the view goes into another window (and
  // when it was drawn hidden before its window could share a context): the display list of
  // the old context is gone with it.
  QWidget fenster;
  fenster.resize(300, 300);
  Ansicht3D a;
  ASSERT_FALSE(IstWeiss(a.Mitte()));
  a.view->setParent(&fenster);
  a.view->show();
  fenster.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
  EXPECT_FALSE(IstWeiss(a.Mitte())) << "the building is gone with the old context";
}

TEST(C3DView, ZeichnetVorDemDreiDPhaseUndOhneFlaechenNichts) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  EXPECT_FALSE(IstWeiss(a.Mitte()));
  a.haus.Phase = Eingabephase::kDachumrisse;
  a.haus.ModellGeaendert = true;
  EXPECT_TRUE(IstWeiss(a.Mitte()));
  // Before the 3D phase the building is not even looked at.
  EXPECT_TRUE(a.haus.ModellGeaendert);
  a.haus.Phase = Eingabephase::k3D;
  a.haus.Flaechen.RemoveAll();
  EXPECT_TRUE(IstWeiss(a.Mitte()));
  EXPECT_FALSE(a.view->IsListeGebaut());
  // Without surfaces the list is built again at every paint.
  a.haus.Flaechen.Add(Flaeche(9000000, {0, 4, 0}, {20, 4, 0}, {20, 4, 20}, {0, 4, 20}));
  EXPECT_FALSE(IstWeiss(a.Mitte()));
  EXPECT_TRUE(a.view->IsListeGebaut());
}

TEST(C3DView, BodenUmrissWirdSchwarzGezeichnet) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  a.haus.Flaechen.RemoveAll();
  a.haus.Flaechen.Add(Flaeche(4000000, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}));
  // A concave outline round the grid centre; the basement height puts it at the centre.
  Zone& z = *a.haus.Zonen[0];
  z.Kellerhoehe = 4;
  for (Punkt2D p : {Punkt2D(2, 2), Punkt2D(18, 2), Punkt2D(18, 18), Punkt2D(10, 12), Punkt2D(2, 18)}) {
    z.Umriss.Add(p);
  }
  a.haus.ModellGeaendert = true;
  const QColor c = a.Mitte();
  EXPECT_LT(c.red() + c.green() + c.blue(), 30) << c.name().toStdString();
  a.view->Anzeige().boeden = false;
  a.haus.ModellGeaendert = true;
  EXPECT_TRUE(IstWeiss(a.Mitte()));
}

TEST(C3DView, AnsichtsKopieHatIhreEigeneListe) {
  ZAVI_BRAUCHT_GL();
  QWidget eltern;
  eltern.resize(300, 300);
  eltern.show();
  Ansicht3D eingabe;
  Ansicht3D kopie(C3DView::Ansichtsart::Anzeige, 300, 300, &eltern);
  EXPECT_EQ(kopie.view->parentWidget(), &eltern);
  EXPECT_EQ(kopie.view->windowTitle(), QStringLiteral("3D Ansicht"));
  EXPECT_FALSE(IstWeiss(eingabe.Mitte()));
  EXPECT_FALSE(IstWeiss(kopie.Mitte()));
  EXPECT_EQ(eingabe.view->GetListennummer(), 1);
  EXPECT_EQ(kopie.view->GetListennummer(), 2);
  kopie.view->makeCurrent();
  EXPECT_TRUE(glIsList(2));
  kopie.view->doneCurrent();
  eingabe.view->makeCurrent();
  EXPECT_TRUE(glIsList(1));
  eingabe.view->doneCurrent();
}

// The building changes (a dormer is placed) while both views show it, and the display copy
// paints first: the input view all the same shows the change, and a right click picks what
// it shows.
TEST(C3DView, BeideAnsichtenZeigenDieAenderungAuchWennDieKopieZuerstMalt) {
  ZAVI_BRAUCHT_GL();
  QWidget eltern;
  eltern.resize(300, 300);
  eltern.show();
  Ansicht3D eingabe;
  auto kopie = std::make_unique<C3DView>(&eltern, C3DView::Ansichtsart::Anzeige, &eingabe.rahmen);
  kopie->resize(300, 300);
  kopie->CreateAnsicht();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(kopie.get()));
  const QColor dach = eingabe.Mitte();
  (void)kopie->grabFramebuffer();
  EXPECT_EQ(eingabe.view->Waehle(150, 150), 9000000);
  // A grey piece of ceiling over the middle of the roof face.
  eingabe.haus.Flaechen.Add(Flaeche(15000000, {5, 4.5, 5}, {15, 4.5, 5}, {15, 4.5, 15}, {5, 4.5, 15}));
  eingabe.haus.ModellGeaendert = true;
  (void)kopie->grabFramebuffer();
  EXPECT_FALSE(eingabe.haus.ModellGeaendert);
  const QColor neu = eingabe.Mitte();
  EXPECT_NE(neu, dach) << neu.name().toStdString();
  EXPECT_NEAR(neu.red(), neu.green(), 4) << neu.name().toStdString();
  EXPECT_EQ(eingabe.view->Waehle(150, 150), 15000000);
  // Taken away again, the input view painting first this time: the copy follows.
  eingabe.haus.Flaechen.RemoveAt(eingabe.haus.Flaechen.GetSize() - 1);
  eingabe.haus.ModellGeaendert = true;
  EXPECT_EQ(eingabe.Mitte(), dach);
  const QImage bild = kopie->grabFramebuffer();
  EXPECT_EQ(bild.pixelColor(bild.width() / 2, bild.height() / 2), dach);
}

TEST(C3DView, MausDrehtNurMitDerLinkenTasteAllein) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  const QImage vorher = a.view->grabFramebuffer();
  a.Ziehen(QPoint(100, 100), QPoint(141, 90));
  EXPECT_DOUBLE_EQ(a.view->Kamera().DrehungY, 80);
  EXPECT_DOUBLE_EQ(a.view->Kamera().DrehungX, 55);
  EXPECT_NE(a.view->grabFramebuffer(), vorher);
  for (Qt::KeyboardModifiers mod : {Qt::ShiftModifier, Qt::ControlModifier}) {
    a.Ziehen(QPoint(100, 100), QPoint(160, 160), mod);
    EXPECT_DOUBLE_EQ(a.view->Kamera().DrehungY, 80);
    EXPECT_DOUBLE_EQ(a.view->Kamera().DrehungX, 55);
  }
}

TEST(C3DView, BildTastenZoomen) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  const double basis = a.view->Kamera().BasisAugabstand;
  QTest::keyClick(a.view.get(), Qt::Key_PageUp);
  EXPECT_DOUBLE_EQ(a.view->Kamera().Augabstand, basis * 0.9);
  for (int i = 0; i < 10; ++i) QTest::keyClick(a.view.get(), Qt::Key_PageUp);
  EXPECT_DOUBLE_EQ(a.view->Kamera().Zoom, 0.5);
  for (int i = 0; i < 20; ++i) QTest::keyClick(a.view.get(), Qt::Key_PageDown);
  EXPECT_DOUBLE_EQ(a.view->Kamera().Zoom, 2.0);
  EXPECT_DOUBLE_EQ(a.view->Kamera().Augabstand, basis * 2);
}

// The main window and the view tab still name the kind by its old number.
TEST(C3DView, ZeigenNummeriertDieElementeNurInDerEingabeansicht) {
  ZAVI_BRAUCHT_GL();
  for (C3DView::Ansichtsart art : {C3DView::Ansichtsart::Eingabe, C3DView::Ansichtsart::Anzeige}) {
    const bool eingabe = art == C3DView::Ansichtsart::Eingabe;
    SCOPED_TRACE(eingabe);
    QWidget eltern;
    Haus haus;
    haus.Phase = Eingabephase::k3D;
    for (int i = 0; i < 3; ++i) haus.Waende.Add(std::make_unique<DWand>());
    haus.Fenster.Add(std::make_unique<DFenster>());
    Ansichtsrahmen rahmen;
    rahmen.haus = &haus;
    C3DView view(&eltern, art, &rahmen);
    eltern.show();
    if (!eingabe) view.CreateAnsicht();
    else view.show();
    const int n = eingabe ? 1 : 0;
    EXPECT_EQ(haus.Waende[0]->Nummer, 0 + n);
    EXPECT_EQ(haus.Waende[2]->Nummer, eingabe ? 3 : 0);
    EXPECT_EQ(haus.Fenster[0]->Nummer, n);
  }
}

TEST(C3DView, GLFehleranzeigeImFenstertitel) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  a.view->setWindowTitle(QStringLiteral("vorher"));
  a.view->grabFramebuffer();
  EXPECT_EQ(a.view->windowTitle(), QStringLiteral("vorher"));
  a.view->SetGLFehleranzeige(true);
  a.view->grabFramebuffer();
  EXPECT_EQ(a.view->windowTitle(), QStringLiteral("OpenGL im grünen Bereich"));
}

namespace {

class TestOrdner {
 public:
  TestOrdner() {
    pfad_ = QDir::temp().filePath(
        QStringLiteral("zavi_3d_%1_%2")
            .arg(QCoreApplication::applicationPid())
            .arg(QString::fromLatin1(testing::UnitTest::GetInstance()->current_test_info()->name())));
    QDir(pfad_).removeRecursively();
    QDir().mkpath(pfad_);
  }
  ~TestOrdner() { QDir(pfad_).removeRecursively(); }
  QString Datei(const QString& name) const { return pfad_ + u'/' + name; }

 private:
  QString pfad_;
};

// Prints into a PDF file instead of asking for a printer.
class PdfDrucker : public DruckSeam {
 public:
  PdfDrucker(QString datei, bool ok) : datei_(std::move(datei)), ok_(ok) { vorher_ = SetDruckSeam(this); }
  ~PdfDrucker() override { SetDruckSeam(vorher_); }
  bool Drucker(QWidget*, QPrinter& printer) override {
    dokument = printer.docName();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(datei_);
    return ok_;
  }
  void Vorschau(QWidget*, QPrinter&, const std::function<void(QPrinter*)>&) override {
    ADD_FAILURE() << "no preview expected";
  }
  QString dokument;

 private:
  QString datei_;
  bool ok_;
  DruckSeam* vorher_ = nullptr;
};

}  // namespace

TEST(C3DViewBild, RenderToJpegSchreibtDasBildInDerFenstergroesse) {
  ZAVI_BRAUCHT_GL();
  TestOrdner ordner;
  Ansicht3D a(C3DView::Ansichtsart::Eingabe, 240, 160);
  const QString pfad = ordner.Datei(QStringLiteral("haus.jpg"));
  ASSERT_TRUE(a.view->RenderToJpeg(pfad));
  QImage bild;
  ASSERT_TRUE(bild.load(pfad, "JPEG"));
  EXPECT_EQ(bild.size(), QSize(240, 160));
  const QColor mitte = bild.pixelColor(120, 80);
  EXPECT_GT(mitte.red(), mitte.green() + 40) << mitte.name().toStdString();
  EXPECT_TRUE(IstWeiss(bild.pixelColor(2, 2)));
  EXPECT_FALSE(a.view->HatDib());
  // The window draws its own list again afterwards.
  EXPECT_GT(a.Mitte().red(), a.Mitte().green() + 40);
}

TEST(C3DViewBild, BildschirmfotoPrueftDenDateinamen) {
  ZAVI_BRAUCHT_GL();
  TestOrdner ordner;
  Ansicht3D a;
  SkriptDialoge dialoge;
  const QString kurz = ordner.Datei(QStringLiteral("x.jp"));
  dialoge.ErwarteDatei(kurz);
  dialoge.Erwarte(QStringLiteral("Fehlerhafter Dateiname..."));
  a.view->SaveBildschirmfoto();
  ASSERT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(dialoge.gezeigt[0].titel, QStringLiteral("Fehler"));
  EXPECT_FALSE(QFileInfo::exists(kurz));
  const QString gut = ordner.Datei(QStringLiteral("a.jpg"));
  dialoge.ErwarteDatei(gut);
  a.view->SaveBildschirmfoto();
  QImage bild;
  EXPECT_TRUE(bild.load(gut, "JPEG"));
  EXPECT_EQ(bild.size(), a.view->size());
  dialoge.ErwarteDatei(QString());
  a.view->SaveBildschirmfoto();
  EXPECT_EQ(QDir(ordner.Datei(QString())).entryList(QDir::Files).size(), 1);
}

TEST(C3DViewBild, BegleitbildMitNamenInFesterGroesse) {
  ZAVI_BRAUCHT_GL();
  TestOrdner ordner;
  QWidget eltern;
  eltern.resize(800, 600);
  eltern.show();
  Ansicht3D a(C3DView::Ansichtsart::Eingabe, 300, 200, &eltern);
  a.view->move(20, 30);
  const QRect vorher = a.view->geometry();
  ASSERT_TRUE(a.view->SaveBild(ordner.Datei(QStringLiteral("begleit"))));
  EXPECT_EQ(a.view->geometry(), vorher);
  QImage bild;
  ASSERT_TRUE(bild.load(ordner.Datei(QStringLiteral("begleit.jpg")), "JPEG"));
  EXPECT_EQ(bild.size(), QSize(629, 434));
  EXPECT_GT(bild.pixelColor(314, 217).red(), bild.pixelColor(314, 217).green() + 40);
}

TEST(C3DViewBild, DruckenNurNachDemDruckdialog) {
  ZAVI_BRAUCHT_GL();
  TestOrdner ordner;
  Ansicht3D a;
  const QString pdf = ordner.Datei(QStringLiteral("druck.pdf"));
  {
    PdfDrucker abbruch(pdf, false);
    a.view->PrintHausansicht();
    EXPECT_FALSE(QFileInfo::exists(pdf));
  }
  PdfDrucker drucker(pdf, true);
  a.view->PrintHausansicht();
  EXPECT_EQ(drucker.dokument, QStringLiteral("3D Hausansicht"));
  QFile f(pdf);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray inhalt = f.readAll();
  EXPECT_TRUE(inhalt.startsWith("%PDF"));
  // The picture goes onto the page as an image.
  EXPECT_TRUE(inhalt.contains("/Image")) << inhalt.size();
  EXPECT_FALSE(a.view->HatDib());
}

TEST(C3DViewBild, DibZeilenVonUntenMitAuffuellung) {
  QImage bild(3, 2, QImage::Format_RGB32);
  bild.fill(Qt::black);
  bild.setPixelColor(0, 0, QColor(10, 20, 30));
  bild.setPixelColor(2, 1, QColor(40, 50, 60));
  DibKopf kopf;
  std::vector<std::uint8_t> zeilen;
  ASSERT_TRUE(C3DView::ConvertDdbToDib(bild, kopf, zeilen));
  EXPECT_EQ(kopf.Breite, 3);
  EXPECT_EQ(kopf.Hoehe, 2);
  EXPECT_EQ(kopf.Bitzahl, 24);
  ASSERT_EQ(zeilen.size(), 24u);  // two rows of 9 bytes padded to 12
  // The bottom row comes first, blue before green before red.
  EXPECT_EQ(zeilen[6], 60);
  EXPECT_EQ(zeilen[7], 50);
  EXPECT_EQ(zeilen[8], 40);
  EXPECT_EQ(zeilen[12], 30);
  EXPECT_EQ(zeilen[13], 20);
  EXPECT_EQ(zeilen[14], 10);
  EXPECT_FALSE(C3DView::ConvertDdbToDib(QImage(), kopf, zeilen));
}

TEST(C3DView, VersteckteWoerterAnimationUndPause) {
  ZAVI_BRAUCHT_GL();
  Ansicht3D a;
  C3DView& v = *a.view;
  v.setFocus();
  QTest::keyClicks(&v, QStringLiteral("QXVTIRAM"));
  EXPECT_FALSE(v.Anzeige().boeden);
  EXPECT_EQ(v.Tasten().Zahl(), 0);
  EXPECT_TRUE(a.haus.ModellGeaendert);
  const int dachraum = a.haus.DachraumBeheizt;
  QTest::keyClicks(&v, QStringLiteral("QXVWOPI"));
  EXPECT_NE(a.haus.DachraumBeheizt, dachraum);
  // The exploding animation runs on its timer until Pause.
  QTest::keyClicks(&v, QStringLiteral("PELIKO"));
  EXPECT_TRUE(v.AnimationLaeuft());
  QTest::qWait(200);
  EXPECT_GT(v.Anzeige().animation, 0);
  QTest::keyClick(&v, Qt::Key_X);
  EXPECT_EQ(v.Tasten().Zahl(), 1);
  QTest::keyClick(&v, Qt::Key_Pause);
  EXPECT_FALSE(v.AnimationLaeuft());
  EXPECT_EQ(v.Anzeige().animation, 0);
  EXPECT_EQ(v.Tasten().Zahl(), 0);

  // The display-only copy takes no words, only Pause and the zoom keys.
  Ansicht3D kopie(C3DView::Ansichtsart::Anzeige);
  QTest::keyClicks(kopie.view.get(), QStringLiteral("QXVTIRAM"));
  EXPECT_TRUE(kopie.view->Anzeige().boeden);
  EXPECT_EQ(kopie.view->Tasten().Zahl(), 0);
}
