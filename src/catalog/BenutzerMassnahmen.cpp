/*
 * Turns the entries of a measure page into one new row of the renovation catalogue. The Pruefe
 * functions name the first field that fails; the Speichere functions do not call them, so the
 * caller has to check first. SpeichereBauteil and SpeichereFenster choose the record set and hand
 * Schreibe a lambda that fills the columns, while Schreibe handles opening, key, transaction and
 * error text. An empty string means success in both the checks and the writes.
 */
#include "catalog/BenutzerMassnahmen.h"

#include <memory>

#include "catalog/DatenbankFehler.h"
#include "catalog/KatalogDatenbank.h"
#include "catalog/Katalogkategorie.h"
#include "catalog/XDBBodenSanSet.h"
#include "catalog/XDBDeckeSanSet.h"
#include "catalog/XDBFensterSanSet.h"
#include "catalog/XDBFlachdachSanSet.h"
#include "catalog/XDBSteildachSanSet.h"
#include "catalog/XDBWandSanSet.h"
#include "model/DSBauteilOpaque.h"
#include "renovation/core/VariantenRegeln.h"

namespace BenutzerMassnahmen {

QString TextNichtVeraenderbar() { return QStringLiteral("Fehler, Datenbank kann nicht verändert werden!"); }
QString TextGespeichert(const QString& name) {
  return QStringLiteral(
             "Die Sanierungsmaßnahme „%1“ ist als eigene Maßnahme im Maßnahmenkatalog gespeichert. "
             "„Aus DB...“ bietet sie unter diesem Namen an.")
      .arg(name);
}
QString Langtext() { return QString::fromStdString(VariantenRegeln::BenutzerLangtext()); }

namespace {

QString NamensFehler(const QString& name) {
  return QString::fromStdString(VariantenRegeln::PruefeMassnahmenName(name.toStdString()));
}

// The set receives the address of db, so the connection has to outlive it.
std::unique_ptr<XDBBauteilSanSet> NeuesSet(Tabelle t, KatalogDatenbank* db) {
  switch (t) {
    case Tabelle::Flachdach: return std::make_unique<XDBFlachdachSanSet>(db);
    case Tabelle::Steildach: return std::make_unique<XDBSteildachSanSet>(db);
    case Tabelle::Decke: return std::make_unique<XDBDeckeSanSet>(db);
    case Tabelle::Wand: return std::make_unique<XDBWandSanSet>(db);
    case Tabelle::Boden: return std::make_unique<XDBBodenSanSet>(db);
  }
  return nullptr;
}

// What a measure of the user's own carries besides its kind's columns: the user's category,
// the name and the standard text, the life, and the area price as its only cost.
template <class Set>
void SetzeBenutzerwerte(Set& s, const QString& name, double lebensdauer, double flaechenpreis) {
  s.Kategorie = Katalogkategorie::kBenutzer;
  s.Name = name;
  s.Langtext = Langtext();
  s.Lebensdauer = lebensdauer;
  s.Zusatzkosten = flaechenpreis;
  s.Zusatzkostenfix = 0;
  s.Sowiesokosten = 0;
  s.Sowiesokostenfix = 0;
}

// Opens the catalogue and the set, then writes one row in a transaction; every failure comes
// back as the text to show.
template <class Set, class Fuelle>
QString Schreibe(KatalogDatenbank& db, Set& set, Fuelle&& fuelle) {
  try {
    db.Open(Katalog::Sanierung);
    set.Open();
    // Asked before BeginTrans, so this return leaves no transaction open.
    if (!set.CanAppend()) return TextNichtVeraenderbar();
    db.BeginTrans();
    const int id = set.NextKey();
    set.AddNew();
    // Runs between AddNew and Update, so whatever the lambda assigns belongs to the new row. The
    // lambda also stores the id, because the key field is ID in the opaque sets and FensterID in
    // the window set.
    fuelle(set, id);
    set.Update();
    db.CommitTrans();
    set.Close();
    return {};
  } catch (...) {
    // The text is fetched before the rollback touches the connection.
    const QString text = TextNichtVeraenderbar() + QStringLiteral("\n") + KatalogFehlermeldung(QString());
    // A failure while opening comes before BeginTrans and leaves nothing to undo. An exception
    // from the rollback itself is swallowed, so the first error's text still reaches the caller.
    if (db.InTransaction()) {
      try {
        db.Rollback();
      } catch (...) {
        // The connection ends the transaction when it closes.
      }
    }
    // Drops the trailing line break when the catalogue message adds nothing.
    return text.trimmed();
  }
}

}  // namespace

// The order of the tests decides which message the user sees first. A use that was not chosen (-1)
// is no error here; SpeichereBauteil then leaves the three use flags unassigned.
QString PruefeBauteil(const Bauteil& m) {
  if (m.name.isEmpty()) return QStringLiteral("Bitte Sanierungsmaßnahme benennen!");
  if (const QString f = NamensFehler(m.name); !f.isEmpty()) return f;
  if (m.dickeCm == 0) return QStringLiteral("Bitte eine von 0 verschiedene Dicke eingeben!");
  if (m.flaechenpreis == 0) return QStringLiteral("Bitte einen Flächenpreis angeben!");
  if (m.lebensdauer == 0) return QStringLiteral("Bitte eine von 0 verschiedene Lebensdauer eingeben!");
  if (m.mu == 0) return QStringLiteral("µ sollte von 0 verschieden sein!");
  if (m.uWert == 0) return QStringLiteral("Bitte einen U-Wert größer 0 eingeben!");
  return {};
}

// The frame values are not tested, because 0 is a valid entry there: it means that the frame is
// not replaced.
QString PruefeFenster(const Fenster& m) {
  if (m.name.isEmpty()) return QStringLiteral("Bitte Sanierungsmaßnahme benennen!");
  if (const QString f = NamensFehler(m.name); !f.isEmpty()) return f;
  if (m.flaechenpreis == 0) return QStringLiteral("Bitte einen Flächenpreis angeben!");
  if (m.lebensdauer == 0) return QStringLiteral("Bitte eine von 0 verschiedene Lebensdauer eingeben!");
  if (m.uGlas == 0) return QStringLiteral("Der Glas U-Wert sollte von 0 verschieden sein!");
  if (m.gProzent == 0) return QStringLiteral("Der gWert des Glases sollte von 0 verschieden sein!");
  return {};
}

QString SpeichereBauteil(Tabelle tabelle, const Bauteil& m) {
  // Declared before the set, so it is destroyed after it.
  KatalogDatenbank db;
  std::unique_ptr<XDBBauteilSanSet> set = NeuesSet(tabelle, &db);
  return Schreibe(db, *set, [&m](XDBBauteilSanSet& s, int id) {
    // The page works in centimetres, the row in metres: 12 becomes 0.12.
    const double dicke = m.dickeCm * 0.01;
    s.ID = id;
    SetzeBenutzerwerte(s, m.name, m.lebensdauer, m.flaechenpreis);
    // Splits the single choice into three flags: 1 (outside) gives Aussen 1 and the other two 0.
    if (m.verwendung >= 0 && m.verwendung <= 2) {
      s.Innen = m.verwendung == DSBauteilOpaque::VerwendungInnen ? 1 : 0;
      s.Aussen = m.verwendung == DSBauteilOpaque::VerwendungAussen ? 1 : 0;
      s.Zwischen = m.verwendung == DSBauteilOpaque::VerwendungZwischen ? 1 : 0;
    }
    // Built from the same thickness and U-value that are stored below, so the layers and the plain
    // columns agree. m.mu reaches the row only through this text.
    s.Schichten = QString::fromStdString(
        VariantenRegeln::BenutzerSchichten(m.name.toStdString(), m.verwendung, dicke, m.uWert, m.mu));
    s.kWert = m.uWert;
    s.Dicke = dicke;
  });
}

QString SpeichereFenster(const Fenster& m) {
  KatalogDatenbank db;
  XDBFensterSanSet set(&db);
  return Schreibe(db, set, [&m](XDBFensterSanSet& s, int id) {
    s.FensterID = id;
    SetzeBenutzerwerte(s, m.name, m.lebensdauer, m.flaechenpreis);
    s.kWertGlas = m.uGlas;
    // Percent to fraction, 60 becomes 0.6.
    s.gWert = m.gProzent / 100.0;
    s.kWertRahmen = m.uRahmen;
    // Needs both a frame U-value and a frame share: 1.3 with 30 % gives 1, 1.3 with 0 % gives 0,
    // although kWertRahmen holds 1.3 either way. The share itself is not assigned to the row.
    s.Rahmenaustausch = (m.uRahmen != 0 && m.rahmenanteilProzent != 0) ? 1 : 0;
  });
}

}  // namespace BenutzerMassnahmen
