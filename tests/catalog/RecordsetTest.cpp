/*
 * Reads, filters and writes the catalogue tables through their recordsets, on the fresh copies
 * that the fixture opens. A recordset holds one current row in its fields: Open or Requery runs
 * the query, MoveNext loads the next row, and AddNew or Edit followed by Update writes the fields
 * back. Filters, sort order and parameters take effect with the next Open or Requery, which is why
 * the tests set them first and then query. New keys need a transaction on the connection, and
 * several recordsets on that connection share it. Failures come as DatenbankFehler, whose text is
 * checked towards the end.
 */
#include "KatalogFixture.h"

#include "catalog/DBODBCBodenSet.h"
#include "catalog/DBODBCBodenschichtSet.h"
#include "catalog/DBODBCDeckeSet.h"
#include "catalog/DBODBCDeckeschichtSet.h"
#include "catalog/DBODBCFlachdachSet.h"
#include "catalog/DBODBCFlachdachschichtSet.h"
#include "catalog/DBODBCHeizkesselSet.h"
#include "catalog/DBODBCKategorieSet.h"
#include "catalog/DBODBCRahmenSet.h"
#include "catalog/DBODBCSchichtSet.h"
#include "catalog/DBODBCSteildachSet.h"
#include "catalog/DBODBCSteildachschichtSet.h"
#include "catalog/DBODBCVerglasungSet.h"
#include "catalog/DBODBCWandSet.h"
#include "catalog/DBODBCWandschichtSet.h"
#include "catalog/DatenbankFehler.h"
#include "catalog/Katalogkategorie.h"
#include "catalog/XDBBodenSanSet.h"
#include "catalog/XDBDeckeSanSet.h"
#include "catalog/XDBFensterSanSet.h"
#include "catalog/XDBFlachdachSanSet.h"
#include "catalog/XDBHeizungSanSet.h"
#include "catalog/XDBSteildachSanSet.h"
#include "catalog/XDBWandSanSet.h"
#include "model/DHeizung.h"

#include <memory>
#include <set>

namespace {

// Every row of the set, read through its fields; returns the row count.
int LiesAlle(KatalogRecordset& set) {
  // Starts with MoveFirst, so the count does not depend on where the set stood before. Afterwards
  // the set is at its end and has no current row.
  int n = 0;
  for (set.MoveFirst(); !set.IsEOF(); set.MoveNext()) ++n;
  return n;
}

// Counts the rows that a filter leaves. setzeParameter receives the opened set and fills its
// parameters before the filtered query runs; a filter without markers can pass a function that
// does nothing.
template <class Set>
int ZaehleMit(KatalogDatenbank& db, const QString& filter, auto setzeParameter) {
  Set set(&db);
  set.Open();
  setzeParameter(set);
  set.SetFilter(filter);
  set.Requery();
  return LiesAlle(set);
}

}  // namespace

TEST_F(KatalogTest, EveryTableIsReadThroughItsRecordset) {
  // The expected shape of one table. The sets are held through their common base class, so one
  // loop can check them all.
  struct Tabelle {
    std::unique_ptr<KatalogRecordset> set;
    const char* sql;
    std::size_t spalten;
    std::size_t parameter;
  };
  // The two numbers are columns and parameters. Flat roof measures have one of each more than the
  // other opaque measures, for the roof kind. Whoever adds a column to a recordset has to change
  // its number here.
  Tabelle tabellen[] = {
      {std::make_unique<DBODBCBodenSet>(&Bestand), "[Boden]", 10, 2},
      {std::make_unique<DBODBCBodenschichtSet>(&Bestand), "[Bodenschicht]", 9, 1},
      {std::make_unique<DBODBCDeckeSet>(&Bestand), "[Decke]", 10, 2},
      {std::make_unique<DBODBCDeckeschichtSet>(&Bestand), "[Deckeschicht]", 9, 1},
      {std::make_unique<DBODBCFlachdachSet>(&Bestand), "[Flachdach]", 11, 2},
      {std::make_unique<DBODBCFlachdachschichtSet>(&Bestand), "[Flachdachschicht]", 9, 1},
      {std::make_unique<DBODBCSteildachSet>(&Bestand), "[Steildach]", 10, 2},
      {std::make_unique<DBODBCSteildachschichtSet>(&Bestand), "[Steildachschicht]", 9, 1},
      {std::make_unique<DBODBCWandSet>(&Bestand), "[Wand]", 10, 2},
      {std::make_unique<DBODBCWandschichtSet>(&Bestand), "[Wandschicht]", 9, 1},
      {std::make_unique<DBODBCHeizkesselSet>(&Bestand), "[Heizkessel]", 13, 3},
      {std::make_unique<DBODBCVerglasungSet>(&Bestand), "[Verglasung]", 7, 0},
      {std::make_unique<DBODBCRahmenSet>(&Bestand), "[Rahmen]", 6, 0},
      {std::make_unique<DBODBCSchichtSet>(&Bestand), "[Schicht]", 7, 1},
      {std::make_unique<DBODBCKategorieSet>(&Bestand), "[Kategorie]", 2, 0},
      {std::make_unique<XDBBodenSanSet>(&Sanierung), "[SanBoden]", 18, 3},
      {std::make_unique<XDBDeckeSanSet>(&Sanierung), "[SanDecke]", 18, 3},
      {std::make_unique<XDBSteildachSanSet>(&Sanierung), "[SanSteildach]", 18, 3},
      {std::make_unique<XDBWandSanSet>(&Sanierung), "[SanWand]", 18, 3},
      {std::make_unique<XDBFlachdachSanSet>(&Sanierung), "[SanFlachdach]", 19, 4},
      {std::make_unique<XDBFensterSanSet>(&Sanierung), "[SanFenster]", 16, 0},
      {std::make_unique<XDBHeizungSanSet>(&Sanierung), "[SanHeizkessel]", 16, 3},
  };
  for (Tabelle& t : tabellen) {
    SCOPED_TRACE(t.sql);
    EXPECT_EQ(t.set->GetDefaultSQL(), QString::fromUtf8(t.sql));
    EXPECT_EQ(t.set->Beschreibung().Spalten.size(), t.spalten);
    EXPECT_EQ(t.set->Beschreibung().Parameter.size(), t.parameter);
    // Opening without a filter runs although the set has parameters.
    t.set->Open();
    // Reading to the end converts every field of every row, so a value that does not fit its field
    // would throw here.
    const int n = LiesAlle(*t.set);
    EXPECT_GT(n, 0);
    EXPECT_EQ(n, t.set->GetRecordCount());
  }
}

TEST_F(KatalogTest, YearFilterBindsItsTwoMarkersInOrder) {
  // Returns a function that puts the same year into both parameters, as the filter needs it once
  // for each bound.
  const auto jahr = [](int j) {
    return [j](DBODBCWandSet& s) {
      s.BJParam = j;
      s.WandIDParam = j;
    };
  };
  DBODBCWandSet set(&Bestand);
  set.Open();
  const int alle = set.GetRecordCount();
  set.BJParam = 1960;
  // Markers take the parameters in their declared order, whatever these are called. The second
  // marker, for BaujahrBis, therefore takes WandIDParam, although that name speaks of a key.
  set.WandIDParam = 1960;
  // Each comparison gives 0 or 1 in SQLite, so the product is 1 only if both hold; it works like
  // AND.
  set.SetFilter(QStringLiteral("(BaujahrAb <= ?) * (BaujahrBis >= ?)"));
  set.Requery();
  std::set<QString> namen;
  for (; !set.IsEOF(); set.MoveNext()) {
    EXPECT_LE(set.BaujahrAb, 1960);
    EXPECT_GE(set.BaujahrBis, 1960);
    namen.insert(set.Name);
  }
  EXPECT_TRUE(namen.count(QStringLiteral("Hohlblockmauerwerk 30 cm")));
  // Fewer names than rows shows that the filter left something out.
  EXPECT_LT(static_cast<int>(namen.size()), alle);
  // Both bounds are inclusive; a year before every entry finds nothing.
  EXPECT_GT(ZaehleMit<DBODBCWandSet>(Bestand, QStringLiteral("(BaujahrAb <= ?) * (BaujahrBis >= ?)"), jahr(1949)),
            0);
  EXPECT_EQ(ZaehleMit<DBODBCWandSet>(Bestand, QStringLiteral("(BaujahrAb <= ?) * (BaujahrBis >= ?)"), jahr(999)),
            0);
  // A filter without markers leaves the parameters unused.
  EXPECT_EQ(ZaehleMit<DBODBCWandSet>(Bestand, QStringLiteral("[Kategorie] = 1"), jahr(999)), alle);
}

TEST_F(KatalogTest, BoilerFiltersOfBothCatalogues) {
  DBODBCHeizkesselSet kessel(&Bestand);
  kessel.Open();
  // Three markers take the three parameters in order: fuel, then the year twice. HeizungIDParam
  // carries the second year.
  kessel.BrennstoffParam = 1;
  kessel.BJParam = 1990;
  kessel.HeizungIDParam = 1990;
  kessel.SetFilter(QStringLiteral("(Brennstoff = ?) * (BaujahrAb <= ?) * (BaujahrBis >= ?)"));
  kessel.Requery();
  int n = 0;
  for (; !kessel.IsEOF(); kessel.MoveNext(), ++n) {
    EXPECT_EQ(kessel.Brennstoff, DHeizung::kOel);
    EXPECT_LE(kessel.BaujahrAb, 1990);
    EXPECT_GE(kessel.BaujahrBis, 1990);
  }
  EXPECT_GT(n, 0);
  // Every fuel of the heating page has existing boilers.
  for (int brennstoff = 0; brennstoff <= 4; ++brennstoff) {
    // The new filter has a single marker, which takes the first parameter. The years set above
    // stay in their parameters unused.
    kessel.BrennstoffParam = brennstoff;
    kessel.SetFilter(QStringLiteral("(Brennstoff = ?)"));
    kessel.Requery();
    EXPECT_FALSE(kessel.IsEOF()) << brennstoff;
  }

  XDBHeizungSanSet neu(&Sanierung);
  neu.Open();
  // The output is needed twice, once for each end of the range, and the set has two parameters for
  // it. With 30 in both, a boiler for 11 to 30 kW still matches.
  neu.LeistungParam = 30;
  neu.LeistungParam2 = 30;
  neu.BrennstoffParam = 0;
  neu.SetFilter(QStringLiteral("([Leistung ab] <= ?) * ([Leistung bis] >= ?) * (Brennstoff = ?)"));
  neu.Requery();
  n = 0;
  for (; !neu.IsEOF(); neu.MoveNext(), ++n) {
    EXPECT_LE(neu.LeistungAb, 30.0);
    EXPECT_GE(neu.LeistungBis, 30.0);  // upper bound inclusive: 11-30 kW is found
    EXPECT_EQ(neu.Brennstoff, DHeizung::kGas);
  }
  EXPECT_GE(n, 2);

  // The optimiser names the parameters in its filter.
  neu.LeistungParam = 100;
  neu.BrennstoffParam = 2;
  neu.SetFilter(QStringLiteral("(LeistungParam <= [Leistung bis]) AND (BrennstoffParam = [Brennstoff])"));
  neu.Requery();
  n = 0;
  for (; !neu.IsEOF(); neu.MoveNext(), ++n) {
    EXPECT_GE(neu.LeistungBis, 100.0);
    EXPECT_EQ(neu.Brennstoff, DHeizung::kHolz);
  }
  EXPECT_GT(n, 0);
}

TEST_F(KatalogTest, MeasureFiltersOfPickersAndOptimiser) {
  // Window measures by frame treatment.
  const int mitRahmen =
      ZaehleMit<XDBFensterSanSet>(Sanierung, QStringLiteral("(Rahmenaustausch = TRUE)"), [](auto&) {});
  const int ohneRahmen =
      ZaehleMit<XDBFensterSanSet>(Sanierung, QStringLiteral("(Rahmenaustausch = FALSE)"), [](auto&) {});
  EXPECT_GT(mitRahmen, 0);
  EXPECT_GT(ohneRahmen, 0);
  // Every measure falls on one side, so no row holds a flag that is neither true nor false.
  EXPECT_EQ(mitRahmen + ohneRahmen, ZaehleMit<XDBFensterSanSet>(Sanierung, QString(), [](auto&) {}));

  // The optimiser's placement filter: only outside measures when only the outside is allowed.
  const QString platz = QStringLiteral(
      "(([Aussen] = ?) * ([Aussen] = 1)) + (([Innen] = ?) * ([Innen] = 1)) + "
      "(([Zwischen] = ?) * ([Zwischen] = 1))");
  // The second factor of each pair is needed. With InnenParam = 0, an outside measure has Innen =
  // 0 and would match the first comparison; the factor Innen = 1 turns that term into 0. An inside
  // measure gets 0 from every term here, as its Aussen is 0 and its Innen is not the bound value.
  XDBWandSanSet wand(&Sanierung);
  wand.Open();
  wand.AussenParam = 1;
  wand.InnenParam = 0;
  wand.ZwischenParam = 0;
  wand.SetFilter(platz);
  wand.Requery();
  int aussen = 0;
  for (; !wand.IsEOF(); wand.MoveNext(), ++aussen) EXPECT_EQ(wand.Aussen, 1) << wand.Name.toStdString();
  EXPECT_GT(aussen, 0);
  // The filter text stays in place, so new parameter values and a Requery are enough.
  wand.InnenParam = 1;
  wand.ZwischenParam = 1;
  wand.Requery();
  EXPECT_EQ(LiesAlle(wand), wand.GetRecordCount());
  EXPECT_GT(wand.GetRecordCount(), aussen);

  // Flat-roof measures by roof kind.
  for (int warm : {0, 1}) {
    // A fresh set for each kind, so neither filter nor parameter carries over from the pass
    // before.
    XDBFlachdachSanSet dach(&Sanierung);
    dach.Open();
    dach.WarmdachParam = warm;
    dach.SetFilter(QStringLiteral("([Warmdach] = ?)"));
    dach.Requery();
    EXPECT_FALSE(dach.IsEOF());
    for (; !dach.IsEOF(); dach.MoveNext()) EXPECT_EQ(dach.Warmdach, warm);
  }

  // Materials of one category.
  DBODBCSchichtSet material(&Bestand);
  material.Open();
  material.KatParam = 7;
  material.SetFilter(QStringLiteral("Kategorie = ?"));
  // The check for a first row comes before the loop, which would otherwise pass without having
  // compared anything.
  material.Requery();
  EXPECT_FALSE(material.IsEOF());
  for (; !material.IsEOF(); material.MoveNext()) EXPECT_EQ(material.Kategorie, 7);
}

TEST_F(KatalogTest, LayersOfOneConstructionInPositionOrder) {
  DBODBCWandSet wand(&Bestand);
  wand.Open();
  // Only the key and the layer count of this wall are needed; its layers are fetched separately
  // through the key.
  wand.FilterByName(QStringLiteral("zweischaliges Mauerwerk mit Luftschicht"));
  wand.Requery();
  ASSERT_FALSE(wand.IsEOF());

  DBODBCWandschichtSet schicht(&Bestand);
  schicht.Open();
  schicht.WandIDParam = wand.WandID;
  schicht.SetFilter(QStringLiteral("[Wand-ID] = ?"));
  // Without a sort order the database may return the layers in any order, and their order is part
  // of the construction.
  schicht.SetSort(QStringLiteral("Position"));
  schicht.Requery();
  int position = 0;
  for (; !schicht.IsEOF(); schicht.MoveNext()) {
    EXPECT_EQ(schicht.WandID, wand.WandID);
    EXPECT_EQ(schicht.Position, ++position);
  }
  // position has counted the layers, so it must match the number stored with the wall.
  EXPECT_EQ(position, wand.Schichtzahl);

  // A construction without layers gives end-of-file at once.
  schicht.WandIDParam = 999999;
  // With no rows the set is at its beginning and its end at once, and the fields are emptied.
  // Nothing of the wall read before may remain in them.
  schicht.Requery();
  EXPECT_TRUE(schicht.IsEOF());
  EXPECT_TRUE(schicht.IsBOF());
  EXPECT_EQ(schicht.Name, QString());
}

TEST_F(KatalogTest, NameLookupComparesTheTextLiterally) {
  // The names contain what SQL could misread: a quote, the wildcards % and _, and a text that
  // would be a condition of its own. Read as a pattern, A_B would also find AxB.
  const QString namen[] = {QStringLiteral("O'Neil 50%"), QStringLiteral("O'Neil 50_"), QStringLiteral("A_B"),
                           QStringLiteral("AxB"), QStringLiteral("x' OR '1'='1")};
  DBODBCRahmenSet set(&Bestand);
  set.SetSort(QStringLiteral("[RahmenID]"));
  set.Open();
  Bestand.BeginTrans();
  for (const QString& name : namen) {
    // Each key is taken after the row before it has been written, so the keys differ although all
    // rows share one transaction.
    const int key = set.NextKey();
    set.AddNew();
    set.RahmenID = key;
    set.Name = name;
    set.Update();
  }
  Bestand.CommitTrans();
  for (const QString& name : namen) {
    set.FilterByName(name);
    set.Requery();
    ASSERT_FALSE(set.IsEOF()) << name.toStdString();
    EXPECT_EQ(set.Name, name);
    // A second row would mean that the lookup matched more than the exact name.
    set.MoveNext();
    EXPECT_TRUE(set.IsEOF()) << name.toStdString();
  }
  // The beginning of two stored names must not find either of them.
  set.FilterByName(QStringLiteral("O'Neil 50"));
  set.Requery();
  EXPECT_TRUE(set.IsEOF());
}

TEST_F(KatalogTest, AConstructionAndItsLayersAreWrittenInOneTransaction) {
  DBODBCBodenSet boden(&Bestand);
  // Sorted by key, so that MoveLast lands on the highest one.
  boden.SetSort(QStringLiteral("[Boden-ID]"));
  boden.Open();
  boden.MoveLast();
  const int hoechster = boden.BodenID;
  const int anzahl = boden.GetRecordCount();
  DBODBCBodenschichtSet schicht(&Bestand);
  schicht.Open();
  const int schichten = schicht.GetRecordCount();

  // Writes a floor and two layers and returns the key of the floor. It must be called inside a
  // transaction, which the caller begins and ends. The floor is written before its layers because
  // the database refuses a layer whose construction does not exist.
  const auto schreibe = [&](const QString& name) {
    const int key = boden.NextKey();
    boden.AddNew();
    boden.BodenID = key;
    boden.Kategorie = Katalogkategorie::kBenutzer;
    boden.Name = name;
    boden.Schichtzahl = 2;
    boden.Dicke = 0.2;
    boden.kWert = 1.5;
    boden.BaujahrAb = 1950;
    boden.BaujahrBis = 1960;
    boden.Update();
    for (int i = 1; i <= 2; ++i) {
      // LfdNr is left alone, so the database numbers the layers itself.
      schicht.AddNew();
      schicht.BodenID = key;
      schicht.Name = QStringLiteral("Schicht %1").arg(i);
      schicht.Position = i;
      schicht.Dicke = 0.1;
      schicht.Lambda = 1.0;
      schicht.Mu = 10.5;
      schicht.Update();
    }
    return key;
  };

  // Rolled back: no partial row remains.
  Bestand.BeginTrans();
  // NextKey gives the number after the highest in the table. The rollback frees it again, so the
  // first real write below gets the same key.
  EXPECT_EQ(schreibe(QStringLiteral("Verworfen")), hoechster + 1);
  Bestand.Rollback();
  // A recordset does not notice the rollback by itself; only a new query shows what the table
  // really holds.
  boden.Requery();
  schicht.Requery();
  EXPECT_EQ(boden.GetRecordCount(), anzahl);
  EXPECT_EQ(schicht.GetRecordCount(), schichten);

  // Two writes get consecutive keys.
  Bestand.BeginTrans();
  const int erster = schreibe(QStringLiteral("Benutzerboden"));
  Bestand.CommitTrans();
  Bestand.BeginTrans();
  // The same name is stored a second time on purpose of the check: only the key tells the two
  // floors apart.
  const int zweiter = schreibe(QStringLiteral("Benutzerboden"));
  Bestand.CommitTrans();
  EXPECT_EQ(erster, hoechster + 1);
  EXPECT_EQ(zweiter, hoechster + 2);

  schicht.BodenIDParam = erster;
  schicht.SetFilter(QStringLiteral("[Boden-ID] = ?"));
  schicht.SetSort(QStringLiteral("Position"));
  schicht.Requery();
  ASSERT_FALSE(schicht.IsEOF());
  EXPECT_EQ(schicht.Name, QStringLiteral("Schicht 1"));
  EXPECT_DOUBLE_EQ(schicht.Mu, 10.5);
  EXPECT_GT(schicht.LfdNr, 0);  // assigned by the database

  // Deleting the construction takes its layers with it.
  boden.SetFilter(QStringLiteral("[Boden-ID] = ?"));
  boden.BJParam = erster;  // the first marker takes the first parameter
  boden.Requery();
  ASSERT_FALSE(boden.IsEOF());
  EXPECT_EQ(boden.BodenID, erster);
  boden.Delete();
  // After Delete the set still stands on the removed row, and IsDeleted marks it as such.
  EXPECT_TRUE(boden.IsDeleted());
  // BodenIDParam still holds the key of the deleted floor, so this query looks for layers left
  // behind.
  schicht.Requery();
  EXPECT_TRUE(schicht.IsEOF());
  // The deletion must stop at its own layers; the other floor, with the same name, keeps both.
  schicht.BodenIDParam = zweiter;
  schicht.Requery();
  EXPECT_EQ(schicht.GetRecordCount(), 2);
}

TEST_F(KatalogTest, AFailedWriteIsRolledBackWhole) {
  DBODBCDeckeSet decke(&Bestand);
  decke.Open();
  const int anzahl = decke.GetRecordCount();
  DBODBCDeckeschichtSet schicht(&Bestand);
  schicht.Open();
  Bestand.BeginTrans();
  try {
    const int key = decke.NextKey();
    decke.AddNew();
    decke.DeckeID = key;
    decke.Name = QStringLiteral("Decke");
    // This write succeeds. The failure comes afterwards with the layer, so the rollback has a
    // complete row to take back.
    decke.Update();
    schicht.AddNew();
    schicht.DeckeID = key;
    // The column takes 255 characters at most, and a longer text is refused instead of being cut.
    schicht.Name = QString(256, QLatin1Char('x'));  // one character too long
    schicht.Update();
    FAIL() << "an overlong text was written";
  } catch (const DatenbankFehler& f) {
    EXPECT_TRUE(f.Meldung().startsWith(QStringLiteral("Database error: ")));
    // Ends the open transaction. Without this the next BeginTrans would throw, since a connection
    // allows one at a time.
    Bestand.Rollback();
  }
  decke.Requery();
  EXPECT_EQ(decke.GetRecordCount(), anzahl);

  // A layer of a construction that does not exist is refused by the database.
  Bestand.BeginTrans();
  schicht.AddNew();
  schicht.DeckeID = 999999;
  // The layer has no name or position either, but what matters is the key, which belongs to no
  // ceiling.
  EXPECT_THROW(schicht.Update(), DatenbankFehler);
  Bestand.Rollback();
}

TEST_F(KatalogTest, ColumnsLeftAloneKeepTheDatabaseDefaultAndEditChangesOnlyTheRow) {
  XDBFensterSanSet set(&Sanierung);
  set.SetSort(QStringLiteral("[FensterID]"));
  set.Open();
  Sanierung.BeginTrans();
  const int key = set.NextKey();
  set.AddNew();
  // Only key, name and frame flag are assigned. The other columns are filled by the database, and
  // the checks below read some of them back.
  set.FensterID = key;
  set.Name = QStringLiteral("Eigenes Fenster");
  set.Rahmenaustausch = 5;  // any true value is stored as 1
  set.Update();
  Sanierung.CommitTrans();
  set.FilterByName(QStringLiteral("Eigenes Fenster"));
  set.Requery();
  ASSERT_FALSE(set.IsEOF());
  EXPECT_EQ(set.Rahmenaustausch, 1);
  EXPECT_EQ(set.Bitmappfad, QString());
  EXPECT_DOUBLE_EQ(set.KEA, 0.0);

  // Edit works on the current row, so the set must stand on one; the check for the end above
  // ensures it.
  set.Edit();
  set.Zusatzkosten = 123.5;
  set.Update();
  // The fields show the new value right after Update. The Requery then confirms that it has also
  // reached the table.
  EXPECT_DOUBLE_EQ(set.Zusatzkosten, 123.5);
  set.Requery();
  EXPECT_DOUBLE_EQ(set.Zusatzkosten, 123.5);
  EXPECT_EQ(set.Name, QStringLiteral("Eigenes Fenster"));
}

TEST_F(KatalogTest, ACopyOfARowOutlivesItsSource) {
  // Declared outside the block, so that the copy lives on after its source has been destroyed.
  std::unique_ptr<XDBHeizungSanSet> kopie;
  {
    XDBHeizungSanSet set(&Sanierung);
    set.Open();
    ASSERT_FALSE(set.IsEOF());
    set.LeistungParam = 1;
    // The copy takes over the fields of the current row but not the connection, so moving or
    // closing the source cannot change it.
    kopie = std::make_unique<XDBHeizungSanSet>(set);
    // Remembered before MoveNext, which overwrites the fields of the source.
    const double ab = set.LeistungAb;
    const QString name = set.Name;
    set.MoveNext();
    set.Close();
    EXPECT_DOUBLE_EQ(kopie->LeistungAb, ab);
    EXPECT_EQ(kopie->Name, name);
  }
  EXPECT_FALSE(kopie->IsOpen());
  EXPECT_EQ(kopie->Datenbank(), nullptr);
  EXPECT_GT(kopie->LeistungBis, kopie->LeistungAb);
  EXPECT_STREQ(kopie->GetRuntimeClass(), "XDBHeizungSanSet");
  // A copy is opened only after it has been given a connection.
  EXPECT_THROW(kopie->Open(), DatenbankFehler);
  // With a connection the copy becomes a full recordset again and runs its own query.
  kopie->SetDatenbank(&Sanierung);
  kopie->Open();
  EXPECT_FALSE(kopie->IsEOF());
}

TEST_F(KatalogTest, FailuresAreReportedOneWay) {
  // Runs wirf and returns the message for what it throws, or an empty text if nothing is thrown.
  // KatalogFehlermeldung is given only the fallback text and finds the exception itself, so it
  // must be called inside a catch block.
  const auto meldung = [](auto wirf) {
    try {
      wirf();
    } catch (...) {
      return KatalogFehlermeldung(
          QStringLiteral("Kann Datensatz nicht in Datenbank DB\\DIVEDIV2000.MDB übernehmen."));
    }
    return QString();
  };
  // A database error brings its own text. For any other exception the fallback is used, and the
  // text of that exception does not appear.
  EXPECT_EQ(meldung([] { throw DatenbankFehler(QStringLiteral("disk I/O error")); }),
            QStringLiteral("Database error: disk I/O error"));
  EXPECT_EQ(meldung([] { throw std::runtime_error("x"); }),
            QStringLiteral("Kann Datensatz nicht in Datenbank DB\\DIVEDIV2000.MDB übernehmen."));
  // The driver's own text comes through.
  DBODBCWandSet set(&Bestand);
  set.Open();
  // SetFilter does not check the text. The unknown column is noticed only when Requery runs the
  // query.
  set.SetFilter(QStringLiteral("[GibtEsNicht] = 1"));
  const QString text = meldung([&] { set.Requery(); });
  EXPECT_TRUE(text.startsWith(QStringLiteral("Database error: "))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("GibtEsNicht"))) << text.toStdString();
}

TEST_F(KatalogTest, MoreMarkersThanParametersIsAnError) {
  // This set has no parameters at all, so a single marker is already one too many.
  DBODBCVerglasungSet set(&Bestand);
  set.Open();
  set.SetFilter(QStringLiteral("[k-Wert] < ?"));
  EXPECT_THROW(set.Requery(), DatenbankFehler);
  // A marker inside a quoted text is no marker.
  set.SetFilter(QStringLiteral("[Name] <> 'Was?'"));
  set.Requery();
  EXPECT_GT(set.GetRecordCount(), 0);
}
