#pragma once

#include <QString>
#include <stdexcept>

// A failure reported by the database driver (or found while reading a catalogue file). Every
// catalogue user reports it the same way: Meldung() is the text of the message box.
class DatenbankFehler : public std::runtime_error {
 public:
  explicit DatenbankFehler(const QString& treiberText)
      : std::runtime_error(treiberText.toStdString()), TreiberText_(treiberText) {}

  // The driver's own text.
  const QString& TreiberText() const { return TreiberText_; }

  // "Database error: " followed by the driver's text.
  QString Meldung() const { return QStringLiteral("Database error: ") + TreiberText_; }

 private:
  QString TreiberText_;
};

// The text a catalogue dialog shows for the failure being handled, called inside a catch
// block: a database failure as "Database error: " with the driver's text, any other failure
// with the dialog's fixed text.
inline QString KatalogFehlermeldung(const QString& festerText) {
  try {
    throw;
  } catch (const DatenbankFehler& fehler) {
    return fehler.Meldung();
  } catch (...) {
    return festerText;
  }
}
