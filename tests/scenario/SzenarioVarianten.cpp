// Renovation variants by hand: from the renovation page of the results phase a variant is made in its
// editor (walls, windows, boiler from the catalogue), checked on the results page, stored,
// shown in the variant panel, reopened and cancelled; the Glaser diagram of a wall; a measure
// the user stores and finds again; the optimiser run with the main window locked.
#include <QComboBox>
#include <QScreen>
#include <QTabBar>
#include <QTimer>
#include <QTreeWidget>

#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIDoc.h"
#include "catalog/BenutzerMassnahmen.h"
#include "catalogdialogs/CSanierungBauteilDlg.h"
#include "catalogdialogs/CSanierungFensterDlg.h"
#include "catalogdialogs/CSanierungHeizkesselDlg.h"
#include "catalogdialogs/CSanierungWandDlg.h"
#include "model/DHeizung.h"
#include "model/DOptionen.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "renovation/CBauteilSanDlg.h"
#include "renovation/CFensterSanDlg.h"
#include "renovation/CHeizungSanDlg.h"
#include "renovation/CSanBerechnungDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanKenndatenDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/CGlaserDiagrammCtrl.h"
#include "reports/CGlaserDlg.h"
#include "reports/core/ErgebnisSeite.h"
#include "scenario/Szenario.h"
#include "widgets/CValueLabel.h"

namespace {

const QString kInnendaemmung = QStringLiteral("Innendämmung Calciumsilikat, 6 cm");

// A layer of the existing walls.
DSchicht Schicht(const char* name, double d, double lambda, double mu) {
  DSchicht s;
  s.Name = name;
  s.Dicke = d;
  s.Lambda = lambda;
  s.Mu = mu;
  return s;
}

// The mouse on the tab of the editor's tab bar.
void WaehleTab(CSanEingabeDlg* e, int tab) {
  QTabBar* t = e->TabBar();
  QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(tab).center());
  Szenario::Warte();
}

// A click on row i of a page's list; with ctrl the row joins the selection.
void KlickeZeile(QTreeWidget* liste, int i, bool ctrl = false) {
  QTreeWidgetItem* item = liste->topLevelItem(i);
  ASSERT_TRUE(item);
  const QRect r = liste->visualItemRect(item);
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, ctrl ? Qt::ControlModifier : Qt::KeyboardModifiers(),
                    r.center());
  Szenario::Warte();
}

// Selects a picker entry as the user does.
void Waehle(QWidget* dlg, int id, const QString& text) {
  auto* c = qobject_cast<QComboBox*>(FindControl(dlg, id));
  ASSERT_TRUE(c);
  const int i = text.isEmpty() ? 0 : c->findText(text);
  ASSERT_GE(i, 0) << text.toStdString();
  c->setCurrentIndex(i);
  emit c->activated(i);
}

// Runs schritt on the modal dialog of kind D that the action opens.
template <class D, class F>
void ImDialog(F&& schritt, const std::function<void()>& aktion) {
  bool gelaufen = false;
  QTimer::singleShot(0, [&] {
    auto* d = dynamic_cast<D*>(QApplication::activeModalWidget());
    if (!d) {
      ADD_FAILURE() << "no dialog of the expected kind";
      if (QWidget* w = QApplication::activeModalWidget()) w->close();
      return;
    }
    gelaufen = true;
    schritt(*d);
    if (d->isVisible()) {
      ADD_FAILURE() << "dialog still open";
      d->done(IDCANCEL);
    }
  });
  aktion();
  Szenario::Warte();
  EXPECT_TRUE(gelaufen);
}

QString Zahl(double x) { return QString::fromStdString(VariantenRegeln::FeldText(x, BenutzerZahlenstil())); }

}  // namespace

QString SzenarioVariantenDokument(Szenario& s) {
  Haus haus;
  haus.Phase = Eingabephase::kErgebnis;
  haus.Beschreibung = "Siedlungshaus";
  EXPECT_EQ(haus.LoadKlimadaten(13), 13);
  haus.Energiebezugsflaeche = 120;
  haus.BeheiztesLuftvolumen = 300;
  haus.Waende.SetSize(2);
  for (int i = 0; i < 2; ++i) {
    DWand& w = *haus.Waende[i];
    w.Name = i == 0 ? "Außenwand Süd" : "Außenwand Nord";
    w.Flaeche = i == 0 ? 60 : 40;
    w.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
    w.Schichtaufbau.SetSize(3);
    *w.Schichtaufbau[0] = Schicht("Innenputz", 0.015, 0.7, 10);
    *w.Schichtaufbau[1] = Schicht("Vollziegel", 0.3, 0.8, 8);
    *w.Schichtaufbau[2] = Schicht("Außenputz", 0.02, 0.87, 25);
    w.kWert = 1.66;
    w.SanierungMoeglichInnen = DBauteilOpaque::kSanierungMoeglich;
    w.SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;
    haus.InitMassnahmen(w);
  }
  haus.Fenster.SetSize(1);
  DFenster& f = *haus.Fenster[0];
  f.Verglasung = "Isolierglas";
  f.Flaeche = 12;
  f.kWertGlas = 2.8;
  f.gWert = 0.75;
  f.kWertRahmen = 2.0;
  f.Rahmenanteil = 0.3;
  f.Orientierung = DFenster::kSued;
  haus.InitMassnahmen(f);
  DHeizung& k = *haus.Heizungen[0];
  k.Name = "Gaskessel 1975";
  k.Brennstoff = DHeizung::kGas;
  k.Einzelheizung = DHeizung::kZentralheizung;
  k.Leistung = 30;
  k.Abgasverlust = 0.12;
  k.Strahlungsverlust = 0.03;
  k.Bereitschaftsverlust = 0.02;
  k.Verteilungsnutzungsgrad = 0.96;
  k.Sanierbar = DHeizung::kSanierbar;
  DOptionen optionen;
  optionen.SetVorgaben();
  const QString pfad = s.p.Pfad("varianten.zvi");
  EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, optionen));
  return pfad;
}

void SzenarioVarianten(Szenario& s) {
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  CMainFrame* f = s.Rahmen();
  ASSERT_TRUE(CMainFrameTestzugang(f).VariantenPanel());
  EXPECT_FALSE(CMainFrameTestzugang(f).VariantenPanel()->Varianten()->isEnabled());

  // "Neu Manuell": the editor of the new variant opens on its results page.
  ASSERT_TRUE(s.Befehl(Befehl::NeueVariante));
  CSanEingabeDlg* e = CMainFrameTestzugang(f).SanEingabe(1);
  ASSERT_TRUE(e);
  EXPECT_TRUE(e->isVisible());
  EXPECT_EQ(e->windowTitle(), QStringLiteral("Sanierung Variante 1"));
  EXPECT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Berechnung);
  EXPECT_EQ(e->BerechnungSeite()->Text(CSanBerechnungDlg::IdProTausend), QStringLiteral("###"));

  // The wall page: both walls take the inside insulation of the catalogue.
  WaehleTab(e, CSanEingabeDlg::Wand);
  CBauteilSanDlg* wand = e->BauteilSeite(CSanEingabeDlg::Wand);
  ASSERT_TRUE(wand->isVisible());
  ASSERT_GE(wand->Liste()->topLevelItemCount(), 2);
  KlickeZeile(wand->Liste(), 0);
  KlickeZeile(wand->Liste(), 1, true);
  ImDialog<CSanierungWandDlg>(
      [](CSanierungWandDlg& d) {
        Waehle(&d, CSanierungBauteilDlg::IdName, kInnendaemmung);
        QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
      },
      [&] { s.Klicke(QStringLiteral("Aus &DB..."), e); });
  const Haus& kopie = e->Arbeitskopie();
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(wand->Liste()->topLevelItem(i)->text(3), kInnendaemmung);
    const DSBauteilOpaque& m = kopie.Waende[i]->GetMassnahme(1);
    EXPECT_EQ(m.Verwendung, DSBauteilOpaque::VerwendungInnen);
    EXPECT_DOUBLE_EQ(m.Preis, m.PreisProQm * kopie.Waende[i]->Flaeche + m.Preisfix);
    EXPECT_GT(m.Preis, 0);
  }
  // Nothing reached the document yet.
  EXPECT_TRUE(s.Gebaeude()->Waende[0]->GetMassnahme(1).IsEmpty());

  // The window page exchanges the window, the heating page the boiler.
  WaehleTab(e, CSanEingabeDlg::Fenster);
  KlickeZeile(e->FensterSeite()->Liste(), 0);
  ImDialog<CSanierungFensterDlg>(
      [](CSanierungFensterDlg& d) {
        Waehle(&d, CSanierungFensterDlg::IdName, QString());
        QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
      },
      [&] { s.Klicke(QStringLiteral("Aus &DB..."), e); });
  EXPECT_FALSE(kopie.Fenster[0]->Massnahmen[1]->IsEmpty());
  // The measure's catalogue name shows whole, however long.
  EXPECT_EQ(GetFensterText(Szenario::Feld(e->FensterSeite(), CFensterSanDlg::IdName)),
            QString::fromStdString(kopie.Fenster[0]->Massnahmen[1]->Name));
  WaehleTab(e, CSanEingabeDlg::Heizung);
  EXPECT_TRUE(e->HeizungSeite()->ZentralGewaehlt());
  ImDialog<CSanierungHeizkesselDlg>(
      [](CSanierungHeizkesselDlg& d) {
        Waehle(&d, CSanierungHeizkesselDlg::IdName, QString());
        QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
      },
      [&] { s.Klicke(QStringLiteral("Aus &DB..."), e); });
  EXPECT_NE(*kopie.Heizungen[1], *kopie.Heizungen[0]);
  {
    // The boiler's annual efficiency shows, computed from its losses and the demand of the
    // variant's building, with the walls insulated.
    DHeizung kessel = *kopie.Heizungen[1];
    Haus rechnung(kopie);
    const double q = VariantenRegeln::HeizwaermebedarfMJ(rechnung, 1);
    EXPECT_LT(q, VariantenRegeln::HeizwaermebedarfMJ(rechnung));
    std::string erwartet;
    ASSERT_TRUE(FormatZahl(RoundSignificant(kessel.ComputeKesselnutzungsgrad(q) * 100.0, 4), erwartet, 3,
                           BenutzerZahlenstil()));
    EXPECT_EQ(GetFensterText(Szenario::Feld(e->HeizungSeite(), CHeizungSanDlg::IdKesselnutzungsgrad)),
              QString::fromStdString(erwartet));
    EXPECT_NE(erwartet, "0");
  }

  // The results page against the building's own calculation of the variant.
  WaehleTab(e, CSanEingabeDlg::Berechnung);
  ASSERT_EQ(e->AktuelleSeite(), CSanEingabeDlg::Berechnung);
  {
    Haus rechnung(e->Arbeitskopie());
    const DOptionen& o = f->GetProgrammoptionen();
    const double q0 = rechnung.ComputeEndenergie(0);
    const double q1 = rechnung.ComputeEndenergie(1);
    rechnung.ComputeVarianteKosten(1, o);
    const double a = rechnung.Energiebezugsflaeche;
    const double k = rechnung.Ergebnisse[1]->Gesamtkosten;
    const double p0 = o.mk_Preis[static_cast<std::size_t>(rechnung.Heizungen[0]->Brennstoff)];
    const double p1 = o.mk_Preis[static_cast<std::size_t>(rechnung.Heizungen[1]->Brennstoff)];
    CSanBerechnungDlg* b = e->BerechnungSeite();
    EXPECT_GT(q0, q1);
    EXPECT_EQ(b->Text(CSanBerechnungDlg::IdVorherQm), Zahl(q0));
    EXPECT_EQ(b->Text(CSanBerechnungDlg::IdNachherQm), Zahl(q1));
    EXPECT_EQ(b->Text(CSanBerechnungDlg::IdGespart), Zahl((q0 - q1) * a));
    // Money to the euro.
    EXPECT_EQ(b->Text(CSanBerechnungDlg::IdKostenGespart),
              QString::fromStdString(ErgebnisSeite::GeldText((p0 * q0 - p1 * q1) * a, BenutzerZahlenstil())));
    EXPECT_EQ(b->Text(CSanBerechnungDlg::IdGesamt),
              QString::fromStdString(ErgebnisSeite::GeldText(k, BenutzerZahlenstil())));
    EXPECT_EQ(b->Text(CSanBerechnungDlg::IdProTausend), Zahl((q0 - q1) * p1 * a / (k * 0.001)));
  }

  // The Glaser diagram of the inside insulation shows the condensation, and the wall rows
  // carry the mark when the page is shown again.
  WaehleTab(e, CSanEingabeDlg::Wand);
  KlickeZeile(wand->Liste(), 0);
  ImDialog<CGlaserDlg>(
      [](CGlaserDlg& d) {
        ASSERT_TRUE(d.Diagramm());
        EXPECT_TRUE(d.Diagramm()->isVisible());
        ASSERT_TRUE(d.Berechnung());
        EXPECT_GT(d.Berechnung()->Tauwasser, 0.0);
        QTest::mouseClick(d.GetDlgItem(CGlaserDlg::IdSchliessen), Qt::LeftButton);
      },
      [&] { s.Klicke(QStringLiteral("Glaser-Diagramm"), e); });
  EXPECT_NE(kopie.Waende[0]->GetMassnahme(1).Tauwassermenge, 0.0);
  WaehleTab(e, CSanEingabeDlg::Decke);
  WaehleTab(e, CSanEingabeDlg::Wand);
  EXPECT_EQ(wand->Liste()->topLevelItem(0)->text(0), QStringLiteral("  1 ##"));

  // OK stores the variant: its menu entries appear and the panel shows its key figures.
  ASSERT_TRUE(s.Klicke(QStringLiteral("&OK"), e));
  EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(1));
  Haus* doc = s.Gebaeude();
  ASSERT_EQ(doc->AnzahlVarianten, 1);
  EXPECT_EQ(doc->Waende[1]->GetMassnahme(1).Name, kInnendaemmung.toStdString());
  ASSERT_TRUE(CMainFrameTestzugang(f).Aktion(Befehl::SanVariante + 1));
  EXPECT_EQ(CMainFrameTestzugang(f).Aktion(Befehl::SanVariante + 1)->text(), QStringLiteral("Variante &1"));
  EXPECT_TRUE(CMainFrameTestzugang(f).Aktion(Befehl::BedarfVariante + 1));
  CSanVariantenDlg* panel = CMainFrameTestzugang(f).VariantenPanel();
  EXPECT_TRUE(panel->Varianten()->isEnabled());
  EXPECT_EQ(panel->Varianten()->currentText(), QStringLiteral("Variante 1"));
  {
    Haus rechnung(*doc);
    const double q0 = rechnung.ComputeEndenergie(0);
    const double q1 = rechnung.ComputeEndenergie(1);
    rechnung.ComputeVarianteKosten(1, f->GetProgrammoptionen());
    const double a = rechnung.Energiebezugsflaeche;
    CSanKenndatenDlg* kd = panel->Kenndaten();
    EXPECT_EQ(kd->Label(CSanKenndatenDlg::IdKosten)->ValueText(0),
              QString::fromStdString(GeldText(rechnung.Ergebnisse[1]->Gesamtkosten, BenutzerZahlenstil())));
    // The saving as the editor's results page, the detail view and the report show it.
    EXPECT_EQ(kd->Label(CSanKenndatenDlg::IdEnergie)->ValueText(0), Zahl(a * (q0 - q1)));
  }

  // Reopened in the editor and cancelled, the stored document is byte for byte the same.
  // A new project is saved under a name first.
  if (s.p.Doc()->GetPathName().isEmpty()) {
    // Without a companion picture (the results phase shows no 3D view) nothing is asked.
    s.dialoge.ErwarteDatei(s.p.Pfad("szenario.zvi"));
  }
  ASSERT_TRUE(s.Befehl(Befehl::DateiSpeichern));
  const QByteArray vorher = Programm::Lies(s.p.Doc()->GetPathName());
  ASSERT_FALSE(vorher.isEmpty());
  ASSERT_TRUE(s.Befehl(Befehl::SanVariante + 1));
  e = CMainFrameTestzugang(f).SanEingabe(1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->TabBar()->tabText(CSanEingabeDlg::Wand), QStringLiteral("## Wand"));
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Abbrechen"), e));
  EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(1));
  ASSERT_EQ(doc->AnzahlVarianten, 1);
  ASSERT_TRUE(s.Befehl(Befehl::DateiSpeichern));
  EXPECT_EQ(Programm::Lies(s.p.Doc()->GetPathName()), vorher);

  // A measure the user stores from the wall page is offered by the picker afterwards.
  ASSERT_TRUE(s.Befehl(Befehl::NeueVariante));
  e = CMainFrameTestzugang(f).SanEingabe(2);
  ASSERT_TRUE(e);
  WaehleTab(e, CSanEingabeDlg::Wand);
  wand = e->BauteilSeite(CSanEingabeDlg::Wand);
  const QString eigene = QStringLiteral("Eigene Daemmung 10 cm");
  Szenario::Tippe(Szenario::Feld(wand, CBauteilSanDlg::IdName), eigene);
  Szenario::Tippe(Szenario::Feld(wand, CBauteilSanDlg::IdUWert), QStringLiteral("0,3"));
  Szenario::Tippe(Szenario::Feld(wand, CBauteilSanDlg::IdDicke), QStringLiteral("10"));
  Szenario::Tippe(Szenario::Feld(wand, CBauteilSanDlg::IdMu), QStringLiteral("1"));
  Szenario::Tippe(Szenario::Feld(wand, CBauteilSanDlg::IdFlaechenpreis), QStringLiteral("80"));
  Szenario::Tippe(Szenario::Feld(wand, CBauteilSanDlg::IdLebensdauer), QStringLiteral("40"));
  // Stored, the page says so and under which name.
  s.dialoge.Erwarte(BenutzerMassnahmen::TextGespeichert(eigene), Antwort::Ok);
  const std::size_t gezeigt = s.dialoge.gezeigt.size();
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Nach DB..."), e));
  ASSERT_EQ(s.dialoge.gezeigt.size(), gezeigt + 1);
  EXPECT_TRUE(s.dialoge.gezeigt.back().text.contains(eigene));
  KlickeZeile(wand->Liste(), 0);
  ImDialog<CSanierungWandDlg>(
      [&eigene](CSanierungWandDlg& d) {
        auto* c = qobject_cast<QComboBox*>(d.GetDlgItem(CSanierungBauteilDlg::IdName));
        EXPECT_GE(c->findText(eigene), 0);
        QTest::mouseClick(d.GetDlgItem(IDCANCEL), Qt::LeftButton);
      },
      [&] { s.Klicke(QStringLiteral("Aus &DB..."), e); });
  // Untouched, the new variant goes again with its editor.
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Abbrechen"), e));
  EXPECT_EQ(doc->AnzahlVarianten, 1);

  // The optimiser: while it runs the main window takes no command; its variants then show
  // in the panel, each in its editor.
  s.dialoge.Erwarte(CMainFrameTestzugang::TextOptionenEingestellt(), Antwort::Ja);
  bool geprueft = false;
  QTimer::singleShot(0, [&] {
    geprueft = true;
    EXPECT_TRUE(CMainFrameTestzugang(f).OptimiererLaeuft());
    s.p.app->Router().Aktualisiere(CMainFrameTestzugang(f).Aktion(Befehl::DateiNeu));
    EXPECT_FALSE(CMainFrameTestzugang(f).Aktion(Befehl::DateiNeu)->isEnabled());
    Haus* laufend = s.Gebaeude();
    QTest::keyClick(f, Qt::Key_N, Qt::ControlModifier);
    CMainFrameTestzugang(f).Aktion(Befehl::DateiNeu)->trigger();
    EXPECT_FALSE(s.p.app->Router().Ausfuehren(Befehl::DateiNeu));
    EXPECT_EQ(s.Gebaeude(), laufend);
    EXPECT_EQ(s.Phase(), Eingabephase::kErgebnis);
  });
  ASSERT_TRUE(s.Befehl(Befehl::AutomatischeSanierung));
  EXPECT_TRUE(geprueft);
  EXPECT_FALSE(CMainFrameTestzugang(f).OptimiererLaeuft());
  ASSERT_GT(doc->AnzahlVarianten, 1);
  EXPECT_EQ(panel->Varianten()->count(), doc->AnzahlVarianten);
  for (int v = 2; v <= doc->AnzahlVarianten; ++v) {
    ASSERT_TRUE(CMainFrameTestzugang(f).SanEingabe(v)) << v;
    EXPECT_TRUE(CMainFrameTestzugang(f).SanEingabe(v)->isVisible());
    // Every editor whole on the screen, however many the run gave.
    EXPECT_TRUE(CMainFrameTestzugang(f).SanEingabe(v)->screen()->availableGeometry().contains(
        CMainFrameTestzugang(f).SanEingabe(v)->frameGeometry()))
        << v;
  }
}

void SzenarioNeuSchliesstVarianten(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  ASSERT_GT(s.Gebaeude()->AnzahlVarianten, 1);
  // Datei > Neu afterwards closes the editors with the variants.
  s.dialoge.Erwarte(CZAVIDoc::TextFrageSpeichern(s.p.Doc()->GetPathName()), Antwort::NichtSpeichern);
  ASSERT_TRUE(s.Befehl(Befehl::DateiNeu));
  EXPECT_EQ(s.Gebaeude()->AnzahlVarianten, 0);
  for (int v = 1; v < static_cast<int>(CMainFrameTestzugang(f).Sanierungsfenster().Anzahl()); ++v)
    EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(v));
}

// The stage on its own, from a document of a complete building in the results phase.
TEST(Szenario, VariantenVonHandUndVomOptimierer) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  const QString pfad = SzenarioVariantenDokument(s);
  s.dialoge.ErwarteDatei(pfad);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  SzenarioVarianten(s);
  if (HasFatalFailure()) return;
  SzenarioNeuSchliesstVarianten(s);
}
