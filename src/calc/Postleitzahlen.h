#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The postal-code table: three-digit prefixes of German postal codes and their climate region.
class Postleitzahlen {
 public:
  // Path of the installed table (program folder + "/klima/plz.rdt").
  static std::string GetDateiPfad();

  // Reads the pairs "prefix region" from the file; false when it cannot be opened. Reading
  // stops at the end or at the first text that is not an integer pair.
  bool Lade(const std::string& path);
  void LadeText(std::string_view text);

  // The region of the first pair whose prefix matches, or -1.
  int SucheRegion(int prefix) const;

  // The lookup of the climate-region dialog: code must be exactly five characters and one
  // integral number from 100 to 99999 (as the caller parsed it, in `value`). Returns the
  // dialog's result: the region found plus one, 0 when nothing was found.
  int SucheErgebnis(std::string_view text, bool parsed, double value) const;

  // "Klimaregion n: name" for regions 1-12, the empty text for any other region.
  static std::string GetRegionText(int region);

  std::size_t GetAnzahl() const { return m_paare.size(); }

 private:
  std::vector<std::pair<int, int>> m_paare;
};
