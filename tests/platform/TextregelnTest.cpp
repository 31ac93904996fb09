#include <gtest/gtest.h>

#include <string>

#include "platform/Textregeln.h"

namespace {

// One unit per character, "…" included.
int Zeichen(const std::string& t) {
  int n = 0;
  for (unsigned char c : t) n += (c & 0xC0) != 0x80;
  return n;
}

}  // namespace

// A name too long for its field keeps its beginning and is cut between words, the cut marked.
TEST(Textkuerzung, ANameTooLongKeepsItsStartAndIsCutBetweenWords) {
  const struct {
    std::string text;
    int breite;
    std::string aus;
  } faelle[] = {
      {"Gaskessel", 9, "Gaskessel"},
      {"Kunststofffenster, 3-fach Wärmeschutzverglasung", 47, "Kunststofffenster, 3-fach Wärmeschutzverglasung"},
      {"Kunststofffenster, 3-fach Wärmeschutzverglasung", 46, "Kunststofffenster, 3-fach…"},
      // The comma before the cut is left off.
      {"Kunststofffenster, 3-fach Wärmeschutzverglasung", 25, "Kunststofffenster…"},
      {"2-fach Isolierverglasung, Holzrahmen", 30, "2-fach Isolierverglasung…"},
      {"Holzbalkendecke mit Verlegeplatte, begehbar, 12 cm", 40, "Holzbalkendecke mit Verlegeplatte…"},
      // Not even the first word fits: it is cut within.
      {"Niedertemperaturkessel", 12, "Niedertempe…"},
      {"Niedertemperaturkessel Gas", 12, "Niedertempe…"},
      {"Öl", 1, "…"},
      {"Öl", 0, "…"},
      {"", -1, "…"},
  };
  for (const auto& f : faelle) {
    const std::string kurz = AmWortendeGekuerzt(f.text, f.breite, Zeichen);
    EXPECT_EQ(kurz, f.aus) << f.text << " " << f.breite;
    if (f.breite > 0) {
      EXPECT_LE(Zeichen(kurz), f.breite) << f.text;
    }
  }
}

// A message breaks its lines at blanks; no short last word and no unit stands alone, and a
// path breaks between its folders, never inside the file name.
TEST(Meldungstext, LinesBreakWithoutALoneLastWordOrUnit) {
  const struct {
    std::string text;
    int breite;
    std::string aus;
  } faelle[] = {
      // Lines that fit stay as they are.
      {"Erste Zeile.\nZweite Zeile.", 20, "Erste Zeile.\nZweite Zeile."},
      // The last word goes down with the one before it.
      {"ZAVI fragt Sie vorher.", 18, "ZAVI fragt\nSie vorher."},
      // A number keeps its unit, and the last word both.
      {"Lambda muss zwischen 0,001 W/mK und 1000 W/mK liegen.", 30,
       "Lambda muss zwischen\n0,001 W/mK und\n1000 W/mK liegen."},
      {"Die Höhe muss zwischen 1,50 m und 10 m liegen.", 36, "Die Höhe muss zwischen 1,50 m und\n10 m liegen."},
      // A path: after a folder, the file name whole.
      {"Änderungen in /home/nutzer/Projekte/Haus-Altbau.zvi speichern?", 24,
       "Änderungen in\n/home/nutzer/Projekte/\nHaus-Altbau.zvi\nspeichern?"},
      // A word wider than the line is cut within, a line at a time.
      {"Abcdefghij", 4, "Abcd\nefgh\nij"},
      // Two words wider together than the line still go apart.
      {"Abcdefgh Ijklmnop", 10, "Abcdefgh\nIjklmnop"},
  };
  for (const auto& f : faelle) {
    const std::string aus = UmbrochenerText(f.text, f.breite, Zeichen);
    EXPECT_EQ(aus, f.aus) << f.text;
    std::size_t anfang = 0;
    for (;;) {
      const std::size_t ende = aus.find('\n', anfang);
      EXPECT_LE(Zeichen(aus.substr(anfang, ende - anfang)), f.breite) << aus;
      if (ende == std::string::npos) break;
      anfang = ende + 1;
    }
  }
}
