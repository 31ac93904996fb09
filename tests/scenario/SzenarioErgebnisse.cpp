#include <QComboBox>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTreeWidget>
#include <cmath>

#include <QTabBar>
#include "app/CAnsichtDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIView.h"
#include "app/ModalSchritt.h"
#include "app/core/AnsichtTabs.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanKenndatenDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "reports/CBedarfDlg.h"
#include "reports/CBedarfView.h"
#include "reports/CBilanzGrafikDlg.h"
#include "reports/CDiagrammeDlg.h"
#include "reports/CFlaechenView.h"
#include "reports/CReportGenDlg.h"
#include "reports/CReportView.h"
#include "reports/CSanDetail.h"
#include "reports/CSanDetailDia.h"
#include "reports/CSankeyDlg.h"
#include "reports/ErgebnisFixture.h"
#include "reports/core/CReportGen.h"
#include "reports/core/ErgebnisHaus.h"
#include "reports/core/ErgebnisSeite.h"
#include "scenario/Szenario.h"
#include "widgets/CHideBar.h"
#include "widgets/CValueLabel.h"

namespace {

// The figure the demand view shows for the building's existing state by a method, computed
// by the core on a copy of the building.
QString Bedarfstext(const Haus& haus, int verfahren) {
  Haus kopie(haus);
  kopie.Berechnungsverfahren = verfahren;
  kopie.ComputeEndenergie(0);
  const DBedarf& b = *kopie.Ergebnisse[0];
  const double wert = verfahren == Haus::kVerfahrenWsvo ? b.Heizwaermebedarf : b.Heizenergiebedarf;
  return QString::fromStdString(ErgebnisSeite::WertText(wert, BenutzerZahlenstil()));
}

void Waehle(QComboBox* combo, int index) { Szenario::WaehleEintrag(combo, index); }

// The number of pages of a PDF file, read by the PDF tools.
int PdfSeiten(const QString& pfad) {
  QProcess p;
  p.start(QStringLiteral("pdfinfo"), {pfad});
  if (!p.waitForFinished(30000)) return -1;
  const QRegularExpressionMatch m =
      QRegularExpression(QStringLiteral("Pages:\\s+(\\d+)")).match(QString::fromUtf8(p.readAllStandardOutput()));
  return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// Clicks the link with that address on the page of the view, where the user sees it.
void KlickeLink(QTextBrowser& view, const QString& href) {
  for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment frag = it.fragment();
      if (frag.charFormat().anchorHref() != href) continue;
      QTextCursor c(view.document());
      c.setPosition(frag.position() + frag.length() / 2);
      Szenario::KlickeIn(view.viewport(), view.cursorRect(c).center());
      return;
    }
  }
  ADD_FAILURE() << "no link " << href.toStdString();
}

}  // namespace

void SzenarioErgebnisse(Szenario& s) {
  ASSERT_TRUE(s.Gebaeude());
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  ASSERT_GE(s.Gebaeude()->AnzahlVarianten, 1);
  CMainFrame* f = s.Rahmen();
  const QString projekt = QString::fromStdString(s.Gebaeude()->Beschreibung);

  // The variant panel: its Sankey diagram opens the energy-balance dialog in the Sankey kind.
  CSanVariantenDlg* varPanel = CMainFrameTestzugang(f).VariantenPanel();
  ASSERT_TRUE(varPanel);
  ASSERT_TRUE(varPanel->isVisible());
  Waehle(varPanel->Varianten(), 0);
  CSankeyDlg* sankey = varPanel->Diagramme() ? varPanel->Diagramme()->Sankey() : nullptr;
  ASSERT_TRUE(sankey);
  {
    bool offen = false;
    BeiDialog<CBilanzGrafikDlg>(&offen, [](CBilanzGrafikDlg& dlg) {
      EXPECT_EQ(dlg.Grafik().art, BilanzGrafik::kSankey);
      EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Sanierungsvariante 1"));
      QTest::mouseClick(Szenario::Knopf(QStringLiteral("Schließen"), &dlg), Qt::LeftButton);
    });
    QTest::mouseDClick(sankey, Qt::LeftButton, {}, sankey->rect().center());
    Szenario::Warte();
    EXPECT_TRUE(offen);
  }

  // The page "Grafiken" of the left side bar: its tab "Sankey" shows the existing building's
  // diagram, whose double click opens the dialog for the existing building.
  CAnsichtDlg* grafiken = CMainFrameTestzugang(f).Ansichtsseite();
  ASSERT_TRUE(grafiken);
  QTabBar* tabs = grafiken->Tabs();
  ASSERT_TRUE(tabs);
  ASSERT_GT(tabs->count(), AnsichtTabs::kSankey);
  Szenario::KlickeIn(tabs, tabs->tabRect(AnsichtTabs::kSankey).center());
  ASSERT_TRUE(grafiken->Sankeyfenster());
  EXPECT_TRUE(grafiken->Sankeyfenster()->isVisible());
  {
    // The diagram lies in the page, below the tabs, not in a window of its own: the page's
    // picture holds its red band of the heating energy.
    EXPECT_FALSE(grafiken->Sankeyfenster()->isWindow());
    const QImage bild = grafiken->grab().toImage();
    int rot = 0;
    for (int y = tabs->height(); y < bild.height(); ++y) {
      for (int x = 0; x < bild.width(); ++x) rot += bild.pixel(x, y) == qRgb(255, 0, 0);
    }
    EXPECT_GT(rot, 100);
  }
  {
    bool offen = false;
    BeiDialog<CBilanzGrafikDlg>(&offen, [](CBilanzGrafikDlg& dlg) {
      EXPECT_EQ(dlg.Grafik().art, BilanzGrafik::kSankey);
      EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Ist-Zustand"));
      QTest::mouseClick(Szenario::Knopf(QStringLiteral("Schließen"), &dlg), Qt::LeftButton);
    });
    CSankeyDlg* bestand = grafiken->Sankeyfenster();
    QTest::mouseDClick(bestand, Qt::LeftButton, {}, bestand->rect().center());
    Szenario::Warte();
    EXPECT_TRUE(offen);
  }

  // A key figure of the panel opens the detail view of its variant, table above chart.
  CValueLabel* kosten = varPanel->Kenndaten()->Label(CSanKenndatenDlg::IdKosten);
  ASSERT_TRUE(kosten);
  Szenario::KlickeIn(kosten, kosten->rect().center());
  Szenario::Warte();
  CSanDetail* detail = CMainFrameTestzugang(f).SanDetailAnsicht();
  ASSERT_TRUE(detail);
  EXPECT_TRUE(detail->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), detail->parentWidget());
  QString text = detail->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Sanierungskosten"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Variante 1")));
  EXPECT_TRUE(text.contains(QStringLiteral("Gesamt")));
  // The windows group costs what the variant's new windows cost; the chart shows the same sums.
  double glas = 0;
  for (int i = 0; i < s.Gebaeude()->Fenster.GetSize(); ++i) {
    const DFenster& fenster = *s.Gebaeude()->Fenster[i];
    if (fenster.Massnahmen.GetSize() > 1 && !fenster.Massnahmen[1]->IsEmpty())
      glas += fenster.Massnahmen[1]->Preis;
  }
  EXPECT_GT(glas, 0);
  // Money to the euro, not to three digits.
  EXPECT_DOUBLE_EQ(detail->GetWerte()[3], std::round(glas));
  EXPECT_EQ(CMainFrameTestzugang(f).SanDetailDiagramm()->GetWerte(), detail->GetWerte());
  EXPECT_EQ(CMainFrameTestzugang(f).SanDetailDiagramm()->GetEinheit(), QStringLiteral("EUR"));
  // "Nächste >" and "< Vorherige" step through the variants and wrap at either end; with one
  // variant they stay on it.
  const int anzahl = s.Gebaeude()->AnzahlVarianten;
  KlickeLink(*detail, QStringLiteral("#next"));
  EXPECT_EQ(detail->GetVariante(), anzahl > 1 ? 2 : 1);
  EXPECT_TRUE(detail->toPlainText().contains(QStringLiteral("Variante %1").arg(detail->GetVariante())));
  KlickeLink(*detail, QStringLiteral("#prev"));
  EXPECT_EQ(detail->GetVariante(), 1);
  KlickeLink(*detail, QStringLiteral("#prev"));
  EXPECT_EQ(detail->GetVariante(), anzahl);
  KlickeLink(*detail, QStringLiteral("#next"));
  EXPECT_EQ(detail->GetVariante(), 1);
  EXPECT_EQ(detail->GetWerte()[3], std::round(glas));
  // A group's name opens the variant's editor on the group's page; Escape closes it again.
  KlickeLink(*detail, QStringLiteral("#3"));
  Szenario::Warte();
  CSanEingabeDlg* editor = CMainFrameTestzugang(f).SanEingabe(1);
  ASSERT_TRUE(editor);
  EXPECT_EQ(editor->AktuelleSeite(), CSanEingabeDlg::Fenster);
  QTest::keyClick(editor, Qt::Key_Escape);
  Szenario::Warte();
  EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(1));
  ASSERT_EQ(s.Gebaeude()->AnzahlVarianten, anzahl);
  ASSERT_EQ(CMainFrameTestzugang(f).SanDetailAnsicht(), detail);
  KlickeLink(*detail, QStringLiteral("#close"));
  Szenario::Warte();
  EXPECT_FALSE(CMainFrameTestzugang(f).SanDetailAnsicht());
  EXPECT_TRUE(varPanel->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(),
            static_cast<QWidget*>(CMainFrameTestzugang(f).GetStartView()));

  // Berechnung > Bestand: the demand panel beside the demand view of the existing building.
  ASSERT_TRUE(s.Befehl(Befehl::BedarfBestand));
  CBedarfDlg* panel = f->BedarfPanel();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->isVisible());
  CBedarfView* ansicht = f->BedarfAnsicht();
  ASSERT_TRUE(ansicht);
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), ansicht);
  EXPECT_TRUE(ansicht->isVisible());
  auto* varianten = qobject_cast<QComboBox*>(Szenario::Feld(panel, CBedarfDlg::IdVariante));
  ASSERT_TRUE(varianten);
  EXPECT_EQ(varianten->count(), s.Gebaeude()->AnzahlVarianten + 1);
  EXPECT_EQ(varianten->currentText(), QStringLiteral("Bestand"));

  // Each calculation method shows what the core computes for this building.
  auto* verfahren = qobject_cast<QComboBox*>(Szenario::Feld(panel, CBedarfDlg::IdVerfahren));
  const int vorher = s.Gebaeude()->Berechnungsverfahren;
  for (int m : {1, 2, 0}) {
    Waehle(verfahren, m);
    EXPECT_EQ(s.Gebaeude()->Berechnungsverfahren, m);
    const QString erwartet = Bedarfstext(*s.Gebaeude(), m);
    EXPECT_NE(erwartet, QStringLiteral("0,00")) << m;
    const QString text = ansicht->toPlainText();
    EXPECT_TRUE(text.contains(erwartet)) << m << ": " << erwartet.toStdString() << "\n" << text.toStdString();
    // The annual method has no diagrams.
    EXPECT_EQ(Szenario::Knopf(QStringLiteral("&Grafik"), panel) != nullptr, m != 2) << m;
  }
  Waehle(verfahren, vorher);

  // "Grafik" opens the energy-balance diagram of the existing building in yearly bars.
  bool gelaufen = false;
  BeiDialog<CBilanzGrafikDlg>(&gelaufen, [](CBilanzGrafikDlg& dlg) {
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("Ist-Zustand"));
    EXPECT_EQ(dlg.Grafik().art, BilanzGrafik::kJahresbalken);
    QTest::mouseClick(Szenario::Knopf(QStringLiteral("Schließen"), &dlg), Qt::LeftButton);
  });
  EXPECT_TRUE(s.Klicke(QStringLiteral("&Grafik"), panel));
  EXPECT_TRUE(gelaufen);

  // "Report": the report view with its presets panel; the first preset is the whole report.
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Report"), panel));
  Szenario::Warte();
  CReportView* report = CMainFrameTestzugang(f).ReportAnsicht();
  ASSERT_TRUE(report);
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), report);
  CReportGenDlg* vorgaben = CMainFrameTestzugang(f).ReportPanel();
  ASSERT_TRUE(vorgaben);
  EXPECT_TRUE(vorgaben->isVisible());
  EXPECT_FALSE(panel->isVisible());
  text = report->toPlainText();
  EXPECT_TRUE(text.contains(projekt)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Bestehendes Gebäude")));
  char puffer[64];
  ASSERT_GT(s.Gebaeude()->Ergebnisse[0]->Heizenergiebedarf, 1);
  std::snprintf(puffer, sizeof puffer, "%g", RoundSignificant(s.Gebaeude()->Ergebnisse[0]->Heizenergiebedarf, 3));
  QString bedarf = QString::fromLatin1(puffer).replace(u'.', u',');
  EXPECT_TRUE(text.contains(bedarf)) << bedarf.toStdString() << "\n" << text.toStdString();

  // "Drucken..." into a PDF file: a report of several pages with the project and its area.
  {
    PdfDrucker drucker;
    ASSERT_TRUE(s.Klicke(QStringLiteral("Drucken..."), vorgaben));
    EXPECT_EQ(drucker.gefragt, 1);
    ASSERT_GT(drucker.Groesse(), 0);
    EXPECT_GE(PdfSeiten(drucker.Datei()), 2);
    const QString pdf = Szenario::PdfText(drucker.Datei()).simplified();
    EXPECT_TRUE(pdf.contains(projekt)) << pdf.toStdString();
    EXPECT_TRUE(pdf.contains(QStringLiteral("Energiebezugsfläche"))) << pdf.toStdString();
    std::snprintf(puffer, sizeof puffer, "%g", RoundSignificant(s.Gebaeude()->Energiebezugsflaeche, 3));
    EXPECT_TRUE(pdf.contains(QString::fromLatin1(puffer).replace(u'.', u',') + QStringLiteral(" m²"))) << puffer;
  }

  // "Schließen" gives the main area back to the demand view and its panel.
  ASSERT_TRUE(s.Klicke(QStringLiteral("Schließen"), vorgaben));
  Szenario::Warte();
  EXPECT_FALSE(CMainFrameTestzugang(f).ReportAnsicht());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(), ansicht);
  EXPECT_TRUE(panel->isVisible());

  // The report of variant 1: chosen in the panel, then "Report".
  Waehle(varianten, 1);
  EXPECT_TRUE(ansicht->toPlainText().contains(QStringLiteral("Variante 1")));
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Report"), panel));
  Szenario::Warte();
  ASSERT_TRUE(CMainFrameTestzugang(f).ReportAnsicht());
  text = CMainFrameTestzugang(f).ReportAnsicht()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Sanierungsvariante 1"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Bestehendes Gebäude")));
  // "Aktualisieren" with fewer details: the page follows the tree.
  vorgaben = CMainFrameTestzugang(f).ReportPanel();
  Waehle(vorgaben->Voreinstellungen(), vorgaben->Voreinstellungen()->findText(QStringLiteral("Bauteile")));
  ASSERT_TRUE(s.Klicke(QStringLiteral("Aktualisieren"), vorgaben));
  Szenario::Warte();
  text = CMainFrameTestzugang(f).ReportAnsicht()->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Bauteile")));
  EXPECT_FALSE(text.contains(QStringLiteral("Energiebilanz")));
  ASSERT_TRUE(s.Klicke(QStringLiteral("Schließen"), vorgaben));
  Szenario::Warte();

  // Closing the demand panel brings the renovation menu page back.
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Schließen"), panel));
  Szenario::Warte();
  EXPECT_FALSE(f->BedarfPanel());
  EXPECT_FALSE(f->BedarfAnsicht());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(),
            static_cast<QWidget*>(CMainFrameTestzugang(f).GetStartView()));
  EXPECT_EQ(CMainFrameTestzugang(f).GetStartView()->GetMode(), 2);
  EXPECT_TRUE(varPanel->isVisible());

  // The page's link "Bilanz" opens the existing building's demand too, the menu entry
  // "Variante 1" that of the variant.
  KlickeLink(*CMainFrameTestzugang(f).GetStartView(), QStringLiteral("zavi:///#report"));
  Szenario::Warte();
  ASSERT_TRUE(f->BedarfPanel());
  EXPECT_EQ(f->BedarfPanel()->GetVariante(), 0);
  EXPECT_FALSE(varPanel->isVisible());
  ASSERT_TRUE(s.Befehl(Befehl::BedarfVariante + 1));
  EXPECT_EQ(f->BedarfPanel()->GetVariante(), 1);
  EXPECT_EQ(f->BedarfAnsicht()->GetVariante(), 1);
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Schließen"), f->BedarfPanel()));
  Szenario::Warte();
  EXPECT_FALSE(f->BedarfAnsicht());
  EXPECT_TRUE(varPanel->isVisible());

  // The link "Flächen" shows volumes and areas in the main area, whole at every screen size:
  // no column and not its "Schließen" beyond the view's edge; "Schließen" brings the page back.
  KlickeLink(*CMainFrameTestzugang(f).GetStartView(), QStringLiteral("zavi:///#flaechen"));
  Szenario::Warte();
  CFlaechenView* flaechen = CMainFrameTestzugang(f).FlaechenAnsicht();
  ASSERT_TRUE(flaechen && flaechen->isVisible());
  EXPECT_TRUE(flaechen->toPlainText().contains(QStringLiteral("Volumen und Flächen")));
  EXPECT_EQ(flaechen->horizontalScrollBar()->maximum(), 0)
      << "page " << flaechen->document()->size().width() << " in " << flaechen->viewport()->width();
  KlickeLink(*flaechen, QStringLiteral("#close"));
  Szenario::Warte();
  EXPECT_FALSE(CMainFrameTestzugang(f).FlaechenAnsicht() &&
               CMainFrameTestzugang(f).FlaechenAnsicht()->isVisible());
  EXPECT_EQ(CMainFrameTestzugang(f).GetActiveView(),
            static_cast<QWidget*>(CMainFrameTestzugang(f).GetStartView()));
}

// A document with a computed building in the results phase, with one variant that renews the
// glazing, written by the test and opened as a user opens it.
QString ErgebnisDokument(Szenario& s) {
  auto haus = Rechenhaus();
  haus->Beschreibung = "Musterhaus Lindenweg";
  haus->Strasse = "Lindenweg 4";
  haus->Ort = "Kassel";
  haus->Baujahr = 1962;
  haus->Phase = Eingabephase::kErgebnis;
  for (int i = 0; i < 4; ++i) {
    haus->Waende.SetSize(i + 1);
    DWand& w = *haus->Waende[i];
    w.Name = "Außenwand " + std::to_string(i + 1);
    w.kWert = 1.2;
    w.Flaeche = 25;
  }
  NeueFenster(*haus);
  haus->Fenster[0]->Massnahmen[1]->Preis = 4830;
  DOptionen optionen;
  optionen.mk_Preis[0] = 0.07;
  const QString pfad = s.p.Pfad("ergebnis.zvi");
  EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), *haus, optionen));
  return pfad;
}

TEST(Szenario, ErgebnisseAusEinemGeoeffnetenDokument) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  const QString pfad = ErgebnisDokument(s);
  s.dialoge.ErwarteDatei(pfad);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  Szenario::Warte();
  SzenarioErgebnisse(s);
}
