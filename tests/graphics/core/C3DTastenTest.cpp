/*
 * Feeds key sequences to a fresh C3DTasten and checks which word the last key completes, then
 * applies words to the display flags through Wende. Matching depends on everything gathered since
 * the buffer was last emptied, so the tests also cover a stray key, Leere() and a full buffer.
 */
#include <gtest/gtest.h>

#include <string>

#include "graphics/core/C3DSzene.h"
#include "graphics/core/C3DTasten.h"

namespace {

// Returns the last key's result alone, so a word matched earlier in the text would be lost; '_' is
// sent as 0, a key without a character.
C3DTasten::Wort Tippe(C3DTasten& t, const std::string& text) {
  C3DTasten::Wort w = C3DTasten::Wort::Keins;
  for (char c : text) w = t.Taste(c == '_' ? 0 : c);
  return w;
}

}  // namespace

TEST(C3DTasten, WoerterUndIhreWirkung) {
  const struct {
    const char* wort;
    C3DTasten::Wort bedeutung;
  } faelle[] = {{"QXVZUL", C3DTasten::Wort::Standard},         {"QXVLIMORT", C3DTasten::Wort::Kanten},
                {"QXVSIHT", C3DTasten::Wort::Nordpfeil},       {"QXVPELUKA", C3DTasten::Wort::Normalen},
                {"QXVTIRAM", C3DTasten::Wort::Boeden},         {"QXVGOLUF", C3DTasten::Wort::Decken},
                {"QXVMERIDOS", C3DTasten::Wort::Flaechen},     {"QXVSTAUNI", C3DTasten::Wort::KellerBeheizt},
                {"QXVWOPI", C3DTasten::Wort::DachraumBeheizt}, {"HMBLOTZ", C3DTasten::Wort::GLFehler},
                {"PELIKO", C3DTasten::Wort::Animation}};
  for (const auto& f : faelle) {
    C3DTasten t;
    EXPECT_EQ(Tippe(t, f.wort), f.bedeutung) << f.wort;
    // A match empties the buffer.
    EXPECT_EQ(t.Zahl(), 0) << f.wort;
  }
  Anzeige3D a;
  bool gl = true;
  EXPECT_TRUE(C3DTasten::Wende(C3DTasten::Wort::Kanten, a, gl));
  EXPECT_FALSE(a.kanten);
  // Moved off the values Standard sets, so the checks below prove it writes them.
  a.normalen = true;
  a.flaechen = false;
  EXPECT_TRUE(C3DTasten::Wende(C3DTasten::Wort::Standard, a, gl));
  EXPECT_TRUE(a.kanten && a.flaechen && a.boeden && a.decken && a.nordpfeil);
  EXPECT_FALSE(a.normalen || gl);
  EXPECT_FALSE(C3DTasten::Wende(C3DTasten::Wort::KellerBeheizt, a, gl));
}

TEST(C3DTasten, FremdeTasteVerdirbtDasWortBisPauseUndVollerPufferBeginntNeu) {
  C3DTasten t;
  // A stray key (Shift) counts: the word typed after it does not match.
  EXPECT_EQ(Tippe(t, "_PELIKO"), C3DTasten::Wort::Keins);
  // The stray key plus six letters count 7, yet the text holds only the letters.
  EXPECT_EQ(t.Zahl(), 7);
  EXPECT_EQ(t.Puffer(), "PELIKO");
  t.Leere();
  EXPECT_EQ(Tippe(t, "PELIKO"), C3DTasten::Wort::Animation);
  // After twenty keys the buffer starts afresh, so a word still works.
  C3DTasten v;
  // Exactly kMaxTasten keys leave the buffer full; the following 'H' starts it afresh and is
  // itself kept.
  Tippe(v, std::string(C3DTasten::kMaxTasten, 'A'));
  EXPECT_EQ(v.Zahl(), C3DTasten::kMaxTasten);
  EXPECT_EQ(Tippe(v, "HMBLOTZ"), C3DTasten::Wort::GLFehler);
}
