#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/core/Dateistand.h"

namespace {

struct Ordner {
  Ordner() {
    char muster[] = "/tmp/dateistandXXXXXX";
    pfad = mkdtemp(muster);
  }
  ~Ordner() { std::filesystem::remove_all(pfad); }
  std::string Datei(const char* name) const { return pfad + '/' + name; }
  static void Schreibe(const std::string& datei, const std::string& inhalt) {
    std::ofstream(datei, std::ios::binary | std::ios::trunc) << inhalt;
  }
  std::string pfad;
};

// Sets the file's modification time back to what the state recorded, as a write within the
// file system's clock step leaves it.
void SetzeZeit(const std::string& datei, const Dateistand& s) {
  const timespec t[2] = {{s.zeit / 1000000000, s.zeit % 1000000000}, {s.zeit / 1000000000, s.zeit % 1000000000}};
  ASSERT_EQ(utimensat(AT_FDCWD, datei.c_str(), t, 0), 0);
}

}  // namespace

TEST(Dateistand, AnyWriteSinceTheStateWasTakenShowsAndNothingElse) {
  Ordner o;
  const std::string d = o.Datei("Haus.zvi");
  Ordner::Schreibe(d, "Beschreibung A");
  const Dateistand bekannt = Dateistand::Von(d);
  ASSERT_TRUE(bekannt.vorhanden);
  EXPECT_EQ(bekannt.groesse, 14u);
  EXPECT_FALSE(AndersAlsBekannt(bekannt, Dateistand::Von(d)));

  // The same size and time, one byte else: only the checksum tells.
  Ordner::Schreibe(d, "Beschreibung B");
  SetzeZeit(d, bekannt);
  EXPECT_TRUE(AndersAlsBekannt(bekannt, Dateistand::Von(d)));
  Ordner::Schreibe(d, "Beschreibung AB");
  EXPECT_TRUE(AndersAlsBekannt(bekannt, Dateistand::Von(d)));

  // A file gone, a state never known, a folder: nothing a save would destroy.
  std::filesystem::remove(d);
  EXPECT_FALSE(Dateistand::Von(d).vorhanden);
  EXPECT_FALSE(AndersAlsBekannt(bekannt, Dateistand::Von(d)));
  Ordner::Schreibe(d, "neu");
  EXPECT_FALSE(AndersAlsBekannt(Dateistand{}, Dateistand::Von(d)));
  EXPECT_FALSE(Dateistand::Von(o.pfad).vorhanden);
}
