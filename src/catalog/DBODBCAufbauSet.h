#pragma once

#include "catalog/KatalogRecordset.h"

#include <QString>

#include <type_traits>

// A table of constructions: the key, the common columns ([Warmdach] after the texts for flat
// roofs), then the parameters BJParam and the key parameter.
Tabellenbau Konstruktionstabelle(const char* klasse, const char* tabelle, const char* schluessel,
                                 const char* schluesselParameter, bool warmdach);
// A table of layers: [LfdNr], then the construction's key and the layer columns, [Mu] of the
// given type; the key parameter is the only parameter.
Tabellenbau Schichttabelle(const char* klasse, const char* tabelle, const char* schluessel,
                           const char* schluesselParameter, Feldtyp mu);

// What the tables of existing constructions ([Boden], [Decke], [Flachdach], [Steildach],
// [Wand]) share; each kind names its key field "<kind>ID" and its parameter "<kind>IDParam".
class DBODBCAufbauSet : public KatalogRecordset {
 public:
  int Kategorie = 0;    // [Kategorie]
  QString Name;         // [Name]
  QString Langtext;     // [Langtext]
  int Schichtzahl = 0;  // [Schichtzahl]
  double Dicke = 0.0;   // [Dicke]
  double kWert = 0.0;   // [kWert]
  int BaujahrAb = 0;    // [BaujahrAb]
  int BaujahrBis = 0;   // [BaujahrBis]
  QString Bitmappfad;   // [Bitmappfad]

  int BJParam = 0;

 protected:
  DBODBCAufbauSet(KatalogDatenbank* datenbank, const Tabellenbeschreibung& tabelle)
      : KatalogRecordset(datenbank, tabelle) {}
  DBODBCAufbauSet(const DBODBCAufbauSet&) = default;

  // The columns in table order around the kind's own fields; warmdach for flat roofs only.
  void Austausch(Feldaustausch& fx, int& schluessel, int& schluesselParameter, int* warmdach = nullptr) {
    fx.Spalte(schluessel);
    fx.Spalte(Kategorie);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    if (warmdach) fx.Spalte(*warmdach);
    fx.Spalte(Schichtzahl);
    fx.Spalte(Dicke);
    fx.Spalte(kWert);
    fx.Spalte(BaujahrAb);
    fx.Spalte(BaujahrBis);
    fx.Spalte(Bitmappfad);
    fx.Parameter(BJParam);
    fx.Parameter(schluesselParameter);
  }
};

// What the layer tables of the existing constructions ([Bodenschicht] ... [Wandschicht])
// share; position 1 is the innermost layer. [Mu] is a whole number in one of them.
template <class MuTyp>
class DBODBCAufbauschichtSet : public KatalogRecordset {
 public:
  int LfdNr = 0;        // [LfdNr]
  QString Name;         // [Name]
  QString Langtext;     // [Langtext]
  int Position = 0;     // [Position]
  double Dicke = 0.0;   // [Dicke]
  double Lambda = 0.0;  // [Lambda]
  MuTyp Mu = 0;         // [Mu]
  QString BitmapPfad;   // [BitmapPfad]

 protected:
  static constexpr Feldtyp MuFeld = std::is_same_v<MuTyp, int> ? Feldtyp::Long : Feldtyp::Double;

  DBODBCAufbauschichtSet(KatalogDatenbank* datenbank, const Tabellenbeschreibung& tabelle)
      : KatalogRecordset(datenbank, tabelle) {}
  DBODBCAufbauschichtSet(const DBODBCAufbauschichtSet&) = default;

  void Austausch(Feldaustausch& fx, int& schluessel, int& schluesselParameter) {
    fx.Spalte(LfdNr);
    fx.Spalte(schluessel);
    fx.Spalte(Name);
    fx.Spalte(Langtext);
    fx.Spalte(Position);
    fx.Spalte(Dicke);
    fx.Spalte(Lambda);
    fx.Spalte(Mu);
    fx.Spalte(BitmapPfad);
    fx.Parameter(schluesselParameter);
  }
};
