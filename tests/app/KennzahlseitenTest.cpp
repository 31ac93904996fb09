#include <QCoreApplication>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <vector>

#include "AppFixture.h"
#include "app/CGeoKGDlg.h"
#include "app/CObjektDlg.h"
#include "app/Kennzahlseiten.h"
#include "calc/BerechnungsStatus.h"
#include "graphics/core/CHausGenerator.h"
#include "model/Dach.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "model/Zone.h"
#include "platform/gui/Fenster.h"
#include "reports/CBedarfDlg.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CRollupCtrl.h"
#include "widgets/CValueLabel.h"

namespace {

struct Gestartet : Programm {
  Gestartet() {
    SetBenutzerZahlenstil(Zahlenstil::Deutsch());
    EXPECT_TRUE(Start());
    seiten = Kennzahlseiten::Von(*Rahmen());
  }
  Kennzahlseiten* seiten = nullptr;
};

// A document whose building has an envelope of 345.9 m² around 500 m³ of air.
QString Projekt(const Programm& p, const char* name) {
  Haus haus;
  haus.Phase = Eingabephase::kErgebnis;
  haus.Beschreibung = "Mehrfamilienhaus Süd";
  haus.Strasse = "Lindenweg 7";
  haus.Ort = "Göttingen";
  haus.Baujahr = 1955;
  haus.Waende.SetSize(1);
  haus.Waende[0]->Flaeche = 300.7;
  haus.Waende[0]->Massnahmen.SetSize(1);
  haus.Fenster.SetSize(1);
  haus.Fenster[0]->Flaeche = 45.2;
  haus.Fenster[0]->Massnahmen.SetSize(1);
  haus.BeheiztesLuftvolumen = 500;
  haus.Energiebezugsflaeche = 1180.6;
  haus.Heizungen[0]->Brennstoff = DHeizung::kOel;
  haus.Heizungen[0]->Leistung = 90;  // a boiler that heats, as the heating page stores it
  haus.Heizungen[0]->Kesselnutzungsgrad = 0.85;
  const QString pfad = p.Pfad(name);
  EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, DOptionen()));
  return pfad;
}

QRect Platz(const QWidget* w) { return w->geometry(); }

}  // namespace

TEST(Kennzahlseiten, ThreePagesOfTheRollupInOrderWithTheirLabels) {
  SkriptDialoge dialoge;
  Gestartet p;
  ASSERT_TRUE(p.seiten);
  CRollupCtrl* rollup = CMainFrameTestzugang(p.Rahmen()).Rollup();
  ASSERT_GE(rollup->PageCount(), 3);
  const QWidget* seiten[] = {p.seiten->Objekt(), p.seiten->GeoKG(), p.seiten->Heizung()};
  const char* captions[] = {"Objekt", "Geometrische Kenngrößen", "Heizung"};
  // The labels each page shows, top down (the hidden CO2 figure of the heating's is told below).
  const std::vector<int> labels[] = {
      {1005, 1006, 1123, 1010, 1125}, {1010, 1011, 1012, 1013}, {1014, 1018, 1016, 1017}};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(rollup->Page(i), seiten[i]);
    EXPECT_EQ(rollup->CaptionButton(i)->text(), QString::fromUtf8(captions[i]));
    EXPECT_TRUE(rollup->IsExpanded(i));
    EXPECT_TRUE(seiten[i]->isVisible());
    // Every shown label lies inside its page, below the one before it.
    int unten = 0;
    for (int id : labels[i]) {
      const QWidget* l = FindControl(seiten[i], id);
      ASSERT_TRUE(l && !l->isHidden()) << id;
      SCOPED_TRACE(l->windowTitle().toStdString());
      EXPECT_TRUE(seiten[i]->rect().contains(Platz(l)));
      EXPECT_GE(l->y(), unten);
      EXPECT_GT(l->width(), seiten[i]->width() * 9 / 10);
      unten = l->y() + l->height();
    }
  }
  EXPECT_EQ(FindControl(seiten[0], 1123)->windowTitle(), QStringLiteral("Straße"));
  EXPECT_EQ(FindControl(seiten[1], 1013)->windowTitle(), QStringLiteral("Energiebezugsfläche"));

  // The CO2 figure is hidden and the consumption takes its place.
  const CHeizungDlg* h = p.seiten->Heizung();
  EXPECT_TRUE(h->Co2->isHidden());
  EXPECT_EQ(h->Co2->windowTitle(), QStringLiteral("CO2-Ausstoß"));
  EXPECT_EQ(h->Verbrauch->y(), h->Co2->y());
  EXPECT_LT(h->Heizenergiebedarf->y(), h->Verbrauch->y());
  EXPECT_LT(h->Verbrauch->y(), h->Heizkosten->y());
  EXPECT_LT(h->height() - (h->Heizkosten->y() + h->Heizkosten->height()), h->Co2->height());

  // The new document's title and the zeros of the empty building from the start; its heating
  // has no result yet, and says so instead of showing zeros.
  EXPECT_EQ(p.seiten->Objekt()->Dateiname->ValueText(), p.Doc()->GetTitle());
  EXPECT_EQ(p.seiten->GeoKG()->Kompaktheitsgrad->ValueText(), QStringLiteral("0,00"));
  EXPECT_EQ(p.seiten->GeoKG()->Kompaktheitsgrad->UnitText(), QStringLiteral("1/m"));
  for (const CValueLabel* l : {h->Heizenergiebedarf, h->Verbrauch, h->Heizkosten}) {
    EXPECT_EQ(l->ValueText(0), QStringLiteral("nicht berechnet"));
    EXPECT_EQ(l->UnitText(1), QString());
    EXPECT_TRUE(l->toolTip().contains(QStringLiteral("noch nicht gerechnet")));
  }
}

TEST(Kennzahlseiten, AnOpenedProjectShowsItsFiguresAndItsFileName) {
  SkriptDialoge dialoge;
  Gestartet p;
  ASSERT_TRUE(p.app->OpenDocumentFile(Projekt(p, "Sued.zvi")));
  const CObjektDlg* o = p.seiten->Objekt();
  EXPECT_EQ(o->Dateiname->ValueText(), QStringLiteral("Sued.zvi"));
  EXPECT_EQ(o->Projektname->ValueText(), QStringLiteral("Mehrfamilienhaus Süd"));
  EXPECT_EQ(o->Strasse->ValueText(), QStringLiteral("Lindenweg 7"));
  EXPECT_EQ(o->Ort->ValueText(), QStringLiteral("Göttingen"));
  // A year is never grouped into thousands; other whole numbers are.
  EXPECT_EQ(o->Baujahr->ValueText(), QStringLiteral("1955"));

  const CGeoKGDlg* g = p.seiten->GeoKG();
  EXPECT_EQ(g->Huellflaeche->ValueText(), QStringLiteral("346"));  // 345.9 m², rounded as everywhere
  EXPECT_EQ(g->Kompaktheitsgrad->ValueText(), QStringLiteral("0,69"));
  EXPECT_EQ(g->Luftvolumen->ValueText(), QStringLiteral("500"));
  // 1180.6 m² to the nearest whole m², as the report and the areas view show it.
  EXPECT_EQ(g->Bezugsflaeche->ValueText(), QStringLiteral("1.181"));
  EXPECT_EQ(g->Luftvolumen->UnitText(), QStringLiteral("m³"));

  EXPECT_EQ(p.seiten->Heizung()->Energietraeger->ValueText(), QStringLiteral("Öl"));
  EXPECT_EQ(p.seiten->Heizung()->Verbrauch->UnitText(0), QStringLiteral("l/a"));
  EXPECT_EQ(p.seiten->Heizung()->Verbrauch->UnitText(1), QStringLiteral("l/(m²a)"));

  // The building loses its heated air volume: no compactness (the label's text of a zero).
  p.Gebaeude()->BeheiztesLuftvolumen = 0;
  p.Gebaeude()->Beschreibung = "Umbau";
  Kennzahlseiten::Aktualisiere(*p.Rahmen());
  EXPECT_EQ(g->Kompaktheitsgrad->ValueText(), QStringLiteral("0,00"));
  EXPECT_EQ(g->Luftvolumen->ValueText(), QStringLiteral("0"));
  EXPECT_EQ(o->Projektname->ValueText(), QStringLiteral("Umbau"));

  // A new project: the file name follows the title at once.
  p.Doc()->SetModifiedFlag(false);
  CMainFrameTestzugang(p.Rahmen()).OnFileNew();
  EXPECT_EQ(o->Dateiname->ValueText(), CZAVIDoc::UnbenanntTitel());
}

// A document whose storey is -2 m opens as before; what rests on the value is no figure,
// and both the message on opening and the heating page's tip name the value.
TEST(Kennzahlseiten, AnOpenedProjectWithAnImpossibleStoreyShowsNoFigureAndNamesIt) {
  SkriptDialoge dialoge;
  Gestartet p;
  const QString pfad = Projekt(p, "Sued.zvi");
  {
    DOptionen optionen;
    auto haus = Projektdokument::Oeffne(QFile::encodeName(pfad).toStdString(), optionen);
    ASSERT_TRUE(haus);
    haus->Zonen[0]->Vollgeschosshoehe = haus->Vollgeschosshoehe = -2;
    ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), *haus, optionen));
  }
  const QString befund = QStringLiteral("Die Vollgeschoßhöhe ist -2 m und muss zwischen 1,50 m und 10 m liegen.");
  dialoge.Erwarte(QString::fromStdString(GetBerechnungsStatusText(BerechnungsStatus::WerteAusserhalb)) +
                  QStringLiteral("\n\n") + befund);
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  EXPECT_EQ(p.Gebaeude()->Vollgeschosshoehe, -2);
  const CHeizungDlg* h = p.seiten->Heizung();
  EXPECT_EQ(h->Heizenergiebedarf->ValueText(0), QStringLiteral("nicht berechnet"));
  EXPECT_EQ(h->Heizkosten->ValueText(0), QStringLiteral("nicht berechnet"));
  EXPECT_TRUE(h->Heizenergiebedarf->toolTip().contains(befund)) << h->Heizenergiebedarf->toolTip().toStdString();
}

TEST(Kennzahlseiten, HeatingPageOfAVariantPricedByTheProgramOptions) {
  SkriptDialoge dialoge;
  Gestartet p;
  Haus haus;
  haus.Energiebezugsflaeche = 150;
  haus.Heizungen.SetSize(2);
  haus.Ergebnisse.SetSize(2);
  haus.Heizungen[1]->Brennstoff = DHeizung::kOel;
  haus.Ergebnisse[1]->Heizenergiebedarf = 120.5;
  DOptionen optionen = p.Rahmen()->GetProgrammoptionen();
  optionen.mk_Preis[1] = 0.05;
  p.Rahmen()->SetProgrammoptionen(optionen);

  // The variant panel keeps a page of its own.
  QWidget panel;
  CHeizungDlg h(&panel);
  h.Create(&panel);
  EXPECT_EQ(h.Energietraeger->ValueText(), QString());
  EXPECT_EQ(h.Verbrauch->ValueText(1), QStringLiteral("0"));

  ZeigeHeizung(h, haus, 1, p.Rahmen()->GetProgrammoptionen());
  EXPECT_EQ(h.Energietraeger->ValueText(), QStringLiteral("Öl"));
  // 18 075 kWh/a and 120.5 kWh/(m²a) to three digits, as every view shows figures.
  EXPECT_EQ(h.Heizenergiebedarf->ValueText(0), QStringLiteral("18.100"));
  EXPECT_EQ(h.Heizenergiebedarf->ValueText(1), QStringLiteral("121"));
  EXPECT_EQ(h.Verbrauch->ValueText(0), QStringLiteral("1.810"));
  EXPECT_EQ(h.Verbrauch->ValueText(1), QStringLiteral("12,1"));
  // 903.75 EUR/a: money in whole euros.
  EXPECT_EQ(h.Heizkosten->ValueText(0), QStringLiteral("904"));
  EXPECT_EQ(h.Heizkosten->ValueText(1), QStringLiteral("6,03"));

  // A fuel without a quantity per kWh is counted in kWh; a variant that does not exist has no
  // figures.
  haus.Heizungen[1]->Brennstoff = DHeizung::kBraunkohle;
  ZeigeHeizung(h, haus, 1, p.Rahmen()->GetProgrammoptionen());
  EXPECT_EQ(h.Energietraeger->ValueText(), QStringLiteral("Sonstige"));
  EXPECT_EQ(h.Verbrauch->UnitText(0), QStringLiteral("kWh/a"));
  EXPECT_EQ(h.Verbrauch->ValueText(1), QStringLiteral("121"));
  ZeigeHeizung(h, haus, 2, p.Rahmen()->GetProgrammoptionen());
  EXPECT_EQ(h.Energietraeger->ValueText(), QString());
  EXPECT_EQ(h.Heizkosten->ValueText(0), QStringLiteral("nicht berechnet"));
  EXPECT_EQ(h.Heizkosten->UnitText(0), QString());
}

TEST(Kennzahlseiten, ObjectPageBeforeItsFirstRefresh) {
  QWidget host;
  CObjektDlg o(&host);
  o.Create(&host);
  EXPECT_EQ(o.Dateiname->ValueText(), QStringLiteral("Unbenannt.zvi"));
  EXPECT_EQ(o.Baujahr->Style, kWertOhneLocale);
  EXPECT_EQ(o.Ort->Style, kWertEinzug);
  EXPECT_EQ(o.Ort->ValueText(), QString());
}

TEST(Kennzahlseiten, HeatingFiguresFollowEveryStoredResultOfTheMethodInUse) {
  SkriptDialoge dialoge;
  Gestartet p;
  ASSERT_TRUE(p.app->OpenDocumentFile(Projekt(p, "Methoden.zvi")));
  Haus& haus = *p.Gebaeude();
  // A climate made by hand, and a wall that loses heat.
  for (std::size_t m = 0; m < 12; ++m) {
    haus.Aussentemperatur[m] = m < 4 || m > 8 ? 0 : 15;
    haus.Heiztage[m] = haus.Monatstage[m];
    haus.Heizgradtage[m] = (20 - haus.Aussentemperatur[m]) * haus.Monatstage[m];
    haus.StrahlungSued[m] = 30;
  }
  haus.KlimaGeladen = true;
  haus.Waende[0]->kWert = 1.2;
  haus.Energiebezugsflaeche = 150;
  DHeizung& k = *haus.Heizungen[0];
  k.Einzelheizung = DHeizung::kZentralheizung;
  k.Leistung = 20;
  k.Kesselnutzungsgrad = 1.0;
  k.Verteilungsnutzungsgrad = 0.9;
  const CHeizungDlg* seite = p.seiten->Heizung();
  QWidget panel;
  CHeizungDlg frisch(&panel);
  frisch.Create(&panel);
  QString vorher;
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia, Haus::kVerfahrenEnEV}) {
    SCOPED_TRACE(verfahren);
    haus.Berechnungsverfahren = verfahren;
    EXPECT_GT(haus.ComputeEndenergie(0), 0);
    QCoreApplication::processEvents();
    ZeigeHeizung(frisch, haus, 0, p.Rahmen()->GetProgrammoptionen());
    EXPECT_EQ(seite->Heizenergiebedarf->ValueText(1), frisch.Heizenergiebedarf->ValueText(1));
    EXPECT_EQ(seite->Heizkosten->ValueText(0), frisch.Heizkosten->ValueText(0));
    EXPECT_NE(seite->Heizenergiebedarf->ValueText(1), vorher);
    vorher = seite->Heizenergiebedarf->ValueText(1);
  }
  // A calculation without climate: the page says so and why, instead of zeros.
  haus.KlimaGeladen = false;
  haus.ComputeEndenergie(0);
  QCoreApplication::processEvents();
  for (const CValueLabel* l : {seite->Heizenergiebedarf, seite->Verbrauch, seite->Heizkosten}) {
    EXPECT_EQ(l->ValueText(0), QStringLiteral("nicht berechnet"));
    EXPECT_EQ(l->UnitText(0), QString());
    EXPECT_TRUE(l->toolTip().contains(QStringLiteral("Klimadaten konnten nicht geladen werden")));
  }
  haus.KlimaGeladen = true;
  haus.ComputeEndenergie(0);
  QCoreApplication::processEvents();
  EXPECT_EQ(seite->Heizenergiebedarf->UnitText(1), QStringLiteral("kWh/(m²a)"));
  EXPECT_EQ(seite->Heizenergiebedarf->toolTip(), QString());
  // A working copy computes for itself: it tells nobody.
  const Haus kopie(haus);
  EXPECT_FALSE(kopie.HatBeobachter());
}

// A building whose roof the generator could not fit over its outline (a roof of 10 m x 8 m
// left over a plan of 7 m x 6 m): the file does not say so, the program finds it again on
// opening, and the heating page and the demand panel say it beside the figures they show.
TEST(Kennzahlseiten, AnOpenedProjectWithARoofThatDidNotFitSaysSoBesideItsFigures) {
  SkriptDialoge dialoge;
  Gestartet p;
  const QString pfad = Projekt(p, "Dach.zvi");
  {
    DOptionen optionen;
    auto haus = Projektdokument::Oeffne(QFile::encodeName(pfad).toStdString(), optionen);
    ASSERT_TRUE(haus);
    haus->Dachform = Haus::kSteildachform;
    Zone& z = *haus->Zonen[0];
    z.Umriss.RemoveAll();
    for (const Punkt2D& q : {Punkt2D(0, 0), Punkt2D(0, 6), Punkt2D(7, 6), Punkt2D(7, 0)}) z.Umriss.Add(q);
    z.Vollgeschosshoehe = 2.5;
    z.Vollgeschosse = 1;
    auto dach = std::make_unique<CDach>(CDach::Satteldach);
    dach->Ausdehnung = Punkt2D(10, 8);
    dach->Dachhoehe = dach->Dachgeschosshoehe = 4;
    dach->GetPunktzahl();
    dach->InitKanten();
    dach->Punkte[0] = Punkt2D(0, 0);
    dach->BuildDachkoerper();
    dach->SetFirstvektoren(false);
    dach->BuildFlaechen2D();
    haus->Daecher.Add(std::move(dach));
    ASSERT_EQ(CHausGenerator(haus.get()).GenerateHaus(), 0);
    ASSERT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), *haus, optionen));
  }
  ASSERT_TRUE(p.app->OpenDocumentFile(pfad));
  EXPECT_TRUE(p.Gebaeude()->DachFehlerhaft);
  const CHeizungDlg* h = p.seiten->Heizung();
  // The figures stay; the caption and the tips say what they rest on.
  EXPECT_NE(h->Heizenergiebedarf->ValueText(0), QStringLiteral("nicht berechnet"));
  EXPECT_EQ(h->Heizenergiebedarf->windowTitle(), QStringLiteral("Heizenergiebedarf (Dach fehlerhaft)"));
  EXPECT_TRUE(h->Heizkosten->toolTip().contains(QStringLiteral("Das Dach konnte nicht ohne Schnittpunkte")));
  CBedarfDlg* panel = p.Rahmen()->ShowBedarf(0);
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->Vorbehalt()->isVisibleTo(panel));
  EXPECT_TRUE(panel->Vorbehalt()->text().startsWith(QStringLiteral("Das Dach konnte nicht ohne Schnittpunkte")));

  // Once the roof fits, the figures stand on their own again.
  p.Gebaeude()->DachFehlerhaft = false;
  Kennzahlseiten::Aktualisiere(*p.Rahmen());
  p.Rahmen()->ShowBedarf(0);
  EXPECT_EQ(h->Heizenergiebedarf->windowTitle(), QStringLiteral("Heizenergiebedarf"));
  EXPECT_FALSE(panel->Vorbehalt()->isVisibleTo(panel));
}
