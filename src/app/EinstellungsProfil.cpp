#include "app/EinstellungsProfil.h"

#include <QByteArray>
#include <QSettings>
#include <cstring>
#include <limits>

namespace {

QString Schluessel(std::string_view section, std::string_view entry) {
  return QString::fromUtf8(section.data(), static_cast<qsizetype>(section.size())) + u'/' +
         QString::fromUtf8(entry.data(), static_cast<qsizetype>(entry.size()));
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
    case QMetaType::ULongLong:
      wert = v.toLongLong(&ok);
      break;
    case QMetaType::QString:
      wert = v.toString().trimmed().toLongLong(&ok, 10);
      break;
    default:
      return def;
  }
  if (!ok || wert < std::numeric_limits<int>::min() || wert > std::numeric_limits<int>::max()) {
    return def;
  }
  return static_cast<int>(wert);
}

double EinstellungsProfil::GetDouble(std::string_view section, std::string_view entry,
                                     double def) const {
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
  settings_->setValue(key, value);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}

bool EinstellungsProfil::WriteInt(std::string_view section, std::string_view entry, int value) {
  return Schreibe(Schluessel(section, entry), value);
}

bool EinstellungsProfil::WriteDouble(std::string_view section, std::string_view entry,
                                     double value) {
  QByteArray bytes(static_cast<qsizetype>(sizeof(double)), '\0');
  std::memcpy(bytes.data(), &value, sizeof(double));
  return Schreibe(Schluessel(section, entry), bytes);
}

bool EinstellungsProfil::WriteString(std::string_view section, std::string_view entry,
                                     std::string_view value) {
  return Schreibe(Schluessel(section, entry),
                  QString::fromUtf8(value.data(), static_cast<qsizetype>(value.size())));
}

QString EinstellungsProfil::GetText(const QString& section, const QString& entry) const {
  const QVariant v = settings_->value(section + u'/' + entry);
  return v.typeId() == QMetaType::QString ? v.toString() : QString();
}

bool EinstellungsProfil::WriteText(const QString& section, const QString& entry,
                                   const QString& value) {
  return Schreibe(section + u'/' + entry, value);
}

bool EinstellungsProfil::Remove(const QString& section, const QString& entry) {
  if (!settings_->isWritable()) return false;
  settings_->remove(section + u'/' + entry);
  settings_->sync();
  return settings_->status() == QSettings::NoError;
}
