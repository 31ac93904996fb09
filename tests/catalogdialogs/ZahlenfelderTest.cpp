// The number fields of the save dialogs against what a careless user types: a value in the
// field's range is taken, anything else is told once and stays out of the dialog's values, so
// that OK writes no such row.
#include <sstream>

#include "SpeichernFixture.h"
#include "catalogdialogs/CHeizkesselSpeichernDlg.h"
#include "catalogdialogs/CWandSpeichernDlg.h"
#include "elements/core/Heizsysteme.h"
#include "model/Wertebereiche.h"
#include "platform/gui/Befehle.h"
#include "platform/gui/Zahlenfeldtabelle.h"

namespace {

namespace wb = Wertebereiche;
using Zahlenfeldtabelle::Pruefe;

template <class... T>
std::string Zahlen(const T&... werte) {
  std::ostringstream s;
  s.precision(17);
  ((s << werte << ' '), ...);
  return s.str();
}

class Zahlenfelder : public SpeichernTest {};

}  // namespace

TEST_F(Zahlenfelder, TheConstructionAndBoilerSaveDialogs) {
  CWandSpeichernDlg wand;
  wand.Bauteil.Name = "Ziegel";
  wand.Bauteil.Dicke = 0.3;
  wand.Bauteil.kWert = 1.2;
  wand.Bauteil.SchichtenBenutzen = 0;
  wand.Initialisiere();
  Pruefe(
      &wand,
      {{"Dicke", CBauteilSpeichernDlg::IdDicke, wb::kDickeCm}, {"U", CBauteilSpeichernDlg::IdKWert, wb::kUWert}},
      [&] { wand.UpdateData(true); }, [&] { return Zahlen(wand.Dicke, wand.kWert); });

  using H = CHeizkesselSpeichernDlg;
  H fest;
  fest.Heizung.Leistung = 18;
  fest.Heizung.Abgasverlust = 0.015;
  fest.Initialisiere();
  auto werte = [](const H& d) {
    return Zahlen(d.Leistung, d.Abgasverlust, d.Strahlungsverlust, d.Bereitschaftsverlust, d.Kesselnutzungsgrad);
  };
  // 0 is a boiler whose power the row leaves open.
  Pruefe(
      &fest,
      {{"Leistung", H::IdLeistung, {0.0, kKesselleistungMax}},
       {"Abgas", H::IdAbgasverlust, wb::kProzent},
       {"Strahlung", H::IdStrahlungsverlust, wb::kProzent},
       {"Bereitschaft", H::IdBereitschaftsverlust, wb::kProzent}},
      [&] { fest.UpdateData(true); }, [&] { return werte(fest); });
  H gleitend;
  gleitend.Heizung.Kesselnutzungsgrad = 0.9;
  gleitend.Initialisiere();
  Pruefe(
      &gleitend, {{"Nutzungsgrad", H::IdKesselnutzungsgrad, wb::kKesselnutzungsgradProzent}},
      [&] { gleitend.UpdateData(true); }, [&] { return werte(gleitend); });
}
