#include "model/Projektdokument.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "platform/Archive.h"

namespace Projektdokument {

namespace {

// Codes stay within 32 bits: the zone digit group is at most 20.
constexpr int kMaxZone = 20;
constexpr int kMaxPhase = 19;

template <class List>
bool PruefeMassnahmen(const List& list, int slots) {
  for (const auto* e : list) {
    if (!e || e->Massnahmen.GetSize() != slots) return false;
    for (const auto* m : e->Massnahmen) {
      if (!m) return false;
    }
  }
  return true;
}

bool Fail(std::string* grund, const char* text) {
  if (grund) *grund = text;
  return false;
}

}  // namespace

std::vector<std::uint8_t> Schreibe(Haus& haus, const DOptionen& optionen) {
  Archive ar;
  haus.Serialize(ar);
  // The options follow the building and are written with the building's version.
  DOptionen kopie = optionen;
  kopie.Serialize(ar, haus.Version);
  return ar.GetBuffer();
}

bool Pruefe(const Haus& haus, std::string* grund) {
  if (haus.Phase < 0 || haus.Phase > kMaxPhase) return Fail(grund, "phase");
  if (haus.Berechnungsverfahren < 0 || haus.Berechnungsverfahren > 2) return Fail(grund, "method");
  if (haus.Klimaregion < 0 || haus.Klimaregion > 13) return Fail(grund, "climate region");
  if (haus.AnzahlVarianten < 0) return Fail(grund, "variant count");
  const int slots = haus.AnzahlVarianten + 1;
  if (haus.Heizungen.GetSize() != slots || haus.Ergebnisse.GetSize() != slots) {
    return Fail(grund, "per-variant lists");
  }
  for (const auto* h : haus.Heizungen) {
    if (!h) return Fail(grund, "heating record");
  }
  for (const auto* b : haus.Ergebnisse) {
    if (!b) return Fail(grund, "result record");
  }
  if (!PruefeMassnahmen(haus.Flachdaecher, slots) || !PruefeMassnahmen(haus.Steildaecher, slots) ||
      !PruefeMassnahmen(haus.Decken, slots) || !PruefeMassnahmen(haus.Waende, slots) ||
      !PruefeMassnahmen(haus.Boeden, slots) || !PruefeMassnahmen(haus.Fenster, slots)) {
    return Fail(grund, "measure lists");
  }
  if (haus.Zonen.GetSize() < 1) return Fail(grund, "zones");
  for (const auto* z : haus.Zonen) {
    if (!z) return Fail(grund, "zone record");
  }
  for (const auto* p : haus.Flaechen) {
    if (!p) return Fail(grund, "surface record");
    if (p->Code >= 0 && p->Code / 100000000 > kMaxZone) return Fail(grund, "surface code");
  }
  if (haus.ZonenZaehler < 0 || haus.ZonenZaehler > kMaxZone + 1) return Fail(grund, "zone counter");
  for (const auto* g : haus.Gauben) {
    if (!g) return Fail(grund, "dormer record");
  }
  for (const auto* d : haus.Daecher) {
    if (!d) return Fail(grund, "roof record");
  }
  return true;
}

std::unique_ptr<Haus> Lese(std::span<const std::uint8_t> bytes, DOptionen& optionen,
                           std::string* fehler) {
  auto haus = std::make_unique<Haus>();
  DOptionen neu = optionen;
  try {
    Archive ar(bytes);
    haus->Serialize(ar);
    neu.Serialize(ar, haus->Version);
  } catch (const ArchiveException&) {
    if (fehler) *fehler = kUnerwartetesFormat;
    return nullptr;
  } catch (const std::bad_alloc&) {
    if (fehler) *fehler = kUnerwartetesFormat;
    return nullptr;
  }
  if (!Pruefe(*haus)) {
    if (fehler) *fehler = kUnerwartetesFormat;
    return nullptr;
  }
  optionen = neu;
  return haus;
}

bool Speichere(const std::string& path, Haus& haus, const DOptionen& optionen,
               std::string* fehler) {
  const std::vector<std::uint8_t> bytes = Schreibe(haus, optionen);
  namespace fs = std::filesystem;
  const fs::path target(path);
  fs::path temp = target;
  temp += ".tmp" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (out) out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (out) out.flush();
    if (!out) {
      std::error_code ignored;
      fs::remove(temp, ignored);
      if (fehler) *fehler = "Die Datei " + path + " konnte nicht geschrieben werden.";
      return false;
    }
  }
  std::error_code ec;
  fs::rename(temp, target, ec);
  if (ec) {
    fs::remove(temp, ec);
    if (fehler) *fehler = "Die Datei " + path + " konnte nicht geschrieben werden.";
    return false;
  }
  return true;
}

std::unique_ptr<Haus> Oeffne(const std::string& path, DOptionen& optionen, std::string* fehler) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    if (fehler) *fehler = "Die Datei " + path + " konnte nicht geöffnet werden.";
    return nullptr;
  }
  const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                                        std::istreambuf_iterator<char>());
  return Lese(bytes, optionen, fehler);
}

}  // namespace Projektdokument
