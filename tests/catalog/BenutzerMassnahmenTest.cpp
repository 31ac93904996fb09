// Measures the user stores from the variant editor into the project's own measure catalogue.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>

#include "catalog/BenutzerMassnahmen.h"
#include "catalog/KatalogDatenbank.h"
#include "catalog/Katalogkategorie.h"
#include "catalog/XDBFensterSanSet.h"
#include "catalog/XDBWandSanSet.h"

namespace {

// Each test writes into its own temporary data and config folders, which disappear together with
// ordner. The store functions open the catalogue themselves, so the folder reaches them through
// the environment variables. Zeilen then opens a separate connection to see what was really
// stored.
class BenutzerMassnahmenTest : public ::testing::Test {
 protected:
  // The variables must be set before a catalogue is opened. If the folder could not be created,
  // the fatal check ends SetUp and GoogleTest skips the test body.
  void SetUp() override {
    ASSERT_TRUE(ordner.isValid());
    qputenv("XDG_DATA_HOME", ordner.filePath(QStringLiteral("data")).toUtf8());
    qputenv("XDG_CONFIG_HOME", ordner.filePath(QStringLiteral("config")).toUtf8());
  }
  // The row of that name, read back through the catalogue's own recordset.
  template <class S>
  std::vector<S> Zeilen(const QString& name) {
    // db is declared before set and so outlives it. Each push_back copies the recordset with the
    // fields of its current row, and these copies stay readable after db and set are gone. The
    // filter is set before Open, so the first query already returns only the wanted rows.
    KatalogDatenbank db;
    db.Open(Katalog::Sanierung);
    S set(&db);
    set.FilterByName(name);
    set.Open();
    std::vector<S> r;
    for (; !set.IsEOF(); set.MoveNext()) r.push_back(set);
    return r;
  }
  // A measure that passes PruefeBauteil; a test changes one field to break one rule. The thickness
  // is in centimetres here and is stored in metres, 12 becoming 0.12.
  static BenutzerMassnahmen::Bauteil Aussen() {
    BenutzerMassnahmen::Bauteil m;
    m.name = QStringLiteral("Eigene WDVS");
    m.verwendung = 1;
    m.dickeCm = 12;
    m.uWert = 0.3;
    m.mu = 1;
    m.flaechenpreis = 95;
    m.lebensdauer = 40;
    return m;
  }
  QTemporaryDir ordner;
};

}  // namespace

// An empty string from SpeichereBauteil means success. Saving the same name again adds a second
// row instead of replacing the first.
TEST_F(BenutzerMassnahmenTest, OpaqueMeasureIsStoredUnderTheNextKeys) {
  const BenutzerMassnahmen::Bauteil m = Aussen();
  ASSERT_EQ(BenutzerMassnahmen::SpeichereBauteil(BenutzerMassnahmen::Tabelle::Wand, m), QString());
  ASSERT_EQ(BenutzerMassnahmen::SpeichereBauteil(BenutzerMassnahmen::Tabelle::Wand, m), QString());
  const auto zeilen = Zeilen<XDBWandSanSet>(m.name);
  ASSERT_EQ(zeilen.size(), 2u);
  const XDBWandSanSet& z = zeilen[0];
  EXPECT_EQ(z.Kategorie, Katalogkategorie::kBenutzer);
  EXPECT_EQ(z.Aussen, 1);
  EXPECT_EQ(z.Innen, 0);
  EXPECT_EQ(z.Zwischen, 0);
  EXPECT_DOUBLE_EQ(z.Dicke, 0.12);
  EXPECT_DOUBLE_EQ(z.kWert, 0.3);
  EXPECT_DOUBLE_EQ(z.Zusatzkosten, 95);
  EXPECT_DOUBLE_EQ(z.Lebensdauer, 40);
  EXPECT_EQ(z.Langtext, QStringLiteral("Benutzerdefinierte Sanierungsmaßnahme!!!"));
  // Name, position, thickness, conductivity and µ, with decimal commas. The conductivity is
  // derived from thickness and U-value: 0.12 * 0.3 = 0.036. Position -1 stands for the first
  // outside layer.
  EXPECT_EQ(z.Schichten, QStringLiteral("Eigene WDVS/ -1/ 0,12/ 0,036/ 1,0"));
  // Consecutive keys, above every row the catalogue had.
  EXPECT_EQ(zeilen[1].ID, z.ID + 1);
  KatalogDatenbank db;
  db.Open(Katalog::Sanierung);
  // Asks the whole table, not just the rows of this name, so that a higher key on some other row
  // would show up.
  QSqlQuery q(db.Verbindung());
  ASSERT_TRUE(q.exec(QStringLiteral("SELECT MAX([ID]) FROM [SanWand]")) && q.next());
  EXPECT_EQ(q.value(0).toInt(), zeilen[1].ID);
}

TEST_F(BenutzerMassnahmenTest, WindowMeasureStoresTheGValueAsAFraction) {
  BenutzerMassnahmen::Fenster m;
  m.name = QStringLiteral("Eigene Verglasung");
  m.uGlas = 1.1;
  m.gProzent = 60;
  m.uRahmen = 1.3;
  m.rahmenanteilProzent = 30;
  m.flaechenpreis = 350;
  m.lebensdauer = 30;
  ASSERT_EQ(BenutzerMassnahmen::SpeichereFenster(m), QString());
  // The same input is saved again with a frame U-value of 0, which means that the frame stays:
  // Rahmenaustausch becomes 0 instead of 1.
  m.name = QStringLiteral("Nur Glas");
  m.uRahmen = 0;
  ASSERT_EQ(BenutzerMassnahmen::SpeichereFenster(m), QString());
  const auto mitRahmen = Zeilen<XDBFensterSanSet>(QStringLiteral("Eigene Verglasung"));
  const auto ohne = Zeilen<XDBFensterSanSet>(QStringLiteral("Nur Glas"));
  ASSERT_EQ(mitRahmen.size(), 1u);
  ASSERT_EQ(ohne.size(), 1u);
  EXPECT_DOUBLE_EQ(mitRahmen[0].gWert, 0.6);
  EXPECT_EQ(mitRahmen[0].Rahmenaustausch, 1);
  EXPECT_EQ(ohne[0].Rahmenaustausch, 0);
  EXPECT_EQ(ohne[0].FensterID, mitRahmen[0].FensterID + 1);
}

TEST_F(BenutzerMassnahmenTest, ChecksInTheirOrder) {
  using BenutzerMassnahmen::PruefeBauteil;
  BenutzerMassnahmen::Bauteil m = Aussen();
  EXPECT_EQ(PruefeBauteil(m), QString());
  m.dickeCm = 0.0001;
  EXPECT_EQ(PruefeBauteil(m), QString()) << "only an exact 0 is refused";
  struct Fall {
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    void (*aendere)(BenutzerMassnahmen::Bauteil&);
    const char* text;
  };
  const Fall faelle[] = {
      {[](BenutzerMassnahmen::Bauteil& b) { b.name.clear(); }, "Bitte Sanierungsmaßnahme benennen!"},
      {[](BenutzerMassnahmen::Bauteil& b) { b.name = QStringLiteral("1/2 Dämmung"); },
       "Der Name einer Sanierungsmaßnahme darf die Zeichen \"/\" und \";\" nicht enthalten."},
      {[](BenutzerMassnahmen::Bauteil& b) { b.dickeCm = 0; }, "Bitte eine von 0 verschiedene Dicke eingeben!"},
      {[](BenutzerMassnahmen::Bauteil& b) { b.flaechenpreis = 0; }, "Bitte einen Flächenpreis angeben!"},
      {[](BenutzerMassnahmen::Bauteil& b) { b.lebensdauer = 0; },
       "Bitte eine von 0 verschiedene Lebensdauer eingeben!"},
      {[](BenutzerMassnahmen::Bauteil& b) { b.mu = 0; }, "µ sollte von 0 verschieden sein!"},
      {[](BenutzerMassnahmen::Bauteil& b) { b.uWert = 0; }, "Bitte einen U-Wert größer 0 eingeben!"},
  };
  for (const Fall& f : faelle) {
    // Each case starts again from the valid measure, so exactly one rule is broken and the message
    // can only come from that rule.
    BenutzerMassnahmen::Bauteil b = Aussen();
    f.aendere(b);
    EXPECT_EQ(PruefeBauteil(b), QString::fromUtf8(f.text));
  }
}

TEST_F(BenutzerMassnahmenTest, ACatalogueThatCannotBeOpenedIsReported) {
  // A folder where the user's copy of the catalogue belongs.
  ASSERT_TRUE(QDir().mkpath(KatalogDatenbank::BenutzerPfad(Katalog::Sanierung)));
  // The result is the fixed text followed by the reason, hence the check of the beginning and then
  // of a greater length.
  const QString fehler = BenutzerMassnahmen::SpeichereBauteil(BenutzerMassnahmen::Tabelle::Wand, Aussen());
  EXPECT_TRUE(fehler.startsWith(BenutzerMassnahmen::TextNichtVeraenderbar())) << fehler.toStdString();
  EXPECT_GT(fehler.size(), BenutzerMassnahmen::TextNichtVeraenderbar().size()) << "with the reason";
}
