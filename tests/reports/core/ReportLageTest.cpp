#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "reports/core/Bericht.h"

// The report's element tables say where each element lies, in the words of the element
// dialogs' titles, and name every window in one form.

namespace {

// A vertical wall surface facing the horizontal direction (dx, dz); north lies towards +z.
Plane Wandflaeche(std::int32_t code, double dx, double dz) {
  const Punkt3D t(-dz * 2, 0, dx * 2);
  const Punkt3D hoch(0, 3, 0);
  Plane p;
  p.Ecken = {t + hoch, t * -1.0 + hoch, t * -1.0, t};
  if (p.GetNormale().x * dx + p.GetNormale().z * dz < 0) {
    std::swap(p.Ecken[0], p.Ecken[1]);
    std::swap(p.Ecken[2], p.Ecken[3]);
  }
  p.Code = p.Traegercode = p.Ursprungscode = code;
  return p;
}

Plane Waagerecht(std::int32_t code, double y) {
  Plane p;
  p.Ecken = {Punkt3D(0, y, 0), Punkt3D(6, y, 0), Punkt3D(6, y, 6), Punkt3D(0, y, 6)};
  p.Code = p.Traegercode = p.Ursprungscode = code;
  return p;
}

// A terraced house: its walls to the east and west are party walls, the street side faces
// south; a gable wall whose gable faces north, a roof face falling to the south, the cellar
// ceiling and the floor, three windows whose frame names bring blanks or none.
struct Reihenhaus {
  Haus haus;
  DOptionen optionen;

  Reihenhaus() {
    haus.Energiebezugsflaeche = 100;
    auto wand = [&](std::int32_t code, double dx, double dz, const char* position, int angrenzung) {
      auto w = std::make_unique<DWand>();
      w->Name = "Mauerwerk";
      w->Ebene = Wandflaeche(code, dx, dz);
      w->Position = position;
      w->Flaeche = 12;
      w->kWert = 1.4;
      w->Angrenzung = angrenzung;
      haus.Waende.Add(std::move(w));
    };
    wand(4000001, 0, -1, "Wa-EG-01-00", DWand::kAussenluft);
    wand(4000002, 1, 0, "Wa-EG-02-00", DWand::kBeheizt);
    wand(4000103, -1, 0, "Wa-01-03-00", DWand::kBeheizt);
    // The gable wall's own record may lie any way; its side is that of the whole gable.
    wand(8000001, 1, 0, "Gi-DG-01-00", DWand::kAussenluft);
    Plane giebel = Wandflaeche(91000001, 0, 1);
    haus.Flaechen.Add(std::make_unique<Plane>(giebel));
    Plane dach;
    dach.Ecken = {Punkt3D(0, 9, 4), Punkt3D(10, 9, 4), Punkt3D(10, 6, 0), Punkt3D(0, 6, 0)};
    dach.Code = dach.Traegercode = dach.Ursprungscode = 9000001;
    auto steil = std::make_unique<DSteildach>();
    steil->Name = "Sparrendach";
    steil->Ebene = dach;
    steil->Position = "Sd-DG-01-00";
    haus.Steildaecher.Add(std::move(steil));
    dach.Code = 90000001;
    haus.Flaechen.Add(std::make_unique<Plane>(dach));
    auto decke = std::make_unique<DDecke>();
    decke->Name = "Holzbalkendecke";
    decke->Ebene = Waagerecht(5000001, 6);
    decke->Position = "De-OG-01-00";
    haus.Decken.Add(std::move(decke));
    auto boden = std::make_unique<DBoden>();
    boden->Name = "Kellerdecke";
    boden->Ebene = Waagerecht(3000001, 0);
    boden->Position = "Bo-EG-01-00";
    haus.Boeden.Add(std::move(boden));

    auto fenster = [&](const char* glas, const char* rahmen, std::int32_t traeger, int richtung, int neigung,
                       const char* position) {
      auto f = std::make_unique<DFenster>();
      f->Verglasung = glas;
      f->Rahmen = rahmen;
      f->Ebene.Code = 54000001;
      f->Ebene.Traegercode = traeger;
      f->Orientierung = richtung;
      f->Neigung = neigung;
      f->Position = position;
      f->Flaeche = 2;
      f->kWertGlas = 2.8;
      f->kWertRahmen = 1.5;
      haus.Fenster.Add(std::move(f));
    };
    fenster("Fenstertür 2,2 x 1,1", "Holzrahmen", 4000001, DFenster::kSued, DFenster::kSenkrecht, "Fe-EG-01-01");
    fenster("Isolierglas", " Holzrahmen", 4000103, DFenster::kWest, DFenster::kSenkrecht, "Fe-01-03-01");
    fenster("Dachfenster ", "  Kunststoff", 9000001, DFenster::kSued, DFenster::kGeneigt, "Fe-DG-01-01");
    fenster("Lichtkuppel", "", 7000001, DFenster::kNord, DFenster::kWaagerecht, "");
  }
};

// The terraced house's report.
class ReportLage : public ::testing::Test {
 protected:
  Reihenhaus r;
  Bericht bericht{r.haus, r.optionen};
};

}  // namespace

TEST_F(ReportLage, EveryElementRowGivesStoreyAndSideBesideItsCode) {
  const std::string b = "/VavizuVozuzi/Bauteile/";
  const struct {
    std::string xpath;
    const char* lage;
  } faelle[] = {
      {b + "Waende/Wand[1]", "Erdgeschoss, Süd"},
      // The party walls say where they lie too, beside what they border.
      {b + "Waende/Wand[2]", "Erdgeschoss, Ost"},
      {b + "Waende/Wand[3]", "1. Obergeschoss, West"},
      {b + "Waende/Wand[4]", "Dachgeschoss, Nord"},
      {b + "Steildaecher/Steildach", "Dachgeschoss, Süd"},
      {b + "Decken/Decke", "oberstes Geschoss"},
      {b + "Boeden/Boden", "Erdgeschoss"},
      {b + "Fenster/Fenster[1]", "Erdgeschoss, Süd"},
      {b + "Fenster/Fenster[2]", "1. Obergeschoss, West"},
      {b + "Fenster/Fenster[3]", "Dachgeschoss, Süd"},
      {b + "Fenster/Fenster[4]", "oberstes Geschoss"},
  };
  for (const auto& f : faelle) EXPECT_EQ(bericht.Xml(f.xpath + "/Lage"), f.lage) << f.xpath;
  EXPECT_EQ(bericht.Xml(b + "Waende/Wand[2]/Angrenzung"), "gegen beheizt");

  const std::vector<std::string> teile = {"Waende", "Daecher", "Decken", "Boeden", "Fenster"};
  std::string html = bericht.Html(0, teile);
  // The codes' hyphens carry word joiners against line breaks, the ordinal a no-break space to
  // its storey: the cells are read without the joiners.
  for (std::size_t i; (i = html.find("\u2060")) != std::string::npos;) html.erase(i, 3);
  for (const char* zelle :
       {"<td>Wa-EG-01-00 (Erdgeschoss, Süd)</td>", "<td>Wa-EG-02-00 (Erdgeschoss, Ost)</td>",
        "<td>Wa-01-03-00 (1.\u00A0Obergeschoss, West)</td>", "<td>Gi-DG-01-00 (Dachgeschoss, Nord)</td>",
        "<td>Sd-DG-01-00 (Dachgeschoss, Süd)</td>", "<td>De-OG-01-00 (oberstes Geschoss)</td>",
        "<td>Bo-EG-01-00 (Erdgeschoss)</td>", "<td>Fe-EG-01-01 (Erdgeschoss, Süd)</td>",
        // Without a code the words stand alone, as in the titles.
        "<td>oberstes Geschoss</td>"}) {
    EXPECT_NE(html.find(zelle), std::string::npos) << zelle;
  }
}

TEST_F(ReportLage, AWindowIsNamedGlazingCommaBlankFrameWhateverBlanksTheNamesBring) {
  const char* const namen[] = {"Fenstertür 2,2 x 1,1, Holzrahmen", "Isolierglas, Holzrahmen",
                               "Dachfenster, Kunststoff", "Lichtkuppel"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(bericht.Xml("/VavizuVozuzi/Bauteile/Fenster/Fenster[" + std::to_string(i + 1) + "]/Name"), namen[i]);
  }
}
