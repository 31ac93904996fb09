// The three methods on one building: none leaves anything behind that another computes with.
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <string>

#include "Kleinhaus.h"
#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Projektdokument.h"

namespace {

std::uint64_t Bits(double v) { return std::bit_cast<std::uint64_t>(v); }

struct Ergebnis {
  double endenergie, heizwaerme, last;
  BerechnungsStatus st;
};

Ergebnis Rechne(Haus& h, int verfahren) {
  h.Berechnungsverfahren = verfahren;
  Ergebnis e{};
  e.st = BerechnungsStatus::Ok;
  e.endenergie = h.ComputeEndenergie(0, &e.st);
  e.heizwaerme = h.Ergebnisse[0]->Heizwaermebedarf;
  e.last = h.ComputeNormwaermebedarf(0);
  return e;
}

void ExpectGleich(const Ergebnis& a, const Ergebnis& b) {
  EXPECT_EQ(a.st, b.st);
  EXPECT_EQ(Bits(a.endenergie), Bits(b.endenergie));
  EXPECT_EQ(Bits(a.heizwaerme), Bits(b.heizwaerme));
  EXPECT_EQ(Bits(a.last), Bits(b.last));
}

}  // namespace

TEST(Verfahren, NoMethodChangesWhatTheNextComputes) {
  auto h = Kleinhaus();
  ASSERT_EQ(h->Innentemperatur, 19);
  const Ergebnis enev = Rechne(*h, 0);
  ASSERT_EQ(enev.st, BerechnungsStatus::Ok);
  ASSERT_GT(enev.endenergie, 0);
  const Ergebnis sia = Rechne(*h, 1);
  for (int anderes : {1, 2, 1}) {
    SCOPED_TRACE(anderes);
    Rechne(*h, anderes);
    EXPECT_EQ(h->Innentemperatur, 19);
    ExpectGleich(Rechne(*h, 0), enev);
  }
  ExpectGleich(Rechne(*h, 1), sia);

  // SIA and WSVO compute with their own 20 °C, whatever the building says; the monthly method
  // and the norm heat load follow the building.
  for (int verfahren : {Haus::kVerfahrenSia, Haus::kVerfahrenWsvo}) {
    Haus waermer(*h);
    waermer.Innentemperatur = 22;
    const Ergebnis a = Rechne(*h, verfahren), b = Rechne(waermer, verfahren);
    EXPECT_EQ(Bits(a.heizwaerme), Bits(b.heizwaerme)) << verfahren;
  }
  Haus waermer(*h);
  waermer.Innentemperatur = 22;
  const Ergebnis w = Rechne(waermer, 0);
  EXPECT_GT(w.heizwaerme, enev.heizwaerme);
  EXPECT_GT(w.last, enev.last);
}

TEST(Verfahren, AStoredDocumentComputesWithItsOwnIndoorTemperature) {
  auto h = Kleinhaus();
  h->Innentemperatur = 21.5;
  const Ergebnis erwartet = Rechne(*h, 0);
  DOptionen optionen, gelesen;
  std::string fehler;
  auto back = Projektdokument::Lese(Projektdokument::Schreibe(*h, optionen), gelesen, &fehler);
  ASSERT_TRUE(back) << fehler;
  EXPECT_EQ(back->Innentemperatur, 21.5);
  Rechne(*back, 1);  // the document was last seen with SIA
  ExpectGleich(Rechne(*back, 0), erwartet);

  // Saved after SIA and WSVO were viewed, the document still holds its own value.
  Rechne(*back, 2);
  auto wieder = Projektdokument::Lese(Projektdokument::Schreibe(*back, gelesen), optionen, &fehler);
  ASSERT_TRUE(wieder) << fehler;
  EXPECT_EQ(wieder->Innentemperatur, 21.5);
  ExpectGleich(Rechne(*wieder, 0), erwartet);
}
