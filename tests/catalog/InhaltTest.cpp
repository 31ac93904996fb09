// The delivered content: the default entries the program takes, and values that agree with the
// program's own rules.
#include "KatalogFixture.h"

#include "calc/UWert.h"
#include "catalog/DBODBCBodenSet.h"
#include "catalog/DBODBCBodenschichtSet.h"
#include "catalog/DBODBCDeckeSet.h"
#include "catalog/DBODBCDeckeschichtSet.h"
#include "catalog/DBODBCFlachdachSet.h"
#include "catalog/DBODBCFlachdachschichtSet.h"
#include "catalog/DBODBCKategorieSet.h"
#include "catalog/DBODBCRahmenSet.h"
#include "catalog/DBODBCSchichtSet.h"
#include "catalog/DBODBCSteildachSet.h"
#include "catalog/DBODBCSteildachschichtSet.h"
#include "catalog/DBODBCVerglasungSet.h"
#include "catalog/DBODBCWandSet.h"
#include "catalog/DBODBCWandschichtSet.h"
#include "catalog/Katalogkategorie.h"
#include "catalog/XDBBodenSanSet.h"
#include "catalog/XDBDeckeSanSet.h"
#include "catalog/XDBFensterSanSet.h"
#include "catalog/XDBFlachdachSanSet.h"
#include "catalog/XDBHeizungSanSet.h"
#include "catalog/XDBSteildachSanSet.h"
#include "catalog/XDBWandSanSet.h"
#include "model/DFlachdach.h"
#include "model/DSchicht.h"
#include "model/SchichtenText.h"
#include "platform/Zahlen.h"

#include <QSqlQuery>

#include <cmath>
#include <vector>

namespace {

// Tells whether at least one row has exactly this name. FilterByName only sets the condition; the
// rows change with the Requery that follows.
template <class Set>
bool HatName(KatalogDatenbank& db, const char* name) {
  Set set(&db);
  set.Open();
  set.FilterByName(QString::fromUtf8(name));
  set.Requery();
  return !set.IsEOF();
}

// Writes a measure whose cost columns all differ and reads them back by their column names.
template <class Set, class Zeile>
void PruefeKostenspalten(KatalogDatenbank& db, int Zeile::*schluessel) {
  // The key field comes in as a member pointer because it is called ID in SanBauteilZeile and
  // FensterID in SanFensterZeile. All other fields used here have the same names in both row
  // types.
  Zeile z;
  z.*schluessel = 0;
  z.Name = "Kostenprobe";
  z.Lebensdauer = 31;
  // The values 2 to 7 follow the order of the columns in the SELECT below, so two swapped columns
  // cannot cancel each other out.
  z.Sowiesokostenfix = 2;
  z.Sowiesokosten = 3;
  z.Zusatzkostenfix = 4;
  z.Zusatzkosten = 5;
  z.KEA = 6;
  z.CO2 = 7;
  z.Bitmappfad = "bilder\\probe.wmf";
  Set set(&db);
  set.Open();
  // NextKey throws outside a transaction. Key and row belong in the same one, so that no other
  // writer can take the key in between.
  db.BeginTrans();
  z.*schluessel = set.NextKey();
  set.AddNew();
  set.SetZeile(z);
  set.Update();
  db.CommitTrans();
  // Reads by column name in plain SQL, past the recordset. A field bound to the wrong column would
  // otherwise be written and read back the same wrong way and look correct.
  QSqlQuery q(db.Verbindung());
  q.prepare(QStringLiteral("SELECT [Lebensdauer], [Sowiesokostenfix], [Sowiesokosten], [Zusatzkostenfix], "
                           "[Zusatzkosten], [KEA], [CO2], [Bitmappfad] FROM ") +
            set.GetDefaultSQL() + QStringLiteral(" WHERE [Name] = ?"));
  q.addBindValue(QStringLiteral("Kostenprobe"));
  ASSERT_TRUE(q.exec() && q.next());
  // Column i holds i + 1: Sowiesokostenfix at 1 is 2, and so on up to CO2 at 6, which is 7.
  // Lebensdauer at 0 and the path at 7 fall outside this pattern and are compared separately.
  for (int i = 1; i < 7; ++i) EXPECT_DOUBLE_EQ(q.value(i).toDouble(), i + 1.0) << i;
  EXPECT_DOUBLE_EQ(q.value(0).toDouble(), 31.0);
  EXPECT_EQ(q.value(7).toString(), QStringLiteral("bilder\\probe.wmf"));
  // The same row once more through the recordset, which proves that reading uses the same columns
  // as writing.
  set.FilterByName(QStringLiteral("Kostenprobe"));
  set.Requery();
  ASSERT_FALSE(set.IsEOF());
  EXPECT_EQ(set.GetZeile().Bitmappfad, z.Bitmappfad);
  EXPECT_DOUBLE_EQ(set.GetZeile().CO2, 7.0);
}

// Checks every construction of one kind against its own layers; richtung is the heat flow
// through its air layers (walls horizontal, floors downward, the others upward).
template <class Bauteil, class Schicht>
int PruefeAufbauten(KatalogDatenbank& db, const char* schluessel, int Bauteil::*id, int Schicht::*param,
                    int richtung) {
  // Works for every kind of construction: id is the key field of the construction, param the
  // parameter of the layer set that selects by this key. Returns the number of constructions
  // checked, so that the caller can notice empty tables.
  Bauteil bauteil(&db);
  bauteil.Open();
  Schicht schicht(&db);
  schicht.SetFilter(QString::fromUtf8(schluessel) + QStringLiteral(" = ?"));
  schicht.SetSort(QStringLiteral("Position"));
  schicht.Open();
  int n = 0;
  for (; !bauteil.IsEOF(); bauteil.MoveNext(), ++n) {
    SCOPED_TRACE(bauteil.Name.toStdString());
    // One layer set serves all constructions. Filter and sort order stay as they are; only the
    // bound key changes, and Requery fetches the layers that belong to it.
    schicht.*param = bauteil.*id;
    schicht.Requery();
    std::vector<DSchicht> schichten;
    int position = 0;
    for (; !schicht.IsEOF(); schicht.MoveNext()) {
      // Positions must run 1, 2, 3 without a gap or a repeat; this relies on the sort order set
      // above.
      EXPECT_EQ(schicht.Position, ++position);
      DSchicht s;
      s.Name = schicht.Name.toStdString();
      s.Dicke = schicht.Dicke;
      s.Lambda = schicht.Lambda;
      s.Mu = schicht.Mu;
      EXPECT_GT(s.Dicke, 0.0);
      EXPECT_GT(s.Lambda, 0.0);
      schichten.push_back(s);
    }
    // The pointers are taken only when schichten is complete, since a push_back may move the
    // elements and leave earlier pointers dangling.
    std::vector<const DSchicht*> zeiger;
    for (const DSchicht& s : schichten) zeiger.push_back(&s);
    const UWertErgebnis u = ComputeUWert(zeiger, richtung);
    // Layer count, U-value and thickness are stored with the construction although they follow
    // from its layers. Whoever changes a layer in the catalogue has to change these columns too.
    EXPECT_EQ(bauteil.Schichtzahl, static_cast<int>(schichten.size()));
    EXPECT_GT(bauteil.Schichtzahl, 0);
    EXPECT_NEAR(bauteil.kWert, u.kWert, 1e-9);
    EXPECT_NEAR(bauteil.Dicke, u.Dicke, 1e-9);
    // The user's category is reserved for entries of the user, so no delivered row may carry it.
    EXPECT_NE(bauteil.Kategorie, Katalogkategorie::kBenutzer);
    EXPECT_LE(bauteil.BaujahrAb, bauteil.BaujahrBis);
    EXPECT_GE(bauteil.BaujahrAb, 1000);
    EXPECT_LE(bauteil.BaujahrBis, 2100);
  }
  return n;
}

// Placement flag, layer text, thickness and U-value of every opaque measure agree.
template <class Set>
int PruefeMassnahmen(KatalogDatenbank& db) {
  // Returns the number of measures checked. The set must have the three placement flags and a
  // layer text, so window and boiler measures do not fit here.
  Set set(&db);
  set.Open();
  int n = 0;
  for (; !set.IsEOF(); set.MoveNext(), ++n) {
    SCOPED_TRACE(set.Name.toStdString());
    // Exactly one placement is set. The choice of the expected position below depends on it.
    EXPECT_EQ(set.Innen + set.Zwischen + set.Aussen, 1);
    std::vector<SanSchicht> schichten;
    EXPECT_TRUE(ParseSchichtenText(set.Schichten.toStdString(), schichten));
    EXPECT_FALSE(schichten.empty());
    double dicke = 0, r = 0;
    for (std::size_t i = 0; i < schichten.size(); ++i) {
      const SanSchicht& s = schichten[i];
      // Inside layers count up from 11, outside layers down from -1, and layers in between all
      // have 0. The third layer is therefore 13 inside and -3 outside.
      const int erwartet = set.Innen ? 11 + static_cast<int>(i) : set.Aussen ? -1 - static_cast<int>(i) : 0;
      EXPECT_EQ(s.Lage, erwartet);
      // A name that SchichtNameBereinigt would still change does not belong in a layer text, where
      // it stands between separators.
      EXPECT_EQ(s.Name, SchichtNameBereinigt(s.Name));
      EXPECT_NE(s.Name.front(), ' ');
      dicke += s.Dicke;
      // Adds up the thermal resistances, thickness divided by conductivity.
      r += s.Dicke / s.Lambda;
    }
    EXPECT_NEAR(set.Dicke, dicke, 1e-9);
    // The U-value of a measure is that of its layers alone, without surface resistances, rounded
    // to four significant digits. A single layer of 0.12 m with 0.036 gives r = 3.333 and so 0.3.
    EXPECT_NEAR(set.kWert, RoundSignificant(1.0 / r, 4), 1e-9);
    EXPECT_GT(set.Lebensdauer, 0.0);
    // At least one of these costs must be there; a measure may leave the others at 0.
    EXPECT_GT(set.Sowiesokosten + set.Zusatzkosten + set.Zusatzkostenfix, 0.0);
    EXPECT_NE(set.Kategorie, Katalogkategorie::kBenutzer);
  }
  return n;
}

}  // namespace

TEST_F(KatalogTest, TheDefaultEntriesExistUnderTheirExactNames) {
  // The entries are looked up by their full spelling, so renaming one in the catalogue, even by a
  // comma, makes this test fail.
  EXPECT_TRUE(HatName<DBODBCBodenSet>(Bestand, "Ortbeton, schw. Estrich"));
  EXPECT_TRUE(HatName<DBODBCDeckeSet>(Bestand, "Holzdecke, begehbar"));
  EXPECT_TRUE(HatName<DBODBCWandSet>(Bestand, "Hohlblockmauerwerk 30 cm"));
  EXPECT_TRUE(HatName<DBODBCFlachdachSet>(Bestand, "Warmdach"));
  EXPECT_TRUE(HatName<DBODBCSteildachSet>(Bestand, "Sparrensteildach, ungedämmt"));
  EXPECT_TRUE(HatName<DBODBCVerglasungSet>(Bestand, "2-fach Isolierverglasung"));
  EXPECT_TRUE(HatName<DBODBCRahmenSet>(Bestand, "Holzrahmen"));

  // The name alone is not enough for the flat roof: its kind is stored in a column of its own and
  // must agree.
  DBODBCFlachdachSet dach(&Bestand);
  dach.Open();
  dach.FilterByName(QStringLiteral("Warmdach"));
  dach.Requery();
  EXPECT_EQ(dach.Warmdach, DFlachdach::kWarmdach);

  // The user's materials live in category 0, "Benutzerdefiniert".
  DBODBCKategorieSet kategorie(&Bestand);
  kategorie.Open();
  kategorie.FilterByText("Bezeichnung", QStringLiteral("Benutzerdefiniert"));
  kategorie.Requery();
  ASSERT_FALSE(kategorie.IsEOF());
  EXPECT_EQ(kategorie.Kennummer, 0);
}

TEST_F(KatalogTest, EveryConstructionCarriesTheUValueOfItsOwnLayers) {
  // The last argument is the heat flow direction handed to ComputeUWert: 2 for floors, 1 for
  // ceilings and roofs, 0 for walls.
  int n = PruefeAufbauten<DBODBCBodenSet, DBODBCBodenschichtSet>(Bestand, "[Boden-ID]", &DBODBCBodenSet::BodenID,
                                                                 &DBODBCBodenschichtSet::BodenIDParam, 2);
  n += PruefeAufbauten<DBODBCDeckeSet, DBODBCDeckeschichtSet>(Bestand, "[Decke-ID]", &DBODBCDeckeSet::DeckeID,
                                                              &DBODBCDeckeschichtSet::DeckeIDParam, 1);
  n += PruefeAufbauten<DBODBCFlachdachSet, DBODBCFlachdachschichtSet>(
      Bestand, "[Flachdach-ID]", &DBODBCFlachdachSet::FlachdachID, &DBODBCFlachdachschichtSet::FlachdachIDParam,
      1);
  n += PruefeAufbauten<DBODBCSteildachSet, DBODBCSteildachschichtSet>(
      Bestand, "[Steildach-ID]", &DBODBCSteildachSet::SteildachID, &DBODBCSteildachschichtSet::SteildachIDParam,
      1);
  n += PruefeAufbauten<DBODBCWandSet, DBODBCWandschichtSet>(Bestand, "[Wand-ID]", &DBODBCWandSet::WandID,
                                                            &DBODBCWandschichtSet::WandIDParam, 0);
  // A lower bound for all kinds together. Without it, empty tables would pass, as their loops
  // check nothing.
  EXPECT_GE(n, 40);
}

TEST_F(KatalogTest, EveryOpaqueMeasureAgreesWithItsLayerText) {
  int n = PruefeMassnahmen<XDBBodenSanSet>(Sanierung);
  n += PruefeMassnahmen<XDBDeckeSanSet>(Sanierung);
  n += PruefeMassnahmen<XDBSteildachSanSet>(Sanierung);
  n += PruefeMassnahmen<XDBWandSanSet>(Sanierung);
  n += PruefeMassnahmen<XDBFlachdachSanSet>(Sanierung);
  EXPECT_GE(n, 30);
}

TEST_F(KatalogTest, MaterialsWindowsAndBoilersHaveSoundValues) {
  DBODBCSchichtSet material(&Bestand);
  material.Open();
  // The count also guards the loop below, which would check nothing in an empty table.
  EXPECT_GE(material.GetRecordCount(), 60);
  for (; !material.IsEOF(); material.MoveNext()) {
    EXPECT_GT(material.Lambda, 0.0) << material.Name.toStdString();
    EXPECT_GT(material.Mu, 0.0) << material.Name.toStdString();
    // Category 0 belongs to the user's materials, so a delivered material needs a higher one.
    EXPECT_GT(material.Kategorie, 0);
  }
  XDBFensterSanSet fenster(&Sanierung);
  fenster.Open();
  for (; !fenster.IsEOF(); fenster.MoveNext()) {
    EXPECT_GT(fenster.kWertGlas, 0.0);
    // The g-value is a fraction, strictly between 0 and 1; a percentage such as 60 would fail
    // here.
    EXPECT_GT(fenster.gWert, 0.0);
    EXPECT_LT(fenster.gWert, 1.0);
    EXPECT_GT(fenster.Lebensdauer, 0.0);
  }
  XDBHeizungSanSet kessel(&Sanierung);
  kessel.Open();
  for (; !kessel.IsEOF(); kessel.MoveNext()) {
    EXPECT_LT(kessel.LeistungAb, kessel.LeistungBis);
    EXPECT_GT(kessel.Preis, 0.0);
    // Both losses are fractions of the same whole and must leave something over for useful heat.
    EXPECT_LT(kessel.Abgasverlust + kessel.Strahlungsverlust, 1.0);
    EXPECT_GE(kessel.Brennstoff, 0);
    EXPECT_LE(kessel.Brennstoff, 4);
  }
}

// Walls stand for the common layout, the flat roof has one column more, and windows have a row
// type of their own. The trace names the table, since the checks themselves sit in a shared
// template.
TEST_F(KatalogTest, MeasureCostsLandInTheirNamedColumns) {
  {
    SCOPED_TRACE("SanWand");
    PruefeKostenspalten<XDBWandSanSet>(Sanierung, &SanBauteilZeile::ID);
  }
  {
    SCOPED_TRACE("SanFlachdach");
    PruefeKostenspalten<XDBFlachdachSanSet>(Sanierung, &SanBauteilZeile::ID);
  }
  {
    SCOPED_TRACE("SanFenster");
    PruefeKostenspalten<XDBFensterSanSet>(Sanierung, &SanFensterZeile::FensterID);
  }
}

TEST_F(KatalogTest, MeasureRowsFillTheModelsPlainRowsAndBack) {
  XDBFlachdachSanSet dach(&Sanierung);
  dach.Open();
  // Filter and parameter may be set in either order after Open; both take effect with Requery.
  dach.WarmdachParam = DFlachdach::kKaltdach;
  dach.SetFilter(QStringLiteral("([Warmdach] = ?)"));
  dach.Requery();
  ASSERT_FALSE(dach.IsEOF());
  const SanBauteilZeile zeile = dach.GetZeile();
  EXPECT_EQ(zeile.Name, dach.Name.toStdString());
  EXPECT_EQ(zeile.Warmdach, DFlachdach::kKaltdach);
  EXPECT_EQ(zeile.Zwischen, dach.Zwischen);
  EXPECT_EQ(zeile.Schichten, dach.Schichten.toStdString());
  EXPECT_DOUBLE_EQ(zeile.kWert, dach.kWert);

  // A user measure written from a plain row reads back equal.
  SanBauteilZeile neu;
  neu.Kategorie = Katalogkategorie::kBenutzer;
  neu.Name = "Eigene Dämmung, 6 cm";
  neu.Langtext = "Benutzerdefinierte Sanierungsmaßnahme!!!";
  // Inside placement, which is why the layer text below is made with position 11.
  neu.Innen = 1;
  neu.kWert = 0.5;
  neu.Dicke = 0.06;
  neu.Lebensdauer = 30;
  neu.Zusatzkosten = 45.5;
  // The conductivity is again thickness times U-value, 0.06 * 0.5 = 0.03. The comma in the name
  // becomes a full stop in the layer text only; neu.Name keeps it, and the lookup further down
  // uses the name with the comma.
  neu.Schichten = FormatMassnahmeSchicht(neu.Name, 11, neu.Dicke, neu.kWert, 1.0);
  EXPECT_EQ(neu.Schichten, "Eigene Dämmung. 6 cm/ 11/ 0,06/ 0,03/ 1,0");
  XDBWandSanSet wand(&Sanierung);
  wand.Open();
  Sanierung.BeginTrans();
  neu.ID = wand.NextKey();
  wand.AddNew();
  wand.SetZeile(neu);
  wand.Update();
  Sanierung.CommitTrans();
  wand.FilterByName(QString::fromStdString(neu.Name));
  wand.Requery();
  ASSERT_FALSE(wand.IsEOF());
  // Compares whole rows, including the key from NextKey, so a field that SetZeile or GetZeile
  // leaves out is noticed once its value differs from the default.
  EXPECT_EQ(wand.GetZeile(), neu);

  XDBFensterSanSet fenster(&Sanierung);
  fenster.Open();
  // The flag is compared with the word FALSE here, as opposed to the bound 0 or 1 of the flat roof
  // filter.
  fenster.SetFilter(QStringLiteral("(Rahmenaustausch = FALSE)"));
  fenster.Requery();
  ASSERT_FALSE(fenster.IsEOF());
  EXPECT_FALSE(fenster.GetZeile().Rahmenaustausch);
  EXPECT_EQ(fenster.GetZeile().Name, fenster.Name.toStdString());
}
