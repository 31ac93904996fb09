#pragma once

#include <string>
#include <string_view>

#include "platform/Zahlenstil.h"

class DBedarf;
class Haus;

// The text of the demand page: the energy balance of one variant of a building (demand, gain
// path and loss path in kWh/m²) as the demand view writes it into its page body.
class BedarfSeite {
 public:
  BedarfSeite(const Haus& haus, int variante, const Zahlenstil& stil);

  // The body text of the page.
  std::string Text() const;

  // One row of a section: name and value.
  void AddZeile(std::string& text, std::string_view name, double wert, int zeile) const;
  // The rows of the three sections, by the building's calculation method; a variant without
  // a result record and an unknown method give no rows.
  void AddBedarf(std::string& text) const;
  void AddGewinne(std::string& text) const;
  void AddVerluste(std::string& text) const;

  // The note under the table: which method the figures follow; empty for an unknown one.
  static const char* Fussnote(int verfahren);

 private:
  const DBedarf* Ergebnis() const;

  const Haus& haus_;
  int variante_;
  const Zahlenstil& stil_;
};
