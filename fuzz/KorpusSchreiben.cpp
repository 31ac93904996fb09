// Writes a few documents into the folder named on the command line: the seeds of the fuzz run.
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "graphics/CDach.h"
#include "model/DOptionen.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"

namespace {

bool Write(const std::string& path, Haus& haus, const DOptionen& optionen) {
  const auto bytes = Projektdokument::Schreibe(haus, optionen);
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FOLDER\n", argv[0]);
    return 2;
  }
  const std::string dir = argv[1];
  DOptionen optionen;
  Haus leer;
  bool ok = Write(dir + "/leer.zvi", leer, optionen);

  Haus haus;
  haus.Beschreibung = "Reihenhaus";
  haus.Zonen.SetSize(2);
  haus.Zonen[1]->Umriss.Add(Punkt2D(0, 0));
  haus.Zonen[1]->Umriss.Add(Punkt2D(8, 0));
  haus.ZonenZaehler = 2;
  haus.Waende.SetSize(2);
  haus.Waende[0]->Schichtaufbau.SetSize(3);
  haus.Waende[1]->Ebene.Code = *ElementCode::Make(1, 4, 0, 1, 2);
  haus.Fenster.SetSize(1);
  haus.Boeden.SetSize(1);
  haus.Decken.SetSize(1);
  for (auto* w : haus.Waende) w->Massnahmen.SetSize(1);
  haus.Fenster[0]->SetMassnahmenAnzahl(1);
  haus.Boeden[0]->Massnahmen.SetSize(1);
  haus.Decken[0]->Massnahmen.SetSize(1);
  haus.AddVariante(true, optionen);
  haus.AddVariante(false, optionen);
  haus.Flaechen.SetSize(2);
  haus.Gauben.SetSize(1);
  for (int typ : {CDach::Satteldach, CDach::Mansarddach}) {
    auto dach = std::make_unique<CDach>(typ);
    dach->Ausdehnung = Punkt2D(10, 8);
    dach->GetPunktzahl();
    dach->InitKanten();
    dach->Punkte[0] = Punkt2D(typ == CDach::Satteldach ? 0 : 10, 0);
    dach->BuildDachkoerper();
    dach->SetFirstvektoren(false);
    dach->BuildFlaechen2D();
    haus.Daecher.Add(std::move(dach));
  }
  ok = Write(dir + "/varianten.zvi", haus, optionen) && ok;

  // A variant count that fits no list: the count one past it cannot be formed.
  Haus grenzfall;
  grenzfall.AnzahlVarianten = std::numeric_limits<int>::max();
  ok = Write(dir + "/variantenzahl.zvi", grenzfall, optionen) && ok;
  return ok ? 0 : 1;
}
