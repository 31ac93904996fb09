/*
 * Packs five checked numbers into one decimal code, two digits for each group below the zone.
 */
#include "model/ElementCode.h"

namespace ElementCode {

std::optional<std::int32_t> Make(int zone, int band, int part, int storey, int number) {
  auto digits = [](int v) { return v >= 0 && v <= 99; };
  if (zone < 0 || zone > kMaxZone || !digits(band) || !digits(part) || !digits(storey) || !digits(number)) {
    return std::nullopt;
  }
  // The largest result, 2099999999, stays below 2147483647, so the int arithmetic cannot overflow.
  return zone * 100000000 + band * 1000000 + part * 10000 + storey * 100 + number;
}

}  // namespace ElementCode
