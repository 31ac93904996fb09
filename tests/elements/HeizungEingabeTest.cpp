#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScrollArea>
#include <cmath>
#include <functional>
#include <memory>
#include <sstream>
#include <vector>

#include "calc/Heizungspruefung.h"
#include "elements/CHeizungEingabeDlg.h"
#include "elements/EingabeRahmen.h"
#include "elements/HeizkesselKatalog.h"
#include "elements/core/Heizsysteme.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/HeizungVergleich.h"
#include "model/Wertebereiche.h"
#include "platform/Zahlen.h"
#include "platform/gui/Felder.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Verlassen.h"
#include "platform/gui/Zahlenfeldtabelle.h"

namespace {

using H = CHeizungEingabeDlg;

// A small building in a climate set by the test, with walls and a window.
std::unique_ptr<Haus> Gebaeude() {
  auto h = std::make_unique<Haus>();
  h->Klimaregion = 13;
  for (std::size_t m = 0; m < 12; ++m) {
    h->Aussentemperatur[m] = m < 4 || m > 8 ? 0 : 15;
    h->Heiztage[m] = h->Monatstage[m];
    h->Heizgradtage[m] = (20 - h->Aussentemperatur[m]) * h->Monatstage[m];
    h->StrahlungSued[m] = 30;
    h->StrahlungHorizontal[m] = 40;
    h->StrahlungNord[m] = h->StrahlungOst[m] = h->StrahlungWest[m] = 15;
  }
  h->Energiebezugsflaeche = 120;
  h->BeheiztesLuftvolumen = 300;
  h->Waende.SetSize(1);
  h->Waende[0]->kWert = 1.2;
  h->Waende[0]->Flaeche = 150;
  h->Fenster.SetSize(1);
  h->Fenster[0]->Flaeche = 12;
  h->Fenster[0]->kWertGlas = 2.8;
  h->Fenster[0]->gWert = 0.75;
  h->Fenster[0]->kWertRahmen = 2.0;
  return h;
}

struct Rahmen : EingabeRahmen {
  Haus* GetHaus() override { return haus; }
  void SetModifiedFlag() override { ++geaendert; }
  void ZeigeHilfe(QWidget*, const QString&) override {}
  QString DokumentPfad() const override { return {}; }
  void NextPhase() override { ++weiter; }
  void PreviousPhase() override { ++zurueck; }
  void OnHeizungPageClosed() override { ++geschlossen; }
  Haus* haus = nullptr;
  int geaendert = 0, weiter = 0, zurueck = 0, geschlossen = 0;
};

struct TestKessel : HeizkesselKatalog {
  bool WaehleKessel(QWidget*, int brennstoff, KesselAuswahl& w) override {
    gefragtFuer = brennstoff;
    w.Name = "NT-Kessel 1985";
    w.Langtext = "Niedertemperaturkessel";
    w.Kesselleistung = 55;
    w.Abgasverlust = 0.08;
    w.Bereitschaftsverlust = 0.015;
    w.Strahlungsverlust = 0.01;
    w.Kesselnutzungsgrad = 0.85;
    return true;
  }
  void SpeichereKessel(QWidget*, const DHeizung& h) override {
    gespeichert = h;
    ++gespeichertMal;
  }
  int gefragtFuer = -2;
  DHeizung gespeichert;
  int gespeichertMal = 0;
};

class HeizungEingabe : public ::testing::Test {
 protected:
  void SetUp() override {
    haus = Gebaeude();
    rahmen.haus = haus.get();
    norm = haus->ComputeNormwaermebedarf(0);
    q = haus->ComputeHeizwaermebedarf();
    ASSERT_GT(norm, 1.0);
    ASSERT_GT(q, 0.0);
  }
  void Oeffne(HeizkesselKatalog* katalog = nullptr) {
    seite = std::make_unique<H>(nullptr, &rahmen, katalog);
    seite->Create();
  }
  QString Text(int id) const { return ::Text(*seite, id); }
  bool Aktiv(int id) const { return ::Aktiv(*seite, id); }
  void Setze(int id, const QString& t) { ::Setze(*seite, id, t); }
  void Klick(int id) { ::Klick(*seite, id); }
  QComboBox* Combo(int id) const { return qobject_cast<QComboBox*>(seite->GetDlgItem(id)); }
  void Waehle(int id, const QString& text) {
    QComboBox* c = Combo(id);
    const int i = c->findText(text);
    ASSERT_GE(i, 0) << text.toStdString();
    c->setCurrentIndex(i);
    emit c->activated(i);
  }
  // A central boiler with losses whose power and hours cover the demand.
  void Kessel(double leistung, double stunden) {
    auto* name = qobject_cast<QLineEdit*>(seite->GetDlgItem(H::IdName));
    name->setText(QStringLiteral("Altkessel"));
    emit name->textEdited(name->text());
    Setze(H::IdLeistung, DatenAustauschText(leistung));
    Setze(H::IdEinschaltdauer, DatenAustauschText(stunden));
    Setze(H::IdAbgasverlust, QStringLiteral("9"));
    Setze(H::IdStrahlungsverlust, QStringLiteral("2"));
    Setze(H::IdBereitschaftsverlust, QStringLiteral("1,5"));
  }
  static QString DatenAustauschText(double v) {
    std::string s;
    EXPECT_TRUE(FormatZahl(v, s, 10, Zahlenstil::Deutsch()));
    return QString::fromStdString(s);
  }

  std::unique_ptr<Haus> haus;
  Rahmen rahmen;
  std::unique_ptr<H> seite;
  double norm = 0;
  double q = 0;
};

}  // namespace

TEST_F(HeizungEingabe, NewProjectPresetsAndTheCatalogueBoiler) {
  TestKessel katalog;
  Oeffne(&katalog);
  const int erforderlich = static_cast<int>(std::ceil(norm));
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(seite->GetDlgItem(H::IdZentralheizung))->isChecked());
  EXPECT_EQ(seite->ErforderlicheLeistung, erforderlich);
  EXPECT_EQ(Text(H::IdErforderlicheLeistung), QStringLiteral("kW (Erforderlich: %1 kW)").arg(erforderlich));
  EXPECT_EQ(Text(H::IdLeistung), QString::number(erforderlich));
  EXPECT_EQ(Text(H::IdVerteilung), QStringLiteral("Zentralheizung (Wärmeerzeugung im Gebäude)"));
  EXPECT_EQ(Text(H::IdVerteilungsnutzungsgrad), QStringLiteral("96"));
  EXPECT_FALSE(Aktiv(H::IdWeiter));
  EXPECT_FALSE(Aktiv(H::IdWaermeerzeuger));
  EXPECT_TRUE(Aktiv(H::IdAusDB));
  // A name typed by hand enables it as well; the page's own texts do not count as typed.
  auto* name = qobject_cast<QLineEdit*>(seite->GetDlgItem(H::IdName));
  name->setText(QStringLiteral("K"));
  EXPECT_FALSE(Aktiv(H::IdWeiter));
  emit name->textEdited(name->text());
  EXPECT_TRUE(Aktiv(H::IdWeiter));
  name->clear();
  emit name->textEdited(QString());
  EXPECT_FALSE(Aktiv(H::IdWeiter));

  Combo(H::IdEnergietraeger)->setCurrentIndex(1);
  Klick(H::IdAusDB);
  EXPECT_EQ(katalog.gefragtFuer, 1);
  EXPECT_EQ(Text(H::IdName), QStringLiteral("NT-Kessel 1985"));
  EXPECT_EQ(Text(H::IdLeistung), QString::number(erforderlich));  // not the catalogue's 55 kW
  EXPECT_EQ(Text(H::IdAbgasverlust), QStringLiteral("8"));
  EXPECT_TRUE(Aktiv(H::IdWeiter));
  // The efficiency follows from the boiler model.
  DHeizung modell;
  modell.Einzelheizung = DHeizung::kZentralheizung;
  modell.Leistung = erforderlich;
  modell.Einschaltdauer = 8760;
  modell.Abgasverlust = 0.08;
  modell.Strahlungsverlust = 0.01;
  modell.Bereitschaftsverlust = 0.015;
  modell.Verteilungsnutzungsgrad = 0.96;
  const double erwartet = RoundSignificant(modell.ComputeKesselnutzungsgrad(q) * 100.0, 4);
  EXPECT_DOUBLE_EQ(seite->Kesselnutzungsgrad, erwartet);
  std::string text;
  ASSERT_TRUE(FormatZahl(erwartet, text, 3, Zahlenstil::Deutsch()));
  EXPECT_EQ(Text(H::IdKesselnutzungsgrad), QString::fromStdString(text));

  // "Nach DB..." hands the page's boiler to the catalogue and moves nothing on.
  Klick(H::IdNachDB);
  EXPECT_EQ(katalog.gespeichert.Name, "NT-Kessel 1985");
  EXPECT_DOUBLE_EQ(katalog.gespeichert.Abgasverlust, 0.08);
  EXPECT_EQ(katalog.gespeichert.Brennstoff, DHeizung::kOel);
  EXPECT_EQ(rahmen.weiter, 0);
}

TEST_F(HeizungEingabe, SingleRoomHeatersByCarrier) {
  Oeffne();
  Klick(H::IdEinzelheizung);
  EXPECT_TRUE(Aktiv(H::IdWaermeerzeuger));
  EXPECT_FALSE(Aktiv(H::IdName));
  EXPECT_FALSE(Aktiv(H::IdAusDB));
  Waehle(H::IdEnergietraeger, QStringLiteral("Holz"));
  QComboBox* c = Combo(H::IdWaermeerzeuger);
  ASSERT_EQ(c->count(), 6);
  QStringList liste;
  for (int i = 0; i < c->count(); ++i) liste << c->itemText(i);
  EXPECT_EQ(liste, (QStringList{"Durchbrandofen", "Kachelofen", "Kamineinsatzofen", "Universal-Dauerbrandofen",
                                "Unterbrandofen", "offener Kamin"}));
  EXPECT_EQ(seite->Waermeerzeuger, QStringLiteral("Durchbrandofen"));
  EXPECT_EQ(Text(H::IdWirkungsgrad), QStringLiteral("68"));
  Waehle(H::IdWaermeerzeuger, QStringLiteral("offener Kamin"));
  EXPECT_EQ(Text(H::IdWirkungsgrad), QStringLiteral("18"));
  EXPECT_TRUE(Aktiv(H::IdWeiter));

  Waehle(H::IdEnergietraeger, QStringLiteral("(sonstige)"));
  EXPECT_EQ(c->count(), 0);
  EXPECT_EQ(Text(H::IdWaermeerzeuger), QString());
  EXPECT_EQ(Text(H::IdWirkungsgrad), QStringLiteral("0"));
  EXPECT_FALSE(Aktiv(H::IdWeiter));

  // Stored without the boiler warnings, with the neutral boiler values.
  Waehle(H::IdEnergietraeger, QStringLiteral("Strom"));
  Waehle(H::IdWaermeerzeuger, QStringLiteral("Speicherheizgerät"));
  Klick(H::IdWeiter);
  EXPECT_EQ(rahmen.weiter, 1);
  const DHeizung& h = *haus->Heizungen[0];
  EXPECT_EQ(h.Einzelheizung, DHeizung::kEinzelheizung);
  EXPECT_EQ(h.Name, "Speicherheizgerät");
  EXPECT_EQ(h.Brennstoff, DHeizung::kStrom);
  EXPECT_DOUBLE_EQ(h.Wirkungsgrad, 0.98);
  EXPECT_DOUBLE_EQ(h.Leistung, 0.0);
  EXPECT_DOUBLE_EQ(h.Einschaltdauer, 8760.0);
  EXPECT_TRUE(h.Verteilung.empty());
  EXPECT_DOUBLE_EQ(h.Verteilungsnutzungsgrad, 1.0);
  EXPECT_GT(haus->Ergebnisse[0]->Heizenergiebedarf, 0.0);

  // Opened again, the page shows the stored heater.
  Oeffne();
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(seite->GetDlgItem(H::IdEinzelheizung))->isChecked());
  EXPECT_EQ(Text(H::IdWaermeerzeuger), QStringLiteral("Speicherheizgerät"));
  EXPECT_EQ(Text(H::IdWirkungsgrad), QStringLiteral("98"));
}

TEST_F(HeizungEingabe, DistributionAndTheTypedAnnualEfficiency) {
  Oeffne();
  Waehle(H::IdVerteilung, QStringLiteral("Blockheizung (Wärmeerzeugung für mehrere Gebäude)"));
  EXPECT_EQ(Text(H::IdVerteilungsnutzungsgrad), QStringLiteral("93"));
  Kessel(std::ceil(norm) + 5, 8760);
  const QString berechnet = Text(H::IdKesselnutzungsgrad);
  EXPECT_NE(berechnet, QStringLiteral("0"));

  Setze(H::IdKesselnutzungsgrad, QStringLiteral("77"));
  EXPECT_EQ(Text(H::IdAbgasverlust), QStringLiteral("0"));
  EXPECT_EQ(Text(H::IdStrahlungsverlust), QStringLiteral("0"));
  EXPECT_EQ(Text(H::IdBereitschaftsverlust), QStringLiteral("0"));
  // Without losses the boiler data no longer recompute it.
  Setze(H::IdEinschaltdauer, QStringLiteral("5000"));
  EXPECT_EQ(Text(H::IdKesselnutzungsgrad), QStringLiteral("77"));
  Klick(H::IdWeiter);
  const DHeizung& h = *haus->Heizungen[0];
  EXPECT_DOUBLE_EQ(h.Kesselnutzungsgrad, 0.77);
  EXPECT_DOUBLE_EQ(h.Abgasverlust, 0.0);
  EXPECT_DOUBLE_EQ(h.Verteilungsnutzungsgrad, 0.93);
  EXPECT_EQ(h.Verteilung, "Blockheizung (Wärmeerzeugung für mehrere Gebäude)");
  EXPECT_EQ(h.Name, "Altkessel");
  EXPECT_EQ(rahmen.weiter, 1);
}

TEST_F(HeizungEingabe, WarningsOfTooSmallBoilers) {
  SkriptDialoge skript;
  Oeffne();
  const double leistung = std::ceil(norm) + 5;
  Kessel(leistung, 8760);
  const QString vorher = Text(H::IdKesselnutzungsgrad);
  // Power times hours below the demand: the efficiency stays as it was.
  const double stunden = std::floor(q / (leistung * 3.6) * 0.5);
  Setze(H::IdEinschaltdauer, DatenAustauschText(stunden));
  EXPECT_EQ(Text(H::IdKesselnutzungsgrad), vorher);
  const DHeizung alt = *haus->Heizungen[0];
  skript.Erwarte(H::TextWaermebedarf(), Antwort::Nein);
  Klick(H::IdWeiter);
  EXPECT_EQ(skript.gezeigt.back().vorgabe, Antwort::Nein);
  EXPECT_EQ(rahmen.weiter, 0);
  EXPECT_TRUE(*haus->Heizungen[0] == alt);

  // Enough hours, too little power for the norm heat load.
  Setze(H::IdEinschaltdauer, QStringLiteral("8760"));
  Setze(H::IdLeistung, DatenAustauschText(std::floor(norm * 0.9 * 10) / 10));
  ASSERT_GT(seite->Leistung, 0.0);
  skript.Erwarte(H::TextNormwaermebedarf(), Antwort::Nein);
  Klick(H::IdWeiter);
  EXPECT_EQ(rahmen.weiter, 0);
  skript.Erwarte(H::TextNormwaermebedarf(), Antwort::Ja);
  Klick(H::IdWeiter);
  EXPECT_EQ(rahmen.weiter, 1);
  EXPECT_EQ(haus->Heizungen[0]->Name, "Altkessel");
  EXPECT_DOUBLE_EQ(haus->Heizungen[0]->Abgasverlust, 0.09);
}

// WSVO'95 gives its demand in kWh: the page's efficiency and its check of power times hours
// take it in MJ, as the boiler model and the variant's heating tab do.
TEST_F(HeizungEingabe, UnderWsvoTheDemandCountsInMegajoules) {
  SkriptDialoge skript;
  haus->Berechnungsverfahren = Haus::kVerfahrenWsvo;
  const double kwh = haus->ComputeHeizwaermebedarf();
  ASSERT_GT(kwh, 0.0);
  Oeffne();
  const double leistung = std::ceil(norm) + 5;
  Kessel(leistung, 8760);
  DHeizung modell;
  modell.Einzelheizung = DHeizung::kZentralheizung;
  modell.Leistung = leistung;
  modell.Abgasverlust = 0.09;
  modell.Strahlungsverlust = 0.02;
  modell.Bereitschaftsverlust = 0.015;
  modell.Verteilungsnutzungsgrad = seite->Verteilungsnutzungsgrad * 0.01;
  EXPECT_DOUBLE_EQ(seite->Kesselnutzungsgrad,
                   RoundSignificant(modell.ComputeKesselnutzungsgrad(3.6 * kwh) * 100, 4));
  // Power times hours of 1.8 times the kWh: more than the kWh, half the MJ.
  Setze(H::IdEinschaltdauer, DatenAustauschText(kwh * 0.5 / leistung));
  skript.Erwarte(H::TextWaermebedarf(), Antwort::Nein);
  Klick(H::IdWeiter);
  ASSERT_FALSE(skript.gezeigt.empty());
  EXPECT_EQ(skript.gezeigt.back().text, H::TextWaermebedarf());
  EXPECT_EQ(rahmen.weiter, 0);
}

// "Nach DB...": a refused field ends the way to the catalogue and is told without the wait
// cursor; once mended, the boiler goes.
TEST_F(HeizungEingabe, ARefusedFieldKeepsTheBoilerFromTheCatalogue) {
  SkriptDialoge skript;
  TestKessel katalog;
  Oeffne(&katalog);
  Kessel(std::ceil(norm) + 5, 8760);
  Setze(H::IdEinschaltdauer, QStringLiteral("9000"));
  skript.Erwarte(QStringLiteral("Die Einschaltdauer muss zwischen 0 h/a und 8.760 h/a liegen."));
  Klick(H::IdNachDB);
  EXPECT_EQ(skript.zeiger, std::vector<bool>{false});
  EXPECT_FALSE(QGuiApplication::overrideCursor());
  EXPECT_EQ(katalog.gespeichertMal, 0);
  Setze(H::IdEinschaltdauer, QStringLiteral("8760"));
  Klick(H::IdNachDB);
  EXPECT_EQ(katalog.gespeichertMal, 1);
  EXPECT_EQ(skript.gezeigt.size(), 1u);
}

TEST_F(HeizungEingabe, RangeErrorsStopTheStepBackStoresNothing) {
  SkriptDialoge skript;
  Oeffne();
  Kessel(std::ceil(norm) + 5, 8760);
  Setze(H::IdEinschaltdauer, QStringLiteral("9000"));
  skript.Erwarte(QStringLiteral("Die Einschaltdauer muss zwischen 0 h/a und 8.760 h/a liegen."));
  Klick(H::IdWeiter);
  EXPECT_EQ(rahmen.weiter, 0);
  Setze(H::IdEinschaltdauer, QStringLiteral("8760"));
  const DHeizung alt = *haus->Heizungen[0];
  Klick(H::IdZurueck);
  EXPECT_EQ(rahmen.zurueck, 1);
  EXPECT_TRUE(*haus->Heizungen[0] == alt);
  EXPECT_EQ(Text(H::IdName), QStringLiteral("Altkessel"));  // the input stays in the page

  // Renovation required only when possible.
  Klick(H::IdSanierbar);
  EXPECT_FALSE(Aktiv(H::IdErforderlich));
  qobject_cast<QAbstractButton*>(seite->GetDlgItem(H::IdErforderlich))->setChecked(true);
  Klick(H::IdWeiter);
  EXPECT_EQ(haus->Heizungen[0]->Sanierbar, DHeizung::kNichtSanierbar);
  EXPECT_EQ(haus->Heizungen[0]->SanierungErforderlich, DHeizung::kSanierungNichtErforderlich);

  // Enter marks the document, Escape does nothing; the page tells the frame when it goes.
  seite->accept();
  seite->reject();
  EXPECT_EQ(rahmen.geaendert, 1);
  EXPECT_FALSE(seite->isVisible());
  seite.reset();
  EXPECT_EQ(rahmen.geschlossen, 1);
}

// A heating that cannot produce heat stays on the page with the reason; so does a nominal
// power outside its range. Nothing reaches the building.
TEST_F(HeizungEingabe, AHeatingThatCannotProduceHeatIsRefused) {
  const QString bereich = QStringLiteral("Die Kessel-Nennleistung muss zwischen 1 kW und 10.000 kW liegen.");
  const struct {
    const char* name;
    std::function<void()> eingabe;
    QString meldung;
  } faelle[] = {
      {"power far too large", [this] { Setze(H::IdLeistung, QStringLiteral("100000")); }, bereich},
      {"negative power", [this] { Setze(H::IdLeistung, QStringLiteral("-5")); }, bereich},
      {"no losses, no efficiency", [this] { Setze(H::IdKesselnutzungsgrad, QStringLiteral("0")); },
       QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Nutzungsgrad))},
      {"losses take the whole power",
       [this] {
         Setze(H::IdAbgasverlust, QStringLiteral("90"));
         Setze(H::IdStrahlungsverlust, QStringLiteral("10"));
       },
       QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Verluste))},
      {"distribution 1 %", [this] { Setze(H::IdVerteilungsnutzungsgrad, QStringLiteral("1")); },
       QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Verteilung))},
      {"single-room heater at 0 %",
       [this] {
         Klick(H::IdEinzelheizung);
         Waehle(H::IdEnergietraeger, QStringLiteral("Holz"));
         Setze(H::IdWirkungsgrad, QStringLiteral("0"));
       },
       QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Wirkungsgrad))},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SkriptDialoge skript;
    Oeffne();
    Kessel(std::ceil(norm) + 5, 8760);
    f.eingabe();
    const DHeizung alt = *haus->Heizungen[0];
    skript.Erwarte(f.meldung);
    Klick(H::IdWeiter);
    EXPECT_EQ(skript.gezeigt.size(), 1u);
    EXPECT_EQ(rahmen.weiter, 0);
    EXPECT_TRUE(*haus->Heizungen[0] == alt);
  }
  EXPECT_FALSE(GetHeizungsmangelText(Heizungsmangel::Nutzungsgrad).empty());

  // Mended, the same page goes on.
  SkriptDialoge skript;
  Oeffne();
  Kessel(std::ceil(norm) + 5, 8760);
  Setze(H::IdKesselnutzungsgrad, QStringLiteral("0"));
  skript.Erwarte(QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Nutzungsgrad)));
  Klick(H::IdWeiter);
  Setze(H::IdKesselnutzungsgrad, QStringLiteral("80"));
  Klick(H::IdWeiter);
  EXPECT_EQ(rahmen.weiter, 1);
  EXPECT_GT(haus->Ergebnisse[0]->Heizenergiebedarf, 0.0);
}

// The refusal names the efficiency field by the caption the page gives it.
TEST_F(HeizungEingabe, TheRefusalNamesTheFieldAsThePageCallsIt) {
  Oeffne();
  QString feld = Text(1190);
  feld.remove(QLatin1Char('&')).remove(QLatin1Char(':'));
  ASSERT_EQ(feld, QStringLiteral("Kesselnutzungsgrad"));
  const QString text = QString::fromStdString(GetHeizungsmangelText(Heizungsmangel::Nutzungsgrad));
  EXPECT_EQ(text.count(feld), 2) << text.toStdString();
  EXPECT_FALSE(text.contains(QStringLiteral("Jahresnutzungsgrad"))) << text.toStdString();
}

// A heating whose figures differ from every value the page's lists suggest comes back from the
// page unchanged when "Weiter >>" is pressed without touching a field.
TEST_F(HeizungEingabe, AnUntouchedPageKeepsEveryValueOfTheHeating) {
  const std::string zentral = "Zentralheizung (Wärmeerzeugung im Gebäude)";
  DHeizung kessel;
  kessel.Name = "Altkessel";
  kessel.Langtext = "Baujahr 1978";
  kessel.Brennstoff = DHeizung::kOel;
  kessel.Einzelheizung = DHeizung::kZentralheizung;
  kessel.Wirkungsgrad = 1.0;  // the record's default, no part of a central heating
  kessel.Leistung = std::ceil(norm) + 7.25;
  kessel.Einschaltdauer = 5432.1;
  kessel.Abgasverlust = 0.0917;
  kessel.Strahlungsverlust = 0.0123;
  kessel.Bereitschaftsverlust = 0.0151;
  kessel.Verteilung = zentral;
  kessel.Verteilungsnutzungsgrad = 0.95;  // the list says 96 % for this kind
  kessel.Preis = 4321;
  kessel.Lebensdauer = 17;
  kessel.Bitmappfad = "kessel.bmp";
  kessel.Zusatzwert = 2.5;
  kessel.Zusatztext = "Notiz";
  kessel.Kesselnutzungsgrad = RoundSignificant(kessel.ComputeKesselnutzungsgrad(q), 4);

  DHeizung ohneVerluste = kessel;
  ohneVerluste.Abgasverlust = ohneVerluste.Strahlungsverlust = ohneVerluste.Bereitschaftsverlust = 0;
  ohneVerluste.Kesselnutzungsgrad = 0.8765;
  DHeizung ohneArt = kessel;  // a distribution efficiency without a kind
  ohneArt.Verteilung.clear();
  DHeizung eigeneArt = kessel;
  eigeneArt.Verteilung = "(unbestimmt)";
  eigeneArt.Verteilungsnutzungsgrad = 1.0 / 3.0;
  eigeneArt.Brennstoff = DHeizung::kSteinkohle;
  eigeneArt.Kesselnutzungsgrad = RoundSignificant(eigeneArt.ComputeKesselnutzungsgrad(q), 4);
  DHeizung nichtSanierbar = kessel;
  nichtSanierbar.Sanierbar = DHeizung::kNichtSanierbar;
  nichtSanierbar.SanierungErforderlich = DHeizung::kSanierungErforderlich;

  DHeizung ofen;
  ofen.Einzelheizung = DHeizung::kEinzelheizung;
  ofen.Name = "Kachelofen";
  ofen.Brennstoff = DHeizung::kHolz;
  ofen.Wirkungsgrad = 0.65;  // the list says 70 %
  ofen.Einschaltdauer = 8760;
  ofen.Verteilung = "(unbestimmt)";
  ofen.Verteilungsnutzungsgrad = 0.95;
  DHeizung eigenerOfen = ofen;  // a heater in no list
  eigenerOfen.Name = "Eigenbau";
  eigenerOfen.Wirkungsgrad = 0.613;

  const struct {
    const char* name;
    DHeizung heizung;
  } faelle[] = {{"boiler with losses", kessel},
                {"boiler with a typed annual efficiency", ohneVerluste},
                {"no distribution kind", ohneArt},
                {"a distribution kind of no list", eigeneArt},
                {"renovation flags", nichtSanierbar},
                {"single-room heater of the list", ofen},
                {"single-room heater of no list", eigenerOfen}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.name);
    SkriptDialoge skript;
    *haus->Heizungen[0] = f.heizung;
    Oeffne();
    EXPECT_FALSE(seite->HatOffeneEingabe());
    Klick(H::IdWeiter);
    EXPECT_TRUE(skript.gezeigt.empty());
    ErwarteGleicheHeizung(*haus->Heizungen[0], f.heizung);
    EXPECT_EQ(rahmen.weiter, 1);
    rahmen.weiter = 0;
  }

  // What the user changes takes effect, the rest stays.
  *haus->Heizungen[0] = kessel;
  Oeffne();
  Setze(H::IdVerteilungsnutzungsgrad, QStringLiteral("97"));
  Klick(H::IdWeiter);
  DHeizung erwartet = kessel;
  erwartet.Verteilungsnutzungsgrad = 0.97;
  EXPECT_DOUBLE_EQ(haus->Heizungen[0]->Verteilungsnutzungsgrad, 0.97);
  haus->Heizungen[0]->Verteilungsnutzungsgrad = erwartet.Verteilungsnutzungsgrad;
  haus->Heizungen[0]->Kesselnutzungsgrad = erwartet.Kesselnutzungsgrad;  // follows the new figure
  ErwarteGleicheHeizung(*haus->Heizungen[0], erwartet);

  // A heating nobody entered yet gets the page's presets.
  *haus->Heizungen[0] = DHeizung();
  Oeffne();
  auto* name = qobject_cast<QLineEdit*>(seite->GetDlgItem(H::IdName));
  name->setText(QStringLiteral("Neu"));
  emit name->textEdited(name->text());
  Setze(H::IdAbgasverlust, QStringLiteral("8"));
  Klick(H::IdWeiter);
  EXPECT_EQ(haus->Heizungen[0]->Verteilung, zentral);
  EXPECT_DOUBLE_EQ(haus->Heizungen[0]->Verteilungsnutzungsgrad, 0.96);
  EXPECT_DOUBLE_EQ(haus->Heizungen[0]->Leistung, std::ceil(norm));
}

TEST_F(HeizungEingabe, OnAnEightHundredPixelScreenTheUnitsStayInView) {
  // The page as wide as the centre area leaves it at 800 x 600: the fields give way, so
  // that the unit column ("kW (Erforderlich: ...)", "%") is seen without scrolling sideways.
  Oeffne();
  seite->resize(552, 540);
  seite->show();
  QApplication::processEvents();
  auto* rollbar = seite->findChild<QScrollArea*>(QStringLiteral("Felder"));
  ASSERT_TRUE(rollbar);
  const QWidget* sicht = rollbar->viewport();
  for (int id :
       {static_cast<int>(H::IdErforderlicheLeistung), 1197, 1198, 1201, 1202, static_cast<int>(H::IdNachDB)}) {
    const QWidget* w = seite->GetDlgItem(id);
    ASSERT_TRUE(w) << id;
    const QRect r(w->mapTo(sicht, QPoint(0, 0)), w->size());
    EXPECT_LE(r.right(), sicht->width()) << id;
    EXPECT_GE(w->width(), w->sizeHint().width()) << id;
  }
  // The narrower lists and the name show the beginning of their text.
  EXPECT_EQ(Combo(H::IdVerteilung)->lineEdit()->cursorPosition(), 0);
  EXPECT_EQ(qobject_cast<QLineEdit*>(seite->GetDlgItem(H::IdName))->cursorPosition(), 0);
}

// A drawn building whose window was entered in the 3D phase: until the heating phase is left
// the wall's stored area is its whole surface. The page's required power, efficiency and the
// final energy it stores are those of the net areas, which the results compute with.
TEST_F(HeizungEingabe, TheFiguresOfTheNetAreasNotOfTheWallWithItsWindow) {
  SkriptDialoge skript;
  const int wandcode = *ElementCode::Make(1, ElementCode::BandGeschosswand, 0, 0, 1);
  haus->Flaechen.SetSize(1);
  haus->Flaechen[0]->Code = wandcode;
  haus->Flaechen[0]->SetFlaeche(150);
  haus->Waende[0]->Ebene = *haus->Flaechen[0];
  haus->Fenster[0]->Flaeche = 40;
  haus->Fenster[0]->Ebene.Ursprungscode = wandcode;
  haus->Fenster[0]->Ebene.SetFlaeche(haus->Fenster[0]->Flaeche);
  Haus netto(*haus);
  netto.ComputeNettoflaechen();
  ASSERT_DOUBLE_EQ(netto.Waende[0]->Flaeche, 110);
  const double normNetto = netto.ComputeNormwaermebedarf(0);
  const double qNetto = netto.ComputeHeizwaermebedarf();
  ASSERT_NE(std::ceil(normNetto), std::ceil(haus->ComputeNormwaermebedarf(0)))
      << "the fixture shows no difference";

  Oeffne();
  EXPECT_EQ(seite->ErforderlicheLeistung, static_cast<int>(std::ceil(normNetto)));
  Kessel(std::ceil(normNetto) + 5, 8760);
  DHeizung modell = seite->Heizung;
  EXPECT_DOUBLE_EQ(seite->Kesselnutzungsgrad,
                   RoundSignificant(modell.ComputeKesselnutzungsgrad(qNetto) * 100.0, 4));
  Klick(H::IdWeiter);
  ASSERT_EQ(rahmen.weiter, 1);
  *netto.Heizungen[0] = *haus->Heizungen[0];
  netto.ComputeEndenergie(0);
  EXPECT_DOUBLE_EQ(haus->Ergebnisse[0]->Heizenergiebedarf, netto.Ergebnisse[0]->Heizenergiebedarf);
  // The annual efficiency the results keep (and the variants' heating tabs show) is the one
  // the page showed: the same boiler at the same demand.
  haus->ComputeNettoflaechen();
  haus->ComputeEndenergie(0);
  std::string behalten;
  ASSERT_TRUE(FormatZahl(haus->Heizungen[0]->Kesselnutzungsgrad * 100.0, behalten, 3, Zahlenstil::Deutsch()));
  EXPECT_EQ(QString::fromStdString(behalten), Text(H::IdKesselnutzungsgrad));
}

// Every number field of a boiler against what a careless user types: one message for each
// value the page cannot take (its range, or the question of a boiler too small), nothing of it
// in the building.
TEST_F(HeizungEingabe, EveryBoilerFieldAnswersABadInputOnce) {
  Oeffne();
  Kessel(std::ceil(norm) + 5, 8760);
  auto heizung = [&] {
    const DHeizung& h = *haus->Heizungen[0];
    std::ostringstream s;
    s.precision(17);
    s << h.Leistung << ' ' << h.Einschaltdauer << ' ' << h.Abgasverlust << ' ' << h.Strahlungsverlust << ' '
      << h.Bereitschaftsverlust << ' ' << h.Verteilungsnutzungsgrad;
    return s.str();
  };
  // Below the norm heat load and below the heat demand the page asks (and stays on "Nein").
  const Wertebereiche::Bereich leistungen{norm, kKesselleistungMax};
  const Wertebereiche::Bereich stunden{q / ((std::ceil(norm) + 5) * 3.6), Wertebereiche::kEinschaltdauer.max};
  Zahlenfeldtabelle::Pruefe(
      seite.get(),
      {{"Leistung", H::IdLeistung, leistungen, "Die Kessel-Nennleistung muss zwischen 1 kW und 10.000 kW liegen.",
        false, true},
       {"Einschaltdauer", H::IdEinschaltdauer, stunden,
        "Die Einschaltdauer muss zwischen 0 h/a und 8.760 h/a liegen.", false, true},
       {"Abgas", H::IdAbgasverlust, Wertebereiche::kProzent,
        "Der Abgasverlust muss zwischen 0 % und 100 % liegen."},
       {"Strahlung", H::IdStrahlungsverlust, Wertebereiche::kProzent,
        "Der Strahlungsverlust muss zwischen 0 % und 100 % liegen."},
       {"Bereitschaft", H::IdBereitschaftsverlust, Wertebereiche::kProzent,
        "Der Bereitschaftsverlust muss zwischen 0 % und 100 % liegen."},
       // 1 % or less brings no heat into the rooms, a message of its own.
       {"Verteilung",
        H::IdVerteilungsnutzungsgrad,
        {std::nextafter(1.0, 2.0), 100.0},
        "Der Verteilungsnutzungsgrad muss zwischen 0 % und 100 % liegen.",
        false,
        true}},
      [&] { Klick(H::IdWeiter); }, heizung);
  // The annual efficiency typed over the computed one stands for the losses (which it clears).
  Zahlenfeldtabelle::Pruefe(
      seite.get(),
      {{"Jahresnutzungsgrad",
        H::IdKesselnutzungsgrad,
        {std::nextafter(0.0, 1.0), Wertebereiche::kKesselnutzungsgradProzent.max},
        "Der Kesselnutzungsgrad muss zwischen 0 % und 120 % liegen.",
        false,
        true}},
      [&] { Klick(H::IdWeiter); },
      [&] { return heizung() + Zahlenfeldtabelle::Zahlen(haus->Heizungen[0]->Kesselnutzungsgrad); });
}

TEST_F(HeizungEingabe, TheSingleRoomHeatersEfficiencyAnswersABadInputOnce) {
  Oeffne();
  Klick(H::IdEinzelheizung);
  Waehle(H::IdEnergietraeger, QStringLiteral("Holz"));
  // A heater of 0 % heats nothing, a message of its own.
  Zahlenfeldtabelle::Pruefe(
      seite.get(),
      {{"Wirkungsgrad",
        H::IdWirkungsgrad,
        {std::nextafter(0.0, 1.0), 100.0},
        "Der Wirkungsgrad muss zwischen 0 % und 100 % liegen.",
        false,
        true}},
      [&] { Klick(H::IdWeiter); },
      [&] {
        const DHeizung& h = *haus->Heizungen[0];
        return Zahlenfeldtabelle::Zahlen(h.Einzelheizung, h.Wirkungsgrad);
      });
}

// Each number of the page is checked as the user leaves its field with Tab, not only at
// "&Weiter >>".
TEST_F(HeizungEingabe, ANumberIsCheckedAsItsFieldIsLeft) {
  Oeffne();
  seite->show();
  Kessel(std::ceil(norm) + 5, 8760);
  const struct {
    int id;
    const char* falsch;
    const char* meldung;
  } faelle[] = {
      {H::IdLeistung, "0", "Die Kessel-Nennleistung muss zwischen 1 kW und 10.000 kW liegen."},
      {H::IdEinschaltdauer, "abc", "Die Einschaltdauer muss zwischen 0 h/a und 8.760 h/a liegen."},
      {H::IdAbgasverlust, "-1", "Der Abgasverlust muss zwischen 0 % und 100 % liegen."},
      {H::IdStrahlungsverlust, "101", "Der Strahlungsverlust muss zwischen 0 % und 100 % liegen."},
      {H::IdBereitschaftsverlust, "1.5",
       "Der Bereitschaftsverlust muss zwischen 0 % und 100 % liegen. Trennen Sie die Dezimalstellen mit einem "
       "Komma ab: 1,5."},
      {H::IdVerteilungsnutzungsgrad, "", "Der Verteilungsnutzungsgrad muss zwischen 0 % und 100 % liegen."},
      {H::IdKesselnutzungsgrad, "121", "Der Kesselnutzungsgrad muss zwischen 0 % und 120 % liegen."}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(std::to_string(f.id) + " <- " + f.falsch);
    PruefeTabAusFalschem(qobject_cast<QLineEdit*>(seite->GetDlgItem(f.id)), QString::fromUtf8(f.falsch),
                         f.meldung);
  }
  Klick(H::IdEinzelheizung);
  PruefeTabAusFalschem(qobject_cast<QLineEdit*>(seite->GetDlgItem(H::IdWirkungsgrad)), QStringLiteral("150"),
                       "Der Wirkungsgrad muss zwischen 0 % und 100 % liegen.");
}

// The catalogue's boiler replaces the page's: a stored figure the user never touched does not
// stand in its way, a figure the user typed and the page cannot take stops it with one message.
TEST_F(HeizungEingabe, TheCatalogueWaitsOnlyForWhatTheUserTyped) {
  haus->Heizungen[0]->Leistung = 0.5;  // below the field's range, kept from an older file
  TestKessel katalog;
  {
    SkriptDialoge skript;  // no message at all
    Oeffne(&katalog);
    ASSERT_EQ(Text(H::IdLeistung), QStringLiteral("0,5"));
    auto* stunden = qobject_cast<QLineEdit*>(seite->GetDlgItem(H::IdEinschaltdauer));
    stunden->setText(QStringLiteral("5000"));
    stunden->setModified(true);
    Klick(H::IdAusDB);
    EXPECT_EQ(katalog.gefragtFuer, 0);
    EXPECT_EQ(Text(H::IdName), QStringLiteral("NT-Kessel 1985"));
    EXPECT_EQ(Text(H::IdEinschaltdauer), QStringLiteral("5000"));  // the typed value is kept
    EXPECT_DOUBLE_EQ(seite->Einschaltdauer, 5000.0);
  }
  katalog.gefragtFuer = -2;
  SkriptDialoge skript;
  auto* abgas = qobject_cast<QLineEdit*>(seite->GetDlgItem(H::IdAbgasverlust));
  abgas->setText(QStringLiteral("150"));
  abgas->setModified(true);
  skript.Erwarte(QStringLiteral("Der Abgasverlust muss zwischen 0 % und 100 % liegen."));
  Klick(H::IdAusDB);
  EXPECT_EQ(skript.gezeigt.size(), 1u);
  EXPECT_EQ(katalog.gefragtFuer, -2);  // the catalogue never opened
  EXPECT_EQ(seite->focusWidget(), abgas);
  EXPECT_EQ(Text(H::IdName), QStringLiteral("NT-Kessel 1985"));
}

// The same as the user does it: typing into a field, then clicking "Aus DB...", which first
// leaves the field.
TEST_F(HeizungEingabe, LeavingATypedFieldForTheCatalogueSaysNothingOfUntouchedOnes) {
  haus->Heizungen[0]->Leistung = 0.5;
  TestKessel katalog;
  Oeffne(&katalog);
  seite->show();
  seite->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(seite.get()));
  QWidget* knopf = seite->GetDlgItem(H::IdAusDB);
  const auto tippe = [&](int id, const QString& text) {
    auto* e = qobject_cast<QLineEdit*>(seite->GetDlgItem(id));
    e->setFocus();
    e->selectAll();
    QTest::keyClicks(e, text);
    return e;
  };
  {
    Zahlenfeldtabelle::Zaehler meldungen;
    tippe(H::IdEinschaltdauer, QStringLiteral("5000"));
    QTest::mouseClick(knopf, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
    EXPECT_EQ(katalog.gefragtFuer, 0);
    EXPECT_EQ(Text(H::IdEinschaltdauer), QStringLiteral("5000"));
  }
  katalog.gefragtFuer = -2;
  Zahlenfeldtabelle::Zaehler meldungen;
  QLineEdit* abgas = tippe(H::IdAbgasverlust, QStringLiteral("150"));
  QTest::mouseClick(knopf, Qt::LeftButton);
  QApplication::processEvents();
  ASSERT_EQ(meldungen.texte.size(), 1u);
  EXPECT_EQ(Lesbar(meldungen.texte.front()),
            QStringLiteral("Der Abgasverlust muss zwischen 0 % und 100 % liegen."));
  EXPECT_EQ(katalog.gefragtFuer, -2);
  EXPECT_TRUE(abgas->hasFocus());
}
