// The program's own texts read as German: no words run together, no English, no space before
// an exclamation or question mark, no Swiss "ss" for "ß", no caption ending on a dash.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "app/AppFixture.h"
#include "app/CAufloesungDlg.h"
#include "app/CMainFrame.h"
#include "app/Textregeln.h"
#include "catalogdialogs/CSpeichernDialog.h"
#include "graphics/CEingabeassistentDlg.h"
#include "model/Phase.h"
#include "reports/CReportGenDlg.h"

namespace {
TEST(Texte, TheRulesCatchTheSlipsTheyAreFor) {
  // Each slip named by its own rule: one that another rule catches as well proves nothing.
  const struct {
    const char* falsch;
    const char* grund;
  } faelle[] = {{"löscht alleGauben-, Fenster-", "words run together"},
                {"bestimmen !", "space before ! or ?"},
                {"Cancel", "English"},
                {"grösser 0", "ss for ß"},
                {"Details Wand - ", "ends on a dash"},
                {"die die Varianten", "a word twice"}};
  for (const auto& f : faelle) {
    EXPECT_EQ(Fehler(QString::fromUtf8(f.falsch)), QString::fromUtf8(f.grund)) << f.falsch;
  }
  for (const char* richtig : {"löscht alle Gauben-, Fenster- sowie", "W/m²K", "kWh/m²a", "ZAVI", "3D-Ansicht",
                              "Details Wand - W3", "Grundriss-, Dachlinien- und Höheneingaben"}) {
    EXPECT_TRUE(Fehler(QString::fromUtf8(richtig)).isEmpty()) << richtig;
  }
}

TEST(Texte, MessagesOfThePrograms) {
  const QString texte[] = {
      CEingabeassistentDlg::TextZurueck3D(),
      CEingabeassistentDlg::TextDachGenerator(),
      CMainFrameTestzugang::TextZurueckZurEingabe(),
      CReportGenDlg::TextFehler(),
      CReportGenDlg::TextBenutzerDefiniert(),
      CSpeichernDialog::TextOeffnen(),
      CSpeichernDialog::TextSchreiben(),
      CSpeichernDialog::TextBildAusserhalb(),
      CAufloesungDlg::Text(),
  };
  for (const QString& t : texte)
    EXPECT_TRUE(Fehler(t).isEmpty()) << t.toStdString() << ": " << Fehler(t).toStdString();
}

// Every label, button, group and window title the main window shows on its pages.
TEST(Texte, WhatTheMainWindowShows) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  CMainFrame* f = p.Rahmen();
  for (int phase : {Eingabephase::kProjekt, Eingabephase::kWand, Eingabephase::kFenster, Eingabephase::kSteildach,
                    Eingabephase::kFlachdach, Eingabephase::kDecke, Eingabephase::kBoden, Eingabephase::kHeizung,
                    Eingabephase::kProjekt2}) {
    p.Gebaeude()->Phase = phase;
    f->SetupPhase();
    PruefeFenster(f, "phase " + std::to_string(phase));
  }
}

}  // namespace
