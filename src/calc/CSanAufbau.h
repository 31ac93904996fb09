#pragma once

#include <vector>

#include "model/DSchichtArray.h"
#include "model/SanSchicht.h"

// The renovated layer build-up of one opaque element: the element's existing layers and a
// working copy that receives the layers of a measure. The renovation pages own one each and
// hand it to the condensation check, which only reads it.
class CSanAufbau {
 public:
  CSanAufbau() = default;
  CSanAufbau(const CSanAufbau&) = delete;
  CSanAufbau& operator=(const CSanAufbau&) = delete;
  virtual ~CSanAufbau() = default;

  // Takes a copy of the element's existing build-up (inside to outside); the working copy
  // starts equal to it.
  void SetBestand(const DSchichtArray& schichten);
  const DSchichtArray& GetBestand() const { return m_bestand; }

  // The working copy as it stands after the last InsertSchichten, inside to outside.
  const DSchichtArray& GetSchichten() const { return m_schichten; }

  // Resets the working copy to the existing build-up and places copies of the measure layers
  // by their position codes, with n the current number of layers at each insertion:
  //   1, 2, ...   each at index n - code (just inside the outermost existing layer, each
  //               further code further inside);
  //   -1, -2, ... appended at the outside;
  //   9, 8, ...   each at index 10 - code (just outside the innermost existing layer);
  //   11, 12, ... each at index 0 (inside, each further code further inside).
  // Each sequence ends at the first code that no layer carries; the sequences run in this
  // order. Code 0 (a cavity fill, which takes the place of the air layers) and codes outside
  // the sequences are not inserted. Several layers with one code go in their list order;
  // every measure layer is inserted at most once.
  void InsertSchichten(const std::vector<SanSchicht>& schichten);

 private:
  DSchichtArray m_bestand;
  DSchichtArray m_schichten;
};
