#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "model/Linie2D.h"
#include "model/Linie3D.h"
#include "model/OwnedArray.h"
#include "model/Plane.h"
#include "model/PlaneArray.h"
#include "model/Polygon2D.h"
#include "model/Punkt2D.h"
#include "model/Punkt2DArray.h"
#include "model/Punkt3D.h"
#include "model/ZoneArray.h"
#include "platform/Persistent.h"

class Archive;
class Haus;

// One corner of a face of the static face table: a point index and a height code
// (0 eaves, 1 roof height, 2 first break height, 3 second break height).
struct DachEcke {
  int punkt;
  int hoehe;
};

// One face of the static face table: its kind, a roof face or a gable wall; four corners (a
// triangle repeats a point).
struct DachFlaechenDef {
  // The kinds of face a roof registers with the building; the table has only the first two.
  static constexpr int kDachflaeche = 0;
  static constexpr int kGiebelwand = 1;
  static constexpr int kDecke = 2;
  int art;
  std::array<DachEcke, 4> ecken;
};

// A face of a roof: the orientation sign of its outline in plan and its table entry.
struct DachFlaeche {
  std::int32_t vorzeichen = 0;
  const DachFlaechenDef* def = nullptr;
};

// A roof of the 2D input, drawn as a rotated rectangle over the floor plan and given one of
// six types. From the rectangle, the type and its heights it derives its corner, ridge and
// break points, edges, faces, break heights, outline in plan, cross-sections, the volume under
// it and the snap points where it meets the other roofs of the building. Its mouse editing
// and its picture in the 2D view are CDachEingabe's.
class CDach : public Persistent {
  ZAVI_PERSISTENT(CDach)

 public:
  enum Typ {
    Flachdach = 1,
    Satteldach = 2,
    Walmdach = 3,
    Krueppelwalmdach = 4,
    Mansarddach = 5,
    Zeltdach = 6,
  };

  // Edit states (Bearbeitungszustand); the rotating bit is added to state 2 while the
  // rectangle is turned as it is drawn.
  static constexpr int kFertig = 0;
  static constexpr int kNeu = 1;
  static constexpr int kErsteEcke = 2;
  static constexpr int kDrehen = 0x100;

  // Dynamic creation makes type 0; the stored record sets the type and the building being read.
  CDach() : CDach(0) {}
  // A roof of no building (a picture, a record about to be read).
  explicit CDach(int typ);
  // A roof of the given building: its roof and attic storey heights come from that building's
  // first zone.
  CDach(int typ, Haus& haus);
  CDach(const CDach&) = default;
  CDach& operator=(const CDach&) = default;
  ~CDach() override = default;

  void Serialize(Archive& ar) override;

  // Body.
  void GetPunktzahl();
  void InitKanten();
  void BuildDachkoerper();
  void ComputeKnickhoehen();
  void BuildFlaechen2D();
  // Sets the ridge guide vectors; with fallback, a second vector shorter than 1e-8 becomes
  // point 3 - point 0 (after reading and after a conversion).
  void SetFirstvektoren(bool fallback);

  // The face table of a type (empty for an unknown type).
  static std::span<const DachFlaechenDef> GetFlaechenTabelle(int typ);
  // Number of points of a type (0 for an unknown type).
  static int GetPunktzahl(int typ);

  // Geometry.
  Polygon2D GetGrundriss() const;
  Polygon2D GetFlaechenUmriss(int flaeche) const;
  Linie2D GetKante(int kante) const;
  int GetSparrenzahl() const;
  Linie3D GetSparren(int linie) const;
  double GetQuerschnitt(double h) const;
  double ComputeVolumen() const;
  Linie3D GetFirstLinie() const;
  Linie3D GetTraufLinie(int kante) const;
  // Face j of the face list as a surface: its corners at their heights, turned round (first
  // and second, third and fourth exchanged) when its normal points in over the roof's base.
  Plane GetFlaeche3D(int j) const;
  // Height of a height code.
  double GetHoehe(int code) const;

  // Accessors.
  int GetTyp() const { return Typ; }
  double GetDachhoehe() const { return Dachhoehe; }
  double GetDachgeschosshoehe() const { return Dachgeschosshoehe; }
  double GetMansardhoehe() const { return Mansardhoehe; }
  int IsBeheizt() const { return Beheizt; }
  Punkt2D GetAusdehnung() const { return Ausdehnung; }
  bool HasPunkte() const { return Punkte.GetSize() > 0; }
  bool IsFertig() const { return HasPunkte() && Bearbeitungszustand == kFertig; }
  bool CanRotateFirst() const { return Typ > Flachdach && !(Bearbeitungsflags & kFirstFest); }
  int GetFirstRichtung() const;
  Haus* GetHaus() const { return m_pHaus; }

  // Setters.
  void SetHaus(Haus* haus) { m_pHaus = haus; }
  void SetDachgeschosshoehe(double h) { Dachgeschosshoehe = h; }
  void SetBeheizt(int beheizt) { Beheizt = beheizt; }
  void SetDachhoehe(double h);
  void SetMansardhoehe(double h);

  // Turns the ridge of a finished roof of two or more faces by a quarter.
  void RotateFirst();
  // The edit state without the rotating bit.
  int GetZustand() const { return Bearbeitungszustand & 0xFF; }
  // Recomputes the snap points of the building's roofs, this one among them (a roof being
  // read is not in the list yet), when there are more than one.
  void IntersectHausDaecher();

  // Surfaces of the building generator. A heated roof of the building that touches or
  // overlaps this one; earlier = it stands before this roof in the building's roof list.
  struct Nachbar {
    const CDach* dach = nullptr;
    bool frueher = false;
  };
  // Appends the roof's faces, gable walls and top ceilings to the surface list and their
  // element records to the building's lists; returns the number of surfaces appended (0 for a
  // roof without its building or body, or whose element codes would not fit).
  int GenerateFlaechen(ZoneArray& zonen, PlaneArray& flaechen);
  // Gives the surface its codes (kind 0 roof face, 1 gable wall, 2 top ceiling) and makes its
  // element record; false, with nothing made, when no code can be formed.
  bool RegisterFlaeche(Plane& f, int art, int zone, int mitElement, double flaeche);
  // The face through four points at four heights, in the definition's order or turned round
  // so that all faces of a roof run the same way.
  Plane BuildFlaeche(const std::array<int, 4>& punkte, const std::array<double, 4>& hoehen) const;
  // Whether the face is kept beside the neighbouring roofs, and the area of it they cover.
  bool CutNachbarn(const Plane& f, std::span<const Nachbar> nachbarn, double& bedeckt) const;

  // Recomputes the snap points of every roof of the list.
  static void IntersectDaecher(OwnedArray<CDach>& daecher);
  static void IntersectDaecher(std::span<CDach* const> daecher);

  // Fields in the roof's own order.
  std::uint8_t Typ = 0;
  std::int32_t Bearbeitungszustand = kFertig;
  // The bit of Bearbeitungsflags set once the roof was dragged or converted: the ridge stays.
  static constexpr int kFirstFest = 1;
  std::int32_t Bearbeitungsflags = 0;
  double Diagonalwinkel = 0;
  double Drehwinkel = 0;
  Punkt2D Ausdehnung;
  Punkt2DArray Punkte;
  double Knickhoehe1 = 0;  // hip-gable points 7 and 8, every Mansard break point
  double Knickhoehe2 = 0;  // hip-gable points 6 and 9
  Punkt2DArray Fangpunkte;
  std::vector<DachFlaeche> Flaechen;
  std::array<Punkt2D, 2> Firstvektor{};
  std::array<Punkt2D, 2> Ziehfuehrung{};
  Punkt2D Ziehursprung;
  std::int32_t FirstGedreht = 0;
  std::int32_t GegriffenerPunkt = -1;
  std::vector<std::array<std::int32_t, 2>> Kanten;
  std::int32_t GegriffeneKante = -1;
  std::vector<std::int32_t> Punktkanten;
  std::int32_t GeprueftFlaeche = -1;
  double Dachhoehe = 0;
  double Dachgeschosshoehe = 0;
  double Drempelhoehe = 0;
  double Mansardhoehe = 0;
  // The stored codes of Beheizt, the space under this roof; the building's codes of
  // DachraumBeheizt, which documents older than the roof's own flag take over.
  static constexpr int kUnbeheizt = 0;
  static constexpr int kBeheizt = 1;
  std::int32_t Beheizt = kBeheizt;
  std::int32_t ZaehlerDachflaechen = 0;
  std::int32_t ZaehlerGiebelwaende = 0;
  std::int32_t ZaehlerDecken = 0;

 private:
  const Punkt2D& P(int i) const { return Punkte[i]; }

  // Takes the building and the heights of its first zone.
  void UebernimmHaus(Haus* haus);

  Haus* m_pHaus = nullptr;
};

// Splits a face at height h into the part below and the part above: 0 when split, -1 when its
// first two corners both lie below h, 1 when it cannot be split there.
int SplitFlaeche(const Plane& f, double h, Plane& unten, Plane& oben);

// Turns the ridge and hip lines of an old document into hip roofs of the building.
void ConvertDachlinien(Haus& haus);
