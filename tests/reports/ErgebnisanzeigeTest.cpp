#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextFragment>

#include "reports/Ergebnisanzeige.h"

namespace {

// A result page as the views build it: a title and a table of long words and figures.
std::string Seite() {
  std::string body =
      "<table><col width=\"50%\"><col width=\"25%\"><col width=\"25%\"><thead><tr>"
      "<th class=\"pageTitle\" colspan=\"2\">Volumen und Fl&auml;chen</th>"
      "<td class=\"navLink\" align=\"right\"><a href=\"#close\">Schließen</a></td></tr></thead>";
  for (int i = 0; i < 40; ++i) {
    body +=
        "<tr class=\"oddLine\"><td class=\"dataName\">Hüllfläche des beheizten Gebäudevolumens:</td>"
        "<td class=\"dataValue\">1.234 m³</td><td class=\"dataValue\">0,35</td></tr>";
  }
  return body + "</table>";
}

// The point size of the page's title as the document lays it out.
double TitelGroesse(const QTextDocument& d) {
  for (QTextBlock b = d.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      if (it.fragment().text().contains(QStringLiteral("Volumen")))
        return it.fragment().charFormat().fontPointSize();
    }
  }
  ADD_FAILURE() << "no title";
  return 0;
}

}  // namespace

// The page keeps the style sheet's own sizes where it fits and takes its narrow form where it
// would reach beyond the view (at 800 x 600); the printer always gets the page's own sizes.
TEST(Ergebnisanzeige, ANarrowViewShowsThePageInItsNarrowFormAndThePrinterInItsOwn) {
  QTextBrowser view;
  view.setWordWrapMode(QTextOption::WordWrap);
  auto* anzeige = new Ergebnisanzeige(&view);
  view.resize(900, 400);
  view.show();
  anzeige->Zeige(Seite());
  EXPECT_FALSE(anzeige->Schmal());
  EXPECT_EQ(TitelGroesse(*view.document()), 20);

  view.verticalScrollBar()->setValue(200);
  view.resize(290, 400);
  EXPECT_TRUE(anzeige->Schmal());
  EXPECT_LT(TitelGroesse(*view.document()), 20);
  EXPECT_EQ(view.horizontalScrollBar()->maximum(), 0);
  EXPECT_EQ(TitelGroesse(*anzeige->Druckfassung()), 20);

  // Narrower still in the same form: the page is not set again and the view keeps its place.
  view.verticalScrollBar()->setValue(300);
  view.resize(280, 400);
  EXPECT_TRUE(anzeige->Schmal());
  EXPECT_EQ(view.verticalScrollBar()->value(), 300);

  view.resize(900, 400);
  EXPECT_FALSE(anzeige->Schmal());
  EXPECT_EQ(TitelGroesse(*view.document()), 20);
}
