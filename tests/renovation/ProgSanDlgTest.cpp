// The progress dialog: its texts, the cancel flag and a run that the user cancels.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <clocale>

#include "platform/gui/Befehle.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/TestAnwendung.h"
#include "renovation/CProgSanDlg.h"
#include "renovation/VariantenRahmen.h"
#include "renovation/core/ProgSanFixture.h"

// Drives the dialog by hand through its setters, PumpMessages and Close, then lets CProgSan drive
// it in a run that finds nothing and in one that is cancelled. Controls are read back by their
// ids, so the checks see what the widgets hold. Cancelling sets a flag that the pump returns to
// its caller; the closing comes from Close or from the end of a run. Where a test works by hand,
// Create comes before the setters.
std::vector<std::string> Namen(const SanKandidatListe&) { return {}; }

namespace {

// The enumerator's value is the control's id. The control must be a QLabel, since the cast's
// result is used at once.
QString Text(const CProgSanDlg& d, ProgSanText feld) {
  return qobject_cast<QLabel*>(d.GetDlgItem(static_cast<int>(feld)))->text();
}

TEST(ProgSanDlg, CancelOnlySetsTheFlag) {
  CProgSanDlg d(nullptr);
  d.Create();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.windowTitle(), QStringLiteral("Automatische Sanierung"));
  EXPECT_EQ(Text(d, ProgSanText::Taetigkeit), QStringLiteral("Was mache ich gerade?"));
  d.SetText(ProgSanText::Fortschritt, "Analysiere Variante 10 von 24...");
  EXPECT_EQ(Text(d, ProgSanText::Fortschritt), QStringLiteral("Analysiere Variante 10 von 24..."));
  auto* balken = qobject_cast<QProgressBar*>(d.GetDlgItem(CProgSanDlg::IdFortschrittsbalken));
  ASSERT_NE(balken, nullptr);
  EXPECT_EQ(balken->maximum(), 100);
  EXPECT_EQ(d.PumpMessages(), 0);

  auto* knopf = qobject_cast<QPushButton*>(d.GetDlgItem(IDCANCEL));
  ASSERT_NE(knopf, nullptr);
  EXPECT_EQ(knopf->text(), QStringLiteral("&Abbrechen"));
  // click() runs the button's handler before it returns, so the flag is set by the next line,
  // while the dialog must stay open.
  knopf->click();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.PumpMessages(), 1);
  // Reading the flag does not clear it: a second call still returns 1.
  EXPECT_EQ(d.PumpMessages(), 1);
  d.Close();
  EXPECT_FALSE(d.isVisible());

  // Escape does the same; a new run starts without the flag.
  d.Create();
  EXPECT_EQ(d.GetAbbruch(), 0);
  // QDialog calls reject() for Escape, and its own version would hide the dialog; here it may only
  // set the flag.
  d.reject();
  EXPECT_TRUE(d.isVisible());
  EXPECT_EQ(d.GetAbbruch(), 1);
}

TEST(ProgSanDlg, TheBarFollowsTotalsBeyondItsRange) {
  CProgSanDlg d(nullptr);
  d.Create();
  auto* balken = qobject_cast<QProgressBar*>(d.GetDlgItem(CProgSanDlg::IdFortschrittsbalken));
  d.SetBereich(24);
  d.SetPosition(20);
  EXPECT_EQ(balken->maximum(), 24);
  EXPECT_EQ(balken->value(), 20);
  // Ten billion is beyond the int of a QProgressBar (2,147,483,647), so the dialog has to scale
  // it. Only the proportion is checked: 5 of 10 billion must stand at half, whatever maximum the
  // bar got.
  const std::int64_t gross = 10'000'000'000LL;
  d.SetBereich(gross);
  d.SetPosition(gross / 2);
  EXPECT_GT(balken->maximum(), 0);
  EXPECT_NEAR(static_cast<double>(balken->value()) / balken->maximum(), 0.5, 1e-6);
}

// The enumeration reports its progress every ten combinations; the dialog shows the last report
// when its pump lets the window system work, and when it closes.
TEST(ProgSanDlg, ProgressIsShownAtThePaceOfThePump) {
  CProgSanDlg d(nullptr);
  d.Create();
  auto* balken = qobject_cast<QProgressBar*>(d.GetDlgItem(CProgSanDlg::IdFortschrittsbalken));
  d.SetBereich(1000);
  d.SetPosition(0);
  EXPECT_EQ(d.PumpMessages(), 0);  // the first call after Create works at once
  // No pump runs between these two reports and the checks, so label and bar keep their earlier
  // contents.
  d.SetFortschritt(10, 1000);
  d.SetFortschritt(20, 1000);
  EXPECT_EQ(Text(d, ProgSanText::Fortschritt), QStringLiteral("Anzahl der untersuchten Varianten"));
  EXPECT_EQ(balken->value(), 0);
  QElapsedTimer uhr;
  uhr.start();
  // The pump shows a report only at its own pace, so the test keeps asking. Report 20 has replaced
  // 10 by then; after 5 seconds the loop gives up and the check below fails.
  while (Text(d, ProgSanText::Fortschritt) != QStringLiteral("Analysiere Variante 20 von 1000...") &&
         uhr.elapsed() < 5000) {
    d.PumpMessages();
  }
  EXPECT_EQ(Text(d, ProgSanText::Fortschritt), QStringLiteral("Analysiere Variante 20 von 1000..."));
  EXPECT_EQ(balken->value(), 20);
  // No pump follows this report, so Close itself has to bring it to the label and the bar.
  d.SetFortschritt(990, 1000);
  d.Close();
  EXPECT_EQ(Text(d, ProgSanText::Fortschritt), QStringLiteral("Analysiere Variante 990 von 1000..."));
  EXPECT_EQ(balken->value(), 990);
}

namespace {

// The main window as the run sees it: it only counts the renovation page shown.
struct Seitenrahmen : VariantenRahmen {
  int seite = 0;
  Haus* GetHaus() override { return nullptr; }
  void SetModifiedFlag() override {}
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  const DOptionen& GetProgrammoptionen() const override { return optionen; }
  QWidget* Fenster() override { return nullptr; }
  ErgebnisRahmen* Ergebnisse() override { return nullptr; }
  int GetOffeneEditoren() const override { return 0; }
  void SetOffeneEditoren(int) override {}
  void ShowSanierungPage() override { ++seite; }
  CBedarfDlg* ShowBedarf(int) override { return nullptr; }
  CBedarfDlg* BedarfPanel() const override { return nullptr; }
  CBedarfView* BedarfAnsicht() const override { return nullptr; }
  void ShowBedarfView(bool) override {}
  QWidget* ShowSanDetail(int, int, const Haus*) override { return nullptr; }
  void LoeseSanDetail(const Haus*) override {}
  void OnSanEingabeDlgClosed(int, bool) override {}
  DOptionen optionen;
};

}  // namespace

TEST(ProgSanDlg, MessagesGoThroughTheSeamAndThePageHook) {
  SkriptDialoge dialoge;
  dialoge.Erwarte(
      QStringLiteral("Für das eingegebene Gebäude konnten keine Sanierungsvorschläge ermittelt werden."));
  Seitenrahmen rahmen;
  CProgSanDlg d(&rahmen);
  auto haus = TestHaus();
  DOptionen optionen;
  optionen.mo_Index = 5;
  // The source stays empty, so the run has no measure to suggest: it returns false after the
  // message, yet still shows the page.
  TestQuelle quelle;
  CProgSan opt(*haus, optionen, quelle, d);
  EXPECT_FALSE(opt.RunOptimierung());
  EXPECT_EQ(rahmen.seite, 1);
  EXPECT_FALSE(d.isVisible());
}

// A click on "&Abbrechen" waiting in the queue is seen by the pump during the search.
TEST(ProgSanDlg, ARunCanBeCancelled) {
  auto haus = TestHaus();
  DOptionen optionen;
  TestQuelle quelle;
  for (int i = 0; i < 50; ++i) quelle.Opak[SanArt::Wand].push_back(Daemmung("w", 0.3, 50 + i));
  CProgSanDlg d(nullptr);
  // A timer of 0 ms fires only once events are processed. Nothing here does that before the run,
  // so the click arrives while the run pumps. With d as context, the timer dies with the dialog.
  QTimer::singleShot(0, &d, [&d] { qobject_cast<QPushButton*>(d.GetDlgItem(IDCANCEL))->click(); });
  CProgSan opt(*haus, optionen, quelle, d);
  // A cancelled run still returns true and keeps one result, unlike the run without suggestions
  // above.
  ASSERT_TRUE(opt.RunOptimierung());
  EXPECT_LT(opt.GetLaenge(SanArt::Wand), 51);
  EXPECT_EQ(opt.GetErgebnisse().size(), 1u);
  EXPECT_FALSE(d.isVisible());
}

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TestAnwendung app(argc, argv);
  // Set after the application is built, because Qt's constructor on Unix takes over the
  // environment's locale; C number functions would otherwise follow the machine's decimal sign.
  std::setlocale(LC_NUMERIC, "C");
  SetBenutzerZahlenstil(Zahlenstil::Deutsch());
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
