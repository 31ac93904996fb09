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
  for (const char* falsch : {"löscht alleGauben-, Fenster-", "bestimmen !", "Cancel", "grösser 0",
                             "Details Wand - ", "die die Varianten"}) {
    EXPECT_FALSE(Fehler(QString::fromUtf8(falsch)).isEmpty()) << falsch;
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
