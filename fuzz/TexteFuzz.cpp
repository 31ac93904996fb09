// Feeds arbitrary bytes to the readers of the program's other outside texts: the climate
// file, the postal-code table, the layer text of catalogue measures, XML documents and the
// report presets. The first byte chooses the reader; whatever the rest holds, each must
// return or refuse, never crash, hang or leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "calc/Postleitzahlen.h"
#include "model/CXmlArchive.h"
#include "model/CXmlArchiveException.h"
#include "model/Klimadaten.h"
#include "model/SchichtenText.h"
#include "reports/core/ReportVorgaben.h"

namespace {

void Klima(const std::string& text, int region) {
  Klimadaten k;
  KlimaFehler f;
  if (LeseKlimaregionAusText(text, region, k, &f) != KlimaStatus::Ok) (void)f.Meldung();
}

void Plz(const std::string& text) {
  Postleitzahlen p;
  p.LadeText(text);
  for (int prefix : {0, 940, 999}) (void)p.SucheRegion(prefix);
  (void)p.SucheErgebnis(text.substr(0, 5), true, 94032);
}

void Schichten(const std::string& text) {
  std::vector<SanSchicht> s;
  ParseSchichtenText(text, s);
  // What was read can be written and read again.
  std::vector<SanSchicht> wieder;
  ParseSchichtenText(FormatSchichtenText(s), wieder);
  if (wieder.size() != s.size()) __builtin_trap();
}

// Walks every element reachable through the cursor, reading texts and attributes.
void Xml(const std::string& text) {
  CXmlArchive ar;
  try {
    ar.LoadXml(text);
  } catch (const CXmlArchiveException&) {
    return;
  }
  int schritte = 0;
  while (ar.FindElement("") && ++schritte < 64) {
    (void)ar.GetAttribute("name");
    while (ar.FindChildElement("") && ++schritte < 4096) {
      try {
        (void)ar.GetChildText();
        (void)ar.GetChildAttribute("name");
      } catch (...) {
      }
    }
  }
}

// The presets are read from a file: one per process, removed when the run ends.
struct Vorgabendatei {
  std::string pfad = "/tmp/zavi-fuzz-vorgaben-" + std::to_string(getpid()) + ".xml";
  ~Vorgabendatei() { std::remove(pfad.c_str()); }
};

void Vorgaben(const std::string& text) {
  static const Vorgabendatei datei;
  const std::string& pfad = datei.pfad;
  FILE* f = std::fopen(pfad.c_str(), "wb");
  if (!f) return;
  std::fwrite(text.data(), 1, text.size(), f);
  std::fclose(f);
  ReportVorgaben v;
  std::string fehler;
  v.Lade(pfad, &fehler);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string text(reinterpret_cast<const char*>(data + 2), size - 2);
  switch (data[0] % 5) {
    case 0: Klima(text, data[1] % 15); break;
    case 1: Plz(text); break;
    case 2: Schichten(text); break;
    case 3: Xml(text); break;
    default: Vorgaben(text); break;
  }
  return 0;
}
