#include "model/Klimadaten.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <ctime>
#include <map>
#include <memory>
#include <mutex>
#include <string_view>

#include "platform/Deskriptor.h"
#include "platform/ProgrammVerzeichnis.h"

namespace {

// Lines are counted as the program always counted them: with a buffer of 199 characters, so a
// line longer than 198 characters counts as more than one.
constexpr std::size_t kZeilenpuffer = 198;

// The installed file has about 10 kB; more than a megabyte is not a climate file.
constexpr off_t kMaxDateigroesse = 1 << 20;

// What each of the eight rows of a region holds, and the values a climate can have there. The
// radiation unit is not fixed by the file (monthly sums in kWh/m² or MJ/m²); the bound holds
// either. Heating days are bounded by the month itself.
struct Zeilenart {
  const char* name;
  bool ganzzahlig;
  double min;
  double max;
  bool hoechstensMonatstage = false;
};
constexpr Zeilenart kZeilen[8] = {
    {"Strahlung horizontal", false, 0, 2000}, {"Strahlung Süd", false, 0, 2000},
    {"Strahlung West", false, 0, 2000},       {"Strahlung Ost", false, 0, 2000},
    {"Strahlung Nord", false, 0, 2000},       {"Außentemperatur", false, -60, 60},
    {"Heiztage", true, 0, 31, true},          {"Heizgradtage", true, 0, 3100},
};
constexpr int kMonatstage[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr const char* kMonate[12] = {"Januar", "Februar", "März",      "April",   "Mai",      "Juni",
                                     "Juli",   "August",  "September", "Oktober", "November", "Dezember"};

std::string Zahltext(double v) {
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, r.ptr);
}

class Leser {
 public:
  explicit Leser(std::string_view text) : m_text(text) {}

  bool SkipLines(int count) {
    for (int i = 0; i < count; ++i) {
      if (m_pos >= m_text.size()) return false;
      const std::size_t rest = std::min(kZeilenpuffer, m_text.size() - m_pos);
      const void* ende = std::memchr(m_text.data() + m_pos, '\n', rest);
      m_pos +=
          ende ? static_cast<std::size_t>(static_cast<const char*>(ende) - (m_text.data() + m_pos)) + 1 : rest;
    }
    return true;
  }

  // The line of the file at a position, from 1 (counted only for a message).
  int Zeile(std::size_t pos) const {
    int n = 1;
    const char* p = m_text.data();
    const char* ende = p + std::min(pos, m_text.size());
    while ((p = static_cast<const char*>(std::memchr(p, '\n', static_cast<std::size_t>(ende - p))))) {
      ++n;
      ++p;
    }
    return n;
  }
  int Zeile() const { return Zeile(m_pos); }

  // The twelve values of one row, which is one line: reads the line and its end.
  KlimaStatus ReadRow(const Zeilenart& art, std::array<double, 12>& row, KlimaFehler& f) {
    const std::size_t anfang = m_pos;
    for (int m = 0; m < 12; ++m) {
      const auto fehler = [&](KlimaStatus s, std::string grund) {
        f.zeile = Zeile(anfang);
        f.feld = std::string(art.name) + ", " + kMonate[m];
        f.grund = std::move(grund);
        return s;
      };
      SkipBlanks();
      if (m_pos >= m_text.size()) {
        return fehler(KlimaStatus::DateiFehler,
                      m == 0 ? "die Datei endet vor dieser Zeile" : "die Datei endet mitten in der Zeile");
      }
      if (m_text[m_pos] == '\n') {
        return fehler(KlimaStatus::DateiFehler, "die Zeile hat nur " + std::to_string(m) + " von 12 Werten");
      }
      double v = 0;
      const bool gelesen = art.ganzzahlig ? ReadInt(v) : ReadReal(v);
      if (!gelesen || !AtDelimiter()) return fehler(KlimaStatus::DateiFehler, "keine Zahl");
      const double max = art.hoechstensMonatstage ? kMonatstage[m] : art.max;
      if (!std::isfinite(v) || v < art.min || v > max) {
        return fehler(KlimaStatus::Unplausibel, "der Wert " + Zahltext(v) + " liegt nicht zwischen " +
                                                    Zahltext(art.min) + " und " + Zahltext(max));
      }
      row[static_cast<std::size_t>(m)] = v;
    }
    SkipBlanks();
    const auto fehler = [&](const char* grund) {
      f.zeile = Zeile(anfang);
      f.feld = art.name;
      f.grund = grund;
      return KlimaStatus::DateiFehler;
    };
    // A row cut off by the end of the file may have lost digits of its last value.
    if (m_pos >= m_text.size()) return fehler("die Zeile endet nicht mit einem Zeilenende (Datei abgeschnitten?)");
    if (m_text[m_pos] != '\n') return fehler("die Zeile hat mehr als 12 Werte");
    ++m_pos;
    return KlimaStatus::Ok;
  }

 private:
  // A real number: optional sign, digits with a point or a comma, optional exponent. Read with
  // single precision, as the file format always was.
  bool ReadReal(double& out) {
    std::string number;
    std::size_t p = m_pos;
    if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-')) {
      if (m_text[p] == '-') number += '-';
      ++p;
    }
    bool digits = false;
    while (p < m_text.size() && IsDigit(m_text[p])) {
      number += m_text[p++];
      digits = true;
    }
    if (p < m_text.size() && (m_text[p] == '.' || m_text[p] == ',')) {
      const std::size_t q = p + 1;
      if (digits || (q < m_text.size() && IsDigit(m_text[q]))) {
        number += '.';
        ++p;
        while (p < m_text.size() && IsDigit(m_text[p])) {
          number += m_text[p++];
          digits = true;
        }
      }
    }
    if (!digits) return false;
    if (p < m_text.size() && (m_text[p] == 'e' || m_text[p] == 'E')) {
      std::size_t q = p + 1;
      std::string exp = "e";
      if (q < m_text.size() && (m_text[q] == '+' || m_text[q] == '-')) exp += m_text[q++];
      if (q < m_text.size() && IsDigit(m_text[q])) {
        while (q < m_text.size() && IsDigit(m_text[q])) exp += m_text[q++];
        number += exp;
        p = q;
      }
    }
    // The text has only C-locale characters now; the conversion does not depend on a locale.
    float value = 0.0f;
    const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
    if (r.ec != std::errc() || r.ptr != number.data() + number.size()) return false;
    m_pos = p;
    out = static_cast<double>(value);
    return true;
  }

  // An integer, always decimal (a leading zero does not make it octal).
  bool ReadInt(double& out) {
    std::size_t p = m_pos;
    bool negative = false;
    if (p < m_text.size() && (m_text[p] == '+' || m_text[p] == '-')) negative = m_text[p++] == '-';
    long long value = 0;
    bool digits = false;
    while (p < m_text.size() && IsDigit(m_text[p])) {
      if (value < 1000000000LL) value = value * 10 + (m_text[p] - '0');
      ++p;
      digits = true;
    }
    if (!digits) return false;
    m_pos = p;
    out = static_cast<double>(negative ? -value : value);
    return true;
  }

  static bool IsDigit(char c) { return c >= '0' && c <= '9'; }
  static bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; }
  void SkipBlanks() {
    while (m_pos < m_text.size() && IsBlank(m_text[m_pos])) ++m_pos;
  }
  // A value ends at a blank, at the end of its line or at the end of the file.
  bool AtDelimiter() const { return m_pos >= m_text.size() || m_text[m_pos] == '\n' || IsBlank(m_text[m_pos]); }

  std::string_view m_text;
  std::size_t m_pos = 0;
};

// The climate file is read once per path and file state and shared: every new building loads
// a region, and a program opening documents would otherwise read the file for each of them.
struct Dateistand {
  dev_t dev = 0;
  ino_t ino = 0;
  off_t size = 0;
  std::int64_t mtime = 0;
  std::int64_t ctime = 0;
  bool operator==(const Dateistand&) const = default;
};

std::int64_t Nanos(const timespec& t) { return std::int64_t{t.tv_sec} * 1000000000 + t.tv_nsec; }

Dateistand StandVon(const struct stat& st) {
  return {st.st_dev, st.st_ino, st.st_size, Nanos(st.st_mtim), Nanos(st.st_ctim)};
}

// A file changed within the last two seconds may change again within the resolution of its
// time stamps: it is read anew rather than taken from the cache.
bool Frisch(const Dateistand& stand) {
  timespec jetzt{};
  clock_gettime(CLOCK_REALTIME, &jetzt);
  const std::int64_t n = Nanos(jetzt);
  constexpr std::int64_t kZweiSekunden = 2000000000;
  return n - stand.mtime < kZweiSekunden;
}

// A file's text and the regions read from it so far: a region's result depends on the text
// alone, so it is read once per text and shared like the text.
struct Inhalt {
  std::string text;
  std::array<std::once_flag, kKlimaregionen> einmal;
  std::array<std::shared_ptr<const KlimaregionErgebnis>, kKlimaregionen> regionen;
};

struct Eintrag {
  Dateistand stand;
  std::shared_ptr<Inhalt> inhalt;
};

std::mutex& CacheMutex() {
  static std::mutex m;
  return m;
}
std::map<std::string, Eintrag>& Cache() {
  static std::map<std::string, Eintrag> c;
  return c;
}

KlimaStatus Fehlschlag(KlimaFehler* fehler, const std::string& path, KlimaStatus s, std::string grund) {
  if (fehler) {
    *fehler = KlimaFehler{};
    fehler->datei = path;
    fehler->grund = std::move(grund);
  }
  return s;
}

// The file's text; a FIFO, a device or a folder is refused without being read, so that
// nothing hangs or reads forever.
KlimaStatus LeseDatei(const std::string& path, std::shared_ptr<Inhalt>& text, KlimaFehler* fehler) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) {
    return Fehlschlag(fehler, path, KlimaStatus::DateiFehlt, "die Datei kann nicht geöffnet werden");
  }
  if (!S_ISREG(st.st_mode)) {
    return Fehlschlag(fehler, path, KlimaStatus::DateiFehlt, "das ist keine Datei");
  }
  {
    std::lock_guard lock(CacheMutex());
    const auto it = Cache().find(path);
    if (it != Cache().end() && it->second.stand == StandVon(st) && !Frisch(it->second.stand)) {
      text = it->second.inhalt;
      return KlimaStatus::Ok;
    }
  }
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    return Fehlschlag(fehler, path, KlimaStatus::DateiFehlt, "die Datei kann nicht geöffnet werden");
  }
  const Deskriptorschluss schliessen{fd};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    return Fehlschlag(fehler, path, KlimaStatus::DateiFehlt, "das ist keine Datei");
  }
  if (st.st_size > kMaxDateigroesse) {
    return Fehlschlag(fehler, path, KlimaStatus::DateiFehler, "die Datei ist zu groß für eine Klimadatei");
  }
  auto neu = std::make_shared<Inhalt>();
  std::string& inhalt = neu->text;
  inhalt.resize(static_cast<std::size_t>(st.st_size) + 1);
  std::size_t gelesen = 0;
  while (gelesen < inhalt.size()) {
    const ssize_t n = ::read(fd, inhalt.data() + gelesen, inhalt.size() - gelesen);
    if (n < 0) {
      if (errno == EINTR) continue;
      return Fehlschlag(fehler, path, KlimaStatus::DateiFehler, "die Datei kann nicht gelesen werden");
    }
    if (n == 0) break;
    gelesen += static_cast<std::size_t>(n);
  }
  // A file that grew while it was read is read as far as its size said.
  inhalt.resize(std::min(gelesen, static_cast<std::size_t>(st.st_size)));
  text = neu;
  const Dateistand stand = StandVon(st);
  if (!Frisch(stand)) {
    std::lock_guard lock(CacheMutex());
    Cache()[path] = Eintrag{stand, text};
  }
  return KlimaStatus::Ok;
}

}  // namespace

std::shared_ptr<const std::string> KlimadateiText(const std::string& path, KlimaStatus* status,
                                                  KlimaFehler* fehler) {
  std::shared_ptr<Inhalt> inhalt;
  const KlimaStatus s = LeseDatei(path, inhalt, fehler);
  if (status) *status = s;
  if (s != KlimaStatus::Ok) return nullptr;
  return std::shared_ptr<const std::string>(inhalt, &inhalt->text);
}

std::string KlimaFehler::Meldung() const {
  std::string text = "Die Klimadatei " + datei;
  if (zeile > 0) text += ", Zeile " + std::to_string(zeile);
  if (!feld.empty()) text += " (" + feld + ")";
  text += ": " + grund + ".";
  return text;
}

const char* KlimaregionName(int region) {
  static const char* const kNamen[kKlimaregionen + 1] = {
      "",
      "Nord-/Ostsee",
      "Norddeutsches Tiefland",
      "Ballungsgebiete",
      "Mittelgebirge ohne Hochlagen",
      "Franken / nördl. Baden-Württemberg",
      "Nördl. Oberrheingraben",
      "Südl. Oberrheingraben",
      "Donaubecken",
      "Alpenvorland (600 - 1000 m)",
      "Schwarzwald",
      "Mittelgebirge / Hochlagen",
      "Bodensee",
      "Klimadaten nach DIN 4108-6",
  };
  if (region < 0 || region > kKlimaregionen) return "";
  return kNamen[region];
}

// The program's folder is where it was started from; asked once, not for every building.
std::string GetKlimadateiPfad() {
  static const std::string pfad = GetProgrammVerzeichnis() + "/klima/klima.rdt";
  return pfad;
}

KlimaStatus LeseKlimaregionAusText(const std::string& text, int region, Klimadaten& out, KlimaFehler* fehler) {
  KlimaFehler f;
  if (region < 1 || region > kKlimaregionen) {
    f.grund = "es gibt keine Klimaregion " + std::to_string(region);
    if (fehler) *fehler = f;
    return KlimaStatus::UngueltigeRegion;
  }
  Leser leser(text);
  if (!leser.SkipLines(8 * (region - 1))) {
    f.zeile = leser.Zeile();
    f.grund = "die Datei endet vor der Klimaregion " + std::to_string(region);
    if (fehler) *fehler = f;
    return KlimaStatus::DateiFehler;
  }

  Klimadaten neu;
  std::array<double, 12>* zeilen[] = {
      &neu.StrahlungHorizontal, &neu.StrahlungSued,    &neu.StrahlungWest, &neu.StrahlungOst,
      &neu.StrahlungNord,       &neu.Aussentemperatur, &neu.Heiztage,      &neu.Heizgradtage};
  for (std::size_t k = 0; k < 8; ++k) {
    const KlimaStatus s = leser.ReadRow(kZeilen[k], *zeilen[k], f);
    if (s != KlimaStatus::Ok) {
      if (fehler) *fehler = f;
      return s;
    }
  }
  out = neu;
  return KlimaStatus::Ok;
}

std::shared_ptr<const KlimaregionErgebnis> KlimaregionGeteilt(const std::string& path, int region) {
  auto ergebnis = std::make_shared<KlimaregionErgebnis>();
  if (region < 1 || region > kKlimaregionen) {
    ergebnis->status = Fehlschlag(&ergebnis->fehler, path, KlimaStatus::UngueltigeRegion,
                                  "es gibt keine Klimaregion " + std::to_string(region));
    return ergebnis;
  }
  std::shared_ptr<Inhalt> inhalt;
  ergebnis->status = LeseDatei(path, inhalt, &ergebnis->fehler);
  if (ergebnis->status != KlimaStatus::Ok) return ergebnis;
  const auto r = static_cast<std::size_t>(region - 1);
  std::call_once(inhalt->einmal[r], [&] {
    ergebnis->status = LeseKlimaregionAusText(inhalt->text, region, ergebnis->daten, &ergebnis->fehler);
    if (ergebnis->status != KlimaStatus::Ok) ergebnis->fehler.datei = path;
    inhalt->regionen[r] = std::move(ergebnis);
  });
  return inhalt->regionen[r];
}

KlimaStatus LeseKlimaregion(const std::string& path, int region, Klimadaten& out, KlimaFehler* fehler) {
  const auto ergebnis = KlimaregionGeteilt(path, region);
  if (ergebnis->status == KlimaStatus::Ok) {
    out = ergebnis->daten;
  } else if (fehler) {
    *fehler = ergebnis->fehler;
  }
  return ergebnis->status;
}
