#pragma once

#include <memory>

#include "model/DSchicht.h"
#include "model/OwnedArray.h"

// The layer build-up of an opaque element, from inside to outside.
class DSchichtArray : public OwnedArray<DSchicht> {
 public:
  DSchichtArray() = default;
  DSchichtArray(const DSchichtArray&) = delete;
  DSchichtArray& operator=(const DSchichtArray& other) {
    OwnedArray<DSchicht>::operator=(other);
    return *this;
  }

  // Stores a copy of the layer at index; the list grows with empty slots up to index when
  // needed. Used on a list just emptied, slot by slot.
  void SetSchichtAt(int index, DSchicht schicht) {
    SetAtGrow(index, std::make_unique<DSchicht>(std::move(schicht)));
  }
};
