#include "app/EinstellungsProfil.h"

#include <sys/stat.h>

#include <QByteArray>
#include <QFile>
#include <QSettings>
#include <cstring>
#include <limits>

namespace {

QString Schluessel(std::string_view section, std::string_view entry) {
  return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + u'/' +
         QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
}

// Which file a path names at the moment: the settings are written to a new file that is
// renamed over the old one, so a write that went through gives the name a new file.
struct Dateikennung {
  bool vorhanden = false;
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const Dateikennung&) const = default;
};

Dateikennung KennungVon(const QString& pfad) {
  struct stat st {};
  if (::stat(QFile::encodeName(pfad).constData(), &st) != 0) return {};
  return {true, st.st_dev, st.st_ino};
}

// Syncs the settings and tells whether this write reached the file. The status keeps the
// first error since the file was opened, and a malformed line read while syncing is one: the
// file itself then tells whether the write went through.
bool Geschrieben(QSettings& settings, const Dateikennung& vorher) {
  settings.sync();
  if (settings.status() == QSettings::NoError) return true;
  const Dateikennung nachher = KennungVon(settings.fileName());
  return nachher.vorhanden && !(nachher == vorher);
}

}  // namespace

EinstellungsProfil::EinstellungsProfil()
    : settings_(std::make_unique<QSettings>(QStringLiteral("Ovik-DMT"), QStringLiteral("ZAVI"))) {}

EinstellungsProfil::EinstellungsProfil(const QString& datei)
    : settings_(std::make_unique<QSettings>(datei, QSettings::IniFormat)) {}

EinstellungsProfil::~EinstellungsProfil() = default;

int EinstellungsProfil::GetInt(std::string_view section, std::string_view entry, int def) const {
  const QVariant v = settings_->value(Schluessel(section, entry));
  bool ok = false;
  qlonglong wert = 0;
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong: wert = v.toLongLong(&ok); break;
    case QMetaType::QString: wert = v.toString().trimmed().toLongLong(&ok, 10); break;
    default: return def;
  }
  if (!ok || wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max()) {
    return def;
  }
  return static_cast<int>(wert);
}

double EinstellungsProfil::GetDouble(std::string_view section, std::string_view entry, double def) const {
  const QVariant v = settings_->value(Schluessel(section, entry));
  if (v.typeId() != QMetaType::QByteArray) return def;
  const QByteArray bytes = v.toByteArray();
  // Only the first 8 bytes count; a shorter value is not a double.
  if (bytes.size() < static_cast<qsizetype>(sizeof(double))) return def;
  double wert = 0;
  std::memcpy(&wert, bytes.constData(), sizeof(double));
  return wert;
}

std::string EinstellungsProfil::GetString(std::string_view section, std::string_view entry,
                                          std::string_view def) const {
  const QVariant v = settings_->value(Schluessel(section, entry));
  if (v.typeId() != QMetaType::QString) return std::string(def);
  return v.toString().toStdString();
}

bool EinstellungsProfil::Schreibe(const QString& key, const QVariant& value) {
  if (!settings_->isWritable()) return false;
  const Dateikennung vorher = KennungVon(settings_->fileName());
  settings_->setValue(key, value);
  return Geschrieben(*settings_, vorher);
}

bool EinstellungsProfil::WriteInt(std::string_view section, std::string_view entry, int value) {
  return Schreibe(Schluessel(section, entry), value);
}

bool EinstellungsProfil::WriteDouble(std::string_view section, std::string_view entry, double value) {
  QByteArray bytes(static_cast<qsizetype>(sizeof(double)), '\0');
  std::memcpy(bytes.data(), &value, sizeof(double));
  return Schreibe(Schluessel(section, entry), bytes);
}

bool EinstellungsProfil::WriteString(std::string_view section, std::string_view entry, std::string_view value) {
  return Schreibe(Schluessel(section, entry),
                  QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

QString EinstellungsProfil::GetText(const QString& section, const QString& entry) const {
  const QVariant v = settings_->value(section + u'/' + entry);
  return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

bool EinstellungsProfil::WriteText(const QString& section, const QString& entry, const QString& value) {
  return Schreibe(section + u'/' + entry, value);
}

bool EinstellungsProfil::Remove(const QString& section, const QString& entry) {
  if (!settings_->isWritable()) return false;
  const Dateikennung vorher = KennungVon(settings_->fileName());
  settings_->remove(section + u'/' + entry);
  return Geschrieben(*settings_, vorher);
}
