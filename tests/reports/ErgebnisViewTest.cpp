#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QHelpEvent>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStatusBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextFragment>
#include <QTextLayout>
#include <QToolTip>
#include <functional>

#include "ErgebnisFixture.h"
#include "platform/ProgrammVerzeichnis.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Drucken.h"
#include "reports/CBedarfView.h"
#include "reports/CFlaechenView.h"
#include "reports/CReportGenDlg.h"
#include "reports/CReportView.h"
#include "reports/CSanDetail.h"
#include "reports/CSanDetailDia.h"
#include "reports/core/CReportGen.h"
#include "reports/core/ErgebnisHaus.h"

namespace {

// The middle of the link with that address on the view's page, in viewport coordinates.
QPoint LinkPunkt(QTextBrowser& view, const QString& href) {
  for (QTextBlock b = view.document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.charFormat().anchorHref() == href) {
        QTextCursor c(view.document());
        c.setPosition(f.position() + f.length() / 2);
        return view.cursorRect(c).center();
      }
    }
  }
  ADD_FAILURE() << "no link " << href.toStdString();
  return {};
}

// Every place where a line of the document breaks and the next line's start `falsch` refuses,
// as "Berechnu|ng"; it is given the block's text and that start. The whole document is laid
// out first, at the width of its view.
QStringList Zeilenbrueche(const QTextDocument& dokument, const std::function<bool(const QString&, int)>& falsch) {
  dokument.documentLayout()->documentSize();
  QStringList brueche;
  for (QTextBlock b = dokument.begin(); b.isValid(); b = b.next()) {
    const QString text = b.text();
    const QTextLayout* layout = b.layout();
    for (int i = 0; i + 1 < layout->lineCount(); ++i) {
      const int ende = layout->lineAt(i).textStart() + layout->lineAt(i).textLength();
      if (ende <= 0 || ende >= text.size()) continue;
      if (falsch(text, ende)) brueche << text.mid(ende - 8, 8) + u'|' + text.mid(ende, 8);
    }
  }
  return brueche;
}

// Every place where a line of the view's page breaks between two letters, as "Berechnu|ng", or
// inside a unit after its "/", as "kWh/|m2".
QStringList Wortbrueche(QTextBrowser& view) {
  return Zeilenbrueche(*view.document(), [](const QString& text, int ende) {
    const bool imWort = text[ende - 1].isLetterOrNumber() && text[ende].isLetterOrNumber();
    const bool inEinheit =
        ende >= 2 && text[ende - 1] == u'/' && text[ende - 2].isLetter() && text[ende].isLetter();
    return imWort || inEinheit;
  });
}

// Every place where a line of the view's page ends in a number and the next begins with its
// unit, as "848|m²".
QStringList EinheitenbruecheFlaechen(QTextBrowser& view) {
  return Zeilenbrueche(*view.document(), [](const QString& text, int ende) {
    const QString vor = text.left(ende).trimmed();
    const QString nach = text.mid(ende).trimmed();
    return !vor.isEmpty() && vor.back().isDigit() && (nach.startsWith(u"m²") || nach.startsWith(u"m³"));
  });
}

// Every place where a line of the document breaks inside what blanks enclose, as "Fd-|OG-00-00"
// or "kWh/|a", or between a figure and the word it counts, as "14 |cm" or "1. |Obergeschoss".
QStringList Brueche(const QTextDocument& dokument) {
  return Zeilenbrueche(dokument, [](const QString& text, int ende) {
    if (ende <= 1) return false;
    const bool imWort = !text[ende - 1].isSpace() && !text[ende].isSpace();
    // "1." counts its storey as "14" its centimetres.
    const int zahlEnde = ende >= 3 && text[ende - 2] == u'.' ? ende - 3 : ende - 2;
    const bool nachZahl = text[ende - 1].isSpace() && text[zahlEnde].isDigit() &&
                          (text[ende].isLetter() || text[ende].isSymbol() || text[ende] == u'%');
    return imWort || nachZahl;
  });
}

}  // namespace

// The result pages in a view as narrow as at 800 x 600 and narrower: titles and rows wrap
// between words only; what is wider than the view scrolls sideways.
TEST(ErgebnisViews, NarrowViewsBreakLinesBetweenWordsOnly) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  Haus& haus = *p.Gebaeude();
  haus.Beschreibung = "Mehrfamilienhaus Lindenweg";
  haus.BeheiztesLuftvolumen = 100;
  haus.AnzahlVarianten = 1;
  SetzeBilanz(Ergebnis(haus, 0), 1);
  SetzeBilanz(Ergebnis(haus, 1), 0.5);

  CBedarfView bedarf(p.Rahmen());
  CFlaechenView flaechen(p.Rahmen());
  CSanDetail detail(p.Rahmen());
  struct Fall {
    const char* name;
    QTextBrowser* view;
    std::function<void()> zeige;
  };
  const auto methode = [&](int verfahren, int variante) {
    return [&, verfahren, variante] {
      haus.Berechnungsverfahren = verfahren;
      bedarf.SetData(&haus, variante);
    };
  };
  const Fall faelle[] = {
      {"EnEV", &bedarf, methode(0, 0)},
      {"SIA 380/1", &bedarf, methode(1, 1)},
      {"WSVO", &bedarf, methode(2, 0)},
      {"Flächen", &flaechen, [&] { flaechen.OnInitialUpdate(); }},
      {"Detail", &detail, [&] { detail.SetKennzahl(4, 1); }},
  };
  for (const Fall& f : faelle) {
    for (int breite : {290, 160}) {
      SCOPED_TRACE(std::string(f.name) + " " + std::to_string(breite));
      f.view->resize(breite, 400);
      f.view->show();
      f.zeige();
      QCoreApplication::processEvents();
      const QStringList brueche = Wortbrueche(*f.view);
      EXPECT_TRUE(brueche.isEmpty()) << brueche.join(QStringLiteral("  ")).toStdString();
      // At 800 x 600 the page fits the view in its narrow form; the longest word is wider than
      // 160 px: the view scrolls to it.
      if (breite == 290) {
        EXPECT_EQ(f.view->horizontalScrollBar()->maximum(), 0);
      } else {
        EXPECT_GT(f.view->horizontalScrollBar()->maximum(), 0);
      }
    }
    f.view->hide();
  }
}

// The report page, on the screen as narrow as at 800 x 600 and narrower and on paper: a
// position code stays whole, a figure keeps its unit; the storey and the side wrap between
// their words.
TEST(ReportView, NarrowViewAndPrintKeepCodesWholeAndFiguresWithTheirUnits) {
  SkriptDialoge dialoge;
  QTemporaryDir ordner;
  std::unique_ptr<Haus> haus = Rechenhaus();
  haus->Waende[0]->Position = "Wa-EG-01-00";
  haus->Waende[0]->Ebene.Code = 4000001;
  // Beside "(oberstes" and "Geschoss)" the code is the widest word of its column.
  auto decke = std::make_unique<DDecke>();
  decke->Name = "Holzbalkendecke";
  decke->Position = "De-OG-01-00";
  decke->Ebene.Code = 5000001;
  decke->Flaeche = 100;
  decke->kWert = 0.8;
  haus->Decken.Add(std::move(decke));
  DFenster& fenster = *haus->Fenster[0];
  fenster.Verglasung = "Isolierglas";
  fenster.Rahmen = "Holzrahmen";
  fenster.Position = "Fe-01-03-01";
  fenster.Ebene.Traegercode = 4000103;
  fenster.Orientierung = DFenster::kSuedwest;
  DOptionen optionen;
  CReportGen gen(GetProgrammVerzeichnis() + "/Report", ordner.path().toStdString(), "Version");
  gen.WriteReport(haus.get(), &optionen);
  const std::vector<std::string> teile = {"Gebaeude", "Klima",     "Waende",         "Decken",
                                          "Fenster",  "Heizungen", "Waermeverluste", "Brennstoffkosten"};
  gen.WriteReportVars(0, &teile);

  Empfaenger rahmen;
  CReportView view(&rahmen, nullptr, GetProgrammVerzeichnis() + "/Report");
  ASSERT_EQ(view.LoadStream(gen.GetStream()), 0);
  const QString text = view.toPlainText();
  ASSERT_TRUE(text.contains(QStringLiteral("(1. Obergeschoss, Südwest)"))) << text.toStdString();
  ASSERT_TRUE(text.contains(QStringLiteral("(oberstes Geschoss)"))) << text.toStdString();
  ASSERT_TRUE(text.contains(QStringLiteral("Kd/"))) << text.toStdString();
  for (int breite : {290, 160}) {
    SCOPED_TRACE(breite);
    view.resize(breite, 400);
    view.show();
    QCoreApplication::processEvents();
    const QStringList brueche = Brueche(*view.document());
    EXPECT_TRUE(brueche.isEmpty()) << brueche.join(QStringLiteral("  ")).toStdString();
  }
  view.hide();

  // On paper the page is as wide as an A4 sheet, its table columns still narrow.
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(ordner.filePath(QStringLiteral("report.pdf")));
  printer.setPageSize(QPageSize(QPageSize::A4));
  QTextDocument druck;
  druck.setDefaultFont(view.document()->defaultFont());
  druck.setHtml(view.DruckHtml());
  const auto seiten = Seitendokument(druck, QSizeF(printer.width(), printer.height()), &printer);
  const QStringList brueche = Brueche(*seiten);
  EXPECT_TRUE(brueche.isEmpty()) << brueche.join(QStringLiteral("  ")).toStdString();
}

TEST(BedarfView, ShowsTheHandedVariantAndElseTheDocumentsBuilding) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  SetzeBilanz(Ergebnis(*p.Gebaeude(), 0), 1);

  Haus kopie;
  SetzeBilanz(Ergebnis(kopie, 1), 12.345);
  CBedarfView view(p.Rahmen());
  view.SetData(&kopie, 1);
  QString text = view.toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Berechnung der Energiebilanz")));
  EXPECT_TRUE(text.contains(QStringLiteral("Variante 1")));
  // 100 × 12.345 → 1234.5 → 1.230.
  EXPECT_TRUE(text.contains(QStringLiteral("1.230"))) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("1.230,00"))) << "only the digits the figure has";

  CBedarfView ohne(p.Rahmen());
  ohne.SetData(nullptr, 0);
  EXPECT_EQ(ohne.GetHaus(), p.Gebaeude());
  text = ohne.toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Bestand")));
  EXPECT_TRUE(text.contains(QStringLiteral("Wärmeverluste Fenster")));
  EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("\\b100\\b(?![,.]\\d)")))) << text.toStdString();
}

// The result windows reach the main window they were handed, their private messages as well,
// not whatever window they sit in.
TEST(ErgebnisViews, TheirMessagesGoToTheMainWindowTheyWereHanded) {
  SkriptDialoge dialoge;
  QTemporaryDir ordner;
  Empfaenger rahmen;
  Empfaenger fremd;
  fremd.show();
  auto* flaechen = new CFlaechenView(&rahmen, &fremd);
  auto* detail = new CSanDetail(&rahmen, &fremd);
  auto* report = new CReportGenDlg(&rahmen, nullptr, ordner.path().toStdString());
  report->Create(&fremd);
  struct Fall {
    const char* name;
    std::function<void()> tue;
    int id, wparam;
  };
  const Fall faelle[] = {
      {"Flächen schließen", [&] { flaechen->OnBeforeNavigate2(QStringLiteral("about:blank#close")); },
       Nachricht::FlaechenAnsicht, Nachricht::Schliessen},
      {"Detail schließen", [&] { detail->OnBeforeNavigate2(QStringLiteral("about:blank#close")); },
       Nachricht::SanDetail, Nachricht::Schliessen},
      {"Detail zum Editor", [&] { detail->OnBeforeNavigate2(QStringLiteral("about:blank#1")); },
       Nachricht::SanierungTab, 0},
      {"Report drucken", [&] { report->OnFilePrint(); }, Nachricht::ReportAnsicht, Nachricht::ReportDrucken},
      {"Report Vorschau", [&] { report->OnFilePrintPreview(); }, Nachricht::ReportAnsicht,
       Nachricht::ReportVorschau},
      {"Report aktualisieren", [&] { report->OnAktualisieren(); }, Nachricht::ReportAnsicht, Nachricht::ReportNeu},
      {"Report schließen", [&] { report->OnSchliessen(); }, Nachricht::ReportAnsicht, Nachricht::Schliessen},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name);
    rahmen.empfangen.clear();
    f.tue();
    QCoreApplication::processEvents();
    ASSERT_EQ(rahmen.empfangen.size(), 1u);
    EXPECT_EQ(rahmen.empfangen[0].id, f.id);
    if (f.id != Nachricht::SanierungTab) {
      EXPECT_EQ(rahmen.empfangen[0].wparam, f.wparam);
    }
    EXPECT_TRUE(fremd.empfangen.empty());
  }
}

TEST(FlaechenView, CloseLinkHoverAndPrint) {
  SkriptDialoge dialoge;
  Programm p;
  ASSERT_TRUE(p.Start());
  p.Gebaeude()->Beschreibung = "Musterhaus";
  p.Gebaeude()->BeheiztesLuftvolumen = 100;

  Empfaenger rahmen(p.Rahmen());
  rahmen.resize(900, 700);
  auto* view = new CFlaechenView(&rahmen, &rahmen);
  rahmen.setCentralWidget(view);
  rahmen.show();
  view->OnInitialUpdate();
  const QString text = view->toPlainText();
  EXPECT_TRUE(text.contains(QStringLiteral("Volumen und Flächen")));
  EXPECT_TRUE(text.contains(QStringLiteral("Musterhaus")));
  // The gross volume behind the air volume: 100 / 0.76.
  EXPECT_TRUE(text.contains(QStringLiteral("132 m³"))) << text.toStdString();
  EXPECT_EQ(view->contextMenuPolicy(), Qt::NoContextMenu);

  // Hovering the link names it in the status bar; clicking it asks to close the view.
  const QPoint punkt = LinkPunkt(*view, QStringLiteral("#close"));
  QTest::mouseMove(view->viewport(), punkt);
  QMouseEvent bewegung(QEvent::MouseMove, punkt, view->viewport()->mapToGlobal(punkt), Qt::NoButton, Qt::NoButton,
                       Qt::NoModifier);
  QCoreApplication::sendEvent(view->viewport(), &bewegung);
  EXPECT_EQ(rahmen.statusBar()->currentMessage(), QStringLiteral("Ansicht schließen"));
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, punkt);
  EXPECT_TRUE(rahmen.empfangen.empty()) << "posted, not sent";
  QCoreApplication::processEvents();
  ASSERT_EQ(rahmen.empfangen.size(), 1u);
  EXPECT_EQ(rahmen.empfangen[0].id, Nachricht::FlaechenAnsicht);
  EXPECT_EQ(rahmen.empfangen[0].wparam, -1);
  EXPECT_EQ(rahmen.empfangen[0].lparam, 0);

  // Other anchors do nothing.
  EXPECT_TRUE(view->OnBeforeNavigate2(QStringLiteral("about:blank#next")));
  QCoreApplication::processEvents();
  EXPECT_EQ(rahmen.empfangen.size(), 1u);

  // Print and preview come as commands.
  EXPECT_TRUE(view->HatBefehl(Befehl::Drucken));
  EXPECT_TRUE(view->HatBefehl(Befehl::Druckvorschau));
  EXPECT_FALSE(view->HatBefehl(Befehl::DateiNeu));
  {
    PdfDrucker drucker;
    EXPECT_TRUE(view->OnBefehl(Befehl::Drucken));
    EXPECT_EQ(drucker.gefragt, 1);
    EXPECT_EQ(drucker.dokumentName, p.Doc()->GetTitle());
    EXPECT_GT(drucker.Groesse(), 0);
  }
  {
    PdfDrucker abgebrochen(false);
    EXPECT_TRUE(view->OnBefehl(Befehl::Drucken));
    EXPECT_EQ(abgebrochen.Groesse(), -1);
  }
  {
    PdfDrucker vorschau;
    EXPECT_TRUE(view->OnBefehl(Befehl::Druckvorschau));
    EXPECT_EQ(vorschau.vorschauen, 1);
    EXPECT_GT(vorschau.Groesse(), 0);
  }
}

// In a pane too narrow for the names under the bars, a shortened name shows in full as the
// tool tip; a full name and the space beside the names have none.
TEST(SanDetailDia, AShortenedNameShowsInFullAsItsToolTip) {
  CSanDetailDia dia;
  QFont schrift = dia.font();
  schrift.setPixelSize(18);
  dia.setFont(schrift);
  dia.resize(200, 300);
  dia.show();
  const double werte[7] = {12346, 3457, 0, 2441, 0, 0, 18243};
  dia.SetWerte(werte, QStringLiteral("EUR"));
  Zeichnung z;
  dia.Zeichne(z);
  const auto tip = [&dia](QPoint p) {
    // A tip fades out a moment after it is hidden.
    QToolTip::hideText();
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); }, 2000));
    QHelpEvent e(QEvent::ToolTip, p, dia.mapToGlobal(p));
    QApplication::sendEvent(&dia, &e);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
  };
  int gekuerzt = 0;
  for (const ZElement& e : z.elemente) {
    if (e.art != ZElement::Art::Text || e.h != HAusrichtung::Mitte) continue;
    const QPoint p(e.punkte[0].x, e.punkte[0].y + 3);
    const QString text = QString::fromStdString(e.text);
    if (!text.endsWith(u'.')) {
      EXPECT_EQ(tip(p), QString()) << e.text;
      continue;
    }
    ++gekuerzt;
    const QString voll = tip(p);
    EXPECT_TRUE(voll.startsWith(text.chopped(1)) && voll.size() > text.size() - 1) << voll.toStdString();
  }
  EXPECT_GT(gekuerzt, 0);
  EXPECT_EQ(tip(QPoint(dia.width() / 2, 40)), QString());
  QToolTip::hideText();
}

// At 800 x 600 the areas view is narrow: its rows wrap, but a figure stays on the line of its
// unit.
TEST(FlaechenView, AtEightHundredBySixHundredNoFigurePartsFromItsUnit) {
  SkriptDialoge dialoge;
  Programm p({}, QRect(0, 0, 800, 600));
  ASSERT_TRUE(p.Start());
  Haus& haus = *p.Gebaeude();
  haus.Beschreibung = "Mehrfamilienhaus Lindenweg";
  haus.BeheiztesLuftvolumen = 2345;
  haus.Energiebezugsflaeche = 848;
  haus.Waende.SetSize(2);
  haus.Waende[0]->Flaeche = 848.4;
  haus.Waende[0]->kWert = 1.234;
  haus.Waende[1]->Flaeche = 112.5;
  haus.Waende[1]->Angrenzung = DWand::kErdreich;
  haus.Fenster.SetSize(1);
  haus.Fenster[0]->Flaeche = 123.4;
  haus.Fenster[0]->Orientierung = DFenster::kSuedwest;
  haus.Boeden.SetSize(1);
  haus.Boeden[0]->Flaeche = 1234.5;
  haus.Steildaecher.SetSize(1);
  haus.Steildaecher[0]->Flaeche = 456.7;
  CMainFrame* f = p.Rahmen();
  PosteNachricht(f, PrivateNachricht::FlaechenOeffnen());
  Programm::Warte();
  CFlaechenView* view = CMainFrameTestzugang(f).FlaechenAnsicht();
  ASSERT_TRUE(view);
  ASSERT_TRUE(view->isVisible());
  ASSERT_LT(view->width(), 500);
  ASSERT_TRUE(view->toPlainText().contains(u"848"));
  const QStringList brueche = EinheitenbruecheFlaechen(*view);
  EXPECT_TRUE(brueche.isEmpty()) << brueche.join(QStringLiteral("  ")).toStdString();
  // Wider or narrower, as the side bars are dragged: the figures keep their units, in the
  // page's own form and in its narrow one alike.
  for (int breite = 160; breite <= 640; breite += 8) {
    view->setFixedWidth(breite);
    Programm::Warte();
    const QStringList brueche = EinheitenbruecheFlaechen(*view);
    EXPECT_TRUE(brueche.isEmpty()) << breite << ": " << brueche.join(QStringLiteral("  ")).toStdString();
  }
}
