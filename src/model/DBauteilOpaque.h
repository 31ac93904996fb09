#pragma once

#include <span>
#include <string>

#include "model/DSBauteilOpaque.h"
#include "model/DSchichtArray.h"
#include "model/OwnedArray.h"
#include "model/Plane.h"
#include "model/Sanierungscodes.h"
#include "platform/Persistent.h"

struct SanBauteilZeile;

// What the five opaque element records (floor, ceiling, wall, flat roof, pitched roof) have in
// common: identity, thermal data, layer build-up, renovation options, surface. Each kind adds
// its own measure list and the integers it stores.
class DBauteilOpaque : public Persistent, public Sanierungscodes {
 public:
  ~DBauteilOpaque() override = default;

  // True while the element still lacks its area or its U-value. NaN and negative values
  // count as missing.
  bool IsIncomplete() const;

  // Fills measure slot n from a row of the kind's measure table. False (and the slot left
  // as it was) for a cavity fill of a layered element that has no air layer to fill.
  // Throws std::out_of_range when slot n does not exist.
  bool ApplyMassnahme(int n, const SanBauteilZeile& row);

  // The measure of variant n (slot 0: the existing building, never filled); throws
  // std::out_of_range when there is no such slot.
  virtual DSBauteilOpaque& GetMassnahme(int n) = 0;
  const DSBauteilOpaque& GetMassnahme(int n) const { return const_cast<DBauteilOpaque*>(this)->GetMassnahme(n); }
  virtual int GetMassnahmenAnzahl() const = 0;
  // Whether variant n (1 and above) renovates the element. Every view and step that asks
  // "has this element a measure" asks here.
  bool HatMassnahme(int n) const { return n >= 1 && n < GetMassnahmenAnzahl() && GetMassnahme(n).IstMassnahme(); }

  // Summed thickness of the air layers, unventilated ("Luftschicht") and ventilated
  // ("Hinterlüftung"): the space a cavity fill takes.
  double GetLuftschichtDicke() const;

  std::string Position;  // position code text; not stored
  int GesamteFassade = 1;
  double SowiesoKostenInnen = 0.0;   // EUR, counted only while SanierungErforderlichInnen
  double SowiesoKostenAussen = 0.0;  // EUR, counted only while SanierungErforderlichAussen
  int Nummer = 0;
  std::string Name;
  std::string Langtext;
  double Flaeche = 0.0;  // m2
  double Dicke = 0.0;    // m
  double kWert = 0.0;    // W/(m2 K)
  // The stored codes of SchichtenBenutzen: U-value and thickness as entered, or following from
  // the layers.
  static constexpr int kOhneSchichtaufbau = 0;
  static constexpr int kMitSchichtaufbau = 1;
  int SchichtenBenutzen = kMitSchichtaufbau;
  // Whether a renovation on that side (or of the cavities) may be considered.
  int SanierungMoeglichInnen = kSanierungNichtMoeglich;
  int SanierungMoeglichZwischen = kSanierungMoeglich;
  int SanierungMoeglichAussen = kSanierungNichtMoeglich;
  // Whether that renovation is due anyway.
  int SanierungErforderlichInnen = kSanierungNichtErforderlich;
  int SanierungErforderlichAussen = kSanierungNichtErforderlich;
  std::string Zusatztext1;
  std::string Kommentar;
  Plane Ebene;
  DSchichtArray Schichtaufbau;  // from inside to outside

 protected:
  DBauteilOpaque(int moeglichInnen, int moeglichAussen);
  DBauteilOpaque(const DBauteilOpaque&) = delete;
  DBauteilOpaque& operator=(const DBauteilOpaque&) = delete;

  // Copies the common fields (layers by list assignment).
  void AssignBauteil(const DBauteilOpaque& other);
  // The common stored form up to the layer build-up. After the U-value come the kind's own
  // integers (passed in their stored order), then the five renovation options.
  void SerializeBauteil(Archive& ar, std::span<int* const> ganzzahlen);
  // Checks slot n before it is used.
  void PruefeSlot(int n) const;
};

// One opaque kind with its own measure class: the measure list and its slots, the deep copy of
// the common fields with the measures, and the stored form that ends with the measures.
template <class Massnahme>
class DBauteilArt : public DBauteilOpaque {
 public:
  DSBauteilOpaque& GetMassnahme(int n) override {
    PruefeSlot(n);
    return *Massnahmen[n];
  }
  using DBauteilOpaque::GetMassnahme;
  int GetMassnahmenAnzahl() const override { return Massnahmen.GetSize(); }

  OwnedArray<Massnahme> Massnahmen;  // one measure per variant index

 protected:
  using DBauteilOpaque::DBauteilOpaque;
  DBauteilArt(const DBauteilArt& other) : DBauteilOpaque(kSanierungNichtMoeglich, kSanierungNichtMoeglich) {
    *this = other;
  }
  DBauteilArt& operator=(const DBauteilArt& other) {
    AssignBauteil(other);
    Massnahmen = other.Massnahmen;
    return *this;
  }

  void SerializeArt(Archive& ar, std::span<int* const> ganzzahlen) {
    SerializeBauteil(ar, ganzzahlen);
    Massnahmen.Serialize(ar);
  }
};

// The stored codes of Angrenzung of a wall and of a floor, what the element adjoins: outside
// air, a heated room, the ground, or an unheated room 2, 4, 6 or 8 K warmer than outside.
struct WandBodenAngrenzung {
  static constexpr int kAussenluft = 0;
  static constexpr int kBeheizt = 1;
  static constexpr int kErdreich = 2;
  static constexpr int kUnbeheizt2K = 3;
  static constexpr int kUnbeheizt4K = 4;
  static constexpr int kUnbeheizt6K = 5;
  static constexpr int kUnbeheizt8K = 6;
};
