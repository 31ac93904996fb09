#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/Dateisperre.h"

namespace {

struct Ordner {
  Ordner() {
    char muster[] = "/tmp/dateisperreXXXXXX";
    pfad = mkdtemp(muster);
    dokument = pfad + "/Haus am Hang.zvi";
  }
  ~Ordner() { std::filesystem::remove_all(pfad); }
  std::string Sperre() const { return Dateisperre::Sperrdatei(dokument); }
  std::string Inhalt() const {
    std::ifstream in(Sperre());
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void SchreibeSperre(const std::string& inhalt) const { std::ofstream(Sperre(), std::ios::trunc) << inhalt; }
  std::string pfad, dokument;
};

std::string Rechner() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// The lines a program of that process writes: the id, its start time, the host.
std::string SperreVon(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string zeile;
  std::getline(in, zeile);
  std::istringstream felder(zeile.substr(zeile.rfind(')') + 1));
  std::string feld;
  for (int i = 3; i <= 22; ++i) felder >> feld;
  return std::to_string(pid) + '\n' + feld + '\n' + Rechner() + '\n';
}

// Another running program: a child process that waits until it is killed.
struct Kind {
  Kind() {
    pid = fork();
    if (pid == 0) {
      pause();
      _exit(0);
    }
  }
  void Ende() {
    if (pid <= 0) return;
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
  }
  ~Kind() {
    if (!beendet) Ende();
  }
  pid_t pid = -1;
  bool beendet = false;
};

}  // namespace

TEST(Dateisperre, TheMarkLiesBesideTheDocumentAndGoesWithTheDocument) {
  Ordner o;
  EXPECT_EQ(o.Sperre(), o.pfad + "/.Haus am Hang.zvi.sperre");
  EXPECT_EQ(Dateisperre::Sperrdatei("Haus.zvi"), ".Haus.zvi.sperre");
  {
    Dateisperre s;
    ASSERT_TRUE(s.Nimm(o.dokument));
    EXPECT_EQ(o.Inhalt(), SperreVon(getpid()));
    // This program's own mark is no other program's.
    EXPECT_EQ(Dateisperre::FremderHalter(o.dokument), 0);
    // The next document takes the mark with it.
    const std::string zweites = o.pfad + "/Zweites.zvi";
    ASSERT_TRUE(s.Nimm(zweites));
    EXPECT_FALSE(std::filesystem::exists(o.Sperre()));
    EXPECT_TRUE(std::filesystem::exists(Dateisperre::Sperrdatei(zweites)));
    ASSERT_TRUE(s.Nimm(o.dokument));
  }
  EXPECT_FALSE(std::filesystem::exists(o.Sperre()));
}

TEST(Dateisperre, ARunningProgramsMarkCountsAndStaysADeadOnesDoesNot) {
  Ordner o;
  Kind anderes;
  ASSERT_GT(anderes.pid, 0);
  o.SchreibeSperre(SperreVon(anderes.pid));
  EXPECT_EQ(Dateisperre::FremderHalter(o.dokument), anderes.pid);
  {
    Dateisperre s;
    EXPECT_FALSE(s.Nimm(o.dokument));
    s.Gib();
    EXPECT_EQ(o.Inhalt(), SperreVon(anderes.pid));
  }
  EXPECT_EQ(o.Inhalt(), SperreVon(anderes.pid));

  const std::string tot = SperreVon(anderes.pid);
  anderes.Ende();
  anderes.beendet = true;
  o.SchreibeSperre(tot);
  EXPECT_EQ(Dateisperre::FremderHalter(o.dokument), 0);
  Dateisperre s;
  EXPECT_TRUE(s.Nimm(o.dokument));
  EXPECT_EQ(o.Inhalt(), SperreVon(getpid()));
}

TEST(Dateisperre, MarksThatCannotBeTrusted) {
  Ordner o;
  const std::string selbst = std::to_string(getpid());
  const struct {
    const char* fall;
    std::string inhalt;
    bool zaehlt;
  } faelle[] = {
      // The id of a running process whose start time is not the one recorded: reused.
      {"wiederverwendet", "1\n99999999999\n" + Rechner() + '\n', false},
      // On another host nothing can be checked: it counts.
      {"anderer Rechner", selbst + "\n1\nanderswo\n", true},
      {"kein Inhalt", "", false},
      {"keine Zahl", "zwölf\n", false},
      {"Zahl mit Rest", "12abc\n", false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    o.SchreibeSperre(f.inhalt);
    EXPECT_EQ(Dateisperre::FremderHalter(o.dokument) != 0, f.zaehlt);
  }
  // Giving up removes only this program's own mark.
  Dateisperre s;
  ASSERT_TRUE(std::filesystem::remove(o.Sperre()));
  ASSERT_TRUE(s.Nimm(o.dokument));
  o.SchreibeSperre("1\n1\nanderswo\n");
  s.Gib();
  EXPECT_TRUE(std::filesystem::exists(o.Sperre()));
}
