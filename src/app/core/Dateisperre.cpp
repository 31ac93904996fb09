#include "app/core/Dateisperre.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <ctime>
#include <fstream>
#include <functional>
#include <sstream>

#include "platform/Deskriptor.h"

namespace {

struct Halter {
  long pid = 0;
  std::string start;
  std::string host;
  long long seit = 0;
  // One program is one process of one host, whenever it took the mark.
  friend bool operator==(const Halter& a, const Halter& b) {
    return a.pid == b.pid && a.start == b.start && a.host == b.host;
  }
};

// No program writes more: a larger mark is read no further.
constexpr std::size_t kMaxGroesse = 64 * 1024;

std::string Rechnername() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

// The start time of a process in clock ticks since boot (field 22 of its stat line): a
// process id reused by another process has another start time. "-" where it cannot be read.
std::string Startzeit(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string zeile;
  if (!std::getline(in, zeile)) return "-";
  // The name in parentheses may hold spaces: count the fields after its closing one.
  const auto klammer = zeile.rfind(')');
  if (klammer == std::string::npos) return "-";
  std::istringstream felder(zeile.substr(klammer + 1));
  std::string feld;
  for (int i = 3; i <= 22; ++i) {
    if (!(felder >> feld)) return "-";
  }
  return feld;
}

// The line of the program with process id pid of this host, taking the mark now.
Halter HalterVon(long pid) {
  return {pid, Startzeit(pid), Rechnername(), static_cast<long long>(std::time(nullptr))};
}

Halter Selbst() { return HalterVon(static_cast<long>(::getpid())); }

// Whether the holder may still have the document open: a process of this host that runs and
// started when the line says; one of another host cannot be checked.
bool Zaehlt(const Halter& h) {
  if (h.host != Rechnername()) return true;
  if (::kill(static_cast<pid_t>(h.pid), 0) != 0 && errno != EPERM) return false;
  if (h.start == "-") return true;
  const std::string jetzt = Startzeit(h.pid);
  return jetzt == "-" || jetzt == h.start;
}

std::vector<Halter> Parse(const std::string& text) {
  std::vector<Halter> halter;
  std::istringstream zeilen(text);
  std::string zeile;
  while (std::getline(zeilen, zeile)) {
    std::istringstream felder(zeile);
    std::string pid, start, host, seit, rest;
    if (!(felder >> pid >> start >> host) || ((felder >> seit) && (felder >> rest))) continue;
    Halter h;
    try {
      std::size_t ende = 0;
      h.pid = std::stol(pid, &ende);
      if (ende != pid.size() || h.pid <= 0) continue;
      if (!seit.empty()) {
        h.seit = std::stoll(seit, &ende);
        if (ende != seit.size() || h.seit <= 0) continue;
      }
    } catch (...) {
      continue;
    }
    h.start = start;
    h.host = host;
    if (std::find(halter.begin(), halter.end(), h) == halter.end()) halter.push_back(h);
  }
  return halter;
}

std::string Text(const std::vector<Halter>& halter) {
  std::string text;
  for (const Halter& h : halter) {
    text += std::to_string(h.pid) + ' ' + h.start + ' ' + h.host;
    if (h.seit > 0) text += ' ' + std::to_string(h.seit);
    text += '\n';
  }
  return text;
}

std::string LiesAlles(int fd) {
  std::string text;
  char puffer[4096];
  while (text.size() < kMaxGroesse) {
    const ssize_t n = ::read(fd, puffer, sizeof puffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    text.append(puffer, static_cast<std::size_t>(n));
  }
  return text;
}

bool SchreibeAlles(int fd, const std::string& text) {
  std::size_t geschrieben = 0;
  while (geschrieben < text.size()) {
    const ssize_t n =
        ::pwrite(fd, text.data() + geschrieben, text.size() - geschrieben, static_cast<off_t>(geschrieben));
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    geschrieben += static_cast<std::size_t>(n);
  }
  return true;
}

// Changes the holders under an exclusive lock of the mark, so that two programs opening or
// closing at once keep each other's lines; the lines that no longer count go, and so does the
// mark without any. The lock is taken again when another program removed the mark meanwhile.
bool Aendere(const std::string& datei, const std::function<void(std::vector<Halter>&)>& aendern) {
  for (int versuch = 0; versuch < 10; ++versuch) {
    const int fd = ::open(datei.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const Deskriptorschluss schliessen{fd};
    if (::flock(fd, LOCK_EX) != 0) return false;
    struct stat offen {
    }, jetzt{};
    if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode)) return false;
    if (::stat(datei.c_str(), &jetzt) != 0 || jetzt.st_ino != offen.st_ino || jetzt.st_dev != offen.st_dev) {
      continue;
    }
    std::vector<Halter> halter = Parse(LiesAlles(fd));
    std::erase_if(halter, [](const Halter& h) { return !Zaehlt(h); });
    aendern(halter);
    if (halter.empty()) return ::unlink(datei.c_str()) == 0 || errno == ENOENT;
    const std::string text = Text(halter);
    return SchreibeAlles(fd, text) && ::ftruncate(fd, static_cast<off_t>(text.size())) == 0;
  }
  return false;
}

}  // namespace

std::string Dateisperre::Sperrdatei(const std::string& dokument) {
  const auto schnitt = dokument.rfind('/');
  const std::string ordner = schnitt == std::string::npos ? std::string() : dokument.substr(0, schnitt + 1);
  const std::string name = schnitt == std::string::npos ? dokument : dokument.substr(schnitt + 1);
  return ordner + '.' + name + ".sperre";
}

std::string Dateisperre::Eintrag(long pid) { return Text({HalterVon(pid)}); }

std::vector<long> Dateisperre::FremdeHalter(const std::string& dokument) {
  std::vector<long> pids;
  for (const Fremder& f : Fremde(dokument)) pids.push_back(f.pid);
  return pids;
}

std::vector<Dateisperre::Fremder> Dateisperre::Fremde(const std::string& dokument) {
  std::vector<Fremder> fremde;
  if (dokument.empty()) return fremde;
  const int fd = ::open(Sperrdatei(dokument).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fremde;
  struct stat st {};
  std::string text;
  // A writer's lines are read whole.
  if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && ::flock(fd, LOCK_SH) == 0) text = LiesAlles(fd);
  ::close(fd);
  const Halter selbst = Selbst();
  for (const Halter& h : Parse(text)) {
    if (h == selbst || !Zaehlt(h)) continue;
    fremde.push_back({h.pid, h.host, h.seit, h.host == selbst.host});
  }
  return fremde;
}

bool Dateisperre::Nimm(const std::string& dokument) {
  if (dokument == dokument_) return true;
  Gib();
  if (dokument.empty()) return false;
  const Halter selbst = Selbst();
  if (!Aendere(Sperrdatei(dokument), [&](std::vector<Halter>& halter) {
        std::erase(halter, selbst);
        halter.push_back(selbst);
      })) {
    return false;
  }
  dokument_ = dokument;
  return true;
}

void Dateisperre::Gib() {
  if (dokument_.empty()) return;
  const Halter selbst = Selbst();
  Aendere(Sperrdatei(dokument_), [&](std::vector<Halter>& halter) { std::erase(halter, selbst); });
  dokument_.clear();
}
