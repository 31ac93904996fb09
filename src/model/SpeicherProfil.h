#pragma once

#include <map>
#include <set>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "model/Profil.h"

// A settings profile held in memory. Each entry keeps the kind it was written with; reading it
// as another kind gives the default, as a settings file gives for a value of the wrong type.
// Writes to entries marked as failing are refused (and leave the entry as it was).
class SpeicherProfil : public Profil {
 public:
  using Wert = std::variant<int, double, std::string>;

  int GetInt(std::string_view section, std::string_view entry, int def) const override;
  double GetDouble(std::string_view section, std::string_view entry, double def) const override;
  std::string GetString(std::string_view section, std::string_view entry, std::string_view def) const override;

  bool WriteInt(std::string_view section, std::string_view entry, int value) override;
  bool WriteDouble(std::string_view section, std::string_view entry, double value) override;
  bool WriteString(std::string_view section, std::string_view entry, std::string_view value) override;

  bool Contains(std::string_view section, std::string_view entry) const;
  void Remove(std::string_view section, std::string_view entry);
  // Refuses every later write of this entry (in any section).
  void SetSchreibfehler(std::string_view entry);
  // The entry names of all write attempts, in call order.
  const std::vector<std::string>& GetSchreibfolge() const { return m_schreibfolge; }

 private:
  using Schluessel = std::pair<std::string, std::string>;
  const Wert* Find(std::string_view section, std::string_view entry) const;
  bool Write(std::string_view section, std::string_view entry, Wert value);

  std::map<Schluessel, Wert> m_werte;
  std::set<std::string, std::less<>> m_fehler;
  std::vector<std::string> m_schreibfolge;
};
