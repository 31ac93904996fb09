/*
 * Builds a window's element code from the parts of its bearing element's code and copies the
 * links. The origin code set here is what the window dialog later uses to find a surface's
 * windows.
 */
#include "elements/FensterCodes.h"

#include "model/DFenster.h"
#include "model/ElementCode.h"
#include "model/Plane.h"

std::int32_t FensterCode(std::int32_t traeger, int j) {
  const std::int32_t teil = ElementCode::GetTeilNummer(traeger);
  const std::int32_t geschoss = ElementCode::GetGeschoss(traeger);
  const std::int32_t band = ElementCode::GetTypCode(traeger);
  const std::int32_t nummer = ElementCode::GetNummer(traeger);
  // Part 3, storey 2, window j = 4: 5043 and 02 give 50430200, plus band and number.
  if (j < 10 && teil < 10) return ((teil + 5000 + 10 * j) * 100 + geschoss) * 100 + band + nummer;
  // Storey 2, j = 12: 501202 gives 50120200, and the part number is dropped.
  return (geschoss + 500000 + 100 * j) * 100 + band + nummer;
}

void VerknuepfeFenster(DFenster& fenster, const Plane& traeger, int j) {
  fenster.Ebene.Code = FensterCode(traeger.Code, j);
  fenster.Ebene.Traegercode = traeger.Traegercode;
  fenster.Ebene.Ursprungscode = traeger.Code;
  fenster.Ebene.Gaubencode = traeger.Gaubencode;
  fenster.Ebene.Verknuepfungscode = traeger.Verknuepfungscode;
}
