// The views of the variants' results in the main window: the variant panel, the renovation
// detail view and the editors' results pages, and how they follow the calculation method and
// the working copies of the editors.
#include <QComboBox>
#include <QTabBar>
#include <QTest>

#include "AppFixture.h"
#include "model/Phase.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/BefehlsRouter.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/Nachrichten.h"
#include "renovation/CSanBerechnungDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanKenndatenDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "renovation/core/VariantenRegeln.h"
#include "reports/CBedarfDlg.h"
#include "reports/CSanDetail.h"
#include "reports/core/SanDetailSeite.h"
#include "widgets/CValueLabel.h"

namespace {

// A started program on a document in the results phase with n variants; variant v has a
// better boiler, the better the higher v.
struct MitVarianten {
  explicit MitVarianten(int n, QRect arbeitsbereich = QRect(0, 0, 1280, 1024)) : p({}, arbeitsbereich) {
    EXPECT_TRUE(p.Start());
    Haus haus;
    haus.Phase = Eingabephase::kErgebnis;
    EXPECT_EQ(haus.LoadKlimadaten(13), 13);
    haus.Energiebezugsflaeche = 100;
    haus.BeheiztesLuftvolumen = 250;
    haus.Waende.SetSize(2);
    for (int i = 0; i < 2; ++i) {
      haus.Waende[i]->Flaeche = 50;
      haus.Waende[i]->kWert = 1.4;
      haus.InitMassnahmen(*haus.Waende[i]);
    }
    haus.Fenster.SetSize(1);
    haus.Fenster[0]->Flaeche = 10;
    haus.Fenster[0]->kWertGlas = 2.8;
    haus.Fenster[0]->gWert = 0.7;
    haus.InitMassnahmen(*haus.Fenster[0]);
    DHeizung& k = *haus.Heizungen[0];
    k.Name = "Kessel";
    k.Einzelheizung = DHeizung::kZentralheizung;
    k.Leistung = 20;
    k.Abgasverlust = 0.12;
    k.Verteilungsnutzungsgrad = 0.96;
    DOptionen optionen;
    optionen.SetVorgaben();
    for (int v = 1; v <= n; ++v) {
      EXPECT_EQ(haus.AddVariante(true, optionen), v);
      DHeizung& neu = *haus.Heizungen[v];
      neu.Name = "Kessel " + std::to_string(v);
      neu.Abgasverlust = 0.12 - 0.02 * v;
      neu.Preis = 1000 * v;
    }
    const QString pfad = p.Pfad("haus.zvi");
    EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, optionen));
    EXPECT_TRUE(p.app->OpenDocumentFile(pfad));
    Programm::Warte();
  }
  CMainFrame* F() const { return p.Rahmen(); }
  Haus* H() const { return p.Gebaeude(); }
  CSanVariantenDlg* Panel() const { return CMainFrameTestzugang(F()).VariantenPanel(); }
  CSanDetail* Detail() const { return CMainFrameTestzugang(F()).SanDetailAnsicht(); }
  // The editor of variant v on its results page.
  CSanEingabeDlg* Editor(int v) const {
    CSanEingabeDlg* e = CMainFrameTestzugang(F()).OpenSanEingabeDlg(v);
    if (!e) return nullptr;
    e->TabBar()->setCurrentIndex(CSanEingabeDlg::Berechnung);
    Programm::Warte();
    return e;
  }
  // The user picks variant v in the variant panel.
  void Waehle(int v) const {
    Panel()->Varianten()->setCurrentIndex(v - 1);
    emit Panel()->Varianten()->activated(v - 1);
    Programm::Warte();
  }
  Programm p;
};

// What the open views of the variants read: the panel's saving, the detail view's chart values
// and the results page's saved final energy.
struct Gelesen {
  QString panel;
  SanDetail::Werte detail{};
  QString seite;
  bool operator==(const Gelesen&) const = default;
};

Gelesen Lies(const MitVarianten& s, CSanEingabeDlg* e) {
  Gelesen g;
  g.panel = s.Panel()->Kenndaten()->Label(CSanKenndatenDlg::IdEnergie)->ValueText(0);
  if (CSanDetail* d = s.Detail()) g.detail = d->GetWerte();
  g.seite = e->BerechnungSeite()->Text(CSanBerechnungDlg::IdGespart);
  return g;
}

// The same figures of the document's building computed afresh with method m: variant vp in the
// panel, key figure 3 of variant vd in the detail view, variant ve on the results page.
Gelesen Erwartet(const MitVarianten& s, int m, int vp, int vd, int ve) {
  Haus kopie(*s.H());
  kopie.Berechnungsverfahren = m;
  for (int i = kopie.Ergebnisse.GetSize() - 1; i >= 0; --i) kopie.ComputeEndenergie(i);
  const DOptionen& o = s.F()->GetProgrammoptionen();
  const Zahlenstil stil = BenutzerZahlenstil();
  Gelesen g;
  g.panel = QString::fromStdString(WertText(VariantenRegeln::BerechneKenndaten(kopie, vp, o).einsparung, stil));
  SanDetail::Text(kopie, o, 3, vd, stil, g.detail);
  const auto werte = VariantenRegeln::BerechneWerte(kopie, ve, o);
  if (werte) g.seite = QString::fromStdString(VariantenRegeln::FeldText(werte->gespart, stil));
  return g;
}

std::ostream& operator<<(std::ostream& os, const Gelesen& g) {
  os << g.panel.toStdString() << " | " << g.seite.toStdString() << " |";
  for (double w : g.detail) os << " " << w;
  return os;
}

}  // namespace

// The method chosen in the demand panel: the variant panel, the detail view behind the demand
// view and an open editor's results page all show its figures at once, the editor's working
// copy computing with it too.
TEST(Ergebnisansichten, EveryOpenViewShowsTheMethodAsSoonAsItChanges) {
  SkriptDialoge dialoge;
  MitVarianten s(3);
  ASSERT_EQ(s.H()->Berechnungsverfahren, Haus::kVerfahrenEnEV);
  s.Waehle(2);
  SendeNachricht(s.F(), PrivateNachricht::SanDetailOeffnen(3, 2));
  Programm::Warte();
  ASSERT_TRUE(s.Detail());
  CSanEingabeDlg* e = s.Editor(3);
  ASSERT_TRUE(e);
  const Gelesen enev = Lies(s, e);
  ASSERT_EQ(enev, Erwartet(s, Haus::kVerfahrenEnEV, 2, 2, 3));

  ASSERT_TRUE(s.p.app->Router().Ausfuehren(Befehl::BedarfBestand));
  Programm::Warte();
  CBedarfDlg* bedarf = s.F()->BedarfPanel();
  ASSERT_TRUE(bedarf);
  auto* verfahren = qobject_cast<QComboBox*>(bedarf->GetDlgItem(CBedarfDlg::IdVerfahren));
  ASSERT_TRUE(verfahren);
  for (const int m : {Haus::kVerfahrenSia, Haus::kVerfahrenWsvo, Haus::kVerfahrenEnEV}) {
    SCOPED_TRACE(m);
    verfahren->setCurrentIndex(m);
    emit verfahren->activated(m);
    Programm::Warte();
    ASSERT_EQ(s.H()->Berechnungsverfahren, m);
    EXPECT_EQ(e->Arbeitskopie().Berechnungsverfahren, m);
    const Gelesen jetzt = Lies(s, e);
    EXPECT_EQ(jetzt, Erwartet(s, m, 2, 2, 3));
    // The annual method has no monthly balance to draw, and the page no costs to show.
    CSanBerechnungDlg* seite = e->BerechnungSeite();
    for (int id : {CSanBerechnungDlg::IdGrafik, CSanBerechnungDlg::IdKostenGespart, CSanBerechnungDlg::IdGesamt})
      EXPECT_EQ(seite->GetDlgItem(id)->isVisibleTo(seite), m != Haus::kVerfahrenWsvo) << id;
    if (m == Haus::kVerfahrenSia) {
      EXPECT_NE(jetzt.panel, enev.panel);
      EXPECT_NE(jetzt.detail, enev.detail);
      EXPECT_NE(jetzt.seite, enev.seite);
    }
  }
  // Chosen on the working copy that the editor's "&Details..." shows, the method is the
  // project's all the same.
  e->ZeigeBedarf();
  Programm::Warte();
  ASSERT_EQ(s.F()->BedarfPanel(), bedarf);
  ASSERT_EQ(bedarf->GezeigtesHaus(), &e->Arbeitskopie());
  verfahren->setCurrentIndex(Haus::kVerfahrenSia);
  emit verfahren->activated(Haus::kVerfahrenSia);
  Programm::Warte();
  EXPECT_EQ(s.H()->Berechnungsverfahren, Haus::kVerfahrenSia);
  EXPECT_EQ(Lies(s, e).panel, Erwartet(s, Haus::kVerfahrenSia, 2, 2, 3).panel);
  // Closing the demand panel brings the detail view back, as it stands.
  bedarf->reject();
  Programm::Warte();
  EXPECT_EQ(CMainFrameTestzugang(s.F()).GetActiveView(), s.Detail()->parentWidget());
}

// The detail view of an editor's working copy pages to the stored variants beside it and back
// to the working copy; the note on the working copy stands on its page only, and the variant
// panel stays as it is while the editor is open behind the view.
TEST(Ergebnisansichten, TheLinksOfAWorkingCopysPageLeadToTheStoredVariantsBesideIt) {
  SkriptDialoge dialoge;
  MitVarianten s(4);
  s.Waehle(1);
  CSanEingabeDlg* e = s.Editor(3);
  ASSERT_TRUE(e);
  // A price not yet taken over: only the working copy has it.
  e->Arbeitskopie().Heizungen[3]->Preis = 9999;
  e->BerechnungSeite()->OnDetailAnsicht(CSanBerechnungDlg::kDetailKosten);
  Programm::Warte();
  CSanDetail* d = s.Detail();
  ASSERT_TRUE(d);
  const struct {
    const char* link;
    int variante;
    bool arbeitskopie;
  } schritte[] = {
      {"", 3, true}, {"#next", 4, false}, {"#prev", 3, true}, {"#prev", 2, false}, {"#next", 3, true},
  };
  for (const auto& schritt : schritte) {
    SCOPED_TRACE(schritt.link);
    if (*schritt.link) d->OnBeforeNavigate2(QString::fromUtf8(schritt.link));
    Programm::Warte();
    ASSERT_EQ(d->GetVariante(), schritt.variante);
    EXPECT_EQ(d->GetWerte()[5], schritt.arbeitskopie ? 9999 : 1000 * schritt.variante);  // "Heizung"
    EXPECT_EQ(d->toPlainText().contains(CSanDetail::TextArbeitskopie()), schritt.arbeitskopie);
    EXPECT_EQ(s.Panel()->Varianten()->currentIndex(), 0);
    EXPECT_EQ(s.Panel()->Kenndaten()->Variante(), 1);
    EXPECT_EQ(CMainFrameTestzugang(s.F()).SanEingabe(3), e);
  }
  // The editor goes: the view shows the document's building, and the panel follows it again.
  e->OnCancel();
  Programm::Warte();
  ASSERT_EQ(s.Detail(), d);
  EXPECT_FALSE(d->toPlainText().contains(CSanDetail::TextArbeitskopie()));
  d->OnBeforeNavigate2(QStringLiteral("#next"));
  Programm::Warte();
  EXPECT_EQ(d->GetVariante(), 4);
  EXPECT_EQ(s.Panel()->Varianten()->currentIndex(), 3);
}

// With no stored variant beside it, the working copy's page offers no paging.
TEST(Ergebnisansichten, AWorkingCopyWithoutStoredNeighboursOffersNoPaging) {
  SkriptDialoge dialoge;
  MitVarianten s(1);
  CSanEingabeDlg* e = s.Editor(1);
  ASSERT_TRUE(e);
  e->BerechnungSeite()->OnDetailAnsicht(CSanBerechnungDlg::kDetailKosten);
  Programm::Warte();
  CSanDetail* d = s.Detail();
  ASSERT_TRUE(d);
  const QString html = d->toHtml();
  EXPECT_FALSE(html.contains(QStringLiteral("#next")));
  EXPECT_FALSE(html.contains(QStringLiteral("#prev")));
  EXPECT_TRUE(html.contains(QStringLiteral("#close")));
  d->OnBeforeNavigate2(QStringLiteral("#next"));
  Programm::Warte();
  EXPECT_EQ(d->GetVariante(), 1);
  EXPECT_TRUE(d->toPlainText().contains(CSanDetail::TextArbeitskopie()));
}

// The detail view opened from the variant panel's key figures shows its page once, on its first
// opening as on every later one, on the smallest screen as on the largest.
TEST(Ergebnisansichten, TheDetailViewShowsItsPageOnce) {
  for (const QRect bereich : {QRect(0, 0, 800, 600), QRect(0, 0, 1280, 1024)}) {
    SCOPED_TRACE(bereich.width());
    SkriptDialoge dialoge;
    MitVarianten s(4, bereich);
    CValueLabel* kosten = s.Panel()->Kenndaten()->Label(CSanKenndatenDlg::IdKosten);
    ASSERT_TRUE(kosten);
    for (int mal = 1; mal <= 2; ++mal) {
      SCOPED_TRACE(mal);
      QTest::mouseClick(kosten, Qt::LeftButton, {}, kosten->rect().center());
      Programm::Warte();
      CSanDetail* d = s.Detail();
      ASSERT_TRUE(d);
      const QString text = d->toPlainText();
      EXPECT_EQ(text.count(QStringLiteral("Sanierungskosten")), 1) << text.toStdString();
      EXPECT_EQ(text.count(QStringLiteral("Schließen")), 1);
      EXPECT_EQ(text.count(QStringLiteral("Gesamt")), 1);
      d->OnBeforeNavigate2(QStringLiteral("#close"));
      Programm::Warte();
      ASSERT_FALSE(s.Detail());
    }
  }
}
