#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/core/Dateisperre.h"
#include "app/core/Sperrzeilen.h"

namespace {

struct Ordner {
  Ordner() {
    char muster[] = "/tmp/dateisperreXXXXXX";
    pfad = mkdtemp(muster);
    dokument = pfad + "/Haus am Hang.zvi";
  }
  ~Ordner() { std::filesystem::remove_all(pfad); }
  std::string Sperre() const { return Dateisperre::Sperrdatei(dokument); }
  // The lines without the time they were taken at.
  std::string Inhalt() const {
    std::ifstream in(Sperre());
    std::ostringstream text;
    text << in.rdbuf();
    return OhneZeit(text.str());
  }
  void SchreibeSperre(const std::string& inhalt) const { std::ofstream(Sperre(), std::ios::trunc) << inhalt; }
  std::string pfad, dokument;
};

std::string Rechner() {
  char name[256] = {};
  gethostname(name, sizeof name - 1);
  return name;
}

// The line a program of that process writes: the id, its start time, the host.
std::string SperreVon(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string zeile;
  std::getline(in, zeile);
  std::istringstream felder(zeile.substr(zeile.rfind(')') + 1));
  std::string feld;
  for (int i = 3; i <= 22; ++i) felder >> feld;
  return std::to_string(pid) + ' ' + feld + ' ' + Rechner() + '\n';
}

// What another program on the document sees: the holders counted in a process of its own.
std::vector<long> HalterFuerEinAnderes(const std::string& dokument) {
  int rohr[2];
  if (pipe(rohr) != 0) return {};
  const pid_t kind = fork();
  if (kind == 0) {
    close(rohr[0]);
    for (long pid : Dateisperre::FremdeHalter(dokument)) {
      if (write(rohr[1], &pid, sizeof pid) != sizeof pid) _exit(1);
    }
    _exit(0);
  }
  close(rohr[1]);
  std::vector<long> pids;
  long pid = 0;
  while (read(rohr[0], &pid, sizeof pid) == sizeof pid) pids.push_back(pid);
  close(rohr[0]);
  waitpid(kind, nullptr, 0);
  return pids;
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

// Another program with the document open: a child process that marks it and gives the mark up
// when told (Schliesse), as the program does when it closes the document.
struct HaltendesKind {
  explicit HaltendesKind(const std::string& dokument) {
    int bereit[2], ende[2];
    if (pipe(bereit) != 0 || pipe(ende) != 0) return;
    pid = fork();
    if (pid == 0) {
      close(bereit[0]);
      close(ende[1]);
      {
        Dateisperre s;
        const char ok = s.Nimm(dokument) ? 1 : 0;
        if (write(bereit[1], &ok, 1) != 1) _exit(1);
        char c;
        if (read(ende[0], &c, 1) < 0) _exit(1);
      }
      _exit(0);
    }
    close(bereit[1]);
    close(ende[0]);
    schluss_ = ende[1];
    char ok = 0;
    genommen = read(bereit[0], &ok, 1) == 1 && ok == 1;
    close(bereit[0]);
  }
  void Schliesse() {
    if (schluss_ < 0) return;
    const char c = 0;
    if (write(schluss_, &c, 1) != 1) return;
    close(schluss_);
    schluss_ = -1;
    waitpid(pid, nullptr, 0);
  }
  ~HaltendesKind() { Schliesse(); }
  pid_t pid = -1;
  bool genommen = false;

 private:
  int schluss_ = -1;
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
    EXPECT_EQ(OhneZeit(Dateisperre::Eintrag(getpid())), SperreVon(getpid()));
    // This program's own mark is no other program's.
    EXPECT_TRUE(Dateisperre::FremdeHalter(o.dokument).empty());
    // The next document takes the mark with it.
    const std::string zweites = o.pfad + "/Zweites.zvi";
    ASSERT_TRUE(s.Nimm(zweites));
    EXPECT_FALSE(std::filesystem::exists(o.Sperre()));
    EXPECT_TRUE(std::filesystem::exists(Dateisperre::Sperrdatei(zweites)));
    ASSERT_TRUE(s.Nimm(o.dokument));
  }
  EXPECT_FALSE(std::filesystem::exists(o.Sperre()));
}

// A opens, B opens it anyway, A closes: B's line stays, and the next program learns of B.
TEST(Dateisperre, EveryProgramThatHasTheDocumentOpenIsKnownToTheNext) {
  Ordner o;
  HaltendesKind a(o.dokument);
  ASSERT_TRUE(a.genommen);
  EXPECT_EQ(Dateisperre::FremdeHalter(o.dokument), std::vector<long>{a.pid});
  {
    Dateisperre b;
    ASSERT_TRUE(b.Nimm(o.dokument));
    EXPECT_EQ(o.Inhalt(), SperreVon(a.pid) + SperreVon(getpid()));
    EXPECT_EQ(HalterFuerEinAnderes(o.dokument), (std::vector<long>{a.pid, getpid()}));
    a.Schliesse();
    EXPECT_EQ(o.Inhalt(), SperreVon(getpid()));
    EXPECT_EQ(HalterFuerEinAnderes(o.dokument), std::vector<long>{getpid()});
  }
  // The last one takes the mark with it.
  EXPECT_FALSE(std::filesystem::exists(o.Sperre()));
}

TEST(Dateisperre, ADeadProgramsLineNeitherCountsNorStays) {
  Ordner o;
  Kind anderes;
  ASSERT_GT(anderes.pid, 0);
  Kind lebt;
  ASSERT_GT(lebt.pid, 0);
  const std::string tot = SperreVon(anderes.pid);
  anderes.Ende();
  anderes.beendet = true;
  o.SchreibeSperre(tot + SperreVon(lebt.pid));
  EXPECT_EQ(Dateisperre::FremdeHalter(o.dokument), std::vector<long>{lebt.pid});
  Dateisperre s;
  ASSERT_TRUE(s.Nimm(o.dokument));
  EXPECT_EQ(o.Inhalt(), SperreVon(lebt.pid) + SperreVon(getpid()));
  s.Gib();
  EXPECT_EQ(o.Inhalt(), SperreVon(lebt.pid));
}

TEST(Dateisperre, LinesThatCannotBeTrusted) {
  Ordner o;
  const std::string selbst = std::to_string(getpid());
  const struct {
    const char* fall;
    std::string inhalt;
    bool zaehlt;
  } faelle[] = {
      // The id of a running process whose start time is not the one recorded: reused.
      {"wiederverwendet", "1 99999999999 " + Rechner() + '\n', false},
      // On another host nothing can be checked: it counts.
      {"anderer Rechner", selbst + " 1 anderswo\n", true},
      {"kein Inhalt", "", false},
      {"keine Zahl", "zwölf 1 anderswo\n", false},
      {"Zahl mit Rest", "12abc 1 anderswo\n", false},
      {"zu wenig Felder", "12 anderswo\n", false},
      {"zu viele Felder", "12 1 anderswo mehr\n", false},
      // The three lines of one holder of an older mark are no line of their own.
      {"alte Form", "12\n1\nanderswo\n", false},
      {"Binärdaten", std::string("\0\xff\n\x01 2 3", 9), false},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    o.SchreibeSperre(f.inhalt);
    EXPECT_EQ(!Dateisperre::FremdeHalter(o.dokument).empty(), f.zaehlt);
  }
  // A mark full of rubbish is written anew with the lines that count, this program's added;
  // giving up removes only this program's own.
  o.SchreibeSperre("Unsinn\n" + selbst + " 1 anderswo\n\n12abc 1 x\n");
  Dateisperre s;
  ASSERT_TRUE(s.Nimm(o.dokument));
  EXPECT_EQ(o.Inhalt(), selbst + " 1 anderswo\n" + SperreVon(getpid()));
  s.Gib();
  EXPECT_EQ(o.Inhalt(), selbst + " 1 anderswo\n");
}

// A program on another host cannot be asked whether it still runs: the mark tells where and
// since when it has the document, and so does every line this program writes.
TEST(Dateisperre, AProgramOnAnotherHostIsNamedWithItsHostAndSinceWhen) {
  Ordner o;
  const long long vorher = static_cast<long long>(std::time(nullptr));
  {
    HaltendesKind hier(o.dokument);
    ASSERT_TRUE(hier.genommen);
    const std::vector<Dateisperre::Fremder> fremde = Dateisperre::Fremde(o.dokument);
    ASSERT_EQ(fremde.size(), 1u);
    EXPECT_TRUE(fremde[0].hier);
    EXPECT_EQ(fremde[0].host, Rechner());
    EXPECT_GE(fremde[0].seit, vorher);
    EXPECT_LE(fremde[0].seit, static_cast<long long>(std::time(nullptr)));
  }
  const struct {
    const char* fall;
    std::string zeile;
    long long seit;  // -1: the line does not count
  } faelle[] = {
      {"mit Zeit", "12 1 anderswo 1766700000\n", 1766700000},
      // As an earlier program wrote it.
      {"ohne Zeit", "12 1 anderswo\n", 0},
      {"Zeit keine Zahl", "12 1 anderswo gestern\n", -1},
      {"Zeit null", "12 1 anderswo 0\n", -1},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    o.SchreibeSperre(f.zeile);
    const std::vector<Dateisperre::Fremder> fremde = Dateisperre::Fremde(o.dokument);
    if (f.seit < 0) {
      EXPECT_TRUE(fremde.empty());
      continue;
    }
    ASSERT_EQ(fremde.size(), 1u);
    EXPECT_FALSE(fremde[0].hier);
    EXPECT_EQ(fremde[0].host, "anderswo");
    EXPECT_EQ(fremde[0].seit, f.seit);
  }
  // Rewritten by this program, the other host's line keeps its time.
  o.SchreibeSperre("12 1 anderswo 1766700000\n");
  Dateisperre s;
  ASSERT_TRUE(s.Nimm(o.dokument));
  std::ifstream in(o.Sperre());
  std::string erste;
  std::getline(in, erste);
  EXPECT_EQ(erste, "12 1 anderswo 1766700000");
}
