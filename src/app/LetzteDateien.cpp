/*
 * Keeps the list in memory with the latest path first and copies it from and to numbered profile
 * entries: list index 0 is File1, index 9 is File10. Changes reach the profile only through
 * Speichern.
 */
#include "app/LetzteDateien.h"

#include <QFileInfo>
#include <QSettings>

#include "app/EinstellungsProfil.h"

void LetzteDateien::Laden(const EinstellungsProfil& profil) {
  eintraege_.clear();
  for (int i = 1; i <= kGroesse; ++i) {
    const QString pfad = profil.GetText(QString::fromLatin1(kSektion), QStringLiteral("File%1").arg(i));
    // Gaps and repeats are skipped, so File1, an empty File2 and a different File3 load as two
    // entries.
    if (pfad.isEmpty() || eintraege_.contains(pfad)) continue;
    eintraege_.push_back(pfad);
  }
}

bool LetzteDateien::Speichern(EinstellungsProfil& profil) const {
  QSettings& s = profil.Einstellungen();
  if (!s.isWritable()) return false;
  // Cleared first, as a shorter list would otherwise leave old higher numbers behind.
  s.remove(QString::fromLatin1(kSektion));
  bool ok = true;
  for (int i = 0; i < Anzahl(); ++i) {
    ok &= profil.WriteText(QString::fromLatin1(kSektion), QStringLiteral("File%1").arg(i + 1), eintraege_[i]);
  }
  s.sync();
  return ok && s.status() == QSettings::NoError;
}

void LetzteDateien::Hinzufuegen(const QString& pfad) {
  if (pfad.isEmpty()) return;
  eintraege_.removeAll(pfad);
  eintraege_.prepend(pfad);
  while (Anzahl() > kGroesse) eintraege_.removeLast();
}

void LetzteDateien::Entfernen(int index) {
  if (index >= 0 && index < Anzahl()) eintraege_.removeAt(index);
}

QString LetzteDateien::MenueText(int index, const QString& pfad) {
  QString name = QFileInfo(pfad).fileName();
  // An ampersand in a file name is text, not an access key.
  name.replace(u'&', QStringLiteral("&&"));
  // The name is inserted last, so a %1 in a file name stays as it is.
  return QStringLiteral("&%1 %2").arg((index + 1) % 10).arg(name);
}
