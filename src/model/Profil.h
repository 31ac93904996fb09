#pragma once

#include <string>
#include <string_view>

// The application's settings profile as the model sees it: values by section and entry name.
// A read returns the given default when the entry is missing or cannot be read as the kind
// asked for; a write reports whether it succeeded. The application backs it with its settings
// file, tests with a profile in memory.
class Profil {
 public:
  virtual ~Profil() = default;

  virtual int GetInt(std::string_view section, std::string_view entry, int def) const = 0;
  virtual double GetDouble(std::string_view section, std::string_view entry, double def) const = 0;
  virtual std::string GetString(std::string_view section, std::string_view entry, std::string_view def) const = 0;

  virtual bool WriteInt(std::string_view section, std::string_view entry, int value) = 0;
  virtual bool WriteDouble(std::string_view section, std::string_view entry, double value) = 0;
  virtual bool WriteString(std::string_view section, std::string_view entry, std::string_view value) = 0;
};
