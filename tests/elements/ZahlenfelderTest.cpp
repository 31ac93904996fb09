// Every number field of the element dialogs and guided pages against what a careless user
// types: a value in the field's range is taken, anything else is told once and reaches no
// record.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QPointer>

#include "elements/CDeckeDetailsDlg.h"
#include "elements/CFensterDetailsDlg.h"
#include "elements/CWandDetailsDlg.h"
#include "elements/Fenster.h"
#include "elements/Fenster_einzel.h"
#include "elements/TestRahmen.h"
#include "elements/core/SchichtaufbauRegeln.h"
#include "model/Haus.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Zahlenfeldtabelle.h"

namespace {

namespace wb = Wertebereiche;
using Zahlenfeldtabelle::Pruefe;

// The id must belong to a button of the dialog: the cast result is used unchecked, so any other id
// would dereference null.
void Klick(QWidget& d, int id) { qobject_cast<QAbstractButton*>(FindControl(&d, id))->click(); }

using Zahlenfeldtabelle::Zahlen;

// Joins the window's numbers into one text, so that a comparison before and after an input shows a
// change in any of them. A number field added to the tests needs its member in this list, or a
// wrong value could reach the record unnoticed.
std::string Werte(const DFenster& f) {
  return Zahlen(f.gWert, f.kWertGlas, f.kWertRahmen, f.Reduktionsfaktor, f.SowiesoKosten, f.Flaeche,
                f.Rahmenanteil);
}

// Does the same for a wall or ceiling and appends three numbers per layer. A layer that is added
// or dropped therefore changes the text too, not only an edited value.
std::string Werte(const DBauteilOpaque& e) {
  std::string s = Zahlen(e.kWert, e.Dicke, e.SowiesoKostenInnen, e.SowiesoKostenAussen);
  for (int i = 0; i < e.Schichtaufbau.GetSize(); ++i) {
    const DSchicht& l = *e.Schichtaufbau[i];
    s += Zahlen(l.Lambda, l.Dicke, l.Mu);
  }
  return s;
}

}  // namespace

TEST(Zahlenfelder, TheWindowDialog) {
  CFensterDetailsDlg d;
  d.Eingebettet = 1;
  // The record holds the g-value as a fraction, while the range below is in percent: 0.6 stands
  // for 60 %, inside 2 to 100. All values are set before Initialisiere.
  d.Bauteil.gWert = 0.6;
  d.Bauteil.kWertGlas = 1.1;
  d.Bauteil.kWertRahmen = 1.6;
  d.Bauteil.SanierungMoeglich = DFenster::kSanierungMoeglich;
  d.Bauteil.SanierungErforderlich = DFenster::kSanierungErforderlich;
  d.Initialisiere();
  using D = CFensterDetailsDlg;
  // A row gives a label, the control's id, the allowed range and the exact message expected. The
  // first callback commits the input and the second reads the record back. Both work on the same
  // dialog throughout, so committing must leave it usable.
  Pruefe(
      &d,
      {{"g", D::IdGWert, wb::kGWertFensterProzent, "Der g-Wert muss zwischen 2 % und 100 % liegen."},
       {"U Glas", D::IdKWertGlas, wb::kUWertFenster,
        "Der U-Wert der Verglasung muss zwischen 0,10 W/(m²K) und 10 W/(m²K) liegen."},
       {"U Rahmen", D::IdKWertRahmen, wb::kUWertFenster,
        "Der U-Wert des Rahmens muss zwischen 0,10 W/(m²K) und 10 W/(m²K) liegen."},
       {"Abminderung", D::IdReduktion, wb::kReduktionsfaktor,
        "Der Abminderungsfaktor muss zwischen 0 und 1 liegen."},
       {"Sowieso-Kosten", D::IdWert, wb::kPreis,
        "Die Sowieso-Kosten müssen zwischen 0 EUR und 10.000.000 EUR liegen."}},
      [&] { Klick(d, IDOK); }, [&] { return Werte(d.Bauteil); });
}

TEST(Zahlenfelder, TheElementDialogWithAndWithoutLayers) {
  using D = CBauteilDetailsDlg;
  DWand ohne;
  // Without a build-up the U-value and the thickness are numbers of the element itself, and they
  // are the ones checked here. The second half of the test switches the build-up on and turns to
  // the layer's fields instead.
  ohne.SchichtenBenutzen = DBauteilOpaque::kOhneSchichtaufbau;
  ohne.kWert = 1.2;
  ohne.SanierungMoeglichInnen = ohne.SanierungMoeglichAussen = DBauteilOpaque::kSanierungMoeglich;
  ohne.SanierungErforderlichInnen = ohne.SanierungErforderlichAussen = DBauteilOpaque::kSanierungErforderlich;
  CWandDetailsDlg d;
  d.Bauteil = ohne;
  d.Eingebettet = 1;
  d.Initialisiere();
  Pruefe(
      &d,
      {{"U", D::IdUWert, wb::kUWert, "Der U-Wert muss zwischen 0 W/(m²K) und 10 W/(m²K) liegen."},
       {"Dicke", D::IdDicke, wb::kDickeCm, "Die Dicke muss zwischen 0 cm und 500 cm liegen."},
       {"Sowieso innen", D::IdWertInnen, wb::kPreis,
        "Die Sowieso-Kosten innen müssen zwischen 0 EUR und 10.000.000 EUR liegen."},
       {"Sowieso aussen", D::IdWertAussen, wb::kPreis,
        "Die Sowieso-Kosten außen müssen zwischen 0 EUR und 10.000.000 EUR liegen."}},
      [&] { Klick(d, IDOK); }, [&] { return Werte(d.Bauteil); });

  // The rows of the build-up (the conductivity has checks of its own besides its range).
  DWand mit;
  mit.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  DSchicht putz;
  putz.Name = "Putz";
  // Thickness is stored in metres but checked in centimetres: 0.015 is 1.5 cm, inside 0 to 500. It
  // has to stay above 0, because a conductivity of 0 is refused only for a layer that has some
  // thickness.
  putz.Dicke = 0.015;
  putz.Lambda = 0.87;
  putz.Mu = 10;
  mit.Schichtaufbau.SetSchichtAt(0, putz);
  CWandDetailsDlg s;
  s.Bauteil = mit;
  s.Eingebettet = 1;
  s.Initialisiere();
  // The layer set at index 0 is edited through the controls at index 0, while the message counts
  // from 1 and calls it "Schicht Nr. 1".
  Pruefe(
      &s,
      {{"Schichtdicke", D::IdZeileDicke[0], wb::kDickeCm,
        "Die Dicke der Schicht muss zwischen 0 cm und 500 cm liegen."},
       {"Mu", D::IdMu[0], wb::kMu, "Die Diffusionswiderstandszahl muss zwischen 0 und 10.000.000.000 liegen."},
       // 0 passes the field and is refused for a layer of some thickness, with the same range.
       {"Lambda",
        D::IdLambda[0],
        {kLambdaMin, kLambdaMax},
        "Schicht Nr. 1: "
        "Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen."}},
      // The check of OK; OK itself would trim the layers of the dialog's record.
      [&] { s.CheckSchichtaufbau(); }, [&] { return Werte(s.Bauteil); });
}

TEST(Zahlenfelder, TheCeilingDialogsLayerRows) {
  // A ceiling's mu may be -1; its rows take the conductivity as every element's do.
  using D = CBauteilDetailsDlg;
  // Only the lower limit of mu differs from the wall's: -1 lies outside the range given for the
  // wall's layer but is the lowest value accepted here. The upper limit is still taken from
  // wb::kMu, so a change there applies to both tests.
  DDecke decke;
  decke.SchichtenBenutzen = DBauteilOpaque::kMitSchichtaufbau;
  DSchicht beton;
  beton.Name = "Beton";
  beton.Dicke = 0.16;
  beton.Lambda = 2.1;
  beton.Mu = 70;
  decke.Schichtaufbau.SetSchichtAt(0, beton);
  CDeckeDetailsDlg d;
  d.Bauteil = decke;
  d.Eingebettet = 1;
  d.Initialisiere();
  Pruefe(
      &d,
      {{"Lambda",
        D::IdLambda[0],
        {kLambdaMin, kLambdaMax},
        "Schicht Nr. 1: "
        "Die Wärmeleitfähigkeit (Lambda) muss zwischen 0,001 W/mK und 1000 W/mK liegen."},
       {"Schichtdicke", D::IdZeileDicke[0], wb::kDickeCm,
        "Die Dicke der Schicht muss zwischen 0 cm und 500 cm liegen."},
       {"Mu",
        D::IdMu[0],
        {-1.0, wb::kMu.max},
        "Die Diffusionswiderstandszahl muss zwischen -1 und 10.000.000.000 liegen."}},
      [&] { d.CheckSchichtaufbau(); }, [&] { return Werte(d.Bauteil); });
}

TEST(Zahlenfelder, TheWindowList) {
  TestRahmen rahmen;
  DFensterArray liste;
  Plane wand;
  // An upright rectangle 4 m wide and 2.5 m high, which serves as the surface that carries the
  // windows.
  wand.Ecken = {Punkt3D(0, 2.5, 0), Punkt3D(4, 2.5, 0), Punkt3D(4, 0, 0), Punkt3D(0, 0, 0)};
  wand.Code = wand.Traegercode = wand.Ursprungscode = 4000103;
  QPointer<Fenster> d = new Fenster(&rahmen);
  d->Traeger = wand;
  // The dialog gets the address of this local list, so the list has to outlive it; the delete at
  // the end comes before the list goes out of scope.
  d->Liste = &liste;
  d->Initialisiere();
  // There is no OK in this check: the handler for leaving the field is called directly. It counts
  // rows from 1, whereas the control ids and Zeilen count from 0, so row 1 belongs to index 0 in
  // both.
  Pruefe(
      d, {{"Fläche", Fenster::IdFlaeche[0], wb::kFlaeche, "Die Fläche muss zwischen 0 m² und 100.000 m² liegen."}},
      [&] { d->OnKillfocusFlaeche(1); }, [&] { return Werte(*d->Zeilen[0]); });
  Pruefe(
      d,
      {{"Rahmenanteil", Fenster::IdRahmenanteil[0], wb::kRahmenanteilProzent,
        "Der Rahmenanteil muss zwischen 0 % und 100 % liegen."}},
      [&] { d->OnKillfocusRahmenanteil(1); }, [&] { return Werte(*d->Zeilen[0]); });
  // QPointer becomes null if the dialog has already been destroyed, and deleting null does
  // nothing, so this line cannot delete it twice.
  delete d;
}

TEST(Zahlenfelder, TheGuidedPages) {
  // The frame share is the one number typed on them: the area comes from the floor plan.
  TestEingabeRahmen rahmen;
  // A reference into the building, not a copy: the check at the end reads the building's own
  // template and so sees whatever the page writes there. The template is filled before the page is
  // constructed.
  DFenster& f = *rahmen.haus.VorlageFenster;
  f.Verglasung = "Isolierglas";
  f.Rahmen = "Holz";
  f.kWertGlas = 2.8;
  Fenster_einzel fenster(nullptr, &rahmen);
  fenster.Initialisiere();
  EXPECT_FALSE(fenster.GetDlgItem(CEinzelSeite::IdFlaeche)->isEnabled());
  // OnWeiter is the commit step here. The test's NextPhase is empty, so the same page can take one
  // input after another.
  Pruefe(
      &fenster,
      {{"Rahmenanteil", Fenster_einzel::IdRahmenanteil, wb::kRahmenanteilProzent,
        "Der Rahmenanteil muss zwischen 0 % und 100 % liegen."}},
      [&] { fenster.OnWeiter(); }, [&] { return Werte(f); });
}
