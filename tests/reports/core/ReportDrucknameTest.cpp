#include <gtest/gtest.h>

#include "reports/core/ReportDruckname.h"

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
