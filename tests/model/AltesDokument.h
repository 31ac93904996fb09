#pragma once
// Documents of every format version, written field by field in the order of their version:
// for the reader's tests and as seeds of its fuzz run. The program itself writes only the
// current format.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/DBedarfArray.h"
#include "model/DHeizungArray.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Punkt2DArray.h"
#include "model/ZoneArray.h"
#include "platform/Archive.h"

inline std::vector<std::uint8_t> Embedded(Persistent& record) {
  Archive ar;
  record.Serialize(ar);
  return ar.GetBuffer();
}

// Drops the fields a surface gained in versions 2 to 4 (16 bytes) from an embedded element
// record whose surface is followed by `tail` bytes of empty lists.
inline std::vector<std::uint8_t> WithVersion1Surface(std::vector<std::uint8_t> bytes, std::size_t tail) {
  const std::size_t end = bytes.size() - tail;
  bytes.erase(bytes.begin() + static_cast<long>(end - 16), bytes.begin() + static_cast<long>(end));
  return bytes;
}

struct AlterStand {
  explicit AlterStand(int v) : version(v) {}
  int version;
  int phase = 3;
  int klimaregion = 5;
  std::vector<Punkt2D> umriss;       // versions 1-5: the first zone's outline
  std::vector<Punkt2D> firstlinien;  // versions 1-7
  std::vector<Punkt2D> gratlinien;
};

// A document of an older format, written field by field in the order of that version; the
// lists go through the records' own stored forms.
inline std::vector<std::uint8_t> AltesDokument(const AlterStand& s) {
  const int v = s.version;
  Archive ar;
  ar.GetContext().version = v;
  ar.WriteInt(v);
  for (const char* t : {"Altbau", "Hauptstr. 1", "Siegen", ""}) ar.WriteString(t);
  ar.WriteInt(1961);  // Baujahr
  ar.WriteInt(1);     // Gebaeudetyp
  for (double d : {150.0, 0.0, 19.5, 0.7, 375.0, 80.0, 3.0, 14.0}) ar.WriteDouble(d);
  ar.WriteInt(s.klimaregion);
  ar.WriteInt(0);  // AnzahlVarianten
  if (v >= 5) ar.WriteInt(2);
  ar.WriteDouble(2.6);  // Vollgeschosshoehe
  ar.WriteInt(2);
  ar.WriteDouble(4.0);  // Dachhoehe
  ar.WriteDouble(0.5);  // Drempelhoehe
  if (v >= 2) ar.WriteDouble(3.5);
  ar.WriteDouble(2.2);   // Kellerhoehe
  ar.WriteDouble(75.0);  // Nordwinkel
  ar.WriteDouble(8.0);
  for (int i : {1, 0, 1, 1, 1, 1, 200, 10}) ar.WriteInt(i);
  ar.WriteDouble(400.0);
  ar.WriteInt(0);
  ar.WriteInt(0);
  ar.WriteDouble(1.0);
  ar.WriteDouble(2.0);
  for (int i : {1, 0, 1, s.phase}) ar.WriteInt(i);
  for (double d : {20.0, 20.0, 0.1}) ar.WriteDouble(d);
  if (v >= 7) {
    for (double d : {0.5, 25.0, 30.0}) ar.WriteDouble(d);
  } else {
    for (int i : {1, 25, 30}) ar.WriteInt(i);
  }
  if (v >= 6) ar.WriteInt(4);

  for (int i = 0; i < 6; ++i) ar.WriteCount(0);  // no elements
  DHeizungArray heizungen;
  heizungen.SetSize(1);
  heizungen[0]->Brennstoff = DHeizung::kHolz;
  heizungen.Serialize(ar);
  DBedarfArray ergebnisse;
  ergebnisse.SetSize(1);
  ergebnisse.Serialize(ar);

  DBoden boden;
  DDecke decke;
  DFenster fenster;
  DFlachdach flachdach;
  DSteildach steildach;
  DWand wand;
  fenster.Verglasung = "2-fach";
  Persistent* vorlagen[] = {&boden, &decke, &fenster, &flachdach, &steildach, &wand};
  for (Persistent* p : vorlagen) {
    std::vector<std::uint8_t> bytes = Embedded(*p);
    // Opaque records end with two empty lists, the window with one.
    if (v == 1) bytes = WithVersion1Surface(bytes, p == &fenster ? 2 : 4);
    ar.WriteBytes(bytes.data(), bytes.size());
  }
  ar.WriteCount(0);  // surfaces
  if (v >= 8) {
    ar.WriteCount(0);  // roofs
  } else {
    Punkt2DArray first;
    for (const auto& p : s.firstlinien) first.Add(p);
    first.Serialize(ar);
    Punkt2DArray grat;
    for (const auto& p : s.gratlinien) grat.Add(p);
    grat.Serialize(ar);
  }
  if (v >= 6) {
    ZoneArray zonen;
    zonen.SetSize(2);
    zonen[1]->Id = 1;
    zonen.Serialize(ar);
  } else {
    Punkt2DArray umriss;
    for (const auto& p : s.umriss) umriss.Add(p);
    umriss.Serialize(ar);
  }
  if (v >= 2) ar.WriteCount(0);  // dormers
  DOptionen opt;
  opt.mk_Preis[0] = 0.111;
  opt.mk_Preis[5] = 0.555;
  opt.Serialize(ar, v);
  return ar.GetBuffer();
}
