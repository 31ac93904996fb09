/*
 * Checks that the status bar shows guidance texts of any length on one line, cutting those that do
 * not fit and offering the whole text as a tool tip. The test starts the program at two window
 * widths and sends each text from Hinweise through the bar. It compares what is drawn with the
 * full text and fetches the tip through Tooltip.
 */
#include <QHelpEvent>
#include <QLabel>
#include <QToolTip>

#include "AppFixture.h"
#include "app/core/Eingabephasen.h"
#include "graphics/core/C2DEingabe.h"
#include "model/Phase.h"
#include "widgets/CStatusleiste.h"

namespace {

// Every guidance text of the input phases and of the floor plan's drawing.
QStringList Hinweise() {
  QStringList texte;
  for (int phase = 0; phase <= Eingabephase::kErgebnis; ++phase) {
    const std::string t = Eingabephasen::Hinweistext(phase);
    // Phases without guidance give an empty text and are left out.
    if (!t.empty()) texte << QString::fromStdString(t);
  }
  // The outcomes are listed by hand, so a new one with a hint has to be added here.
  for (Grundrissergebnis e :
       {Grundrissergebnis::Ausserhalb, Grundrissergebnis::Kreuzt, Grundrissergebnis::Selbstkreuzung,
        Grundrissergebnis::ZuWenigEcken, Grundrissergebnis::Geschlossen}) {
    texte << QString::fromStdString(C2DEingabe::Hinweis(e));
  }
  return texte;
}

// The tool tip shown where the mouse rests on the message.
QString Tooltip(CStatusleiste* leiste) {
  const QPoint punkt = leiste->Meldungsfeld().center();
  // Sends the help event straight to the bar, so no real mouse has to rest there until the tip
  // appears.
  QHelpEvent e(QEvent::ToolTip, punkt, leiste->mapToGlobal(punkt));
  QApplication::sendEvent(leiste, &e);
  return QToolTip::isVisible() ? QToolTip::text() : QString();
}

}  // namespace

TEST(Statusleiste, ALongGuidanceTextEndsInAnEllipsisAndShowsWholeAsATooltip) {
  SkriptDialoge dialoge;
  for (const int breite : {800, 1280}) {
    // The height follows from the width: 800 by 600 and 1280 by 960.
    Programm p({}, QRect(0, 0, breite, breite * 3 / 4));
    ASSERT_TRUE(p.Start());
    auto* leiste = qobject_cast<CStatusleiste*>(p.Rahmen()->StatusBar());
    ASSERT_TRUE(leiste);
    const int hoehe = leiste->height();
    const QLabel* ersteAnzeige = nullptr;
    for (const QLabel* l : leiste->findChildren<QLabel*>()) {
      // Finds the leftmost visible label, where the room for the message must end.
      if (l->isVisible() && (!ersteAnzeige || l->x() < ersteAnzeige->x())) ersteAnzeige = l;
    }
    ASSERT_TRUE(ersteAnzeige);
    int gekuerzt = 0;
    for (const QString& text : Hinweise()) {
      leiste->showMessage(text);
      Programm::Warte();
      const QString gezeigt = leiste->AngezeigterText();
      const QRect feld = leiste->Meldungsfeld();
      // One line, left of the indicators, whatever the text: the main area does not move.
      EXPECT_EQ(leiste->height(), hoehe) << text.toStdString();
      EXPECT_LT(feld.right(), ersteAnzeige->x()) << breite;
      EXPECT_LE(leiste->fontMetrics().horizontalAdvance(gezeigt), feld.width()) << text.toStdString();
      // A text shown in full needs no tip, and the checks on the ellipsis do not apply.
      if (gezeigt == text) {
        EXPECT_EQ(leiste->toolTip(), QString()) << text.toStdString();
        continue;
      }
      ++gekuerzt;
      ASSERT_TRUE(gezeigt.endsWith(QChar(0x2026))) << gezeigt.toStdString();
      // The ellipsis is a single character, so chopping one leaves the part of the text that was
      // kept, which must be its beginning.
      EXPECT_TRUE(text.startsWith(gezeigt.chopped(1))) << gezeigt.toStdString();
      EXPECT_GT(gezeigt.size(), 20) << gezeigt.toStdString();
      EXPECT_EQ(leiste->toolTip(), text);
      EXPECT_EQ(Tooltip(leiste), text);
    }
    // At 800 pixels the roof outline's guidance does not fit; at 1280 every text does.
    if (breite == 800) {
      EXPECT_GE(gekuerzt, 1);
    } else {
      EXPECT_EQ(gekuerzt, 0);
    }
    leiste->clearMessage();
    EXPECT_EQ(leiste->toolTip(), QString());
  }
}
