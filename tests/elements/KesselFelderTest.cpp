#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <cmath>
#include <limits>

#include "elements/KesselFelder.h"
#include "elements/core/Heizsysteme.h"
#include "model/DHeizung.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/ZaviDialog.h"

namespace {

// The heating fields in a form of their own, which counts what the fields ask of it.
struct Form : ZaviDialog, KesselFelder {
  Form() : KesselFelder(this) {
    auto* g = new QGridLayout(this);
    auto edit = [this](int id) {
      auto* e = new QLineEdit(this);
      SetControlId(e, id);
      return e;
    };
    g->addWidget(NeueArtgruppe(this, Qt::Vertical, QStringLiteral("&Zentralheizung")), 0, 0, 1, 3);
    const std::pair<int, const char*> felder[] = {{IdName, "Bezeichnung"},
                                                  {IdLeistung, "Leistung"},
                                                  {IdEinschaltdauer, "Einschaltdauer"},
                                                  {IdAbgasverlust, "Abgas"},
                                                  {IdStrahlungsverlust, "Strahlung"},
                                                  {IdBereitschaftsverlust, "Bereitschaft"},
                                                  {IdVerteilungsnutzungsgrad, "Verteilung"},
                                                  {IdWirkungsgrad, "Wirkungsgrad"}};
    int zeile = 1;
    for (const auto& [id, text] : felder) Feld(g, this, zeile++, 0, 0, QString::fromUtf8(text), edit(id), 0, {});
    KesselnutzungsgradZeile(g, this, zeile++, 0, 2001, QStringLiteral("Kesselnutzungsgrad"), 2002);
    Feld(g, this, zeile++, 0, 0, QStringLiteral("Erzeuger"), NeueWaermeerzeugerliste(this), 0, {});
    Feld(g, this, zeile++, 0, 0, QStringLiteral("Art"), NeueVerteilungsliste(this), 0, {});
    VerbindeKesselFelder();
  }
  void UpdateKesselnutzungsgrad() override { ++umgerechnet; }
  DHeizung* BearbeiteteHeizung() override { return heizung; }
  void WaermeerzeugerGeaendert() override { ++erzeugerGeaendert; }

  QString Text(int id) const { return GetFensterText(GetDlgItem(id)); }
  void Tippe(int id, const QString& text) { qobject_cast<QLineEdit*>(GetDlgItem(id))->setText(text); }
  void Waehle(int id, int index) {
    auto* c = qobject_cast<QComboBox*>(GetDlgItem(id));
    c->setCurrentIndex(index);
    emit c->activated(index);
  }

  using KesselFelder::FillWaermeerzeuger;
  using KesselFelder::KesselnutzungsgradText;
  using KesselFelder::LadeArt;
  using KesselFelder::LadeKesselwerte;
  using KesselFelder::LiesKesselEingabe;
  using KesselFelder::SetzeText;
  using KesselFelder::UebernimmEinzelheizung;
  using KesselFelder::UebernimmKessel;
  using KesselFelder::zeigt_;

  DHeizung* heizung = nullptr;
  int umgerechnet = 0;
  int erzeugerGeaendert = 0;
};

}  // namespace

// What the user types into a boiler field recomputes the annual efficiency; what the form sets
// itself does not. A typed annual efficiency sets the three losses to 0 without counting them
// as typed, and the losses recompute again afterwards.
TEST(KesselFelder, TypedBoilerFiguresRecomputeAndATypedEfficiencyZeroesTheLosses) {
  Form f;
  for (int id : {KesselFelder::IdLeistung, KesselFelder::IdEinschaltdauer, KesselFelder::IdAbgasverlust,
                 KesselFelder::IdStrahlungsverlust, KesselFelder::IdBereitschaftsverlust,
                 KesselFelder::IdVerteilungsnutzungsgrad}) {
    const int vorher = f.umgerechnet;
    f.Tippe(id, QStringLiteral("4"));
    EXPECT_EQ(f.umgerechnet, vorher + 1) << id;
  }
  const int getippt = f.umgerechnet;
  f.SetzeText(KesselFelder::IdAbgasverlust, QStringLiteral("7"), 0);
  f.zeigt_ = true;
  f.Tippe(KesselFelder::IdLeistung, QStringLiteral("12"));
  f.Tippe(KesselFelder::IdKesselnutzungsgrad, QStringLiteral("95"));
  f.zeigt_ = false;
  EXPECT_EQ(f.umgerechnet, getippt);
  EXPECT_EQ(f.Text(KesselFelder::IdAbgasverlust), QStringLiteral("7"));

  f.Abgasverlust = f.Strahlungsverlust = f.Bereitschaftsverlust = 4;
  f.Tippe(KesselFelder::IdKesselnutzungsgrad, QStringLiteral("88"));
  for (int id :
       {KesselFelder::IdAbgasverlust, KesselFelder::IdStrahlungsverlust, KesselFelder::IdBereitschaftsverlust})
    EXPECT_EQ(f.Text(id), QStringLiteral("0")) << id;
  EXPECT_EQ(f.Abgasverlust + f.Strahlungsverlust + f.Bereitschaftsverlust, 0.0);
  EXPECT_EQ(f.umgerechnet, getippt);
  EXPECT_EQ(f.Umrechnen, (std::array<int, 4>{1, 1, 1, 1}));
  f.Tippe(KesselFelder::IdStrahlungsverlust, QStringLiteral("1"));
  EXPECT_EQ(f.umgerechnet, getippt + 1);
}

// The heater list holds the fuel's heaters sorted by name with none chosen; a heater chosen
// brings its efficiency, a kind of heat generation its distribution efficiency and its name
// into the edited record (a form without a record still shows the efficiency).
TEST(KesselFelder, TheListsBringTheirEfficiencies) {
  Form f;
  f.FillWaermeerzeuger(2);  // wood
  auto* erzeuger = qobject_cast<QComboBox*>(f.GetDlgItem(KesselFelder::IdWaermeerzeuger));
  ASSERT_EQ(erzeuger->count(), static_cast<int>(GetEinzelheizungen(2).size()));
  for (int i = 1; i < erzeuger->count(); ++i) EXPECT_LT(erzeuger->itemText(i - 1), erzeuger->itemText(i));
  EXPECT_EQ(erzeuger->currentIndex(), -1);
  EXPECT_EQ(f.erzeugerGeaendert, 1);

  f.Waehle(KesselFelder::IdWaermeerzeuger, erzeuger->findText(QStringLiteral("Kachelofen")));
  EXPECT_EQ(f.Waermeerzeuger, QStringLiteral("Kachelofen"));
  EXPECT_EQ(f.Wirkungsgrad, 70.0);
  EXPECT_EQ(f.Text(KesselFelder::IdWirkungsgrad), QStringLiteral("70"));
  EXPECT_EQ(f.erzeugerGeaendert, 2);

  DHeizung h;
  for (DHeizung* bearbeitet : {&h, static_cast<DHeizung*>(nullptr)}) {
    f.heizung = bearbeitet;
    f.Waehle(KesselFelder::IdVerteilung, 3);
    EXPECT_EQ(f.Verteilungsnutzungsgrad, 93.0);
    EXPECT_EQ(f.Text(KesselFelder::IdVerteilungsnutzungsgrad), QStringLiteral("93"));
    f.Waehle(KesselFelder::IdVerteilung, 1);
  }
  EXPECT_EQ(h.Verteilung, "Stockwerksheizung mit einem Wärmeerzeuger innerhalb der Wohnung");
  EXPECT_EQ(f.Verteilungsnutzungsgrad, 98.0);
}

// A record loaded into the fields and taken back untouched keeps every figure to the last
// digit (the fixture's fractions do not come back from per cent as they were); a field the user changed goes in, the annual efficiency only when the form says so.
// The kind's radio button and the name follow the record.
TEST(KesselFelder, ARecordTakenBackUntouchedKeepsItsDigits) {
  DHeizung kessel;
  kessel.Einzelheizung = DHeizung::kZentralheizung;
  kessel.Name = "Altkessel";
  kessel.Leistung = 17.3;
  kessel.Einschaltdauer = 1700;
  kessel.Abgasverlust = 0.0153;
  kessel.Strahlungsverlust = 0.013;
  kessel.Bereitschaftsverlust = 0.0071;
  kessel.Kesselnutzungsgrad = 0.8437;
  kessel.Verteilungsnutzungsgrad = 0.9437;
  kessel.Verteilung = "Zentralheizung (Wärmeerzeugung im Gebäude)";
  Form f;
  f.LadeKesselwerte(kessel);
  f.LadeArt(kessel, 0);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(f.GetDlgItem(KesselFelder::IdZentralheizung))->isChecked());
  EXPECT_EQ(f.Name, QStringLiteral("Altkessel"));
  EXPECT_TRUE(f.Waermeerzeuger.isEmpty());
  EXPECT_DOUBLE_EQ(f.Abgasverlust, 1.53);
  SetFensterText(f.GetDlgItem(KesselFelder::IdVerteilung), QString::fromStdString(kessel.Verteilung));

  DHeizung zurueck = kessel;
  f.UebernimmKessel(zurueck, true);
  EXPECT_TRUE(zurueck == kessel);
  f.Kesselnutzungsgrad = 90;
  f.Leistung = 20;
  f.UebernimmKessel(zurueck, false);
  EXPECT_EQ(zurueck.Leistung, 20.0);
  EXPECT_EQ(zurueck.Kesselnutzungsgrad, kessel.Kesselnutzungsgrad);
  f.UebernimmKessel(zurueck, true);
  EXPECT_DOUBLE_EQ(zurueck.Kesselnutzungsgrad, 0.9);

  DHeizung ofen;
  ofen.Einzelheizung = DHeizung::kEinzelheizung;
  ofen.Name = "Kachelofen";
  ofen.Wirkungsgrad = 0.7;
  f.LadeArt(ofen, 2);
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(f.GetDlgItem(KesselFelder::IdEinzelheizung))->isChecked());
  EXPECT_EQ(f.Waermeerzeuger, QStringLiteral("Kachelofen"));
  EXPECT_TRUE(f.Name.isEmpty());
  EXPECT_EQ(qobject_cast<QComboBox*>(f.GetDlgItem(KesselFelder::IdWaermeerzeuger))->count(),
            static_cast<int>(GetEinzelheizungen(2).size()));
  DHeizung ofenZurueck = ofen;
  f.UebernimmEinzelheizung(ofenZurueck);
  EXPECT_TRUE(ofenZurueck == ofen);
}

// The six boiler fields are read only while each holds a number in its range; the annual
// efficiency shows three digits, "0" where three digits cannot show it, with its unit and tip.
TEST(KesselFelder, ReadsTheBoilerFieldsAndShowsTheEfficiencyInThreeDigits) {
  Form f;
  const std::pair<int, const char*> gut[] = {{KesselFelder::IdLeistung, "18"},
                                             {KesselFelder::IdEinschaltdauer, "1800"},
                                             {KesselFelder::IdAbgasverlust, "5"},
                                             {KesselFelder::IdStrahlungsverlust, "1"},
                                             {KesselFelder::IdBereitschaftsverlust, "1,5"},
                                             {KesselFelder::IdVerteilungsnutzungsgrad, "96"}};
  for (const auto& [id, text] : gut) f.Tippe(id, QString::fromUtf8(text));
  KesselEingabe e;
  ASSERT_TRUE(f.LiesKesselEingabe(e));
  EXPECT_EQ(e.Leistung, 18.0);
  EXPECT_EQ(e.Bereitschaftsverlust, 1.5);
  EXPECT_EQ(e.Verteilungsnutzungsgrad, 96.0);
  for (const auto& [id, falsch] :
       {std::pair{KesselFelder::IdEinschaltdauer, "9000"}, std::pair{KesselFelder::IdAbgasverlust, "x"},
        std::pair{KesselFelder::IdVerteilungsnutzungsgrad, ""}}) {
    const QString vorher = f.Text(id);
    f.Tippe(id, QString::fromUtf8(falsch));
    EXPECT_FALSE(f.LiesKesselEingabe(e)) << falsch;
    f.Tippe(id, vorher);
  }

  // The unit says which of the boiler's efficiencies the field shows; label, field and unit
  // explain it.
  EXPECT_EQ(f.Text(2002), QStringLiteral("% im Jahr bei diesem Gebäude"));
  for (int id : {2001, static_cast<int>(KesselFelder::IdKesselnutzungsgrad), 2002})
    EXPECT_EQ(f.GetDlgItem(id)->toolTip(), QString::fromUtf8(TipJahresnutzungsgrad())) << id;

  const std::pair<double, const char*> werte[] = {
      {84.56, "84,6"}, {100.0, "100"}, {999.6, "0"}, {-1.0, "0"}, {std::numeric_limits<double>::quiet_NaN(), "0"}};
  for (const auto& [wert, text] : werte) {
    f.Kesselnutzungsgrad = wert;
    EXPECT_EQ(f.KesselnutzungsgradText(), QString::fromUtf8(text)) << wert;
  }
}
