#include "app/core/Dateisperre.h"

#include <sys/types.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace {

struct Halter {
  long pid = 0;
  std::string start;
  std::string host;
};

std::string Rechnername() {
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

// The start time of a process in clock ticks since boot (field 22 of its stat line): a
// process id reused by another process has another start time. Empty where it cannot be read.
std::string Startzeit(long pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string zeile;
  if (!std::getline(in, zeile)) return {};
  // The name in parentheses may hold spaces: count the fields after its closing one.
  const auto klammer = zeile.rfind(')');
  if (klammer == std::string::npos) return {};
  std::istringstream felder(zeile.substr(klammer + 1));
  std::string feld;
  for (int i = 3; i <= 22; ++i) {
    if (!(felder >> feld)) return {};
  }
  return feld;
}

bool Laeuft(const Halter& h) {
  if (h.pid <= 0) return false;
  if (::kill(static_cast<pid_t>(h.pid), 0) != 0 && errno != EPERM) return false;
  if (h.start.empty()) return true;
  const std::string jetzt = Startzeit(h.pid);
  return jetzt.empty() || jetzt == h.start;
}

bool Lies(const std::string& datei, Halter* h) {
  std::ifstream in(datei);
  if (!in) return false;
  std::string pid;
  if (!std::getline(in, pid)) return false;
  std::getline(in, h->start);
  std::getline(in, h->host);
  try {
    std::size_t ende = 0;
    h->pid = std::stol(pid, &ende);
    if (ende != pid.size()) return false;
  } catch (...) {
    return false;
  }
  return true;
}

}  // namespace

std::string Dateisperre::Sperrdatei(const std::string& dokument) {
  const auto schnitt = dokument.rfind('/');
  const std::string ordner = schnitt == std::string::npos ? std::string() : dokument.substr(0, schnitt + 1);
  const std::string name = schnitt == std::string::npos ? dokument : dokument.substr(schnitt + 1);
  return ordner + '.' + name + ".sperre";
}

long Dateisperre::FremderHalter(const std::string& dokument) {
  Halter h;
  if (dokument.empty() || !Lies(Sperrdatei(dokument), &h)) return 0;
  if (h.host == Rechnername()) {
    if (h.pid == static_cast<long>(::getpid()) || !Laeuft(h)) return 0;
  }
  return h.pid > 0 ? h.pid : 0;
}

bool Dateisperre::Nimm(const std::string& dokument) {
  if (dokument == dokument_) return true;
  Gib();
  if (dokument.empty() || FremderHalter(dokument) != 0) return false;
  const long pid = static_cast<long>(::getpid());
  const std::string datei = Sperrdatei(dokument);
  {
    std::ofstream out(datei, std::ios::trunc);
    out << pid << '\n' << Startzeit(pid) << '\n' << Rechnername() << '\n';
    if (!out.flush()) {
      out.close();
      std::remove(datei.c_str());
      return false;
    }
  }
  dokument_ = dokument;
  return true;
}

void Dateisperre::Gib() {
  if (dokument_.empty()) return;
  const std::string datei = Sperrdatei(dokument_);
  Halter h;
  if (Lies(datei, &h) && h.pid == static_cast<long>(::getpid()) && h.host == Rechnername()) {
    std::remove(datei.c_str());
  }
  dokument_.clear();
}
