// The report against the figures the user saw before: the demand panel's balance, the side
// bar's heating figures and reference area, the variant panel's savings; on the page and in the
// printed PDF, for the existing building and a variant; the variant's savings by group against
// variants of one group each.
#include <QComboBox>
#include <QDate>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>

#include "app/CGeoKGDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/Kennzahlseiten.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "renovation/CSanKenndatenDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "reports/CBedarfDlg.h"
#include "reports/CBedarfView.h"
#include "reports/CReportGenDlg.h"
#include "reports/CReportView.h"
#include "reports/ErgebnisFixture.h"
#include "reports/core/Einsparungen.h"
#include "scenario/Szenario.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CValueLabel.h"

namespace {

QString Zellentext(const QTextTableCell& zelle) {
  QTextCursor c = zelle.firstCursorPosition();
  c.setPosition(zelle.lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText().trimmed();
}

// The text shown "versatz" cells right of the first cell that reads "name", in any table of
// the page; empty when there is none.
QString Zelle(QTextFrame* rahmen, const QString& name, int versatz) {
  for (QTextFrame* kind : rahmen->childFrames()) {
    if (auto* t = qobject_cast<QTextTable*>(kind)) {
      for (int r = 0; r < t->rows(); ++r) {
        for (int c = 0; c + versatz < t->columns(); ++c) {
          if (Zellentext(t->cellAt(r, c)) == name) return Zellentext(t->cellAt(r, c + versatz));
        }
      }
    }
    const QString innen = Zelle(kind, name, versatz);
    if (!innen.isEmpty()) return innen;
  }
  return {};
}
QString Zelle(const QTextDocument* d, const QString& name, int versatz) {
  return d ? Zelle(d->rootFrame(), name, versatz) : QString();
}

// A shown number ("1.234,5 m²", the report keeps its unit with a no-break space) to three
// significant digits, as every view rounds.
double Gerundet(QString text) {
  text = text.replace(QChar(0xA0), u' ').section(u' ', 0, 0);
  text.remove(u'.').replace(u',', u'.');
  bool ok = false;
  const double x = text.toDouble(&ok);
  EXPECT_TRUE(ok) << text.toStdString();
  return RoundSignificant(x, 3);
}

// The first table of the page with a row "Wechselwirkungen": the energy savings of the
// variant by group.
QTextTable* Einsparungstabelle(QTextFrame* rahmen) {
  for (QTextFrame* kind : rahmen->childFrames()) {
    if (auto* t = qobject_cast<QTextTable*>(kind)) {
      for (int r = 0; r < t->rows(); ++r) {
        if (Zellentext(t->cellAt(r, 0)) == QStringLiteral("Wechselwirkungen")) return t;
      }
    }
    if (QTextTable* innen = Einsparungstabelle(kind)) return innen;
  }
  return nullptr;
}

// The value of the row "name" of that table.
QString Zeile(QTextTable* t, const QString& name) {
  for (int r = 0; t && r < t->rows(); ++r) {
    if (Zellentext(t->cellAt(r, 0)) == name) return Zellentext(t->cellAt(r, 1));
  }
  return {};
}

// What a variant of the building with only the measures of one group of variant v saves, in
// kWh/a: the figure the variant panel would show for it.
double GruppeAllein(const Haus& haus, int v, int gruppe, const DOptionen& optionen) {
  Haus h(haus);
  h.AddVariante(true, optionen);
  const int n = h.AnzahlVarianten;
  const auto opak = [&](auto& liste) {
    for (auto* e : liste) e->GetMassnahme(n) = e->GetMassnahme(v);
  };
  switch (gruppe) {
    case Einsparungen::Dach:
      opak(h.Flachdaecher);
      opak(h.Steildaecher);
      break;
    case Einsparungen::Decke: opak(h.Decken); break;
    case Einsparungen::Wand: opak(h.Waende); break;
    case Einsparungen::Boden: opak(h.Boeden); break;
    case Einsparungen::Fenster:
      for (DFenster* e : h.Fenster) *e->Massnahmen[n] = *e->Massnahmen[v];
      break;
    default: *h.Heizungen[n] = *h.Heizungen[v]; break;
  }
  const double e0 = h.ComputeEndenergie(0);
  return (e0 - h.ComputeEndenergie(n)) * h.Energiebezugsflaeche;
}

// What the side bar and the variant panel show for variant v.
struct Seitenleiste {
  QString heizenergie, bezugsflaeche, einsparung;
};

}  // namespace

void SzenarioReport(Szenario& s) {
  ASSERT_TRUE(s.Gebaeude());
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  ASSERT_GE(s.Gebaeude()->AnzahlVarianten, 1);
  CMainFrame* f = s.Rahmen();
  const Kennzahlseiten* seiten = Kennzahlseiten::Von(*f);
  ASSERT_TRUE(seiten && seiten->Heizung() && seiten->GeoKG());
  CSanVariantenDlg* varPanel = CMainFrameTestzugang(f).VariantenPanel();
  ASSERT_TRUE(varPanel && varPanel->isVisible());

  // The variant panel lists the variants from 1 on.
  Szenario::WaehleEintrag(varPanel->Varianten(), 0);
  Seitenleiste bericht[2];

  ASSERT_TRUE(s.Befehl(Befehl::BedarfBestand));
  CBedarfDlg* panel = f->BedarfPanel();
  ASSERT_TRUE(panel);
  auto* varianten = qobject_cast<QComboBox*>(Szenario::Feld(panel, CBedarfDlg::IdVariante));
  const QStringList zeilen = {QStringLiteral("Heizwärmebedarf"),           QStringLiteral("Heizenergiebedarf"),
                              QStringLiteral("Nutzbare solare Gewinne"),   QStringLiteral("Lüftungsverluste"),
                              QStringLiteral("Wärmeverluste Wand"),        QStringLiteral("Wärmeverluste Fenster"),
                              QStringLiteral("Verluste im Heizungssystem")};
  for (int v : {0, 1}) {
    SCOPED_TRACE(v);
    Szenario::WaehleEintrag(varianten, v);
    const QTextDocument* bedarf = f->BedarfAnsicht() ? f->BedarfAnsicht()->document() : nullptr;
    ASSERT_TRUE(bedarf);
    ASSERT_TRUE(s.Klicke(QStringLiteral("&Report"), panel));
    Szenario::Warte();
    CReportGenDlg* vorgaben = CMainFrameTestzugang(f).ReportPanel();
    ASSERT_TRUE(vorgaben && CMainFrameTestzugang(f).ReportAnsicht());
    // The whole report.
    Szenario::WaehleEintrag(vorgaben->Voreinstellungen(), 0);
    ASSERT_TRUE(s.Klicke(QStringLiteral("Aktualisieren"), vorgaben));
    Szenario::Warte();
    const QTextDocument* report = CMainFrameTestzugang(f).ReportAnsicht()->document();
    // The balance table: name, unit, existing building, variant.
    const int spalte = v == 0 ? 2 : 3;
    for (const QString& name : zeilen) {
      const QString imBericht = Zelle(report, name, spalte);
      ASSERT_FALSE(imBericht.isEmpty()) << name.toStdString();
      EXPECT_EQ(Gerundet(imBericht), Gerundet(Zelle(bedarf, name, 1))) << name.toStdString();
    }
    bericht[v].heizenergie = Zelle(report, QStringLiteral("Heizenergiebedarf"), spalte);
    bericht[v].bezugsflaeche = Zelle(report, QStringLiteral("Energiebezugsfläche"), 1);
    if (v == 1) {
      bericht[v].einsparung = Zelle(report, QStringLiteral("Summe"), 1);
      EXPECT_FALSE(Zelle(report, QStringLiteral("Wechselwirkungen"), 1).isEmpty());
      // Each group is credited with what a variant of its measures alone saves.
      QTextTable* teile = Einsparungstabelle(report->rootFrame());
      ASSERT_TRUE(teile);
      const std::pair<int, QString> gruppen[] = {
          {Einsparungen::Dach, QStringLiteral("Dach")},       {Einsparungen::Decke, QStringLiteral("Decke")},
          {Einsparungen::Wand, QStringLiteral("Wand")},       {Einsparungen::Boden, QStringLiteral("Boden")},
          {Einsparungen::Fenster, QStringLiteral("Fenster")}, {Einsparungen::Heizung, QStringLiteral("Heizung")}};
      int geaendert = 0;
      for (const auto& [gruppe, name] : gruppen) {
        SCOPED_TRACE(name.toStdString());
        const QString teil = Zeile(teile, name);
        ASSERT_FALSE(teil.isEmpty());
        if (!Einsparungen::Geaendert(*s.Gebaeude(), 1, gruppe)) {
          EXPECT_EQ(Gerundet(teil), 0);
          continue;
        }
        ++geaendert;
        const double allein = GruppeAllein(*s.Gebaeude(), 1, gruppe, f->GetProgrammoptionen());
        EXPECT_GT(allein, 0);
        EXPECT_EQ(Gerundet(teil), RoundSignificant(allein, 3));
      }
      // The scenario's variant renews walls, windows and the boiler.
      EXPECT_EQ(geaendert, 3);
      // The printed report carries the same figure.
      PdfDrucker drucker;
      ASSERT_TRUE(s.Klicke(QStringLiteral("Drucken..."), vorgaben));
      ASSERT_GT(drucker.Groesse(), 0);
      const QString pdf = Szenario::PdfText(drucker.Datei()).simplified();
      const QString zeile = QStringLiteral("Heizwärmebedarf kWh/(m²a) %1 %2")
                                .arg(Zelle(report, QStringLiteral("Heizwärmebedarf"), 2),
                                     Zelle(report, QStringLiteral("Heizwärmebedarf"), 3));
      EXPECT_TRUE(pdf.contains(zeile)) << zeile.toStdString() << "\n" << pdf.toStdString();
      // The printed report names what its figures rest on: the method and the day it was made.
      EXPECT_TRUE(pdf.contains(QStringLiteral("Berechnungsverfahren Monatsbilanzverfahren (EnEV)")))
          << pdf.toStdString();
      EXPECT_TRUE(pdf.contains(QStringLiteral("Erstellt am ") +
                               QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"))))
          << pdf.toStdString();
    }
    ASSERT_TRUE(s.Klicke(QStringLiteral("Schließen"), vorgaben));
    Szenario::Warte();
  }
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Schließen"), panel));
  Szenario::Warte();
  EXPECT_FALSE(f->BedarfPanel());
  ASSERT_TRUE(varPanel->isVisible());

  // What the user reads beside: the left side bar for the building, the variant panel for
  // the variant, with its savings' total.
  Seitenleiste leiste[2];
  leiste[0].heizenergie = seiten->Heizung()->Heizenergiebedarf->ValueText(1);
  leiste[0].bezugsflaeche = seiten->GeoKG()->Bezugsflaeche->ValueText();
  ASSERT_TRUE(varPanel->Heizung() && varPanel->Kenndaten());
  ASSERT_EQ(varPanel->Varianten()->currentIndex(), 0);
  leiste[1].heizenergie = varPanel->Heizung()->Heizenergiebedarf->ValueText(1);
  leiste[1].bezugsflaeche = leiste[0].bezugsflaeche;
  leiste[1].einsparung = varPanel->Kenndaten()->Label(CSanKenndatenDlg::IdEnergie)->ValueText(0);
  for (int v : {0, 1}) {
    SCOPED_TRACE(v);
    EXPECT_EQ(Gerundet(bericht[v].heizenergie), Gerundet(leiste[v].heizenergie));
    EXPECT_EQ(Gerundet(bericht[v].bezugsflaeche), Gerundet(leiste[v].bezugsflaeche));
  }
  EXPECT_EQ(Gerundet(bericht[1].einsparung), Gerundet(leiste[1].einsparung));
}
