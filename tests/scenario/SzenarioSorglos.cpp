// A careless user on a new project: Datei > Neu asked with input still open on a page, a
// wrong year and a wrong boiler power typed and mended, a floor plan that crosses itself
// refused and drawn again, a flat roof into the heating page and the wheel turned over it;
// then a variant deleted while the editors are open, the later editor's input kept in its
// renumbered variant, and the variant panel's group buttons clicked.
#include <QComboBox>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTreeWidget>
#include <QWheelEvent>
#include <vector>

#include "app/CIntroDlg.h"
#include "app/CMainFrameTestzugang.h"
#include "app/CProjektDlg.h"
#include "app/CZAVIDoc.h"
#include "app/core/Eingabephasen.h"
#include "catalogdialogs/CBestandHeizkesselDlg.h"
#include "catalogdialogs/CSanierungBauteilDlg.h"
#include "catalogdialogs/CSanierungWandDlg.h"
#include "elements/CEinzelSeite.h"
#include "elements/CHeizungEingabeDlg.h"
#include "graphics/C2DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/DatenAustausch.h"
#include "platform/gui/OffeneEingabe.h"
#include "renovation/CBauteilSanDlg.h"
#include "renovation/CSanEingabeDlg.h"
#include "renovation/CSanLoeschenDlg.h"
#include "renovation/CSanVariantenDlg.h"
#include "renovation/CSanierungsseiteDlg.h"
#include "scenario/Szenario.h"
#include "widgets/CFlatButton.h"

namespace {

QPoint Pixel(C2DView* v, double x, double y) {
  Punkt2D p(x, y);
  v->ModelToWindow(p);
  return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

// The mouse moved onto the point, then clicked there, as the hand does.
void Ecke(C2DView* v, double x, double y, Qt::MouseButton knopf = Qt::LeftButton) {
  const QPoint p = Pixel(v, x, y);
  QMouseEvent e(QEvent::MouseMove, p, v->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v, &e);
  Szenario::KlickeIn(v, p, knopf);
}

QString Status(const Szenario& s) { return s.Rahmen()->StatusBar()->currentMessage(); }

void WaehleTab(CSanEingabeDlg* e, int tab) {
  QTabBar* t = e->TabBar();
  QTest::mouseClick(t, Qt::LeftButton, {}, t->tabRect(tab).center());
  Szenario::Warte();
}

// The measure of the catalogue at that place of its list for the first wall of the editor's
// wall page; returns its name.
QString WandMassnahme(Szenario& s, CSanEingabeDlg* e, int eintrag) {
  WaehleTab(e, CSanEingabeDlg::Wand);
  QTreeWidget* liste = e->BauteilSeite(CSanEingabeDlg::Wand)->Liste();
  EXPECT_GE(liste->topLevelItemCount(), 1);
  if (liste->topLevelItemCount() < 1) return {};
  QTest::mouseClick(liste->viewport(), Qt::LeftButton, {}, liste->visualItemRect(liste->topLevelItem(0)).center());
  Szenario::Warte();
  QString name;
  s.KlickeMitDialog<CSanierungWandDlg>(QStringLiteral("Aus &DB..."), e, [&](CSanierungWandDlg& d) {
    auto* namen = qobject_cast<QComboBox*>(d.GetDlgItem(CSanierungBauteilDlg::IdName));
    ASSERT_TRUE(namen);
    ASSERT_GT(namen->count(), eintrag);
    Szenario::WaehleEintrag(namen, eintrag);
    name = namen->currentText();
    QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
  });
  EXPECT_EQ(liste->topLevelItem(0)->text(3), name);
  return name;
}

// The page made low, as on a small screen, so that its fields scroll: the wheel over "Art der
// Wärmeerzeugung", which has no focus, scrolls the page and changes no field.
void RadUeberDerHeizung(CHeizungEingabeDlg* heizung) {
  auto* rollbar = heizung->findChild<QScrollArea*>(QStringLiteral("Felder"));
  auto* art = qobject_cast<QComboBox*>(heizung->GetDlgItem(CHeizungEingabeDlg::IdVerteilung));
  ASSERT_TRUE(rollbar && rollbar->widget() && art && art->isVisible());
  const int unter = art->mapTo(rollbar->widget(), QPoint(0, art->height())).y() + 8;
  ASSERT_LT(unter, rollbar->widget()->height()) << "no field below to scroll to";
  const QSize gross = heizung->size();
  heizung->resize(gross.width(), gross.height() - rollbar->viewport()->height() + unter);
  Szenario::Warte();
  QScrollBar* senkrecht = rollbar->verticalScrollBar();
  ASSERT_GT(senkrecht->maximum(), 0);
  ASSERT_EQ(senkrecht->value(), 0);
  ASSERT_TRUE(rollbar->viewport()->rect().contains(art->mapTo(rollbar->viewport(), art->rect().center())));
  ASSERT_FALSE(art->hasFocus());
  // Down the list, where a next entry exists for the wheel to take.
  ASSERT_LT(art->currentIndex() + 1, art->count());
  const QStringList felder = Feldstand(heizung);
  const QString wahl = art->currentText();
  const QPointF mitte(art->width() / 2.0, art->height() / 2.0);
  QWheelEvent rad(mitte, art->mapToGlobal(mitte), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                  Qt::NoScrollPhase, false);
  QApplication::sendEvent(art, &rad);
  Szenario::Warte();
  EXPECT_EQ(art->currentText().toStdString(), wahl.toStdString());
  EXPECT_EQ(Feldstand(heizung).join(QStringLiteral(" | ")).toStdString(),
            felder.join(QStringLiteral(" | ")).toStdString());
  EXPECT_GT(senkrecht->value(), 0);
  heizung->resize(gross);
  Szenario::Warte();
}

// From the intro page to the floor plan: the question of Datei > Neu with a description
// typed, a year that is no number, a flat roof, the six pages as they come.
void Projekt(Szenario& s) {
  ASSERT_TRUE(s.Befehl(Befehl::DateiNeu));
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), Szenario::Fenster<CIntroDlg>()));
  auto* projekt = Szenario::Fenster<CProjektDlg>();
  ASSERT_TRUE(projekt);
  Haus* haus = s.Gebaeude();
  QWidget* beschreibung = projekt->GetDlgItem(CProjektDlg::kBeschreibung);
  Szenario::Tippe(beschreibung, QStringLiteral("Haus am Hang"));
  ASSERT_FALSE(s.p.Doc()->IsModified());

  // Typed but not taken: Datei > Neu asks all the same, and "Abbrechen" keeps page and text.
  s.dialoge.Erwarte(CZAVIDoc::TextFrageSpeichern(s.p.Doc()->GetTitle()), Antwort::Abbrechen);
  ASSERT_TRUE(s.Befehl(Befehl::DateiNeu));
  EXPECT_EQ(s.Gebaeude(), haus);
  EXPECT_EQ(s.Phase(), Eingabephase::kProjekt);
  ASSERT_EQ(Szenario::Fenster<CProjektDlg>(), projekt);
  EXPECT_EQ(GetFensterText(beschreibung), QStringLiteral("Haus am Hang"));

  // A year in letters: said once, the page stays; mended, it goes on with both entries.
  Szenario::Tippe(projekt->GetDlgItem(CProjektDlg::kBaujahr), QStringLiteral("neunzehnhundert"));
  s.dialoge.Erwarte(QStringLiteral("Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100 sein."));
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), projekt));
  EXPECT_EQ(s.Phase(), Eingabephase::kProjekt);
  EXPECT_EQ(QApplication::focusWidget(), projekt->GetDlgItem(CProjektDlg::kBaujahr));
  Szenario::Tippe(projekt->GetDlgItem(CProjektDlg::kBaujahr), QStringLiteral("1958"));
  // The radio button is wider than its text: the click goes onto its circle.
  QAbstractButton* flach = Szenario::Knopf(QStringLiteral("Flachdach"), projekt);
  ASSERT_TRUE(flach);
  Szenario::KlickeIn(flach, QPoint(flach->height() / 2, flach->height() / 2));
  EXPECT_TRUE(flach->isChecked());
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), projekt));
  ASSERT_EQ(s.Phase(), Eingabephase::kWand);
  EXPECT_EQ(haus->Beschreibung, "Haus am Hang");
  EXPECT_EQ(haus->Baujahr, 1958);
  EXPECT_EQ(haus->Dachform, Haus::kFlachdachform);

  while (s.Phase() < Eingabephase::kGrundriss) {
    auto* seite = Szenario::Fenster<CEinzelSeite>();
    ASSERT_TRUE(seite) << s.Phase();
    const int vorher = s.Phase();
    ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), seite));
    ASSERT_GT(s.Phase(), vorher);
  }
}

// A bow-tie closed on its first corner is refused and said; its last two corners taken back
// with the right button, a square of 12 m closes.
void Grundriss(Szenario& s) {
  ASSERT_EQ(s.Phase(), Eingabephase::kGrundriss);
  Haus* haus = s.Gebaeude();
  C2DView* v = s.Rahmen()->Ansicht2D();
  CEingabeassistentDlg* assistent = CMainFrameTestzugang(s.Rahmen()).Eingabeassistent();
  ASSERT_TRUE(v && v->isVisible() && assistent);
  for (const auto& [x, y] : {std::pair{4.0, 4.0}, {16.0, 4.0}, {4.0, 16.0}, {16.0, 16.0}, {4.0, 4.0}})
    Ecke(v, x, y);
  EXPECT_EQ(haus->ZonenZaehler, 1);
  EXPECT_EQ(haus->Zonen[0]->Geschlossen, Zone::kOffen);
  EXPECT_EQ(v->Eingabe().GetErgebnis(), Grundrissergebnis::Selbstkreuzung);
  EXPECT_EQ(Status(s), QString::fromStdString(C2DEingabe::Hinweis(Grundrissergebnis::Selbstkreuzung)));
  // "Weiter" says what is missing and stays.
  const std::string fehlt = v->Eingabe().GrundrissFehlt(*haus);
  EXPECT_NE(fehlt.find("kreuzen"), std::string::npos) << fehlt;
  s.dialoge.Erwarte(QString::fromStdString(fehlt), Antwort::Ok);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), assistent));
  EXPECT_EQ(s.Phase(), Eingabephase::kGrundriss);

  // The right button goes on drawing from the corners as they were drawn, the rubber band
  // from the last one; each further right click takes back the last corner, and after two the
  // user draws the square on from the second corner.
  const auto punkte = [&] {
    std::vector<Punkt2D> p;
    for (const Punkt2D& q : haus->Zonen[0]->Umriss) p.push_back(q);
    return p;
  };
  const std::vector<Punkt2D> fliege = {{4, 4}, {16, 4}, {4, 16}, {16, 16}};
  EXPECT_EQ(punkte(), fliege);
  Ecke(v, 10, 10, Qt::RightButton);
  EXPECT_EQ(v->Eingabe().Zeichnen, 1);
  EXPECT_EQ(Status(s), QString::fromStdString(Eingabephasen::Hinweistext(Eingabephase::kGrundriss)));
  std::vector<Punkt2D> soll = fliege;
  soll.push_back(fliege.back());
  EXPECT_EQ(punkte(), soll);
  Ecke(v, 10, 10, Qt::RightButton);
  EXPECT_EQ(punkte(), fliege);
  Ecke(v, 10, 10, Qt::RightButton);
  EXPECT_EQ(punkte(), std::vector<Punkt2D>(fliege.begin(), fliege.end() - 1));
  for (const auto& [x, y] : {std::pair{16.0, 16.0}, {4.0, 16.0}, {4.0, 4.0}}) Ecke(v, x, y);
  EXPECT_EQ(v->Eingabe().GetErgebnis(), Grundrissergebnis::Geschlossen);
  ASSERT_EQ(haus->Zonen[0]->Geschlossen, Zone::kGeschlossen);
  const Punkt2DArray& umriss = haus->Zonen[0]->Umriss;
  ASSERT_EQ(umriss.GetSize(), 4);
  for (const Punkt2D& p : {Punkt2D(4, 4), Punkt2D(16, 4), Punkt2D(16, 16), Punkt2D(4, 16)}) {
    EXPECT_TRUE(std::find(umriss.begin(), umriss.end(), p) != umriss.end()) << p.x << " " << p.y;
  }
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), assistent));
  ASSERT_EQ(s.Phase(), Eingabephase::kNordrichtung);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), assistent));
  ASSERT_EQ(s.Phase(), Eingabephase::kHoehen);
}

// The heights as they come; the flat roof goes into the 3D phase and on to the heating page.
void ZurHeizung(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  CHoehenangabenDlg* hoehen = CMainFrameTestzugang(f).Hoehenangaben();
  ASSERT_TRUE(hoehen && hoehen->isVisible());
  s.dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), hoehen));
  ASSERT_EQ(s.Phase(), Eingabephase::k3D);
  // The floor is that of the square drawn, not of the refused bow-tie.
  double boden = 0;
  for (const DBoden* b : s.Gebaeude()->Boeden) boden += b ? b->Flaeche : 0;
  EXPECT_NEAR(boden, 144, 1e-6);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::kHeizung);
  CHeizungEingabeDlg* heizung = CMainFrameTestzugang(f).HeizungSeite();
  ASSERT_TRUE(heizung && heizung->isVisible());
}

// On the heating page: the wheel changes nothing and a nominal power far too large is refused
// and the one before typed again.
void Heizung(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  CHeizungEingabeDlg* heizung = CMainFrameTestzugang(f).HeizungSeite();
  ASSERT_EQ(s.Phase(), Eingabephase::kHeizung);
  ASSERT_TRUE(heizung && heizung->isVisible());
  // A boiler of the catalogue, whose nominal power the user then types over.
  bool gewaehlt = false;
  BeiDialog<CBestandHeizkesselDlg>(&gewaehlt, [](CBestandHeizkesselDlg& d) {
    Szenario::WaehleEintrag(qobject_cast<QComboBox*>(d.GetDlgItem(CBestandHeizkesselDlg::IdName)), 0);
    QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
  });
  QTest::mouseClick(heizung->GetDlgItem(CHeizungEingabeDlg::IdAusDB), Qt::LeftButton);
  Szenario::Warte();
  ASSERT_TRUE(gewaehlt);
  ASSERT_FALSE(GetFensterText(heizung->GetDlgItem(CHeizungEingabeDlg::IdName)).isEmpty());
  RadUeberDerHeizung(heizung);
  if (::testing::Test::HasFatalFailure()) return;

  QWidget* leistung = heizung->GetDlgItem(CHeizungEingabeDlg::IdLeistung);
  const QString richtig = GetFensterText(leistung);
  // Told as the field is left, and again by "&Weiter >>" while the field still holds it.
  const QString zuGross = QStringLiteral("Die Kessel-Nennleistung muss zwischen 1 kW und 10.000 kW liegen.");
  const std::size_t gezeigt = s.dialoge.gezeigt.size();
  s.dialoge.Erwarte(zuGross);
  Szenario::Tippe(leistung, QStringLiteral("1e308"));
  EXPECT_EQ(s.dialoge.gezeigt.size(), gezeigt + 1);
  EXPECT_TRUE(leistung->hasFocus());
  s.dialoge.Erwarte(zuGross);
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), heizung));
  EXPECT_EQ(s.dialoge.gezeigt.size(), gezeigt + 2);
  EXPECT_EQ(s.Phase(), Eingabephase::kHeizung);
  EXPECT_EQ(GetFensterText(leistung), QStringLiteral("1e308"));
  Szenario::Tippe(leistung, richtig);
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), heizung));
  ASSERT_EQ(s.Phase(), Eingabephase::kProjekt2);
  EXPECT_EQ(DatenAustausch::FormatDouble(s.Gebaeude()->Heizungen[0]->Leistung), richtig);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>")));
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
}

// Two variants, the second one's editor still open with a measure of its own, the first
// one's opened again: deleting the first takes the second one's input over into its new
// number and closes both editors.
void VarianteLoeschen(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  ASSERT_TRUE(s.Befehl(Befehl::NeueVariante));
  CSanEingabeDlg* e1 = CMainFrameTestzugang(f).SanEingabe(1);
  ASSERT_TRUE(e1);
  const QString erste = WandMassnahme(s, e1, 0);
  ASSERT_TRUE(s.Klicke(QStringLiteral("&OK"), e1));
  ASSERT_EQ(s.Gebaeude()->AnzahlVarianten, 1);

  ASSERT_TRUE(s.Befehl(Befehl::NeueVariante));
  CSanEingabeDlg* e2 = CMainFrameTestzugang(f).SanEingabe(2);
  ASSERT_TRUE(e2);
  const QString zweite = WandMassnahme(s, e2, 1);
  ASSERT_NE(zweite, erste);
  ASSERT_TRUE(s.Befehl(Befehl::SanVariante + 1));
  ASSERT_TRUE(CMainFrameTestzugang(f).SanEingabe(1) && CMainFrameTestzugang(f).SanEingabe(2));
  ASSERT_EQ(s.Gebaeude()->AnzahlVarianten, 2);
  EXPECT_TRUE(s.Gebaeude()->Waende[0]->GetMassnahme(2).Name.empty()) << "the editor wrote before OK";

  bool gefragt = false;
  BeiDialog<CSanLoeschenDlg>(&gefragt, [](CSanLoeschenDlg& d) {
    Szenario::Tippe(d.GetDlgItem(CSanLoeschenDlg::IdNummer), QStringLiteral("1"));
    QTest::mouseClick(d.GetDlgItem(IDOK), Qt::LeftButton);
  });
  s.dialoge.Erwarte(CMainFrameTestzugang::TextEditorenSchliessen(1), Antwort::Ok);
  ASSERT_TRUE(s.Befehl(Befehl::VarianteLoeschen));
  EXPECT_TRUE(gefragt);
  Haus* haus = s.Gebaeude();
  ASSERT_EQ(haus->AnzahlVarianten, 1);
  EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(1));
  EXPECT_FALSE(CMainFrameTestzugang(f).SanEingabe(2));
  EXPECT_EQ(f->GetOffeneEditoren(), 0);
  EXPECT_EQ(haus->Waende[0]->GetMassnahme(1).Name, zweite.toStdString());
  EXPECT_EQ(CMainFrameTestzugang(f).VariantenPanel()->Varianten()->count(), 1);
  EXPECT_TRUE(CMainFrameTestzugang(f).Aktion(Befehl::SanVariante + 1));
  EXPECT_FALSE(CMainFrameTestzugang(f).Aktion(Befehl::SanVariante + 2));

  // Opened again under its new number, the editor shows what was typed in it.
  ASSERT_TRUE(s.Befehl(Befehl::SanVariante + 1));
  CSanEingabeDlg* e = CMainFrameTestzugang(f).SanEingabe(1);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->windowTitle(), QStringLiteral("Sanierung Variante 1"));
  WaehleTab(e, CSanEingabeDlg::Wand);
  EXPECT_EQ(e->BauteilSeite(CSanEingabeDlg::Wand)->Liste()->topLevelItem(0)->text(3), zweite);
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Abbrechen"), e));
  EXPECT_EQ(haus->AnzahlVarianten, 1);
}

// The group buttons of the variant panel's page "Sanierung", clicked as the window gets the
// click: each opens the variant's editor on its tab.
void Gruppenknoepfe(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  CSanierungsseiteDlg* seite = CMainFrameTestzugang(f).VariantenPanel()->Sanierung();
  ASSERT_TRUE(seite);
  EXPECT_EQ(seite->Variante(), 1);
  using G = CSanierungsseiteDlg;
  using E = CSanEingabeDlg;
  // "Dach" on this flat-roof building: the flat-roof tab.
  ASSERT_GT(s.Gebaeude()->Flachdaecher.GetSize(), 0);
  ASSERT_EQ(s.Gebaeude()->Steildaecher.GetSize(), 0);
  const std::pair<int, int> knoepfe[] = {{G::IdDach, E::Flachdach}, {G::IdDecke, E::Decke},
                                         {G::IdWand, E::Wand},      {G::IdFenster, E::Fenster},
                                         {G::IdBoden, E::Boden},    {G::IdHeizung, E::Heizung}};
  for (const auto& [id, tab] : knoepfe) {
    SCOPED_TRACE(id);
    CFlatButton* knopf = seite->Knopf(id);
    ASSERT_TRUE(knopf && knopf->isVisible());
    QWidget* fenster = knopf->window();
    const QPoint mitte = knopf->mapTo(fenster, knopf->rect().center());
    QTest::mouseClick(fenster->windowHandle(), Qt::LeftButton, {}, mitte);
    Szenario::Warte();
    CSanEingabeDlg* e = CMainFrameTestzugang(f).SanEingabe(1);
    ASSERT_TRUE(e && e->isVisible());
    const int offen = e->TabBar()->currentIndex();
    EXPECT_EQ(e->AktuelleSeite(), offen);
    EXPECT_EQ(offen, tab);
    ASSERT_TRUE(s.Klicke(QStringLiteral("&Abbrechen"), e));
  }
  EXPECT_EQ(s.Gebaeude()->AnzahlVarianten, 1);
}

}  // namespace

void SzenarioSorglos(Szenario& s) {
  Projekt(s);
  if (::testing::Test::HasFatalFailure()) return;
  Grundriss(s);
  if (::testing::Test::HasFatalFailure()) return;
  SzenarioBereiche(s);
  if (::testing::Test::HasFatalFailure()) return;
  ZurHeizung(s);
}

void SzenarioSorglosHeizung(Szenario& s) {
  Heizung(s);
  if (::testing::Test::HasFatalFailure()) return;
  VarianteLoeschen(s);
  if (::testing::Test::HasFatalFailure()) return;
  Gruppenknoepfe(s);
}
