#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/core/Schreibschutz.h"

// A read-only medium is what is named, though it makes the file and the folder read-only too;
// then the file; a file that is not there yet is no protection of its own.
TEST(Schreibschutz, TheMediumComesBeforeTheFileAndTheFileBeforeTheFolder) {
  struct Fall {
    Schreibrechte rechte;
    Schreibschutz erwartet;
  };
  const Fall faelle[] = {
      {{.dateiVorhanden = true}, Schreibschutz::Keiner},
      {{.dateiVorhanden = true, .dateiGesperrt = true}, Schreibschutz::Datei},
      {{.dateiVorhanden = true, .dateiGesperrt = true, .ordnerBeschreibbar = false}, Schreibschutz::Datei},
      {{.dateiVorhanden = true, .ordnerBeschreibbar = false}, Schreibschutz::Ordner},
      {{.dateiVorhanden = false, .dateiGesperrt = true}, Schreibschutz::Keiner},
      {{.dateiVorhanden = true, .dateiGesperrt = true, .ordnerBeschreibbar = false, .datentraegerNurLesen = true},
       Schreibschutz::Datentraeger},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(Einordnen(f.rechte), f.erwartet) << f.rechte.dateiVorhanden << f.rechte.dateiGesperrt
                                               << f.rechte.ordnerBeschreibbar << f.rechte.datentraegerNurLesen;
  }
}

TEST(Schreibschutz, AFileWithoutWritePermissionIsReadOnlyForEveryUser) {
  char muster[] = "/tmp/schreibschutzXXXXXX";
  const std::string ordner = mkdtemp(muster);
  const std::string datei = ordner + "/Haus.zvi";
  std::ofstream(datei) << "x";
  EXPECT_EQ(SchreibschutzVon(datei), Schreibschutz::Keiner);
  // Also where the system would let this user write it (the administrator).
  ASSERT_EQ(::chmod(datei.c_str(), 0444), 0);
  EXPECT_EQ(SchreibschutzVon(datei), Schreibschutz::Datei);
  // A folder that is gone says so at the save itself.
  EXPECT_EQ(SchreibschutzVon(ordner + "/weg/Haus.zvi"), Schreibschutz::Keiner);
  std::filesystem::remove_all(ordner);
}
