#include "platform/Textregeln.h"

#include <algorithm>
#include <vector>

namespace {

const std::string kPunkte = "\xE2\x80\xA6";  // U+2026

// The byte offsets where the UTF-8 characters of text start, so that no sequence is cut.
std::vector<std::size_t> Zeichenanfaenge(const std::string& text) {
  std::vector<std::size_t> start;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) start.push_back(i);
  }
  return start;
}

// The longest beginning of text (whole characters) that, with "…", is no wider than breite.
std::string ZeichenweiseGekuerzt(const std::string& text, int breite,
                                 const std::function<int(const std::string&)>& mass) {
  const std::vector<std::size_t> start = Zeichenanfaenge(text);
  for (std::size_t k = start.size(); k > 0; --k) {
    const std::string kurz = text.substr(0, start[k - 1]) + kPunkte;
    if (k > 1 && mass(kurz) <= breite) return kurz;
  }
  return kPunkte;
}

std::vector<std::string> Woerter(const std::string& zeile) {
  std::vector<std::string> woerter;
  std::size_t i = 0;
  while (i < zeile.size()) {
    while (i < zeile.size() && zeile[i] == ' ') ++i;
    const std::size_t anfang = i;
    while (i < zeile.size() && zeile[i] != ' ') ++i;
    if (i > anfang) woerter.push_back(zeile.substr(anfang, i - anfang));
  }
  return woerter;
}

bool IstZahl(const std::string& wort) {
  bool ziffer = false;
  for (char c : wort) {
    if (c >= '0' && c <= '9') {
      ziffer = true;
    } else if (c != ',' && c != '.' && c != '-' && c != '+') {
      return false;
    }
  }
  return ziffer;
}

// A unit after a number: a short sign ("m", "cm", "K", "%") or one with a slash, a raised
// digit or a degree sign ("W/mK", "m²", "°C"), a stop or comma after it allowed.
bool IstEinheit(std::string wort) {
  while (!wort.empty() && (wort.back() == '.' || wort.back() == ',' || wort.back() == ';' || wort.back() == ':' ||
                           wort.back() == ')'))
    wort.pop_back();
  if (wort.empty() || (wort[0] >= '0' && wort[0] <= '9')) return false;
  for (const char* zeichen : {"/", "\xC2\xB2", "\xC2\xB3", "\xC2\xB0", "%"}) {
    if (wort.find(zeichen) != std::string::npos) return true;
  }
  static const char* const einheiten[] = {"m", "cm", "mm", "K", "h", "a", "W", "kW", "kWh", "l", "EUR", "Pa"};
  for (const char* e : einheiten) {
    if (wort == e) return true;
  }
  return false;
}

// A word wider than breite broken into lines: after a folder's separator, the last part whole
// where it fits.
std::vector<std::string> Zerlegt(const std::string& wort, int breite,
                                 const std::function<int(const std::string&)>& mass) {
  std::vector<std::string> teile;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < wort.size(); ++i) {
    if (wort[i] == '/' || wort[i] == '\\') {
      teile.push_back(wort.substr(anfang, i + 1 - anfang));
      anfang = i + 1;
    }
  }
  if (anfang < wort.size()) teile.push_back(wort.substr(anfang));
  std::vector<std::string> zeilen;
  std::string zeile;
  for (const std::string& t : teile) {
    if (!zeile.empty() && mass(zeile + t) > breite) {
      zeilen.push_back(zeile);
      zeile.clear();
    }
    zeile += t;
    // A part wider than the line on its own: cut within, one character at least a line.
    while (mass(zeile) > breite) {
      const std::vector<std::size_t> start = Zeichenanfaenge(zeile);
      if (start.size() <= 1) break;
      std::size_t k = 1;
      while (k + 1 < start.size() && mass(zeile.substr(0, start[k + 1])) <= breite) ++k;
      zeilen.push_back(zeile.substr(0, start[k]));
      zeile = zeile.substr(start[k]);
    }
  }
  if (!zeile.empty()) zeilen.push_back(zeile);
  return zeilen;
}

}  // namespace

std::string AmWortendeGekuerzt(const std::string& text, int breite,
                               const std::function<int(const std::string&)>& mass) {
  if (mass(text) <= breite) return text;
  // From the last blank backwards: the longest beginning of whole words that fits.
  for (std::size_t ende = text.rfind(' '); ende != std::string::npos && ende > 0;
       ende = text.rfind(' ', ende - 1)) {
    std::size_t e = ende;
    while (e > 0 && (text[e - 1] == ' ' || text[e - 1] == ',' || text[e - 1] == ';')) --e;
    if (e == 0) break;
    const std::string kurz = text.substr(0, e) + kPunkte;
    if (mass(kurz) <= breite) return kurz;
  }
  std::size_t erstes = text.find(' ');
  if (erstes == std::string::npos) erstes = text.size();
  return ZeichenweiseGekuerzt(text.substr(0, erstes), breite, mass);
}

std::string UmbrochenerText(const std::string& text, int breite,
                            const std::function<int(const std::string&)>& mass) {
  std::string aus;
  std::size_t anfang = 0;
  for (;;) {
    const std::size_t ende = text.find('\n', anfang);
    const std::string absatz = text.substr(anfang, ende == std::string::npos ? std::string::npos : ende - anfang);
    if (anfang > 0) aus += '\n';
    if (mass(absatz) <= breite) {
      aus += absatz;
    } else {
      // The units no line break may fall inside: a number with its unit, and the last two.
      const std::vector<std::string> woerter = Woerter(absatz);
      std::vector<std::vector<std::string>> einheiten;
      for (std::size_t i = 0; i < woerter.size(); ++i) {
        if (i > 0 && IstZahl(woerter[i - 1]) && IstEinheit(woerter[i])) {
          einheiten.back().push_back(woerter[i]);
        } else {
          einheiten.push_back({woerter[i]});
        }
      }
      if (einheiten.size() >= 2) {
        einheiten[einheiten.size() - 2].insert(einheiten[einheiten.size() - 2].end(), einheiten.back().begin(),
                                               einheiten.back().end());
        einheiten.pop_back();
      }
      std::vector<std::string> zeilen;
      std::string zeile;
      const auto setze = [&](const std::string& wort) {
        if (zeile.empty()) {
          zeile = wort;
        } else if (mass(zeile + " " + wort) <= breite) {
          zeile += " " + wort;
        } else {
          zeilen.push_back(zeile);
          zeile = wort;
        }
        if (mass(zeile) > breite) {
          // One word wider than the line.
          std::vector<std::string> teile = Zerlegt(zeile, breite, mass);
          zeile = teile.back();
          teile.pop_back();
          zeilen.insert(zeilen.end(), teile.begin(), teile.end());
        }
      };
      for (const std::vector<std::string>& einheit : einheiten) {
        std::string zusammen;
        for (const std::string& w : einheit) zusammen += (zusammen.empty() ? "" : " ") + w;
        if (mass(zusammen) <= breite) {
          // Whole on this line or on the next.
          setze(zusammen);
        } else {
          // Not even alone on a line: its words one by one.
          for (const std::string& w : einheit) setze(w);
        }
      }
      if (!zeile.empty()) zeilen.push_back(zeile);
      for (std::size_t i = 0; i < zeilen.size(); ++i) aus += (i > 0 ? "\n" : "") + zeilen[i];
    }
    if (ende == std::string::npos) break;
    anfang = ende + 1;
  }
  return aus;
}
