#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <memory>
#include <vector>

#include "catalogdialogs/CKatalogDialog.h"
#include "elements/CBitmapKnopf.h"
#include "elements/CBodenDetailsDlg.h"
#include "elements/CDeckeDetailsDlg.h"
#include "elements/CFlachdachDetailsDlg.h"
#include "elements/CWandDetailsDlg.h"
#include "elements/SchichtKatalog.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "model/Haus.h"
#include "platform/Zahlen.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Felder.h"
#include "platform/gui/Fenster.h"
#include "platform/gui/SkriptDialoge.h"
#include "platform/gui/Zahlenfeldtabelle.h"

namespace {

using D = CBauteilDetailsDlg;

DSchicht Schicht(const char* name, double dickeM, double lambda, double mu = 0.0) {
  DSchicht s;
  s.Name = name;
  s.Dicke = dickeM;
  s.Lambda = lambda;
  s.Mu = mu;
  return s;
}

template <class Dlg, class E>
std::unique_ptr<Dlg> Oeffne(const E& element, SchichtKatalog* katalog = nullptr, const Haus* haus = nullptr) {
  auto dlg = std::make_unique<Dlg>(nullptr, katalog, haus);
  dlg->Bauteil = element;
  dlg->Eingebettet = 1;
  dlg->Initialisiere();
  return dlg;
}

DWand Wand(std::initializer_list<DSchicht> schichten) {
  DWand w;
  w.Nummer = 3;
  w.Position = "W3";
  w.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  int i = 0;
  for (const DSchicht& s : schichten) w.Schichtaufbau.SetSchichtAt(i++, s);
  return w;
}

// The side each row names ("innen", "außen" or none), the rows' texts joined by "|".
std::string Seiten(const QWidget& dlg) {
  std::string s;
  for (int k = 0; k < D::kZeilen; ++k) s += Text(dlg, D::IdSeite[k]).toStdString() + "|";
  return s;
}

const DSchicht kPutz = Schicht("Putz", 0.015, 0.87);
const DSchicht kHinterlueftung = Schicht("Hinterlüftung", 0.0, 0.0);
const DSchicht kZiegel = Schicht("Ziegel", 0.115, 0.96);

}  // namespace

TEST(DetailsDlg, VentilatedLayerEndsTheResistanceVisibleOrScrolledOut) {
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, kHinterlueftung, kZiegel}));
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Details Wand - W3"));
  EXPECT_EQ(Text(*d, D::IdLabel), QStringLiteral("Bearbeitet wird Wand Nr. 3"));
  EXPECT_EQ(Text(*d, D::IdUWert), QStringLiteral("3,74"));
  EXPECT_EQ(Text(*d, D::IdDicke), QStringLiteral("13"));
  EXPECT_EQ(Text(*d, D::IdR[0]), QStringLiteral("0,0172"));
  EXPECT_EQ(Text(*d, D::IdR[1]), QStringLiteral("-  "));
  EXPECT_EQ(Text(*d, D::IdR[2]), QStringLiteral("-  "));
  EXPECT_FALSE(Aktiv(*d, D::IdUWert));

  // The same layers with the ventilated one scrolled out of the five rows.
  for (int i = 0; i < 2; ++i) Klick(*d, D::IdRunter);
  ASSERT_EQ(d->Fenster()->Offset(), 2);
  EXPECT_EQ(Text(*d, D::IdRadio[0]), QStringLiteral("3"));
  EXPECT_EQ(Text(*d, D::IdR[0]), QStringLiteral("-  "));
  EXPECT_EQ(Text(*d, D::IdUWert), QStringLiteral("3,74"));
  EXPECT_EQ(d->windowTitle(), QStringLiteral("Details Wand - W3"));
  Klick(*d, D::IdErste);
  {
    // The typical wall of a guided page has no position yet.
    DWand ohne = Wand({kPutz});
    ohne.Position.clear();
    EXPECT_EQ(Oeffne<CWandDetailsDlg>(ohne)->windowTitle(), QStringLiteral("Details Wand"));
  }

  // Typing follows at once: without the ventilated layer the brick counts.
  Setze(*d, D::IdMaterial[1], QString());
  EXPECT_EQ(Text(*d, D::IdUWert), QStringLiteral("3,31"));
  EXPECT_EQ(Text(*d, D::IdR[2]), QStringLiteral("0,12"));
  // A thickness that is no number counts as missing.
  Setze(*d, D::IdZeileDicke[2], QStringLiteral("11,5x"));
  EXPECT_EQ(Text(*d, D::IdR[2]), QStringLiteral("-  "));
  EXPECT_EQ(Text(*d, D::IdDicke), QStringLiteral("1,5"));
}

// On a machine without a chosen locale (LANG=C) the U-value from the layers and every number
// of the rows have the decimal comma of the rest of the program.
TEST(DetailsDlg, WithoutAChosenLocaleTheFieldsShowADecimalComma) {
  struct Stil {
    Stil() { SetBenutzerZahlenstil(ZahlenstilAusLocale(QLocale::c())); }
    ~Stil() { SetBenutzerZahlenstil(Zahlenstil::Deutsch()); }
  } stil;
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, kHinterlueftung, kZiegel}));
  ASSERT_FALSE(Aktiv(*d, D::IdUWert));
  const std::pair<int, const char*> felder[] = {{D::IdUWert, "3,74"},     {D::IdR[0], "0,0172"},
                                                {D::IdLambda[0], "0,87"}, {D::IdZeileDicke[0], "1,5"},
                                                {D::IdLambda[2], "0,96"}, {D::IdZeileDicke[2], "11,5"}};
  for (const auto& [id, text] : felder) EXPECT_EQ(Text(*d, id).toStdString(), text) << id;
}

TEST(DetailsDlg, AirLayerDirectionByKindAndTheEmptyBuildUp) {
  const double r = 0.165 + 0.015 / 0.87;
  auto wand = Oeffne<CWandDetailsDlg>(Wand({kPutz, Schicht("Luftschicht", 0.04, 0)}));
  DDecke decke;
  decke.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  decke.Schichtaufbau.SetSchichtAt(0, kPutz);
  decke.Schichtaufbau.SetSchichtAt(1, Schicht("Luftschicht", 0.04, 0));
  auto dd = Oeffne<CDeckeDetailsDlg>(decke);
  EXPECT_DOUBLE_EQ(wand->kWert, RoundSignificant(1.0 / (r + GetLuftschichtWiderstand(0.04, 0)), 4));
  EXPECT_DOUBLE_EQ(dd->kWert, RoundSignificant(1.0 / (r + GetLuftschichtWiderstand(0.04, 1)), 4));
  // Floors: the heat flows downward through their air layers.
  DBoden boden;
  boden.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  boden.Schichtaufbau.SetSchichtAt(0, kPutz);
  boden.Schichtaufbau.SetSchichtAt(1, Schicht("Luftschicht", 0.04, 0));
  auto bd = Oeffne<CBodenDetailsDlg>(boden);
  EXPECT_DOUBLE_EQ(bd->kWert, RoundSignificant(1.0 / (r + GetLuftschichtWiderstand(0.04, 2)), 4));
  EXPECT_TRUE(Aktiv(*wand, D::IdMoeglichZwischen));

  auto leer = Oeffne<CWandDetailsDlg>(Wand({}));
  EXPECT_EQ(Text(*leer, D::IdUWert), QStringLiteral("6,06"));
  EXPECT_EQ(leer->Fenster()->Anzahl(), 5);
  EXPECT_EQ(leer->Bauteil.Schichtaufbau.GetSize(), 5);
}

TEST(DetailsDlg, IncompleteRowsBlockScrollingAndOk) {
  SkriptDialoge skript;
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz}));
  Setze(*d, D::IdZeileDicke[1], QStringLiteral("5"));
  skript.Erwarte(D::TextNichtKorrekt());
  Klick(*d, D::IdRunter);
  EXPECT_EQ(d->Fenster()->Offset(), 0);
  skript.Erwarte(D::TextNichtKorrekt());
  d->accept();
  EXPECT_EQ(d->result(), 0);
  EXPECT_EQ(skript.gezeigt.back().symbol, Symbol::Fehler);
  EXPECT_EQ(Text(*d, D::IdZeileDicke[1]), QStringLiteral("5"));  // the input stays

  // A row with only a name counts nothing and is accepted.
  Setze(*d, D::IdZeileDicke[1], QStringLiteral("0"));
  Setze(*d, D::IdMaterial[1], QStringLiteral("Folie"));
  d->accept();
  EXPECT_EQ(d->result(), IDOK);
  ASSERT_EQ(d->Bauteil.Schichtaufbau.GetSize(), 2);
  EXPECT_EQ(d->Bauteil.Schichtaufbau[1]->Name, "Folie");
}

TEST(DetailsDlg, AConductivityBelowAnyMaterialIsRefusedWithTheLayersNumber) {
  struct Fall {
    const char* name;
    const char* lambda;
    bool zulaessig;
  };
  const Fall faelle[] = {
      {"Ziegel", "0", false},
      {"Ziegel", "0,0000001", false},
      {"Ziegel", "0,00099", false},
      {"Ziegel", "0,001", true},
      {"Luftschicht", "0", true},
      // The range checked while typing is the one named for 0: never a second one.
      {"Ziegel", "-5", false},
      {"Ziegel", "1000,5", false},
      {"Ziegel", "1000", true},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(std::string(f.name) + " " + f.lambda);
    SkriptDialoge skript;
    auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, kZiegel}));
    Setze(*d, D::IdMaterial[1], QString::fromUtf8(f.name));
    Setze(*d, D::IdLambda[1], QString::fromUtf8(f.lambda));
    if (!f.zulaessig) {
      const QString meldung = QString::fromStdString(TextLambdaZuKlein(2));
      // Neither scrolling nor OK goes on; the typed value stays for correction.
      skript.Erwarte(meldung);
      Klick(*d, D::IdRunter);
      EXPECT_EQ(d->Fenster()->Offset(), 0);
      skript.Erwarte(meldung);
      d->accept();
      EXPECT_EQ(d->result(), 0);
      EXPECT_EQ(Text(*d, D::IdLambda[1]), QString::fromUtf8(f.lambda));
      // Refused while typing or on OK: the same message looks the same.
      EXPECT_EQ(skript.gezeigt.back().symbol, Symbol::Warnung);
      continue;
    }
    d->accept();
    EXPECT_EQ(d->result(), IDOK);
    EXPECT_EQ(d->Bauteil.Schichtaufbau[1]->Name, f.name);
  }
}

TEST(DetailsDlg, RangeChecksOfTheRows) {
  struct Fall {
    bool decke;
    int id;
    const char* text;
    const char* meldung;  // null: accepted
  };
  const Fall faelle[] = {
      {false, D::IdLambda[0], "1000,5",
       "Schicht Nr. 1: Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen."},
      {false, D::IdZeileDicke[0], "10001", "Die Dicke der Schicht muss zwischen 0 cm und 500 cm liegen."},
      // The ranges of every element's thickness and mu hold for the rows too.
      {false, D::IdZeileDicke[0], "600", "Die Dicke der Schicht muss zwischen 0 cm und 500 cm liegen."},
      {false, D::IdZeileDicke[0], "500", nullptr},
      {false, D::IdMu[0], "-1", "Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen."},
      // A vapour barrier of aluminium foil.
      {false, D::IdMu[0], "30000000", nullptr},
      {false, D::IdMu[0], "2e10", "Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen."},
      {true, D::IdMu[0], "2e10", "Die Diffusionswiderstandszahl muss zwischen -1 und 10.000.000.000 liegen."},
      {true, D::IdMu[0], "-1", nullptr},
      {false, D::IdLambda[0], "abc",
       "Schicht Nr. 1: Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen."},
      {false, D::IdName, "1234567890123456789012345678901", "Geben Sie nicht mehr als 30 Zeichen ein."},
  };
  for (const Fall& f : faelle) {
    SkriptDialoge skript;
    std::unique_ptr<D> d;
    if (f.decke) {
      DDecke decke;
      decke.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
      decke.Schichtaufbau.SetSchichtAt(0, kPutz);
      d = Oeffne<CDeckeDetailsDlg>(decke);
    } else {
      d = Oeffne<CWandDetailsDlg>(Wand({kPutz}));
    }
    if (f.id == D::IdName) {
      // The field itself takes no more than 30 characters; a longer text comes only from
      // outside the keyboard.
      qobject_cast<QLineEdit*>(d->GetDlgItem(f.id))->setMaxLength(100);
    }
    Setze(*d, f.id, QString::fromUtf8(f.text));
    if (f.meldung) skript.Erwarte(QString::fromUtf8(f.meldung));
    d->accept();
    EXPECT_EQ(d->result(), f.meldung ? 0 : IDOK) << f.text;
  }
}

TEST(DetailsDlg, ScrollingDownAppendsLayersUpToOneHundred) {
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz}));
  EXPECT_FALSE(Aktiv(*d, D::IdHoch));
  EXPECT_FALSE(Aktiv(*d, D::IdErste));
  EXPECT_FALSE(Aktiv(*d, D::IdLetzte));
  for (int i = 0; i < 97; ++i) Klick(*d, D::IdRunter);
  EXPECT_EQ(d->Fenster()->Anzahl(), 100);
  EXPECT_EQ(d->Fenster()->Offset(), 95);
  EXPECT_EQ(Text(*d, D::IdRadio[4]), QStringLiteral("100"));
  EXPECT_TRUE(Aktiv(*d, D::IdRunter));
  EXPECT_FALSE(Aktiv(*d, D::IdLetzte));
  EXPECT_TRUE(Aktiv(*d, D::IdHoch));
  Klick(*d, D::IdErste);
  EXPECT_TRUE(Aktiv(*d, D::IdLetzte));
  Klick(*d, D::IdLetzte);
  EXPECT_EQ(d->Fenster()->Offset(), 95);
  // OK drops the empty layers at the end again.
  d->accept();
  EXPECT_EQ(d->Bauteil.Schichtaufbau.GetSize(), 1);
}

TEST(DetailsDlg, SelectingAndDeletingALayer) {
  SkriptDialoge skript;
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, kZiegel, kPutz}));
  EXPECT_FALSE(Aktiv(*d, D::IdLoeschen));
  EXPECT_FALSE(Aktiv(*d, D::IdAusDB));
  Klick(*d, D::IdRadio[1]);
  EXPECT_EQ(d->Fenster()->Ausgewaehlt(), 2);
  EXPECT_TRUE(Aktiv(*d, D::IdLoeschen));
  EXPECT_TRUE(Aktiv(*d, D::IdNachDB));
  skript.Erwarte(QStringLiteral("Schicht Nr. 2 löschen?"), Antwort::Nein);
  Klick(*d, D::IdLoeschen);
  EXPECT_EQ(skript.gezeigt.back().vorgabe, Antwort::Nein);  // Enter keeps the layer
  EXPECT_EQ(Text(*d, D::IdMaterial[1]), QStringLiteral("Ziegel"));
  skript.Erwarte(QStringLiteral("Schicht Nr. 2 löschen?"), Antwort::Ja);
  Klick(*d, D::IdLoeschen);
  EXPECT_EQ(Text(*d, D::IdMaterial[1]), QStringLiteral("Putz"));
  EXPECT_EQ(d->Fenster()->Anzahl(), 5);  // an empty row takes its place
  EXPECT_EQ(d->Fenster()->Ausgewaehlt(), 0);
  EXPECT_FALSE(Aktiv(*d, D::IdLoeschen));
  // The focus entering a row's field selects that row.
  d->GetDlgItem(D::IdMu[3])->setFocus();
  d->show();
  d->GetDlgItem(D::IdMu[3])->setFocus();
  QCoreApplication::processEvents();
  EXPECT_EQ(d->Fenster()->Ausgewaehlt(), 4);
  d->hide();
}

TEST(DetailsDlg, OkWithoutTheBuildUpRemovesTheLayersAndKeepsTheTypedValues) {
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, DSchicht(), kZiegel}));
  Klick(*d, D::IdSchichtenBenutzen);
  EXPECT_EQ(d->SchichtenBenutzen, 0);
  EXPECT_TRUE(Aktiv(*d, D::IdUWert));
  EXPECT_FALSE(Aktiv(*d, D::IdMaterial[0]));
  EXPECT_FALSE(Aktiv(*d, D::IdRunter));
  EXPECT_TRUE(Aktiv(*d, D::IdMoeglichZwischen));
  EXPECT_EQ(Text(*d, D::IdMaterial[0]), QString());
  // Switching back shows the layers unchanged.
  Klick(*d, D::IdSchichtenBenutzen);
  EXPECT_EQ(Text(*d, D::IdMaterial[2]), QStringLiteral("Ziegel"));
  Klick(*d, D::IdSchichtenBenutzen);
  Setze(*d, D::IdUWert, QStringLiteral("1,25"));
  Setze(*d, D::IdDicke, QStringLiteral("30"));
  Setze(*d, D::IdName, QStringLiteral("Altbauwand"));
  d->accept();
  EXPECT_EQ(d->result(), IDOK);
  EXPECT_EQ(d->Bauteil.Schichtaufbau.GetSize(), 0);
  EXPECT_DOUBLE_EQ(d->Bauteil.kWert, 1.25);
  EXPECT_DOUBLE_EQ(d->Bauteil.Dicke, 0.30);
  EXPECT_EQ(d->Bauteil.Name, "Altbauwand");
  EXPECT_EQ(d->Bauteil.SchichtenBenutzen, DBauteilOpaque::kOhneSchichtaufbau);

  // With the build-up the inner empty layer stays, the trailing ones go.
  auto m = Oeffne<CWandDetailsDlg>(Wand({kPutz, DSchicht(), kZiegel}));
  m->accept();
  ASSERT_EQ(m->Bauteil.Schichtaufbau.GetSize(), 3);
  EXPECT_TRUE(m->Bauteil.Schichtaufbau[1]->IsEmpty());
  EXPECT_DOUBLE_EQ(m->Bauteil.kWert, 3.311);
  EXPECT_DOUBLE_EQ(m->Bauteil.Dicke, 0.13);
}

TEST(DetailsDlg, LayersSurviveAnExchangeWhileTheBuildUpIsOff) {
  DFlachdach dach;
  dach.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  dach.Schichtaufbau.SetSchichtAt(0, kZiegel);
  auto d = Oeffne<CFlachdachDetailsDlg>(dach);
  Klick(*d, D::IdSchichtenBenutzen);
  Klick(*d, D::IdMoeglichInnen);
  Klick(*d, D::IdErforderlichInnen);  // exchanges all fields
  Klick(*d, D::IdSchichtenBenutzen);
  EXPECT_EQ(Text(*d, D::IdMaterial[0]), QStringLiteral("Ziegel"));
}

TEST(DetailsDlg, RenovationFlags) {
  // No air layer: "Zwischenräume" is disabled and stored as 0.
  DWand w = Wand({kPutz});
  w.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungMoeglich;
  auto d = Oeffne<CWandDetailsDlg>(w);
  EXPECT_FALSE(Aktiv(*d, D::IdMoeglichZwischen));
  EXPECT_TRUE(qobject_cast<QAbstractButton*>(d->GetDlgItem(D::IdMoeglichZwischen))->isChecked());
  EXPECT_TRUE(d->GetDlgItem(D::IdErforderlichInnen)->isHidden());
  d->accept();
  EXPECT_EQ(d->Bauteil.SanierungMoeglichZwischen, DBauteilOpaque::kSanierungNichtMoeglich);
  // Typing an air layer enables it.
  auto l = Oeffne<CWandDetailsDlg>(Wand({kPutz}));
  Setze(*l, D::IdMaterial[1], QStringLiteral("Luftschicht"));
  EXPECT_TRUE(Aktiv(*l, D::IdMoeglichZwischen));

  // Flat roof: required only where possible; the roof kind and the required values.
  DFlachdach dach;
  dach.SchichtenBenutzen = DBauteilOpaque::kOhneSchichtaufbau;
  dach.SanierungMoeglichInnen = DBauteilOpaque::kSanierungNichtMoeglich;
  dach.SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;
  auto f = Oeffne<CFlachdachDetailsDlg>(dach);
  EXPECT_FALSE(f->GetDlgItem(D::IdErforderlichInnen)->isHidden());
  EXPECT_FALSE(Aktiv(*f, D::IdErforderlichInnen));
  EXPECT_TRUE(Aktiv(*f, D::IdErforderlichAussen));
  EXPECT_FALSE(Aktiv(*f, D::IdWertAussen));
  qobject_cast<QAbstractButton*>(f->GetDlgItem(D::IdErforderlichInnen))->setChecked(true);
  Klick(*f, D::IdErforderlichAussen);
  EXPECT_TRUE(Aktiv(*f, D::IdWertAussen));
  Setze(*f, D::IdWertAussen, QStringLiteral("1500,5"));
  Klick(*f, D::IdKaltdach);
  Setze(*f, D::IdUWert, QStringLiteral("0,5"));
  f->accept();
  ASSERT_EQ(f->result(), IDOK);
  EXPECT_EQ(f->Bauteil.SanierungErforderlichInnen, DBauteilOpaque::kSanierungNichtErforderlich);
  EXPECT_EQ(f->Bauteil.SanierungErforderlichAussen, DBauteilOpaque::kSanierungErforderlich);
  EXPECT_DOUBLE_EQ(f->Bauteil.SowiesoKostenAussen, 1500.5);
  EXPECT_EQ(f->Bauteil.Warmdach, DFlachdach::kKaltdach);
  EXPECT_EQ(f->windowTitle(), QStringLiteral("Details Flachdach"));
}

// "Zwischenräume" follows one rule, that of a fill between the layers: an air layer,
// ventilated or not, as the rows show it. A click on a row changes nothing of it, and a tick
// that cannot stand is not dropped without a word.
TEST(DetailsDlg, CavityFlagFollowsTheAirLayersAsShownAndATickIsNotDroppedSilently) {
  SkriptDialoge dialoge;
  const DSchicht kMoertel = Schicht("Mörtel", 0.02, 0.8);
  const struct {
    const char* fall;
    DWand wand;
    const char* tippe;  // typed into row 2 before the tick
  } faelle[] = {{"a ventilated layer", Wand({kPutz, kHinterlueftung, kZiegel}), nullptr},
                {"an air layer typed", Wand({kPutz, kMoertel, kZiegel}), "Luftschicht"}};
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    DWand w = f.wand;
    w.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungNichtMoeglich;
    auto d = Oeffne<CWandDetailsDlg>(w);
    if (f.tippe) Setze(*d, D::IdMaterial[1], QString::fromUtf8(f.tippe));
    ASSERT_TRUE(Aktiv(*d, D::IdMoeglichZwischen));
    Klick(*d, D::IdMoeglichZwischen);
    for (int zeile : {1, 3}) {
      Klick(*d, D::IdRadio[static_cast<std::size_t>(zeile - 1)]);
      EXPECT_TRUE(Aktiv(*d, D::IdMoeglichZwischen)) << zeile;
    }
    d->accept();
    ASSERT_EQ(d->result(), IDOK);
    EXPECT_EQ(d->Bauteil.SanierungMoeglichZwischen, DBauteilOpaque::kSanierungMoeglich);
  }

  // The ticked box greys once no air layer is left, and says why; OK asks before the tick goes.
  DWand w = Wand({kPutz, kHinterlueftung, kZiegel});
  w.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungNichtMoeglich;
  auto d = Oeffne<CWandDetailsDlg>(w);
  Klick(*d, D::IdMoeglichZwischen);
  Setze(*d, D::IdMaterial[1], QStringLiteral("Mörtel"));
  EXPECT_FALSE(Aktiv(*d, D::IdMoeglichZwischen));
  EXPECT_EQ(d->GetDlgItem(D::IdMoeglichZwischen)->toolTip().toStdString(), TextZwischenraeumeOhneHohlraum());
  dialoge.Erwarte(QString::fromStdString(TextZwischenraeumeVerworfen()), Antwort::Nein);
  d->accept();
  EXPECT_NE(d->result(), IDOK);
  ASSERT_EQ(dialoge.gezeigt.size(), 1u);
  EXPECT_EQ(dialoge.gezeigt.back().vorgabe, Antwort::Nein);
  // The layer back: the tick stands again, with nothing to ask.
  Setze(*d, D::IdMaterial[1], QStringLiteral("Hinterlüftung"));
  EXPECT_TRUE(Aktiv(*d, D::IdMoeglichZwischen));
  EXPECT_TRUE(d->GetDlgItem(D::IdMoeglichZwischen)->toolTip().isEmpty());
  Setze(*d, D::IdMaterial[1], QStringLiteral("Mörtel"));
  dialoge.Erwarte(QString::fromStdString(TextZwischenraeumeVerworfen()), Antwort::Ja);
  d->accept();
  ASSERT_EQ(d->result(), IDOK);
  EXPECT_EQ(d->Bauteil.SanierungMoeglichZwischen, DBauteilOpaque::kSanierungNichtMoeglich);
  EXPECT_EQ(dialoge.gezeigt.size(), 2u);

  // A tick the element already had goes no more silently once the user types its cavity away.
  DWand gespeichert = Wand({kPutz, kHinterlueftung, kZiegel});
  gespeichert.SanierungMoeglichZwischen = DBauteilOpaque::kSanierungMoeglich;
  auto e = Oeffne<CWandDetailsDlg>(gespeichert);
  Setze(*e, D::IdMaterial[1], QStringLiteral("Mörtel"));
  dialoge.Erwarte(QString::fromStdString(TextZwischenraeumeVerworfen()), Antwort::Nein);
  e->accept();
  EXPECT_NE(e->result(), IDOK);
  EXPECT_EQ(dialoge.gezeigt.size(), 3u);
}

TEST(DetailsDlg, FloorOutsideNeedsAColdBasementOfFullHeight) {
  struct Fall {
    int beheizt;
    double hoehe;
    bool aktiv;
  };
  for (const Fall& f : {Fall{0, 2.5, true}, Fall{1, 2.5, false}, Fall{0, 0.8, false}, Fall{0, 1.0, true}}) {
    Haus haus;
    haus.KellerBeheizt = f.beheizt;
    haus.Kellerhoehe = f.hoehe;
    auto d = Oeffne<CBodenDetailsDlg>(DBoden(), nullptr, &haus);
    EXPECT_EQ(Aktiv(*d, D::IdMoeglichAussen), f.aktiv) << f.beheizt << " " << f.hoehe;
    EXPECT_TRUE(d->windowTitle().startsWith(QStringLiteral("Details Boden")));
  }
}

namespace {

struct Liste : DetailsListe {
  void ApplyDetails(CBauteilDetailsDlg& details) override {
    ablauf += "apply;";
    name = static_cast<CWandDetailsDlg&>(details).Bauteil.Name;
  }
  void OnDetailsClosed() override { ablauf += "closed;"; }
  std::string ablauf;
  std::string name;
};

struct TestKatalog : SchichtKatalog {
  bool WaehleMaterial(QWidget*, DSchicht& m) override {
    gefragt = true;
    if (!waehlen) return false;
    m.Name = "Kalkputz";
    m.Langtext = "Kalkputz innen";
    m.Lambda = 0.7;
    m.Mu = 15;
    return true;
  }
  void SpeichereMaterial(QWidget*, const DSchicht& m) override { gespeichert = m; }
  bool waehlen = true;
  bool gefragt = false;
  DSchicht gespeichert;
};

}  // namespace

TEST(DetailsDlg, OpenedByAListDialogItReportsAndDeletesItself) {
  for (bool ok : {true, false}) {
    Liste liste;
    QPointer<CWandDetailsDlg> d = new CWandDetailsDlg();
    d->Bauteil = Wand({kPutz});
    d->Bauteil.Name = "Wand A";
    d->Eingebettet = 0;
    d->Liste = &liste;
    d->Initialisiere();
    if (ok) {
      d->accept();
    } else {
      d->reject();
    }
    EXPECT_EQ(liste.ablauf, ok ? "apply;closed;" : "closed;");
    if (ok) {
      EXPECT_EQ(liste.name, "Wand A");
    }
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(d.isNull());
  }
}

TEST(DetailsDlg, MaterialFromAndToTheCatalogue) {
  TestKatalog katalog;
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, kZiegel}), &katalog);
  Klick(*d, D::IdRadio[1]);
  katalog.waehlen = false;
  Klick(*d, D::IdAusDB);
  EXPECT_TRUE(katalog.gefragt);
  EXPECT_EQ(Text(*d, D::IdMaterial[1]), QStringLiteral("Ziegel"));
  katalog.waehlen = true;
  Klick(*d, D::IdAusDB);
  EXPECT_EQ(Text(*d, D::IdMaterial[1]), QStringLiteral("Kalkputz"));
  EXPECT_EQ(Text(*d, D::IdLambda[1]), QStringLiteral("0,7"));
  EXPECT_EQ(Text(*d, D::IdMu[1]), QStringLiteral("15"));
  EXPECT_EQ(Text(*d, D::IdZeileDicke[1]), QStringLiteral("11,5"));  // the thickness stays
  Setze(*d, D::IdMu[1], QStringLiteral("20"));
  Klick(*d, D::IdNachDB);
  EXPECT_EQ(katalog.gespeichert.Name, "Kalkputz");
  EXPECT_DOUBLE_EQ(katalog.gespeichert.Lambda, 0.7);
  EXPECT_DOUBLE_EQ(katalog.gespeichert.Mu, 20);
  EXPECT_TRUE(katalog.gespeichert.Langtext.empty());
  d->accept();
  EXPECT_EQ(d->Bauteil.Schichtaufbau[1]->Langtext, "Kalkputz innen");
}

// "Aus DB..." and "Nach DB...": a refused row is told without the wait cursor and reaches no
// catalogue.
TEST(DetailsDlg, ARowRefusedAtTheCatalogueButtonsIsToldWithoutTheWaitCursor) {
  for (int knopf : {D::IdAusDB, D::IdNachDB}) {
    SCOPED_TRACE(knopf);
    SkriptDialoge skript;
    TestKatalog katalog;
    auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, kZiegel}), &katalog);
    Klick(*d, D::IdRadio[1]);
    Setze(*d, D::IdLambda[1], QStringLiteral("-5"));
    skript.Erwarte(QString::fromStdString(TextLambdaZuKlein(2)));
    Klick(*d, knopf);
    EXPECT_EQ(skript.zeiger, std::vector<bool>{false});
    EXPECT_FALSE(QGuiApplication::overrideCursor());
    EXPECT_FALSE(katalog.gefragt);
    EXPECT_TRUE(katalog.gespeichert.Name.empty());
  }
}

TEST(DetailsDlg, MissingBitmapIsAResourceError) {
  EXPECT_THROW(LadeBitmap(QStringLiteral("BIT_LEFT")), RessourcenFehler);
  EXPECT_FALSE(LadeBitmap(QStringLiteral("BIT_M_DOWN_DIS")).isNull());
}

TEST(DetailsDlg, ALongMaterialNameShowsFromItsStartAndWholeInItsToolTip) {
  const DSchicht lang = Schicht("Hohlblockstein Leichtbeton 1000 kg/m³", 0.3, 0.45);
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, lang}));
  d->resize(d->sizeHint());
  d->show();
  auto* name = qobject_cast<QLineEdit*>(d->GetDlgItem(D::IdMaterial[1]));
  ASSERT_TRUE(name);
  EXPECT_EQ(name->cursorPosition(), 0);
  EXPECT_EQ(name->toolTip(), QString::fromUtf8(lang.Name.c_str()));
  // Set again unchanged (as every exchange does), it still shows its start.
  name->setText(name->text());
  EXPECT_EQ(name->cursorPosition(), 0);
  // The name's field is the widest of its row: the numbers need only a few digits.
  for (int id : {D::IdLambda[1], D::IdZeileDicke[1], D::IdMu[1]}) {
    EXPECT_GT(name->width(), d->GetDlgItem(id)->width()) << id;
  }
  // Typing keeps the cursor where the user puts it.
  QApplication::setActiveWindow(d.get());
  name->setFocus();
  ASSERT_TRUE(name->hasFocus());
  name->setCursorPosition(5);
  name->insert(QStringLiteral("x"));
  EXPECT_EQ(name->cursorPosition(), 6);
}

TEST(DetailsDlg, TheCataloguesLongMaterialNamesShowWhole) {
  // Two layers the catalogue names alike up to their last word: each reads whole in its row.
  auto d = Oeffne<CWandDetailsDlg>(Wand({Schicht("Leichthochlochziegel 800, Normalmörtel", 0.3, 0.39),
                                         Schicht("Leichthochlochziegel 800, Leichtmörtel", 0.3, 0.33)}));
  d->show();
  QApplication::processEvents();
  for (int k = 0; k < 2; ++k) {
    auto* feld = qobject_cast<QLineEdit*>(d->GetDlgItem(D::IdMaterial[k]));
    ASSERT_TRUE(feld);
    // The frame and the text margins of the field take a few pixels on either side.
    EXPECT_LE(feld->fontMetrics().horizontalAdvance(feld->text()) + 12, feld->width()) << k;
    EXPECT_EQ(feld->toolTip(), feld->text());
  }
}

// Every number field of a row is checked as the user leaves it, with its message and the focus
// kept in it, and no read-out takes a value outside the field's range meanwhile: the wall of
// 33,5 cm keeps its thickness and U-value while a refused value stands in a row.
TEST(DetailsDlg, EachRowFieldIsCheckedAsItIsLeftAndNoReadOutTakesAValueOutsideItsRange) {
  const char* dicke = "Die Dicke der Schicht muss zwischen 0 cm und 500 cm liegen.";
  const char* mu = "Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen.";
  const std::string lambda = TextLambdaZuKlein(2);
  struct Fall {
    int id;
    const char* text;
    const char* meldung;  // null: taken
  };
  const Fall faelle[] = {
      {D::IdZeileDicke[0], "-2", dicke},
      {D::IdZeileDicke[0], "600", dicke},
      {D::IdLambda[1], "0,0000001", lambda.c_str()},
      {D::IdLambda[1], "2000", lambda.c_str()},
      {D::IdMu[0], "-1", mu},
      {D::IdMu[0], "2e10", mu},
      // A vapour barrier of aluminium foil, and what the layer dialogs always took.
      {D::IdMu[0], "30000000", nullptr},
      {D::IdMu[0], "10000000000", nullptr},
      {D::IdZeileDicke[0], "2,5", nullptr},
  };
  auto d = Oeffne<CWandDetailsDlg>(Wand({kPutz, Schicht("Ziegel", 0.30, 0.96), Schicht("Putz", 0.02, 0.87)}));
  d->show();
  d->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(d.get()));
  ASSERT_EQ(Text(*d, D::IdDicke), QStringLiteral("33,5"));
  const QString uWert = Text(*d, D::IdUWert);
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.text);
    auto* e = qobject_cast<QLineEdit*>(d->GetDlgItem(f.id));
    ASSERT_TRUE(e);
    const QString alt = e->text();
    e->setFocus();
    QApplication::processEvents();
    Zahlenfeldtabelle::Zaehler meldungen;
    e->selectAll();
    QTest::keyClicks(e, QString::fromUtf8(f.text));
    if (f.meldung) {
      // Not yet left: the read-outs stay with the value the layer had.
      EXPECT_EQ(Text(*d, D::IdDicke), QStringLiteral("33,5"));
      EXPECT_EQ(Text(*d, D::IdUWert), uWert);
    }
    QTest::keyClick(e, Qt::Key_Tab);
    QApplication::processEvents();
    if (f.meldung) {
      ASSERT_EQ(meldungen.texte.size(), 1u);
      EXPECT_EQ(meldungen.texte.front(), QString::fromUtf8(f.meldung));
      EXPECT_TRUE(e->hasFocus());
      EXPECT_EQ(Text(*d, D::IdDicke), QStringLiteral("33,5"));
      EXPECT_EQ(Text(*d, D::IdUWert), uWert);
    } else {
      EXPECT_TRUE(meldungen.texte.empty()) << meldungen.texte.front().toStdString();
      EXPECT_FALSE(e->hasFocus());
    }
    e->setText(alt);
  }
  // A thickness taken counts at once.
  Setze(*d, D::IdZeileDicke[0], QStringLiteral("2,5"));
  EXPECT_EQ(Text(*d, D::IdDicke), QStringLiteral("34,5"));

  // A stored layer of such a barrier passes an untouched OK.
  auto folie = Oeffne<CWandDetailsDlg>(Wand({kPutz, Schicht("Alufolie", 0.00005, 160, 3e7)}));
  SkriptDialoge keine;
  folie->accept();
  EXPECT_EQ(folie->result(), IDOK);
  EXPECT_DOUBLE_EQ(folie->Bauteil.Schichtaufbau[1]->Mu, 3e7);
}

// A build-up of more than five layers is reached as a whole: the scroll bar beside the rows
// spans the list, and "innen" and "außen" stand at the inside and outside layers, wherever the
// rows stand.
TEST(DetailsDlg, EveryLayerIsWithinReachAndTheSidesStandAtTheRealInsideAndOutsideLayers) {
  DFlachdach dach;
  dach.Nummer = 1;
  dach.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  const DSchicht schichten[] = {kPutz,
                                Schicht("Beton", 0.16, 2.1),
                                Schicht("Hinterlüftung", 0.3, 0),
                                Schicht("Holzschalung", 0.024, 0.13),
                                Schicht("Bitumenbahn", 0.005, 0.17),
                                Schicht("Kies", 0.05, 2.0)};
  for (int i = 0; i < 6; ++i) dach.Schichtaufbau.SetSchichtAt(i, schichten[i]);
  auto d = Oeffne<CFlachdachDetailsDlg>(dach);
  d->show();
  auto* balken = qobject_cast<QScrollBar*>(d->GetDlgItem(D::IdRollbalken));
  ASSERT_TRUE(balken);
  EXPECT_TRUE(balken->isVisible());
  EXPECT_TRUE(balken->isEnabled());
  EXPECT_EQ(balken->minimum(), 0);
  EXPECT_EQ(balken->maximum(), 1);
  EXPECT_EQ(balken->pageStep(), 5);
  EXPECT_EQ(Seiten(*d), "innen|||||");
  // The bar moves the rows as the arrows do, the arrows the bar.
  balken->setValue(1);
  EXPECT_EQ(d->Fenster()->Offset(), 1);
  EXPECT_EQ(Text(*d, D::IdMaterial[4]), QStringLiteral("Kies"));
  EXPECT_EQ(Seiten(*d), "||||außen|");
  Klick(*d, D::IdErste);
  EXPECT_EQ(balken->value(), 0);
  // A row that blocks scrolling keeps the bar where the rows are.
  {
    SkriptDialoge skript;
    Setze(*d, D::IdMaterial[0], QString());
    skript.Erwarte(D::TextNichtKorrekt());
    balken->setValue(1);
    EXPECT_EQ(d->Fenster()->Offset(), 0);
    EXPECT_EQ(balken->value(), 0);
    Setze(*d, D::IdMaterial[0], QStringLiteral("Putz"));
  }

  // Three layers in the five rows: outside is the third, not the empty last row; it follows
  // a layer typed further out.
  auto w = Oeffne<CWandDetailsDlg>(Wand({kPutz, kZiegel, kPutz}));
  EXPECT_EQ(Seiten(*w), "innen||außen|||");
  Setze(*w, D::IdMaterial[3], QStringLiteral("Dämmung"));
  EXPECT_EQ(Text(*w, D::IdSeite[2]), QString());
  EXPECT_EQ(Text(*w, D::IdSeite[3]), QStringLiteral("außen"));
  // One layer is inside and outside at once.
  EXPECT_EQ(Text(*Oeffne<CWandDetailsDlg>(Wand({kPutz})), D::IdSeite[0]), QStringLiteral("innen/außen"));
}
