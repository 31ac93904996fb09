#pragma once

#include <array>
#include <cstddef>
#include <utility>

// The history of the main area. Opening a result view records what the area showed before
// and the right-hand panels to restore; closing it gives them back. Zeiger is what refers to
// a view or panel (a guarded pointer in the window, anything comparable in a test); an empty
// one is a view that is gone.
template <class Zeiger>
class Ansichtsverlauf {
 public:
  struct Eintrag {
    Zeiger Ansicht{};    // the main-area view before
    Zeiger Zeigen{};     // the right-hand panel to show on return
    Zeiger Verbergen{};  // the right-hand panel to hide on return
  };
  static constexpr int kGroesse = 64;

  // The index of the entry recorded last, -1 for none.
  int Oben() const { return oben_; }
  const Eintrag& operator[](int i) const { return eintraege_[static_cast<std::size_t>(i)]; }

  // False, recording nothing, when the history is full.
  bool Push(const Eintrag& eintrag) {
    if (oben_ >= kGroesse - 1) return false;
    eintraege_[static_cast<std::size_t>(++oben_)] = eintrag;
    return true;
  }
  // The entry recorded last, taken off the history; an empty one when there is none.
  Eintrag Pop() {
    if (oben_ < 0) return {};
    return std::exchange(eintraege_[static_cast<std::size_t>(oben_--)], Eintrag{});
  }
  // A view closed out of order, while another one covers it: the view opened over it returns
  // to where this one would have, and this one's own entry goes.
  void Entferne(const Zeiger& ansicht) {
    for (int j = 0; j <= oben_; ++j) {
      if (At(j).Ansicht != ansicht) continue;
      if (j == 0) {
        At(0).Ansicht = Zeiger{};
        continue;
      }
      At(j).Ansicht = At(j - 1).Ansicht;
      for (int k = j - 1; k < oben_; ++k) At(k) = At(k + 1);
      At(oben_--) = Eintrag{};
      --j;
    }
  }

 private:
  Eintrag& At(int i) { return eintraege_[static_cast<std::size_t>(i)]; }

  int oben_ = -1;
  std::array<Eintrag, kGroesse> eintraege_{};
};
