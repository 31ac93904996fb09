#pragma once

#include <QString>
#include <memory>

#include "model/Profil.h"

class QSettings;

// The settings profile of the program, kept in a settings file under the organisation
// "Ovik-DMT" and the application "ZAVI" (or in a file a test names). Doubles are stored as
// binary values of exactly 8 bytes in machine order; ints and texts as the settings file
// stores them. Values read back from the file are untrusted: a value of the wrong kind gives
// the caller's default.
class EinstellungsProfil : public Profil {
 public:
  // The program's own profile.
  EinstellungsProfil();
  // A profile in the given file (INI form).
  explicit EinstellungsProfil(const QString& datei);
  ~EinstellungsProfil() override;

  int GetInt(std::string_view section, std::string_view entry, int def) const override;
  double GetDouble(std::string_view section, std::string_view entry, double def) const override;
  std::string GetString(std::string_view section, std::string_view entry, std::string_view def) const override;

  bool WriteInt(std::string_view section, std::string_view entry, int value) override;
  bool WriteDouble(std::string_view section, std::string_view entry, double value) override;
  bool WriteString(std::string_view section, std::string_view entry, std::string_view value) override;

  // The raw value, for entries the model does not know (the recent-file list).
  QString GetText(const QString& section, const QString& entry) const;
  bool WriteText(const QString& section, const QString& entry, const QString& value);
  bool Remove(const QString& section, const QString& entry);

  QSettings& Einstellungen() const { return *settings_; }

 private:
  bool Schreibe(const QString& key, const QVariant& value);
  std::unique_ptr<QSettings> settings_;
};
