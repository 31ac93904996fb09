// A roof left over a smaller house: back from the results into the floor plan, the outline
// drawn smaller under the old roof, on into 3D. The roof generator's warning comes once; after
// "Ja" the results rest on a roof that does not fit, and the heating page of the side bar, the
// demand panel and the report say so beside their figures, also after the project is saved
// and opened again.
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <cmath>

#include "app/CMainFrameTestzugang.h"
#include "app/CZAVIDoc.h"
#include "app/Kennzahlseiten.h"
#include "elements/CHeizungEingabeDlg.h"
#include "graphics/C2DView.h"
#include "graphics/CDacheingabeDlg.h"
#include "graphics/CEingabeassistentDlg.h"
#include "graphics/CHoehenangabenDlg.h"
#include "graphics/core/CGeschossflaechen.h"
#include "graphics/core/CHausGenerator.h"
#include "model/DOptionen.h"
#include "model/Dach.h"
#include "model/Haus.h"
#include "model/Phase.h"
#include "model/Projektdokument.h"
#include "model/Zone.h"
#include "platform/gui/Befehle.h"
#include "reports/CBedarfDlg.h"
#include "reports/CReportGenDlg.h"
#include "reports/CReportView.h"
#include "scenario/Szenario.h"
#include "widgets/CHeizungDlg.h"
#include "widgets/CValueLabel.h"

namespace {

QPoint Pixel(C2DView* v, double x, double y) {
  Punkt2D p(x, y);
  v->ModelToWindow(p);
  return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
}

// The mouse moved onto the point, then clicked there.
void Ecke(C2DView* v, double x, double y, Qt::MouseButton knopf = Qt::LeftButton) {
  const QPoint p = Pixel(v, x, y);
  QMouseEvent e(QEvent::MouseMove, p, v->mapToGlobal(p), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(v, &e);
  Szenario::KlickeIn(v, p, knopf);
}

const QString kVorbehalt =
    QStringLiteral("Das Dach konnte nicht ohne Schnittpunkte mit den Wänden konstruiert werden.");

// What the heating page of the side bar and the demand panel say of the existing building.
void SagtEsNebenDenZahlen(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  const Kennzahlseiten* seiten = Kennzahlseiten::Von(*f);
  ASSERT_TRUE(seiten);
  const CHeizungDlg* h = seiten->Heizung();
  EXPECT_NE(h->Heizenergiebedarf->ValueText(0), QStringLiteral("nicht berechnet"));
  EXPECT_EQ(h->Heizenergiebedarf->windowTitle(), QStringLiteral("Heizenergiebedarf (Dach fehlerhaft)"));
  EXPECT_TRUE(h->Heizenergiebedarf->toolTip().startsWith(kVorbehalt))
      << h->Heizenergiebedarf->toolTip().toStdString();

  ASSERT_TRUE(s.Befehl(Befehl::BedarfBestand));
  CBedarfDlg* panel = f->BedarfPanel();
  ASSERT_TRUE(panel && panel->isVisible());
  EXPECT_TRUE(panel->Vorbehalt()->isVisible());
  EXPECT_TRUE(panel->Vorbehalt()->text().startsWith(kVorbehalt));

  ASSERT_TRUE(s.Klicke(QStringLiteral("&Report"), panel));
  Szenario::Warte();
  CReportView* report = CMainFrameTestzugang(f).ReportAnsicht();
  ASSERT_TRUE(report);
  const QString text = report->toPlainText();
  EXPECT_TRUE(text.contains(kVorbehalt)) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("Heizenergiebedarf")));
  ASSERT_TRUE(s.Klicke(QStringLiteral("Schließen"), CMainFrameTestzugang(f).ReportPanel()));
  Szenario::Warte();
  if (CBedarfDlg* p = f->BedarfPanel()) {
    ASSERT_TRUE(s.Klicke(QStringLiteral("&Schließen"), p));
  }
}

}  // namespace

QString SzenarioDachDokument(Szenario& s) {
  Haus haus;
  haus.Beschreibung = "Haus mit Satteldach";
  EXPECT_EQ(haus.LoadKlimadaten(13), 13);
  haus.Dachform = Haus::kSteildachform;
  Zone& z = *haus.Zonen[0];
  for (const Punkt2D& p : {Punkt2D(4, 4), Punkt2D(4, 12), Punkt2D(16, 12), Punkt2D(16, 4)}) z.Umriss.Add(p);
  z.Geschlossen = Zone::kGeschlossen;
  haus.Zonen.Add(std::make_unique<Zone>());
  haus.ZonenZaehler = 1;  // as the floor plan leaves it
  z.Vollgeschosshoehe = haus.Vollgeschosshoehe = 2.5;
  z.Vollgeschosse = haus.Vollgeschosse = 2;
  z.Kellerhoehe = haus.Kellerhoehe = 0;
  z.Drempelhoehe = haus.Drempelhoehe = 0;
  z.Dachhoehe = haus.Dachhoehe = 4;
  z.Dachgeschosshoehe = haus.Dachgeschosshoehe = 2.4;
  auto dach = std::make_unique<CDach>(CDach::Satteldach);
  dach->Ausdehnung = Punkt2D(12, 8);
  dach->Dachhoehe = 4;
  dach->Dachgeschosshoehe = 2.4;
  dach->GetPunktzahl();
  dach->InitKanten();
  dach->Punkte[0] = Punkt2D(4, 4);
  dach->BuildDachkoerper();
  dach->SetFirstvektoren(false);
  dach->BuildFlaechen2D();
  haus.Daecher.Add(std::move(dach));
  CGeschossflaechen flaechen(haus);
  flaechen.ComputeFlaechen();
  flaechen.ComputeVolumen();
  EXPECT_EQ(CHausGenerator(&haus).GenerateHaus(), 1);
  DHeizung& k = *haus.Heizungen[0];
  k.Name = "Gaskessel 1975";
  k.Brennstoff = 0;
  k.Einzelheizung = DHeizung::kZentralheizung;
  k.Leistung = 30;
  k.Abgasverlust = 0.12;
  k.Strahlungsverlust = 0.03;
  k.Bereitschaftsverlust = 0.02;
  k.Verteilungsnutzungsgrad = 0.96;
  haus.Phase = Eingabephase::kErgebnis;
  DOptionen optionen;
  optionen.SetVorgaben();
  const QString pfad = s.p.Pfad("satteldach.zvi");
  EXPECT_TRUE(Projektdokument::Speichere(QFile::encodeName(pfad).toStdString(), haus, optionen));
  return pfad;
}

void SzenarioDachUeberKleineremHaus(Szenario& s) {
  CMainFrame* f = s.Rahmen();
  const QString pfad = SzenarioDachDokument(s);
  s.dialoge.ErwarteDatei(pfad);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  Szenario::Warte();
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  Haus* haus = s.Gebaeude();
  EXPECT_FALSE(haus->DachFehlerhaft);

  // Back into the floor plan, through the 3D phase.
  s.dialoge.Erwarte(CMainFrameTestzugang::TextZurueckZurEingabe());
  ASSERT_TRUE(s.Befehl(Befehl::ZurueckZurEingabe));
  ASSERT_EQ(s.Phase(), Eingabephase::kProjekt2);
  ASSERT_TRUE(s.Klicke(QStringLiteral("<< Zurück")));
  ASSERT_EQ(s.Phase(), Eingabephase::kHeizung);
  ASSERT_TRUE(s.Klicke(QStringLiteral("<< Zurück"), CMainFrameTestzugang(f).HeizungSeite()));
  ASSERT_EQ(s.Phase(), Eingabephase::k3D);
  s.dialoge.Erwarte(CEingabeassistentDlg::TextZurueck3D(), Antwort::Ja);
  ASSERT_TRUE(s.Klicke(QStringLiteral("<< Zurück"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::kDachumrisse);
  ASSERT_TRUE(s.Klicke(QStringLiteral("<< Zurück"), CMainFrameTestzugang(f).Dacheingabe()));
  ASSERT_EQ(s.Phase(), Eingabephase::kHoehen);
  ASSERT_TRUE(s.Klicke(QStringLiteral("<< Zurück"), CMainFrameTestzugang(f).Hoehenangaben()));
  ASSERT_EQ(s.Phase(), Eingabephase::kNordrichtung);
  ASSERT_TRUE(s.Klicke(QStringLiteral("<< Zurück"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::kGrundriss);

  // The outline opened with the right button and taken back corner by corner, then drawn
  // again 8 m x 6 m: the old roof of 12 m x 8 m stays.
  C2DView* v = f->Ansicht2D();
  ASSERT_TRUE(v && v->isVisible());
  for (int i = 0; i < 12 && haus->Zonen[0]->Umriss.GetSize() > 0; ++i) Ecke(v, 18, 18, Qt::RightButton);
  ASSERT_EQ(haus->Zonen[0]->Umriss.GetSize(), 0);
  for (const auto& [x, y] : {std::pair{4.0, 4.0}, {12.0, 4.0}, {12.0, 10.0}, {4.0, 10.0}, {4.0, 4.0}})
    Ecke(v, x, y);
  ASSERT_EQ(haus->Zonen[0]->Geschlossen, Zone::kGeschlossen);
  ASSERT_EQ(haus->Zonen[0]->Umriss.GetSize(), 4);
  ASSERT_EQ(haus->Daecher.GetSize(), 1);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::kNordrichtung);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::kHoehen);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), CMainFrameTestzugang(f).Hoehenangaben()));
  ASSERT_EQ(s.Phase(), Eingabephase::kDachumrisse);

  // Into 3D: the question, then the roof generator's warning, once.
  s.dialoge.Erwarte(CDacheingabeDlg::TextWeiter3D(), Antwort::Ja);
  s.dialoge.Erwarte(CEingabeassistentDlg::TextDachGenerator(), Antwort::Ja);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), CMainFrameTestzugang(f).Dacheingabe()));
  ASSERT_EQ(s.Phase(), Eingabephase::k3D);
  EXPECT_TRUE(haus->DachFehlerhaft);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>"), CMainFrameTestzugang(f).Eingabeassistent()));
  ASSERT_EQ(s.Phase(), Eingabephase::kHeizung);
  ASSERT_TRUE(s.Klicke(QStringLiteral("&Weiter >>"), CMainFrameTestzugang(f).HeizungSeite()));
  ASSERT_EQ(s.Phase(), Eingabephase::kProjekt2);
  ASSERT_TRUE(s.Klicke(QStringLiteral("Weiter >>")));
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  SagtEsNebenDenZahlen(s);
  if (::testing::Test::HasFatalFailure()) return;

  // Saved and opened again: the file does not keep it, the program finds it again.
  ASSERT_TRUE(s.Befehl(Befehl::DateiSpeichern));
  EXPECT_FALSE(s.p.Doc()->IsModified());
  s.dialoge.ErwarteDatei(pfad);
  ASSERT_TRUE(s.Befehl(Befehl::DateiOeffnen));
  Szenario::Warte();
  ASSERT_EQ(s.Phase(), Eingabephase::kErgebnis);
  EXPECT_TRUE(s.Gebaeude()->DachFehlerhaft);
  SagtEsNebenDenZahlen(s);
}

// The stage on its own.
TEST(Szenario, DachUeberKleineremHaus) {
  ZAVI_BRAUCHT_GL();
  Szenario s;
  SzenarioDachUeberKleineremHaus(s);
}
