#include "model/Projektdokument.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "model/Phase.h"
#include "platform/Archive.h"
#include "platform/Deskriptor.h"

namespace Projektdokument {

namespace {

// Codes stay within 32 bits: the zone digit group is at most 20.
constexpr int kMaxZone = 20;

template <class List>
bool PruefeMassnahmen(const List& list, int slots) {
  for (const auto* e : list) {
    if (!e || e->Massnahmen.GetSize() != slots) return false;
    for (const auto* m : e->Massnahmen) {
      if (!m) return false;
    }
  }
  return true;
}

bool Fail(std::string* grund, const char* text) {
  if (grund) *grund = text;
  return false;
}

}  // namespace

std::vector<std::uint8_t> Schreibe(Haus& haus, const DOptionen& optionen) {
  Archive ar;
  haus.Serialize(ar);
  // The options follow the building and are written with the building's version.
  DOptionen kopie = optionen;
  kopie.Serialize(ar, haus.Version);
  return ar.GetBuffer();
}

bool Pruefe(const Haus& haus, std::string* grund) {
  if (haus.Phase < Eingabephase::kIntro || haus.Phase > Eingabephase::kErgebnis) return Fail(grund, "phase");
  if (haus.Berechnungsverfahren < Haus::kVerfahrenEnEV || haus.Berechnungsverfahren > Haus::kVerfahrenWsvo)
    return Fail(grund, "method");
  if (haus.Klimaregion < 0 || haus.Klimaregion > kKlimaregionen) return Fail(grund, "climate region");
  // One slot for the current state and one per variant: a count that does not fit the
  // per-variant lists is refused before anything is added to it.
  if (haus.AnzahlVarianten < 0 || haus.AnzahlVarianten >= haus.Heizungen.GetSize()) {
    return Fail(grund, "variant count");
  }
  const int slots = haus.AnzahlVarianten + 1;
  if (haus.Heizungen.GetSize() != slots || haus.Ergebnisse.GetSize() != slots) {
    return Fail(grund, "per-variant lists");
  }
  for (const auto* h : haus.Heizungen) {
    if (!h) return Fail(grund, "heating record");
  }
  for (const auto* b : haus.Ergebnisse) {
    if (!b) return Fail(grund, "result record");
  }
  if (!PruefeMassnahmen(haus.Flachdaecher, slots) || !PruefeMassnahmen(haus.Steildaecher, slots) ||
      !PruefeMassnahmen(haus.Decken, slots) || !PruefeMassnahmen(haus.Waende, slots) ||
      !PruefeMassnahmen(haus.Boeden, slots) || !PruefeMassnahmen(haus.Fenster, slots)) {
    return Fail(grund, "measure lists");
  }
  if (haus.Zonen.GetSize() < 1) return Fail(grund, "zones");
  for (const auto* z : haus.Zonen) {
    if (!z) return Fail(grund, "zone record");
  }
  for (const auto* p : haus.Flaechen) {
    if (!p) return Fail(grund, "surface record");
    if (p->Code >= 0 && p->Code / 100000000 > kMaxZone) return Fail(grund, "surface code");
  }
  if (haus.ZonenZaehler < 0 || haus.ZonenZaehler > kMaxZone + 1) return Fail(grund, "zone counter");
  for (const auto* g : haus.Gauben) {
    if (!g) return Fail(grund, "dormer record");
  }
  for (const auto* d : haus.Daecher) {
    if (!d) return Fail(grund, "roof record");
  }
  return true;
}

std::unique_ptr<Haus> Lese(std::span<const std::uint8_t> bytes, DOptionen& optionen, std::string* fehler) {
  auto unerwartet = [fehler] {
    if (fehler) *fehler = kUnerwartetesFormat;
    return nullptr;
  };
  // Whatever a hostile document makes the reader throw (a broken archive, a count that no
  // memory can hold, a length no container takes), it refuses the document and no more.
  try {
    auto haus = std::make_unique<Haus>();
    DOptionen neu = optionen;
    Archive ar(bytes);
    haus->Serialize(ar);
    neu.Serialize(ar, haus->Version);
    if (!Pruefe(*haus)) return unerwartet();
    optionen = neu;
    return haus;
  } catch (const ArchiveException&) {
    return unerwartet();
  } catch (const std::exception&) {
    return unerwartet();
  }
}

namespace {

std::string Meldung(const std::string& path, const char* text) { return "Die Datei " + path + text; }

// The file a path names, through any symbolic links: saving writes the link's target and
// keeps the link. A relative link resolves against the folder of the link.
std::string Linkziel(const std::string& path) {
  namespace fs = std::filesystem;
  fs::path p(path);
  for (int i = 0; i < 40; ++i) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(p, ec)) || ec) return p.string();
    const fs::path ziel = fs::read_symlink(p, ec);
    if (ec) return p.string();
    p = ziel.is_absolute() ? ziel : p.parent_path() / ziel;
  }
  return p.string();
}

bool SchreibeAlles(int fd, const std::uint8_t* data, std::size_t size) {
  while (size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

void SyncOrdner(const std::string& ordner) {
  const int fd = ::open(ordner.empty() ? "." : ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

std::string TempPfad(const std::string& ziel) { return ziel + ".tmp"; }

bool EntferneTempdatei(const std::string& path) {
  const std::string temp = TempPfad(Linkziel(path));
  const int fd = ::open(temp.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  const Deskriptorschluss schliessen{fd};
  struct stat offen {
  }, jetzt{};
  // Only the file that was locked is removed, not one a save put in its place meanwhile.
  if (::fstat(fd, &offen) != 0 || !S_ISREG(offen.st_mode) || ::flock(fd, LOCK_EX | LOCK_NB) != 0) return false;
  if (::lstat(temp.c_str(), &jetzt) != 0 || jetzt.st_ino != offen.st_ino || jetzt.st_dev != offen.st_dev) {
    return false;
  }
  return ::unlink(temp.c_str()) == 0;
}

std::string Schreibursache(int fehlernummer) {
  switch (fehlernummer) {
    case EACCES:
    case EPERM: return "Sie haben keine Berechtigung, in diesen Ordner zu schreiben.";
    case EROFS: return "Der Datenträger ist schreibgeschützt.";
    case ENOSPC:
    case EDQUOT: return "Auf dem Datenträger ist nicht genug Platz frei.";
    case ENOENT:
    case ENOTDIR: return "Der Ordner existiert nicht.";
    case ENAMETOOLONG: return "Der Dateiname ist zu lang.";
    case EIO: return "Der Datenträger meldet einen Schreibfehler.";
    default: return "Das System meldet den Fehler Nr. " + std::to_string(fehlernummer) + ".";
  }
}

bool Speichere(const std::string& path, Haus& haus, const DOptionen& optionen, std::string* fehler,
               int* fehlernummer) {
  if (fehlernummer) *fehlernummer = 0;
  const auto fail = [&](const char* text) {
    if (fehler) *fehler = Meldung(path, text);
    return false;
  };
  // A step the system refused: its reason goes with the message.
  const auto systemfehler = [&](int nummer) {
    if (fehlernummer) *fehlernummer = nummer;
    return fail(kNichtGeschrieben);
  };
  std::vector<std::uint8_t> bytes;
  try {
    bytes = Schreibe(haus, optionen);
  } catch (const std::exception&) {
    return fail(kNichtGeschrieben);
  }
  if (bytes.size() > kMaxDokumentgroesse) return fail(" wäre zu groß für ein Dokument.");

  const std::string ziel = Linkziel(path);
  struct stat st {};
  const bool vorhanden = ::stat(ziel.c_str(), &st) == 0;
  if (vorhanden && !S_ISREG(st.st_mode)) return fail(" ist keine Datei.");
  // A file without any write permission is read-only for its owner's intent, also for a user
  // whom the system would let write it anyway.
  if (vorhanden && ((st.st_mode & 0222) == 0 || ::access(ziel.c_str(), W_OK) != 0)) {
    // On a read-only medium it is not the file that refuses.
    if (errno == EROFS && (st.st_mode & 0222) != 0) return systemfehler(EROFS);
    return fail(" ist schreibgeschützt.");
  }

  // One fixed temporary name beside the file: what an interrupted save left behind is
  // removed by the next one.
  const std::string temp = TempPfad(ziel);
  ::unlink(temp.c_str());
  const int fd =
      ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, vorhanden ? 0600 : 0666);
  if (fd < 0) return systemfehler(errno);
  // Locked while it is written and until it has its name: the opening of the document leaves
  // it alone meanwhile (EntferneTempdatei). The second descriptor holds the lock past the
  // close, whose failure counts.
  ::flock(fd, LOCK_EX);
  const Deskriptorschluss loslassen{::dup(fd)};
  int nummer = 0;
  const auto merke = [&nummer](bool gelungen) {
    if (!gelungen && nummer == 0) nummer = errno;
    return gelungen;
  };
  bool ok = merke(SchreibeAlles(fd, bytes.data(), bytes.size()));
  if (ok && vorhanden) {
    // The file keeps its permissions and, where the system lets us, its owner and group.
    ok = merke(::fchmod(fd, st.st_mode & 07777) == 0);
    if (ok && ::fchown(fd, st.st_uid, st.st_gid) != 0 && ::fchown(fd, static_cast<uid_t>(-1), st.st_gid) != 0) {
      // Another owner cannot be kept; the permissions are.
    }
  }
  // The data is on the disk before the name points at it.
  ok = ok && merke(::fsync(fd) == 0);
  ok = merke(::close(fd) == 0) && ok;
  if (ok) ok = merke(::rename(temp.c_str(), ziel.c_str()) == 0);
  if (!ok) {
    ::unlink(temp.c_str());
    return systemfehler(nummer);
  }
  SyncOrdner(std::filesystem::path(ziel).parent_path().string());
  return true;
}

std::unique_ptr<Haus> Oeffne(const std::string& path, DOptionen& optionen, std::string* fehler) {
  const auto fail = [&](const char* text) -> std::unique_ptr<Haus> {
    if (fehler) *fehler = Meldung(path, text);
    return nullptr;
  };
  // Opened without blocking, so that a FIFO cannot hang the program; only a regular file of
  // a size that a document can have is read.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return fail(kNichtGeoeffnet);
  const Deskriptorschluss schliessen{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(kNichtGeoeffnet);
  if (!S_ISREG(st.st_mode)) return fail(" ist keine Datei und kann nicht geöffnet werden.");
  if (st.st_size < 0 || static_cast<std::uint64_t>(st.st_size) > kMaxDokumentgroesse) {
    return fail(" ist zu groß für ein Dokument.");
  }
  try {
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(st.st_size));
    std::size_t gelesen = 0;
    while (gelesen < bytes.size()) {
      const ssize_t n = ::read(fd, bytes.data() + gelesen, bytes.size() - gelesen);
      if (n < 0) {
        if (errno == EINTR) continue;
        return fail(" konnte nicht gelesen werden.");
      }
      if (n == 0) break;
      gelesen += static_cast<std::size_t>(n);
    }
    // A file that shrank while it was read is what was read of it.
    bytes.resize(gelesen);
    return Lese(bytes, optionen, fehler);
  } catch (const std::exception&) {
    return fail(" konnte nicht gelesen werden.");
  }
}

}  // namespace Projektdokument
