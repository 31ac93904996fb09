#pragma once

// The stored codes of the renovation flags of the element, window and heating records (their
// SanierungMoeglich... and SanierungErforderlich... fields). The records derive from it, so
// that every such flag has the one pair of codes.
struct Sanierungscodes {
  // Whether a renovation may be considered.
  static constexpr int kSanierungNichtMoeglich = 0;
  static constexpr int kSanierungMoeglich = 1;
  // Whether the renovation is due anyway.
  static constexpr int kSanierungNichtErforderlich = 0;
  static constexpr int kSanierungErforderlich = 1;
};
