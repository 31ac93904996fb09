/*
 * Checks how a project's name becomes a file name: separators and other awkward characters turn
 * into dashes or blanks, and blanks and dots at the ends fall away, which may leave nothing.
 */
#include <gtest/gtest.h>

#include "app/core/Dateivorschlag.h"

TEST(Dateivorschlag, TheProjectsNameAsAFileName) {
  const struct {
    std::string projekt, datei;
  } faelle[] = {
      {"Haus Lindenweg", "Haus Lindenweg"},
      {"  Müller/Schmidt: Altbau?  ", "Müller-Schmidt- Altbau-"},
      {"..\\..\\etc", "-..-etc"},
      {"Zeile\neins", "Zeile eins"},
      {" . ", ""},
      {"", ""},
      {".versteckt.", "versteckt"},
  };
  for (const auto& f : faelle) EXPECT_EQ(DateinameAusProjekt(f.projekt), f.datei) << f.projekt;
  // A long name is cut before a character, not inside one.
  const std::string lang = DateinameAusProjekt(std::string(199, 'a') + "ää");
  // In UTF-8 an ä takes two bytes, here the 200th and 201st, so the whole letter goes.
  EXPECT_EQ(lang, std::string(199, 'a'));
}
