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
  EXPECT_EQ(lang, std::string(199, 'a'));
}

// Each report proposes a file of its own: the report of a variant never that of the existing
// building or of another variant.
TEST(Dateivorschlag, TheReportsFileNamesTheVariant) {
  const struct {
    std::string titel;
    int variante;
    std::string datei;
  } faelle[] = {
      {"Haus.zvi", 0, "Haus - Bericht Bestand"},      {"Haus.zvi", 1, "Haus - Bericht Variante 1"},
      {"Haus.ZVI", 12, "Haus - Bericht Variante 12"}, {"Unbenannt", 2, "Unbenannt - Bericht Variante 2"},
      {"zvi", 1, "zvi - Bericht Variante 1"},         {"", 3, "Bericht Variante 3"},
  };
  for (const auto& f : faelle) EXPECT_EQ(ReportDateiname(f.titel, f.variante), f.datei) << f.titel << f.variante;
}
