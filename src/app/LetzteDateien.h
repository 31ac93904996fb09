#pragma once

#include <QString>
#include <QStringList>

class EinstellungsProfil;

// The recent-file list: at most ten document paths, the latest first, kept in the profile
// section "Recent File List" as "File1" to "File10".
class LetzteDateien {
 public:
  static constexpr int kGroesse = 10;
  static constexpr const char* kSektion = "Recent File List";

  void Laden(const EinstellungsProfil& profil);
  // Replaces the section by the entries of the list; false when the profile refused a write.
  bool Speichern(EinstellungsProfil& profil) const;

  // Puts the path at the top; an entry of the same path moves up instead of repeating.
  void Hinzufuegen(const QString& pfad);
  void Entfernen(int index);

  const QStringList& Eintraege() const { return eintraege_; }
  int Anzahl() const { return static_cast<int>(eintraege_.size()); }

  // The text of a menu entry: "&1 Haus.zvi" (the number is the access key; the tenth is 0).
  static QString MenueText(int index, const QString& pfad);

 private:
  QStringList eintraege_;
};
