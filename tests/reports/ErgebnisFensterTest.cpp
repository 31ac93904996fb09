// The report and the renovation detail view drive their windows themselves; the main window
// they are handed only takes each view into its main area, shows it with its panel and takes
// it back.
#include <gtest/gtest.h>

#include <QDir>
#include <QVBoxLayout>

#include "ErgebnisFixture.h"
#include "app/AppFixture.h"
#include "app/core/ReportOrdner.h"
#include "platform/gui/SkriptDialoge.h"
#include "reports/CReportGenDlg.h"
#include "reports/CReportView.h"
#include "reports/CSanDetail.h"
#include "reports/CSanDetailDia.h"
#include "reports/ReportFenster.h"
#include "reports/SanDetailFenster.h"
#include "reports/core/CReportGen.h"
#include "reports/core/ErgebnisHaus.h"

namespace {

// A main window stand-in with a main area and a side bar of its own that records how it is
// asked to place the result views.
class Platzierer : public Empfaenger {
 public:
  explicit Platzierer(ErgebnisRahmen* dokument) : Empfaenger(dokument) {
    flaeche_.resize(600, 400);
    new QVBoxLayout(&flaeche_);
  }
  QWidget* Hauptflaeche() const override { return const_cast<QWidget*>(&flaeche_); }
  QWidget* RechteLeisteClient() const override { return const_cast<QWidget*>(&leiste_); }
  void PlatziereAnsicht(QWidget* ansicht) override {
    platziert.push_back(ansicht);
    flaeche_.layout()->addWidget(ansicht);
    ansicht->hide();
  }
  void ZeigeErgebnisansicht(QWidget* ansicht, QWidget* panel) override {
    gezeigt.push_back({ansicht, panel});
    ansicht->show();
  }
  void SchliesseErgebnisansicht(QWidget* ansicht) override {
    geschlossen.push_back(ansicht);
    ansicht->deleteLater();
  }

  std::vector<QWidget*> platziert;
  std::vector<std::pair<QWidget*, QWidget*>> gezeigt;
  std::vector<QWidget*> geschlossen;

 private:
  QWidget flaeche_;
  QWidget leiste_;
};

struct ErgebnisFenster : testing::Test {
  void SetUp() override {
    ASSERT_TRUE(p.Start());
    p.Doc()->Gebaeude = Rechenhaus();
    NeueFenster(*p.Gebaeude());
  }
  SkriptDialoge dialoge;
  Programm p;
};

}  // namespace

TEST_F(ErgebnisFenster, TheDetailViewOpensForAVariantsFigureOnlyAndIsPlacedOnce) {
  Platzierer rahmen(p.Rahmen());
  SanDetailFenster fenster(&rahmen);
  const struct { int kennzahl, variante; } fehlt[] = {{-1, 1}, {SanDetail::kKennzahlen, 1}, {0, 0}, {0, 2}};
  for (const auto& f : fehlt) {
    EXPECT_FALSE(fenster.Zeige(f.kennzahl, f.variante, nullptr)) << f.kennzahl << " " << f.variante;
  }
  EXPECT_TRUE(rahmen.platziert.empty());
  EXPECT_TRUE(rahmen.gezeigt.empty());

  QWidget* detail = fenster.Zeige(0, 1, nullptr);
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail, fenster.Ansicht());
  ASSERT_EQ(rahmen.platziert.size(), 1u);
  QWidget* ansicht = rahmen.platziert[0];
  EXPECT_EQ(ansicht->parentWidget(), rahmen.Hauptflaeche());
  EXPECT_TRUE(ansicht->isAncestorOf(fenster.Ansicht()));
  EXPECT_TRUE(ansicht->isAncestorOf(fenster.Diagramm()));
  // Another figure turns the open view: nothing new is placed, and no panel goes with it.
  EXPECT_EQ(fenster.Zeige(2, 1, nullptr), detail);
  EXPECT_EQ(rahmen.platziert.size(), 1u);
  ASSERT_EQ(rahmen.gezeigt.size(), 2u);
  for (const auto& [a, panel] : rahmen.gezeigt) {
    EXPECT_EQ(a, ansicht);
    EXPECT_FALSE(panel);
  }
  EXPECT_EQ(fenster.Ansicht()->GetKennzahl(), 2);

  // The chart takes the table's values; the variant panel follows the document's variant.
  const double werte[7] = {1, 2, 3, 4, 5, 6, 21};
  EXPECT_EQ(fenster.ZeigeWerte(werte), std::optional<int>(1));
  EXPECT_EQ(fenster.Diagramm()->GetWerte()[6], 21);

  fenster.Schliesse();
  fenster.Schliesse();
  EXPECT_EQ(rahmen.geschlossen, std::vector<QWidget*>{ansicht});
  EXPECT_FALSE(fenster.Ansicht());
  EXPECT_FALSE(fenster.ZeigeWerte(werte));
}

// A working copy's page keeps the panel as it is; when the copy goes the page shows the
// document's variant, or the view closes when the document has no such variant.
TEST_F(ErgebnisFenster, TheDetailViewLetsAWorkingCopyGo) {
  Platzierer rahmen(p.Rahmen());
  SanDetailFenster fenster(&rahmen);
  Haus kopie = *p.Gebaeude();
  NeueFenster(kopie);
  ASSERT_TRUE(fenster.Zeige(0, 1, &kopie));
  EXPECT_FALSE(fenster.ZeigeWerte(nullptr));
  fenster.Loese(&kopie);
  EXPECT_FALSE(fenster.Ansicht()->GezeigtesHaus());
  EXPECT_TRUE(rahmen.geschlossen.empty());

  ASSERT_TRUE(fenster.Zeige(0, 2, &kopie));
  fenster.Loese(p.Gebaeude());
  EXPECT_EQ(fenster.Ansicht()->GezeigtesHaus(), &kopie) << "another building leaves it";
  fenster.Loese(&kopie);
  EXPECT_EQ(rahmen.geschlossen.size(), 1u);
  EXPECT_FALSE(fenster.Ansicht());
}

TEST_F(ErgebnisFenster, TheReportOpensWithItsPanelAndGivesTheViewBack) {
  Platzierer ohne(nullptr);
  ReportFenster leer(&ohne, p.Pfad("vorlagen").toStdString(), p.Pfad("bericht").toStdString(), "1");
  leer.OnNachricht(PrivateNachricht::ReportOeffnen(0, std::nullopt));
  EXPECT_TRUE(ohne.platziert.empty()) << "no building, no report";

  Platzierer rahmen(p.Rahmen());
  ReportFenster fenster(&rahmen, GetReportFolder(), p.Pfad("bericht").toStdString(), "1");
  fenster.OnNachricht(PrivateNachricht::ReportOeffnen(1, std::nullopt));
  ASSERT_TRUE(fenster.Ansicht());
  ASSERT_TRUE(fenster.Panel());
  EXPECT_EQ(rahmen.platziert, std::vector<QWidget*>{fenster.Ansicht()});
  EXPECT_EQ(fenster.Ansicht()->parentWidget(), rahmen.Hauptflaeche());
  EXPECT_EQ(fenster.Panel()->parentWidget(), rahmen.RechteLeisteClient());
  ASSERT_EQ(rahmen.gezeigt.size(), 1u);
  EXPECT_EQ(rahmen.gezeigt[0].first, fenster.Ansicht());
  EXPECT_EQ(rahmen.gezeigt[0].second, fenster.Panel());
  EXPECT_EQ(fenster.Generator().GetVariante(), 1);

  // Another variant reuses both.
  fenster.OnNachricht(PrivateNachricht::ReportOeffnen(0, std::nullopt));
  EXPECT_EQ(rahmen.platziert.size(), 1u);
  EXPECT_EQ(fenster.Generator().GetVariante(), 0);

  CReportView* ansicht = fenster.Ansicht();
  fenster.Panel()->show();
  ASSERT_FALSE(fenster.Panel()->isHidden());
  fenster.OnNachricht(PrivateNachricht::ReportSchliessen());
  EXPECT_EQ(rahmen.geschlossen, std::vector<QWidget*>{ansicht});
  EXPECT_FALSE(fenster.Ansicht());
  EXPECT_TRUE(fenster.Panel()->isHidden());
}

TEST_F(ErgebnisFenster, AReportThatCannotBeWrittenIsReportedAndShowsNothing) {
  Platzierer rahmen(p.Rahmen());
  // Where the report files go lies a file.
  p.SchreibeDatei(p.Pfad("bericht"), "kein Ordner");
  ReportFenster fenster(&rahmen, GetReportFolder(), p.Pfad("bericht").toStdString(), "1");
  dialoge.Erwarte(ReportFenster::TextFehler(QString::fromStdString(fenster.Generator().GetAusgabeOrdner())));
  fenster.OnNachricht(PrivateNachricht::ReportOeffnen(0, std::nullopt));
  EXPECT_TRUE(rahmen.gezeigt.empty());
  EXPECT_FALSE(fenster.Ansicht());
}
