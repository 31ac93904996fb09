// Walls and floors against the ground in every method: a better element never raises the
// demand, so insulating one always saves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Kleinhaus.h"
#include "model/DOptionen.h"
#include "model/Haus.h"

namespace {

// U-values from an uninsulated slab down to a well insulated one, densest around 1/U = 1.
const std::vector<double> kUWerte = {3.0, 2.5,  2.0, 1.6, 1.5, 1.4, 1.3, 1.2, 1.1, 1.05,
                                     1.0, 0.95, 0.9, 0.8, 0.7, 0.6, 0.5, 0.4, 0.3, 0.2};

struct Fall {
  const char* name;
  bool boden;
  int kellerBeheizt;
};
const Fall kFaelle[] = {
    {"wall, no heated basement", false, 0},
    {"wall of a heated basement", false, 1},
    {"floor on the ground", true, 0},
    {"floor of a heated basement", true, 1},
};

// The small house with one element of 80 m² against the ground.
std::unique_ptr<Haus> MitErdreich(const Fall& f, int verfahren, double u) {
  auto h = Kleinhaus();
  h->Berechnungsverfahren = verfahren;
  h->KellerBeheizt = f.kellerBeheizt;
  if (f.boden) {
    h->Boeden.SetSize(1);
    h->Boeden[0]->kWert = u;
    h->Boeden[0]->Flaeche = 80;
    h->Boeden[0]->Angrenzung = DBoden::kErdreich;
    h->Boeden[0]->Massnahmen.SetSize(1);
  } else {
    h->Waende.SetSize(2);
    h->Waende[1]->kWert = u;
    h->Waende[1]->Flaeche = 80;
    h->Waende[1]->Angrenzung = DWand::kErdreich;
    h->Waende[1]->Massnahmen.SetSize(1);
  }
  return h;
}

DBauteilOpaque& Erdreich(Haus& h, const Fall& f) {
  return f.boden ? static_cast<DBauteilOpaque&>(*h.Boeden[0]) : static_cast<DBauteilOpaque&>(*h.Waende[1]);
}

// The net heat demand (kWh/m²a): the monthly and the SIA method store the losses before the
// utilised gains, WSVO the net demand itself.
double Netto(const Haus& h, int n) {
  const DBedarf& b = *h.Ergebnisse[n];
  if (h.Berechnungsverfahren == Haus::kVerfahrenWsvo) return b.Heizwaermebedarf;
  return b.Heizwaermebedarf - b.SolareGewinneNutzbar - b.InterneGewinneStromNutzbar -
         b.InterneGewinnePersonenNutzbar;
}

}  // namespace

TEST(Erdreich, DemandNeverRisesAsTheUValueFalls) {
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia, Haus::kVerfahrenWsvo}) {
    for (const Fall& f : kFaelle) {
      SCOPED_TRACE(std::string(f.name) + ", method " + std::to_string(verfahren));
      double nettoVorher = 0;
      double endVorher = 0;
      for (std::size_t i = 0; i < kUWerte.size(); ++i) {
        auto h = MitErdreich(f, verfahren, kUWerte[i]);
        const double ende = h->ComputeEndenergie(0);
        const double netto = Netto(*h, 0);
        if (i > 0) {
          EXPECT_LE(netto, nettoVorher + 1e-9) << "U " << kUWerte[i - 1] << " -> " << kUWerte[i];
          EXPECT_LE(ende, endVorher + 1e-9) << "U " << kUWerte[i - 1] << " -> " << kUWerte[i];
        }
        // The element loses something in every method, however poor it is.
        EXPECT_GT(f.boden ? h->Ergebnisse[0]->VerlusteBoden : h->Ergebnisse[0]->VerlusteJeWand[1], 0)
            << "U " << kUWerte[i];
        nettoVorher = netto;
        endVorher = ende;
      }
    }
  }
}

TEST(Erdreich, AMeasureOnTheElementNeverSavesLessThanNothing) {
  DOptionen optionen;
  optionen.ms_BrennstoffBeibehalten = optionen.ms_baBeibehalten = optionen.ms_VertBeibehalten = 1;
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia, Haus::kVerfahrenWsvo}) {
    for (const Fall& f : kFaelle) {
      SCOPED_TRACE(std::string(f.name) + ", method " + std::to_string(verfahren));
      for (std::size_t i = 0; i < kUWerte.size(); ++i) {
        for (std::size_t j = i + 1; j < kUWerte.size(); ++j) {
          const double alt = kUWerte[i];
          const double neu = kUWerte[j];
          auto h = MitErdreich(f, verfahren, alt);
          h->AddVariante(true, optionen);
          // An insulating layer outside that brings the element from alt to neu.
          DSBauteilOpaque& m = Erdreich(*h, f).GetMassnahme(1);
          m.Name = "Dämmung";
          m.kWert = 1 / (1 / neu - 1 / alt);
          m.Verwendung = DSBauteilOpaque::VerwendungAussen;
          const double e0 = h->ComputeEndenergie(0);
          const double e1 = h->ComputeEndenergie(1);
          EXPECT_GE(e0 - e1, -1e-9) << "U " << alt << " -> " << neu;
          EXPECT_GE(Netto(*h, 0) - Netto(*h, 1), -1e-9) << "U " << alt << " -> " << neu;
        }
      }
    }
  }
}
