/*
 * Runs the print command in a started program showing results and checks the outcome from outside.
 * One test saves a project, opens the areas view and expects a PDF with at least one page in the
 * project's folder. The other walks one program through a chain of views and compares action
 * state, router state, actual printing and the button's pixels with a table. Both skip when a
 * printer is installed, since they expect the route without one.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QRegularExpression>
#include <QToolBar>
#include <functional>
#include <map>

#include "AppFixture.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/BestaetigterDruck.h"
#include "platform/gui/DruckAuswahl.h"
#include "platform/gui/Drucken.h"
#include "platform/gui/Nachrichten.h"
#include "reports/CFlaechenView.h"

namespace {

// Counts page objects by searching the raw bytes, so it sees only those stored uncompressed. The
// lookahead keeps the page tree out: "/Type /Page" counts, "/Type /Pages" does not. A file that
// cannot be opened gives -1, which fails a check for at least one page.
int Seiten(const QString& pdf) {
  QFile f(pdf);
  if (!f.open(QIODevice::ReadOnly)) return -1;
  return static_cast<int>(
      QString::fromLatin1(f.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page(?!s)"))));
}

// How far a picture stands out from its background: the colour distance of its pixels summed.
double Kontrast(const QImage& bild, const QColor& grund) {
  // Alpha is ignored. A black pixel on white adds 3 * 255 = 765, and the sum grows with the area,
  // so compare only pictures of equal size.
  const QImage b = bild.convertToFormat(QImage::Format_ARGB32);
  double summe = 0;
  for (int y = 0; y < b.height(); ++y) {
    for (int x = 0; x < b.width(); ++x) {
      const QColor c = b.pixelColor(x, y);
      summe += std::abs(c.red() - grund.red()) + std::abs(c.green() - grund.green()) +
               std::abs(c.blue() - grund.blue());
    }
  }
  return summe;
}

}  // namespace

TEST(Druckpfade, TheAreasViewPrintsIntoAPdfBesideTheProjectWithoutAPrinter) {
  if (DruckerInstalliert()) GTEST_SKIP() << "a printer is installed here";
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  // A saved project: its folder is where the PDF goes.
  const QString pfad = p.Pfad("Haus.zvi");
  ASSERT_TRUE(p.Doc()->OnSaveDocument(pfad));
  p.Doc()->SetPathName(pfad, false);
  p.Gebaeude()->Phase = Eingabephase::kErgebnis;
  p.Rahmen()->SetupPhase();
  SendeNachricht(p.Rahmen(), PrivateNachricht::FlaechenOeffnen());
  ASSERT_TRUE(CMainFrameTestzugang(p.Rahmen()).FlaechenAnsicht());
  BestaetigterDruck druck;
  ASSERT_TRUE(p.app->Router().Ausfuehren(Befehl::Drucken));
  EXPECT_EQ(druck.format, QPrinter::PdfFormat);
  EXPECT_EQ(QFileInfo(druck.datei).absolutePath(), QFileInfo(pfad).absolutePath());
  EXPECT_TRUE(druck.datei.endsWith(QStringLiteral(".pdf")));
  EXPECT_GE(Seiten(druck.datei), 1);
}

// The print button, its key and the command agree in every view of the results: enabled
// exactly where running it prints something, and the button looks greyed where it does not.
TEST(Druckpfade, PrintIsEnabledExactlyInTheViewsThatPrint) {
  if (DruckerInstalliert()) GTEST_SKIP() << "a printer is installed here";
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  p.Gebaeude()->AddVariante(true, DOptionen());
  p.Gebaeude()->Phase = Eingabephase::kErgebnis;
  f->SetupPhase();
  QToolBar* leiste = CMainFrameTestzugang(f).ToolBar();
  leiste->show();
  QWidget* knopf = leiste->widgetForAction(CMainFrameTestzugang(f).Aktion(Befehl::Drucken));
  ASSERT_TRUE(knopf);
  // Keyed by the case's text, so two cases with the same text would overwrite each other's value.
  std::map<std::string, double> kontrast;
  double aktiv = 0;
  // The order matters: each step starts from the view the previous one left open, and the first
  // checks the state right after SetupPhase.
  const struct {
    const char* ansicht;
    std::function<void()> oeffne;
    bool druckt;
  } faelle[] = {
      {"renovation menu page", [] {}, false},
      {"demand view", [f] { f->ShowBedarf(0); }, false},
      {"report view over the demand view",
       [f] { SendeNachricht(f, PrivateNachricht::ReportOeffnen(0, std::nullopt)); }, true},
      {"demand view again", [f] { SendeNachricht(f, PrivateNachricht::ReportSchliessen()); }, false},
      {"areas view", [f] { SendeNachricht(f, PrivateNachricht::FlaechenOeffnen()); }, true},
      {"demand view after the areas view", [f] { SendeNachricht(f, PrivateNachricht::FlaechenSchliessen()); },
       false},
      {"renovation menu page after the demand view", [f] { f->OnBedarfDlgClosed(); }, false},
      {"detail view", [f] { SendeNachricht(f, PrivateNachricht::SanDetailOeffnen(0, 1)); }, false},
  };
  for (const auto& fall : faelle) {
    fall.oeffne();
    Programm::Warte();
    // Objects released with deleteLater are destroyed here, so a closed view cannot linger into
    // the checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(CMainFrameTestzugang(f).Aktion(Befehl::Drucken)->isEnabled(), fall.druckt) << fall.ansicht;
    EXPECT_EQ(p.app->Router().Status(Befehl::Drucken).enabled, fall.druckt) << fall.ansicht;
    // Fresh for each case, so a file name from an earlier print cannot count for this one.
    BestaetigterDruck druck;
    p.app->Router().Ausfuehren(Befehl::Drucken);
    EXPECT_EQ(!druck.datei.isEmpty(), fall.druckt) << fall.ansicht;
    kontrast[fall.ansicht] = Kontrast(knopf->grab().toImage(), leiste->palette().color(QPalette::Window));
    if (fall.druckt) aktiv = std::max(aktiv, kontrast[fall.ansicht]);
  }
  ASSERT_GT(aktiv, 0);
  // Needs its own loop because aktiv is final only after all cases have run. With aktiv at 9000, a
  // greyed button must stay below 4500.
  for (const auto& fall : faelle) {
    if (fall.druckt) continue;
    EXPECT_LT(kontrast[fall.ansicht], aktiv / 2) << fall.ansicht << ": the button looks enabled";
  }
}
