#include "elements/core/FensterCodes.h"

#include "model/DFenster.h"
#include "model/ElementCode.h"
#include "model/Plane.h"

std::int32_t FensterCode(std::int32_t traeger, int j) {
  const std::int32_t teil = ElementCode::GetTeilNummer(traeger);
  const std::int32_t geschoss = ElementCode::GetGeschoss(traeger);
  const std::int32_t band = ElementCode::GetTypCode(traeger);
  const std::int32_t nummer = ElementCode::GetNummer(traeger);
  if (j < 10 && teil < 10) return ((teil + 5000 + 10 * j) * 100 + geschoss) * 100 + band + nummer;
  // Later windows take the zone digits, which window codes leave at 0, so that they never meet
  // the first ten of any row: rows with one part digit count the tens of j there and keep the
  // part digits of the first ten (j up to 109), rows with two part digits count j from 11 on
  // (j up to 9). Beyond that the digits repeat.
  std::int32_t zone = 0, teilstellen = 0;
  if (teil < 10) {
    zone = 1 + (j / 10 - 1) % 10;
    teilstellen = teil + 10 * (j % 10);
  } else {
    zone = 11 + j % 10;
    teilstellen = teil;
  }
  return zone * 100000000 + ElementCode::TypCodeOf(ElementCode::BandFenster) + band + teilstellen * 10000 +
         geschoss * 100 + nummer;
}

void VerknuepfeFenster(DFenster& fenster, const Plane& traeger, int j) {
  fenster.Ebene.Code = FensterCode(traeger.Code, j);
  fenster.Ebene.Traegercode = traeger.Traegercode;
  fenster.Ebene.Ursprungscode = traeger.Code;
  fenster.Ebene.Gaubencode = traeger.Gaubencode;
  fenster.Ebene.Verknuepfungscode = traeger.Verknuepfungscode;
}
