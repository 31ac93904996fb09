// Writes a few documents into the folder named on the command line: the seeds of the fuzz run,
// of the current format and of the older ones.
#include <cstdio>
#include <fstream>
#include <limits>
#include <memory>
#include <string>

#include "model/DOptionen.h"
#include "model/Dach.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"

#include "AltesDokument.h"

namespace {

bool WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

// An old-format seed the reader refused would cover nothing of what it was written for.
bool WriteAlt(const std::string& path, const AlterStand& stand) {
  const auto bytes = AltesDokument(stand);
  DOptionen optionen;
  if (!Projektdokument::Lese(bytes, optionen)) {
    std::fprintf(stderr, "%s: not read back\n", path.c_str());
    return false;
  }
  return WriteBytes(path, bytes);
}

bool Write(const std::string& path, Haus& haus, const DOptionen& optionen) {
  return WriteBytes(path, Projektdokument::Schreibe(haus, optionen));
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

  // The older formats, each with what only it holds: the first zone's outline (to version 5),
  // ridge and hip lines that become a roof when read in a roof phase (to version 7).
  AlterStand walmdach(4);
  walmdach.phase = 14;
  walmdach.umriss = {Punkt2D(0, 0), Punkt2D(10, 0), Punkt2D(10, 8), Punkt2D(0, 8)};
  walmdach.firstlinien = {Punkt2D(4, 4), Punkt2D(6, 4)};
  walmdach.gratlinien = {Punkt2D(4, 4), Punkt2D(0, 0),  Punkt2D(4, 4), Punkt2D(0, 8),
                         Punkt2D(6, 4), Punkt2D(10, 0), Punkt2D(6, 4), Punkt2D(10, 8)};
  ok = WriteAlt(dir + "/version4.zvi", walmdach) && ok;
  AlterStand version7(7);
  version7.phase = 13;
  version7.firstlinien = {Punkt2D(2, 4), Punkt2D(8, 4)};
  ok = WriteAlt(dir + "/version7.zvi", version7) && ok;
  for (int v : {1, 5, 9}) {
    AlterStand alt(v);
    if (v <= 5) alt.umriss = {Punkt2D(0, 0), Punkt2D(12, 0), Punkt2D(12, 9)};
    ok = WriteAlt(dir + "/version" + std::to_string(v) + ".zvi", alt) && ok;
  }
  return ok ? 0 : 1;
}
