// The number fields of the save dialogs against what a careless user types: a value in the
// field's range is taken, anything else is told once and stays out of the dialog's values, so
// that OK writes no such row.

#include "SpeichernFixture.h"
#include "catalogdialogs/CBauteilSchichtenDlg.h"
#include "catalogdialogs/CBestandDeckeDlg.h"
#include "catalogdialogs/CHeizkesselSpeichernDlg.h"
#include "catalogdialogs/CSchichtSpeichernDlg.h"
#include "catalogdialogs/CWandSpeichernDlg.h"
#include "elements/core/Heizsysteme.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "model/DSchichtArray.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Zahlenfeldtabelle.h"

namespace {

namespace wb = Wertebereiche;
using Zahlenfeldtabelle::Pruefe;

using Zahlenfeldtabelle::Zahlen;

// Each test hands Pruefe a dialog, a table of its number fields (name, control id, range, expected
// message), the action that takes the typed text over, and a function that writes the resulting
// values as text. The trailing true goes with fields whose message asks for a whole number.
class Zahlenfelder : public SpeichernTest {};

}  // namespace

TEST_F(Zahlenfelder, TheConstructionAndBoilerSaveDialogs) {
  CWandSpeichernDlg wand;
  wand.Bauteil.Name = "Ziegel";
  // The element holds metres while the field works in centimetres, so 0.3 stands for 30 in a range
  // of 0 to 500.
  wand.Bauteil.Dicke = 0.3;
  wand.Bauteil.kWert = 1.2;
  wand.Bauteil.SchichtenBenutzen = DBauteilOpaque::kOhneSchichtaufbau;
  wand.Initialisiere();
  Pruefe(
      &wand,
      {{"Dicke", CBauteilSpeichernDlg::IdDicke, wb::kDickeCm, "Die Dicke muss zwischen 0 cm und 500 cm liegen."},
       {"U", CBauteilSpeichernDlg::IdKWert, wb::kUWert,
        "Der U-Wert muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen."},
       {"Baujahr ab",
        CBauteilSpeichernDlg::IdBaujahrAb,
        {1000, 2100},
        "Das Baujahr „von“ muss eine ganze Zahl zwischen 1000 und 2100 sein.",
        true},
       {"Baujahr bis",
        CBauteilSpeichernDlg::IdBaujahrBis,
        {1000, 2100},
        "Das Baujahr „bis“ muss eine ganze Zahl zwischen 1000 und 2100 sein.",
        true}},
      [&] { wand.UpdateData(true); },
      [&] { return Zahlen(wand.Dicke, wand.kWert, wand.BaujahrAb, wand.BaujahrBis); });

  using H = CHeizkesselSpeichernDlg;
  // The boiler dialog is checked in two states. This one has a flue-gas loss and no efficiency
  // set, and serves for power, losses and years; the second, further down, has an efficiency and
  // serves for that field.
  H fest;
  fest.Heizung.Leistung = 18;
  fest.Heizung.Abgasverlust = 0.015;
  fest.Initialisiere();
  // Both runs write out all seven numbers, so a refused entry that disturbed a neighbouring value
  // would show in the text as well.
  auto werte = [](const H& d) {
    return Zahlen(d.Leistung, d.Abgasverlust, d.Strahlungsverlust, d.Bereitschaftsverlust, d.Kesselnutzungsgrad,
                  d.BaujahrAb, d.BaujahrBis);
  };
  // 0 is a boiler whose power the row leaves open.
  Pruefe(
      &fest,
      {{"Leistung",
        H::IdLeistung,
        {0.0, kKesselleistungMax},
        "Die Kessel-Nennleistung muss zwischen 0 kW und 10.000 kW liegen."},
       {"Abgas", H::IdAbgasverlust, wb::kProzent, "Der Abgasverlust muss zwischen 0 % und 100 % liegen."},
       {"Strahlung", H::IdStrahlungsverlust, wb::kProzent,
        "Der Strahlungsverlust muss zwischen 0 % und 100 % liegen."},
       {"Bereitschaft", H::IdBereitschaftsverlust, wb::kProzent,
        "Der Bereitschaftsverlust muss zwischen 0 % und 100 % liegen."},
       // The years of a boiler are taken as typed, within what the catalogue's column holds.
       {"Baujahr ab",
        H::IdBaujahrAb,
        {-32768, 32767},
        "Das Baujahr „von“ muss eine ganze Zahl zwischen -32768 und 32767 sein.",
        true},
       {"Baujahr bis",
        H::IdBaujahrBis,
        {-32768, 32767},
        "Das Baujahr „bis“ muss eine ganze Zahl zwischen -32768 und 32767 sein.",
        true}},
      [&] { fest.UpdateData(true); }, [&] { return werte(fest); });
  H gleitend;
  // Stored as a fraction but checked in per cent: 0.9 is 90, and the range goes up to 120, not
  // 100.
  gleitend.Heizung.Kesselnutzungsgrad = 0.9;
  gleitend.Initialisiere();
  Pruefe(
      &gleitend,
      {{"Nutzungsgrad", H::IdKesselnutzungsgrad, wb::kKesselnutzungsgradProzent,
        "Der Kesselnutzungsgrad muss zwischen 0 % und 120 % liegen."}},
      [&] { gleitend.UpdateData(true); }, [&] { return werte(gleitend); });
}

TEST_F(Zahlenfelder, TheMaterialSaveDialog) {
  // OK writes the material; a refused value writes no row.
  CSchichtSpeichernDlg dlg;
  // A complete, valid material, so that what is typed into the field under test is the one reason
  // for a refusal.
  dlg.Name = QStringLiteral("Kalkputz");
  dlg.Lambda = 0.7;
  dlg.Mu = 15;
  dlg.Initialisiere();
  // Reads the table instead of the dialog's members, because accept() is the action here. One
  // piece of text per row means that an added row shows just as a changed value does; without rows
  // the text is empty.
  auto zeilen = [&] {
    std::string s;
    for (const QVariantList& z :
         Zeilen(QStringLiteral("SELECT [Lambda], [Mu] FROM [Schicht] WHERE [Kategorie] = 0")))
      s += Zahlen(z.value(0).toDouble(), z.value(1).toDouble()) + "| ";
    return s;
  };
  Pruefe(
      &dlg,
      {{"Lambda",
        CSchichtSpeichernDlg::IdLambda,
        {kLambdaMin, kLambdaMax},
        "Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen."},
       {"Mu", CSchichtSpeichernDlg::IdMu, wb::kMu,
        "Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen."}},
      [&] { dlg.accept(); }, zeilen);
}

TEST_F(Zahlenfelder, TheLayerDialogsOfTheConstructionSave) {
  // Shared by the wall and ceiling dialogs, which differ here in the lower bound of mu and its
  // message. Nummer counts from 1, so 1 is aufbau[0] and also the number named in the conductivity
  // message. ExchangeSchicht(false) has to run first, as it brings the layer into the controls;
  // with true it takes the controls' text back.
  auto pruefe = [&](auto& dlg, DSchichtArray& aufbau, double muMin, const char* mu) {
    dlg.Nummer = 1;
    dlg.ExchangeSchicht(false);
    Pruefe(
        &dlg,
        {{"Lambda",
          CBauteilSchichtenDlg::IdLambda,
          {kLambdaMin, kLambdaMax},
          "Schicht Nr. 1: "
          "Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen."},
         {"Dicke", CBauteilSchichtenDlg::IdDicke, wb::kDickeCm,
          "Die Dicke der Schicht muss zwischen 0 cm und 500 cm liegen."},
         {"Mu", CBauteilSchichtenDlg::IdMu, {muMin, wb::kMu.max}, mu}},
        [&] { dlg.ExchangeSchicht(true); },
        [&] {
          // The values come from the array, not from the dialog, which shows that an accepted
          // number reaches the layer itself and a refused one does not.
          const DSchicht& l = *aufbau[0];
          return Zahlen(l.Dicke, l.Lambda, l.Mu);
        });
  };
  // Leaves one layer with every value in range, 0.015 m being 1.5 cm. It has to run before pruefe,
  // which works on the first layer.
  auto fuelle = [](DSchichtArray& a) {
    a.SetSize(1);
    a[0]->Name = "Putz";
    a[0]->Dicke = 0.015;
    a[0]->Lambda = 0.87;
    a[0]->Mu = 10;
  };
  {
    SCOPED_TRACE("Wand");
    // Declared ahead of the dialog, which is given its address, so that the array is destroyed
    // last.
    DSchichtArray a;
    fuelle(a);
    CWandSchichtenDlg wand(&a);
    pruefe(wand, a, 0.0, "Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen.");
  }
  {
    // A ceiling's layers may hold a mu of -1.
    SCOPED_TRACE("Decke");
    // With the same layer as the wall, a mu of -1 is the lowest value taken here, while the wall's
    // range starts at 0.
    DSchichtArray a;
    fuelle(a);
    CDeckeSchichtenDlg decke(&a);
    pruefe(decke, a, -1.0, "Die Diffusionswiderstandszahl muss zwischen -1 und 10.000.000.000 liegen.");
  }
}

TEST_F(Zahlenfelder, TheYearOfTheConstructionPicker) {
  // The year the list is restricted to, checked when the restriction or the choice is taken.
  CBestandDeckeDlg dlg;
  dlg.Initialisiere();
  // Switches the restriction on, so that the year counts when the data are taken over. The ASSERT
  // ends the test here if it stayed off, before the year is checked for nothing.
  Klick(dlg, CBestandBauteilDlg::IdEinschraenken);
  ASSERT_EQ(dlg.BaujahrEinschraenken, 1);
  // The restriction is written out beside the year, so a refused year that also switched it off
  // would be noticed.
  Pruefe(
      &dlg,
      {{"Baujahr",
        CBestandBauteilDlg::IdJahr,
        {1000, 2100},
        "Das Baujahr muss eine ganze Zahl zwischen 1000 und 2100 sein.",
        true}},
      [&] { dlg.UpdateData(true); }, [&] { return Zahlen(dlg.Baujahr, dlg.BaujahrEinschraenken); });
}
