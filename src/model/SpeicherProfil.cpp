/*
 * Holds typed settings in a map keyed by section and entry. The public writers wrap their value in
 * a variant and go through Write, which logs the attempt, checks the failure marks and then
 * stores; the getters go through Find and accept just their own type.
 */
#include "model/SpeicherProfil.h"

// The pointer refers into the map, so it must not be used after the entry is removed.
const SpeicherProfil::Wert* SpeicherProfil::Find(std::string_view section, std::string_view entry) const {
  const auto it = m_werte.find(Schluessel(std::string(section), std::string(entry)));
  return it == m_werte.end() ? nullptr : &it->second;
}

int SpeicherProfil::GetInt(std::string_view section, std::string_view entry, int def) const {
  const Wert* w = Find(section, entry);
  const int* v = w ? std::get_if<int>(w) : nullptr;
  return v ? *v : def;
}

double SpeicherProfil::GetDouble(std::string_view section, std::string_view entry, double def) const {
  const Wert* w = Find(section, entry);
  // No conversion between kinds: 3 stored by WriteInt reads here as def, not 3.0.
  const double* v = w ? std::get_if<double>(w) : nullptr;
  return v ? *v : def;
}

std::string SpeicherProfil::GetString(std::string_view section, std::string_view entry,
                                      std::string_view def) const {
  const Wert* w = Find(section, entry);
  const std::string* v = w ? std::get_if<std::string>(w) : nullptr;
  return v ? *v : std::string(def);
}

bool SpeicherProfil::Write(std::string_view section, std::string_view entry, Wert value) {
  // Logged before the failure check, so refused writes appear in the sequence too.
  m_schreibfolge.emplace_back(entry);
  if (m_fehler.find(entry) != m_fehler.end()) return false;
  // Replaces value and kind together, so an int entry can become a string.
  m_werte[Schluessel(std::string(section), std::string(entry))] = std::move(value);
  return true;
}

bool SpeicherProfil::WriteInt(std::string_view section, std::string_view entry, int value) {
  return Write(section, entry, Wert(value));
}

bool SpeicherProfil::WriteDouble(std::string_view section, std::string_view entry, double value) {
  return Write(section, entry, Wert(value));
}

bool SpeicherProfil::WriteString(std::string_view section, std::string_view entry, std::string_view value) {
  return Write(section, entry, Wert(std::string(value)));
}

bool SpeicherProfil::Contains(std::string_view section, std::string_view entry) const {
  return Find(section, entry) != nullptr;
}

void SpeicherProfil::Remove(std::string_view section, std::string_view entry) {
  m_werte.erase(Schluessel(std::string(section), std::string(entry)));
}

// A value stored earlier stays readable and can still be removed.
void SpeicherProfil::SetSchreibfehler(std::string_view entry) { m_fehler.emplace(entry); }
