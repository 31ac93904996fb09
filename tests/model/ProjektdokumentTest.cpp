/*
 * Tests how a building and its options become a document and come back, first in memory through
 * Schreibe and Lese, then on disk through Speichere and Oeffne. Round trips write the building
 * read back once more and compare bytes, which also covers fields no expectation names. Documents
 * of older versions are generated from a description and must be converted on reading, while
 * damaged ones must be refused without touching the caller's options. The climate tests depend on
 * a data file whose path is shared by the whole process, so a test that redirects it must set it
 * back.
 */
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>

#include "calc/BerechnungsStatus.h"
#include "model/DOptionen.h"
#include "model/Dach.h"
#include "model/ElementCode.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "model/Projektdokument.h"
#include "model/Zone.h"
#include "platform/Archive.h"

#include "AltesDokument.h"
#include "model/Phase.h"

namespace {

// Grows the list by one element, which the list creates and owns, and returns a pointer to it for
// filling in. The caller must not delete it.
template <class List>
auto* Append(List& list) {
  list.SetSize(list.GetSize() + 1);
  return list[list.GetSize() - 1];
}

// Size and hash of the document of a default building with default options.
constexpr std::size_t kDefaultDocumentSize = 2104;
// (The default options hold the energy prices of 2015.)
constexpr std::uint64_t kDefaultDocumentHash = 6779773139432520352ULL;

// A finished roof over the rectangle from c with the extents (hx, hy).
std::unique_ptr<CDach> Dach(int typ, double hx, double hy, Punkt2D c) {
  // The order matters: Punkte[0] can be assigned only once the point list has been filled by the
  // calls before it, and the body and its plan faces are built from the corner and extents set by
  // then. The roof gets no building here; it is bound to one later.
  auto d = std::make_unique<CDach>(typ);
  d->Ausdehnung = Punkt2D(hx, hy);
  d->GetPunktzahl();
  d->InitKanten();
  d->Punkte[0] = c;
  d->BuildDachkoerper();
  d->SetFirstvektoren(false);
  d->BuildFlaechen2D();
  return d;
}

}  // namespace

TEST(Projektdokument, DefaultBuildingRoundTrip) {
  Haus h;
  DOptionen opt;
  // The second write below must give the same bytes as this one. That catches a field that is
  // written but not read back, even where no expectation names it, as long as its default differs
  // from the stored value.
  const auto bytes = Projektdokument::Schreibe(h, opt);
  DOptionen read;
  std::string fehler;
  auto back = Projektdokument::Lese(bytes, read, &fehler);
  ASSERT_TRUE(back) << fehler;
  EXPECT_EQ(back->Zonen.GetSize(), 1);
  EXPECT_EQ(back->Heizungen.GetSize(), 1);
  EXPECT_EQ(back->Ergebnisse.GetSize(), 1);
  EXPECT_EQ(back->Gauben.GetSize(), 0);
  EXPECT_EQ(back->Baujahr, 1955);
  EXPECT_EQ(back->Klimaregion, 13);
  EXPECT_EQ(Projektdokument::Schreibe(*back, read), bytes);

  // The whole default document is pinned by its length and an FNV-1a hash: any change of the
  // stored form shows here.
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // FNV-1a takes in the byte first and multiplies afterwards; the product wraps modulo 2^64, which
  // unsigned arithmetic guarantees. A deliberate change of the format or of a default value means
  // that both constants must be renewed.
  for (std::uint8_t b : bytes) hash = (hash ^ b) * 0x100000001b3ULL;
  EXPECT_EQ(bytes.size(), kDefaultDocumentSize);
  EXPECT_EQ(hash, kDefaultDocumentHash);

  // The start of the document: version 10, four empty texts, year and type.
  const std::vector<std::uint8_t> head = {10, 0, 0, 0, 0, 0, 0, 0, 0xA3, 0x07, 0, 0, 0, 0, 0, 0};
  // Numbers are stored with the low byte first: A3 07 00 00 is 0x07A3 = 1955, the year. The four
  // zero bytes before it are the empty texts, one length byte each.
  EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 16), head);
}

TEST(Projektdokument, RichBuildingRoundTrip) {
  Haus h;
  DOptionen opt;
  h.Beschreibung = "Doppelhaus Süd";
  h.Berechnungsverfahren = Haus::kVerfahrenSia;
  h.Phase = Eingabephase::kErgebnis;
  h.Zonen.SetSize(2);
  h.Zonen[1]->Umriss.Add(Punkt2D(1, 2));
  h.ZonenZaehler = 2;
  DWand* wand = Append(h.Waende);
  wand->Name = "Hohlblockmauerwerk 30 cm";
  wand->kWert = 1.3;
  // The groups are in range, so Make yields a value to dereference: zone 1, type 4, part 0, storey
  // 1, number 2 make 104000102.
  wand->Ebene.Code = *ElementCode::Make(1, 4, 0, 1, 2);
  wand->Schichtaufbau.SetSize(2);
  wand->Schichtaufbau[1]->Name = "Außenputz";
  // The measure list must have its first entry before the variants are added. Two calls of
  // AddVariante then bring it to three, which is why index 2 is valid further down.
  wand->Massnahmen.SetSize(1);
  DFenster* fenster = Append(h.Fenster);
  fenster->SetMassnahmenAnzahl(1);
  fenster->Orientierung = DFenster::kSued;
  Append(h.Boeden)->Massnahmen.SetSize(1);
  h.AddVariante(true, opt);
  h.AddVariante(true, opt);
  wand->Massnahmen[2]->Name = "WDVS 14 cm";
  h.Flaechen.SetSize(3);
  h.Flaechen[2]->Code = 4000102;
  Append(h.Gauben)->Code = 10000001;
  h.Daecher.Add(Dach(CDach::Satteldach, 10, 8, Punkt2D(0, 0)));
  h.Daecher.Add(Dach(CDach::Walmdach, 6, 8, Punkt2D(10, 0)));
  h.Daecher[1]->SetBeheizt(0);

  const auto bytes = Projektdokument::Schreibe(h, opt);
  DOptionen read;
  std::string fehler;
  auto back = Projektdokument::Lese(bytes, read, &fehler);
  ASSERT_TRUE(back) << fehler;
  EXPECT_EQ(back->Beschreibung, "Doppelhaus Süd");
  EXPECT_EQ(back->AnzahlVarianten, 2);
  ASSERT_EQ(back->Waende.GetSize(), 1);
  EXPECT_EQ(back->Waende[0]->Schichtaufbau[1]->Name, "Außenputz");
  EXPECT_EQ(back->Waende[0]->Massnahmen[2]->Name, "WDVS 14 cm");
  EXPECT_EQ(back->Fenster[0]->Orientierung, DFenster::kSued);
  // One heating system for the existing state plus one for each of the two variants. The measure
  // lists follow the same rule of variant count plus one.
  EXPECT_EQ(back->Heizungen.GetSize(), 3);
  EXPECT_EQ(back->Zonen.GetSize(), 2);
  EXPECT_EQ(back->Zonen[1]->Umriss.GetSize(), 1);
  EXPECT_EQ(back->Flaechen[2]->Code, 4000102);
  EXPECT_EQ(back->Gauben[0]->Code, 10000001);
  ASSERT_EQ(back->Daecher.GetSize(), 2);
  EXPECT_EQ(back->Daecher[0]->GetTyp(), CDach::Satteldach);
  EXPECT_EQ(back->Daecher[1]->GetTyp(), CDach::Walmdach);
  EXPECT_EQ(back->Daecher[1]->IsBeheizt(), 0);
  EXPECT_EQ(back->Daecher[1]->Punkte[0].x, 10);
  // The roofs were made without a building, so this pointer must have been set during reading, and
  // to the new building rather than to the one that was written.
  EXPECT_EQ(back->Daecher[0]->GetHaus(), back.get());
  EXPECT_EQ(Projektdokument::Schreibe(*back, read), bytes);
}

namespace {

// A version-4 document in phase 14 with one ridge and four hip lines to the corners of a
// 10 m x 8 m outline: read, the lines become a hip roof.
AlterStand Walmdach4() {
  AlterStand s(4);
  s.phase = 14;
  // Three corners stand for the outline here; the fourth, (0, 8), appears only as the end of a hip
  // line. Lines are stored as pairs of points, so two points make one ridge and eight make four
  // hips. The ridge ends lie 4 m from the short sides, half the 8 m depth.
  s.umriss = {Punkt2D(0, 0), Punkt2D(10, 0), Punkt2D(10, 8)};
  s.firstlinien = {Punkt2D(4, 4), Punkt2D(6, 4)};
  s.gratlinien = {Punkt2D(4, 4), Punkt2D(0, 0),  Punkt2D(4, 4), Punkt2D(0, 8),
                  Punkt2D(6, 4), Punkt2D(10, 0), Punkt2D(6, 4), Punkt2D(10, 8)};
  return s;
}

}  // namespace

TEST(Projektdokument, Version4Document) {
  const AlterStand s = Walmdach4();
  DOptionen opt;
  std::string fehler;
  auto h = Projektdokument::Lese(AltesDokument(s), opt, &fehler);
  ASSERT_TRUE(h) << fehler;
  EXPECT_EQ(h->Berechnungsverfahren, Haus::kVerfahrenSia);
  EXPECT_EQ(h->ZonenZaehler, 1);
  EXPECT_EQ(h->Rasterweite, 1.0);  // read as ints
  EXPECT_EQ(h->Eingabebreite, 25.0);
  EXPECT_EQ(h->Dachgeschosshoehe, 3.5);
  ASSERT_EQ(h->Zonen.GetSize(), 1);
  EXPECT_EQ(h->Zonen[0]->Umriss.GetSize(), 3);
  EXPECT_EQ(h->Zonen[0]->Umriss[1].x, 10);
  EXPECT_EQ(h->Firstlinien.GetSize(), 2);
  ASSERT_EQ(h->Daecher.GetSize(), 1);  // converted: the stored phase is above 12
  EXPECT_EQ(h->Daecher[0]->GetTyp(), CDach::Walmdach);
  // The stored phase 14 is renumbered for documents this old. From version 8 on the same number
  // stands for kDachumrisse, as the next test shows.
  EXPECT_EQ(h->Phase, Eingabephase::k3D);
  EXPECT_EQ(h->Klimaregion, 5);
  EXPECT_EQ(h->Nordwinkel, 75.0);
  EXPECT_EQ(h->Heizungen[0]->Brennstoff, DHeizung::kHolz);
  EXPECT_EQ(opt.mk_Preis[0], 0.111);
  // The sixth price is absent from this version, so the options must keep the default at index 5
  // instead of reading on into other data.
  EXPECT_EQ(opt.mk_Preis[5], DOptionen::GetVorgabePreise()[5]);  // five prices only

  // Written again, it is a version-10 document.
  EXPECT_EQ(Projektdokument::Schreibe(*h, opt)[0], 10);
  EXPECT_EQ(h->Version, 10);
}

TEST(Projektdokument, OlderVersions) {
  DOptionen opt;
  std::string fehler;
  {
    AlterStand s(1);
    auto h = Projektdokument::Lese(AltesDokument(s), opt, &fehler);
    ASSERT_TRUE(h) << fehler;
    // Version 1 has no attic height of its own, so it is derived: 4.0 of roof plus 0.5 of knee
    // wall gives 4.5.
    EXPECT_EQ(h->Dachgeschosshoehe, 4.0 + 0.5);  // roof height plus knee wall
    EXPECT_EQ(h->Gauben.GetSize(), 0);
    EXPECT_EQ(h->Berechnungsverfahren, Haus::kVerfahrenSia);
  }
  {
    AlterStand s(7);
    s.phase = 12;
    s.firstlinien = {Punkt2D(4, 4), Punkt2D(6, 4)};
    auto h = Projektdokument::Lese(AltesDokument(s), opt, &fehler);
    ASSERT_TRUE(h) << fehler;
    EXPECT_EQ(h->Rasterweite, 0.5);  // doubles from version 7
    // The counter is read as stored and is independent of the list: here it is 4 while the
    // document holds two zones.
    EXPECT_EQ(h->ZonenZaehler, 4);
    EXPECT_EQ(h->Zonen.GetSize(), 2);
    EXPECT_EQ(h->Phase, Eingabephase::kHoehen);
    EXPECT_EQ(h->Daecher.GetSize(), 0);  // phase 12: old lines are kept, not converted
    EXPECT_EQ(h->Firstlinien.GetSize(), 2);
  }
  for (int v : {8, 9}) {
    AlterStand s(v);
    s.phase = 14;
    // Fresh options for each version, so the sixth price cannot be left over from an earlier
    // document. It is stored from version 10 on, where 0.555 is read.
    DOptionen o;
    auto h = Projektdokument::Lese(AltesDokument(s), o, &fehler);
    ASSERT_TRUE(h) << fehler;
    EXPECT_EQ(h->Phase, Eingabephase::kDachumrisse) << v;  // no phase conversion from version 8 on
    EXPECT_EQ(o.mk_Preis[5], DOptionen::GetVorgabePreise()[5]) << v;
  }
  AlterStand s(10);
  DOptionen o;
  ASSERT_TRUE(Projektdokument::Lese(AltesDokument(s), o, &fehler)) << fehler;
  EXPECT_EQ(o.mk_Preis[5], 0.555);
}

TEST(Projektdokument, HostileDocumentsAreRefused) {
  Haus h;
  DOptionen opt;
  DWand* wand = Append(h.Waende);
  wand->Schichtaufbau.SetSize(1);
  wand->Massnahmen.SetSize(1);
  const auto good = Projektdokument::Schreibe(h, opt);

  // Cut at every length: each is refused and the caller's options stay as they were.
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::vector<std::uint8_t> cut(good.begin(), good.begin() + static_cast<long>(n));
    DOptionen o;
    o.mk_Preis[0] = 42;
    std::string fehler;
    EXPECT_FALSE(Projektdokument::Lese(cut, o, &fehler)) << n;
    EXPECT_EQ(fehler, "Unerwartetes Dateiformat.");
    EXPECT_EQ(o.mk_Preis[0], 42);
  }

  struct Case {
    const char* what;
    void (*change)(Haus&);
  };
  // Each change breaks one rule in an otherwise readable document. The variant count and the lists
  // must agree: h has no variants, so four measures or two heating systems do not fit. The largest
  // count is there because adding one to it would overflow an int.
  const Case cases[] = {
      {"phase", [](Haus& x) { x.Phase = 25; }},
      {"method", [](Haus& x) { x.Berechnungsverfahren = 7; }},
      {"climate region", [](Haus& x) { x.Klimaregion = 99; }},
      {"variant count", [](Haus& x) { x.AnzahlVarianten = 3; }},
      {"largest variant count", [](Haus& x) { x.AnzahlVarianten = 2147483647; }},
      {"no zone", [](Haus& x) { x.Zonen.SetSize(0); }},
      {"measure list", [](Haus& x) { x.Waende[0]->Massnahmen.SetSize(4); }},
      {"heating list", [](Haus& x) { x.Heizungen.SetSize(2); }},
  };
  for (const auto& c : cases) {
    // The change is made to a copy, so the cases do not add up. Schreibe writes the bad value
    // without complaint, which makes Lese the place where it has to be caught.
    Haus bad(h);
    c.change(bad);
    DOptionen o;
    std::string fehler;
    EXPECT_FALSE(Projektdokument::Lese(Projektdokument::Schreibe(bad, o), o, &fehler)) << c.what;
    EXPECT_EQ(fehler, "Unerwartetes Dateiformat.") << c.what;
  }

  // The flat-roof list (right after the 284 bytes of fixed fields of a building with empty
  // texts) holding a window record.
  const auto plain = Projektdokument::Schreibe(*std::make_unique<Haus>(), opt);
  Archive list;
  DFensterArray fenster;
  fenster.SetSize(1);
  fenster.Serialize(list);
  Haus einDach;
  Append(einDach.Flachdaecher);
  const auto mitDach = Projektdokument::Schreibe(einDach, opt);
  // The two documents first differ where the list count goes from 0 to 1, which locates the field
  // without knowing the layout. The three-iterator form reads as many bytes of the second document
  // as the first has; the second is longer by the roof record.
  const auto diff = std::mismatch(plain.begin(), plain.end(), mitDach.begin());
  ASSERT_EQ(diff.first - plain.begin(), 284);  // the count of the flat-roof list
  // The bytes up to the list stay, the two-byte zero count is replaced by a window list with its
  // own count of 1 and its record, and the rest follows from offset 286. The data is well formed;
  // just the type of the element is wrong.
  std::vector<std::uint8_t> wrong(plain.begin(), plain.begin() + 284);
  wrong.insert(wrong.end(), list.GetBuffer().begin(), list.GetBuffer().end());
  wrong.insert(wrong.end(), plain.begin() + 286, plain.end());
  std::string fehler;
  EXPECT_FALSE(Projektdokument::Lese(wrong, opt, &fehler));
  EXPECT_EQ(fehler, "Unerwartetes Dateiformat.");

  // Counts that no document of this length can hold, in the word and in the escaped form.
  for (const std::vector<std::uint8_t>& count :
       {std::vector<std::uint8_t>{0xFE, 0xFF}, std::vector<std::uint8_t>{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}}) {
    std::vector<std::uint8_t> big(plain.begin(), plain.begin() + 284);
    big.insert(big.end(), count.begin(), count.end());
    big.insert(big.end(), plain.begin() + 286, plain.end());
    EXPECT_FALSE(Projektdokument::Lese(big, opt, &fehler));
  }
}

TEST(Projektdokument, SaveReplacesTheFileOnlyWhenWritten) {
  namespace fs = std::filesystem;
  // The process number in the name keeps test programs running side by side out of each other's
  // folder, which matters because the entries are counted below.
  const fs::path dir = fs::temp_directory_path() / ("zavi-doc-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  const fs::path file = dir / "haus.zvi";
  Haus h;
  h.Beschreibung = "erste";
  DOptionen opt;
  std::string fehler;
  ASSERT_TRUE(Projektdokument::Speichere(file.string(), h, opt, &fehler)) << fehler;
  h.Beschreibung = "zweite";
  ASSERT_TRUE(Projektdokument::Speichere(file.string(), h, opt, &fehler)) << fehler;
  auto back = Projektdokument::Oeffne(file.string(), opt, &fehler);
  ASSERT_TRUE(back) << fehler;
  EXPECT_EQ(back->Beschreibung, "zweite");
  // Only the document is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);

  // Saving does not create a missing folder, and opening a missing file yields no building.
  EXPECT_FALSE(Projektdokument::Speichere((dir / "fehlt" / "x.zvi").string(), h, opt, &fehler));
  EXPECT_FALSE(Projektdokument::Oeffne((dir / "nichts.zvi").string(), opt, &fehler));
  fs::remove_all(dir);
}

namespace {

// A folder for one test, removed with its contents by the destructor, so it also goes when a
// failed ASSERT leaves the test early. The name depends on the process alone: two objects alive at
// once would share the folder, and the first to end would delete it for both.
struct Ordner {
  Ordner() : pfad(std::filesystem::temp_directory_path() / ("zavi-datei-" + std::to_string(::getpid()))) {
    std::filesystem::create_directories(pfad);
  }
  ~Ordner() { std::filesystem::remove_all(pfad); }
  std::string operator/(const char* name) const { return (pfad / name).string(); }
  std::filesystem::path pfad;
};

// Keeps the permission bits together with set-user, set-group and sticky, and drops the file type,
// so the result compares directly with a value such as 0600. If stat fails, the zeroed structure
// gives 0.
mode_t Modus(const std::string& pfad) {
  struct stat st {};
  ::stat(pfad.c_str(), &st);
  return st.st_mode & 07777;
}

}  // namespace

TEST(Projektdokument, OpeningRefusesWhatNoDocumentCanBe) {
  Ordner dir;
  DOptionen opt;
  std::string fehler;
  const std::string fifo = dir / "fifo.zvi";
  // Opening a pipe for reading normally blocks until someone opens it for writing. Nobody does
  // here, so an Oeffne that waited would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string gross = dir / "gross.zvi";
  {
    // Sparse: a size past any document the program writes, without the disk space.
    std::ofstream(gross, std::ios::binary) << "x";
    // The temporary stream above is closed at the end of its statement, so the size set here is
    // final. One byte over the limit is the smallest size that must be refused.
    std::filesystem::resize_file(gross, Projektdokument::kMaxDokumentgroesse + 1);
  }
  struct Case {
    std::string pfad;
    std::string meldung;
  };
  for (const Case& c : {Case{fifo, " ist keine Datei und kann nicht geöffnet werden."},
                        Case{"/dev/zero", " ist keine Datei und kann nicht geöffnet werden."},
                        Case{dir.pfad.string(), " ist keine Datei und kann nicht geöffnet werden."},
                        Case{gross, " ist zu groß für ein Dokument."},
                        Case{dir / "fehlt.zvi", Projektdokument::kNichtGeoeffnet}}) {
    EXPECT_FALSE(Projektdokument::Oeffne(c.pfad, opt, &fehler)) << c.pfad;
    EXPECT_EQ(fehler, "Die Datei " + c.pfad + c.meldung);
  }
}

TEST(Projektdokument, SavingKeepsPermissionsLinksAndReadOnlyFiles) {
  Ordner dir;
  DOptionen opt;
  std::string fehler;
  Haus h;
  // Reads the description back from disk, and gives a marker text if the file cannot be read, so a
  // failed comparison shows which of the two happened. The shared options are overwritten by the
  // read.
  const auto beschreibung = [&](const std::string& pfad) {
    auto back = Projektdokument::Oeffne(pfad, opt);
    return back ? back->Beschreibung : std::string("(nicht lesbar)");
  };

  // A private file stays private.
  const std::string privat = dir / "privat.zvi";
  h.Beschreibung = "eins";
  ASSERT_TRUE(Projektdokument::Speichere(privat, h, opt, &fehler)) << fehler;
  ::chmod(privat.c_str(), 0600);
  h.Beschreibung = "zwei";
  ASSERT_TRUE(Projektdokument::Speichere(privat, h, opt, &fehler)) << fehler;
  // A save goes through a new file that takes the place of the old one, and a new file has its own
  // mode. The old mode must therefore be carried over, or a private document would become readable
  // to others.
  EXPECT_EQ(Modus(privat), 0600u);
  EXPECT_EQ(beschreibung(privat), "zwei");

  // A read-only file is refused and keeps its content.
  const std::string nurLesen = dir / "nurlesen.zvi";
  ASSERT_TRUE(Projektdokument::Speichere(nurLesen, h, opt, &fehler)) << fehler;
  ::chmod(nurLesen.c_str(), 0444);
  h.Beschreibung = "drei";
  // Replacing a file needs write permission on the folder, not on the file, so the system alone
  // would let this save through. The refusal has to come from a check of the document's own mode.
  EXPECT_FALSE(Projektdokument::Speichere(nurLesen, h, opt, &fehler));
  EXPECT_EQ(fehler, "Die Datei " + nurLesen + " ist schreibgeschützt.");
  EXPECT_EQ(beschreibung(nurLesen), "zwei");

  // Through a relative link to its target; the link stays a link.
  const std::string link = dir / "link.zvi";
  // The target is given relative to the folder of the link, so it must be resolved from there and
  // not from the working directory.
  std::filesystem::create_symlink("privat.zvi", link);
  ASSERT_TRUE(Projektdokument::Speichere(link, h, opt, &fehler)) << fehler;
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(beschreibung(privat), "drei");
  EXPECT_EQ(Modus(privat), 0600u);

  // What an interrupted save left behind goes with the next save.
  std::ofstream(Projektdokument::TempPfad(privat)) << "halb";
  h.Beschreibung = "vier";
  ASSERT_TRUE(Projektdokument::Speichere(privat, h, opt, &fehler)) << fehler;
  EXPECT_FALSE(std::filesystem::exists(Projektdokument::TempPfad(privat)));
  EXPECT_EQ(beschreibung(privat), "vier");
  // Three entries remain: the private file, the read-only file and the link. Neither a temporary
  // file nor a second copy of the link's target may be left.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.pfad), std::filesystem::directory_iterator()),
            3);
}

// What a save cut short left beside the document goes; the file of a save still writing (it
// holds its lock) stays.
TEST(Projektdokument, TheTemporaryFileOfASaveCutShortIsRemovedButNotOneBeingWritten) {
  Ordner dir;
  DOptionen opt;
  Haus h;
  const std::string doku = dir / "doku.zvi";
  ASSERT_TRUE(Projektdokument::Speichere(doku, h, opt));
  const std::string temp = Projektdokument::TempPfad(doku);
  // With no temporary file present there is nothing to remove, and the result is false. It tells
  // whether a file was removed, not whether an error occurred.
  EXPECT_FALSE(Projektdokument::EntferneTempdatei(doku));

  std::ofstream(temp) << "ganz";
  EXPECT_TRUE(Projektdokument::EntferneTempdatei(doku));
  EXPECT_FALSE(std::filesystem::exists(temp));
  EXPECT_TRUE(std::filesystem::exists(doku));

  // Through a link: the save wrote beside the link's target.
  const std::string link = dir / "link.zvi";
  std::filesystem::create_symlink("doku.zvi", link);
  std::ofstream(temp) << "ganz";
  EXPECT_TRUE(Projektdokument::EntferneTempdatei(link));
  EXPECT_FALSE(std::filesystem::exists(temp));

  std::ofstream(temp) << "halb";
  const int schreiber = ::open(temp.c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_GE(schreiber, 0);
  // flock binds the lock to this opening of the file, not to the process. An attempt through
  // another descriptor in the same process is refused as well, so the test can play the part of
  // the writing program itself.
  ASSERT_EQ(::flock(schreiber, LOCK_EX), 0);
  EXPECT_FALSE(Projektdokument::EntferneTempdatei(doku));
  EXPECT_TRUE(std::filesystem::exists(temp));
  ::close(schreiber);
  // Closing the descriptor released the lock. The same file that was spared a moment ago now
  // counts as left behind and goes.
  EXPECT_TRUE(Projektdokument::EntferneTempdatei(doku));
}

TEST(Projektdokument, ARegionWhoseClimateCannotBeLoadedSurvivesTheNextSave) {
  Haus h;
  ASSERT_EQ(h.LoadKlimadaten(7), 7);
  h.Berechnungsverfahren = Haus::kVerfahrenEnEV;
  DOptionen opt;
  // Written while the climate of region 7 is loaded, so these bytes are the intact starting point
  // for both broken climate files below.
  const auto bytes = Projektdokument::Schreibe(h, opt);

  Ordner dir;
  const std::string kaputt = dir / "klima.rdt";
  std::ofstream(kaputt) << "17.1 32.0\n";
  for (const std::string& klima : {dir / "fehlt.rdt", kaputt}) {
    Haus::SetKlimadateiPfad(klima);
    auto back = Projektdokument::Lese(bytes, opt);
    // The path is shared by the whole process. It is set back before the first ASSERT, which could
    // otherwise leave the test with the broken path in force for the tests after it; the second
    // read below also needs a usable file.
    Haus::SetKlimadateiPfad("");
    ASSERT_TRUE(back) << klima;
    EXPECT_EQ(back->Klimaregion, 7);
    EXPECT_FALSE(back->KlimaGeladen);
    EXPECT_NE(back->KlimaFehlertext.find(klima), std::string::npos) << back->KlimaFehlertext;
    // Nothing is computed with a climate that is not there, by any method that needs one.
    BerechnungsStatus st;
    // With each method the missing climate must end in a status of its own, so that the message
    // can fit the calculation asked for. A result of 0 alone would look like a building without
    // heat demand.
    EXPECT_EQ(back->ComputeHeizwaermebedarf(&st), 0);
    EXPECT_EQ(st, BerechnungsStatus::KeineKlimadaten);
    back->Berechnungsverfahren = Haus::kVerfahrenSia;
    back->ComputeHeizwaermebedarf(&st);
    EXPECT_EQ(st, BerechnungsStatus::KeineKlimadatenSia);
    back->ComputeNormwaermebedarf(0, &st);
    EXPECT_EQ(st, BerechnungsStatus::KeineKlimadatenNorm);
    // A working copy has no climate either.
    Haus kopie(*back);
    EXPECT_FALSE(kopie.KlimaGeladen);

    back->Berechnungsverfahren = Haus::kVerfahrenEnEV;
    // The critical step: a save while no climate is loaded must still write region 7. If it wrote
    // the loaded state instead, the user's choice would be lost for good once the climate file is
    // repaired.
    auto wieder = Projektdokument::Lese(Projektdokument::Schreibe(*back, opt), opt);
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->Klimaregion, 7);
    EXPECT_TRUE(wieder->KlimaGeladen);
    EXPECT_EQ(wieder->Aussentemperatur, h.Aussentemperatur);
  }
}

// A document that holds no climate region (0) is read with the installed file intact: the
// calculations then ask for a region, they do not blame the file. Once a region is chosen,
// they compute.
TEST(Projektdokument, ADocumentWithoutAClimateRegionAsksForOneNotForTheFile) {
  // Makes sure first that the climate file can be read, so that the status expected below can come
  // only from the missing region.
  ASSERT_TRUE(KlimadateiText(GetKlimadateiPfad()));
  Haus h;
  h.Klimaregion = 0;
  DOptionen opt;
  auto back = Projektdokument::Lese(Projektdokument::Schreibe(h, opt), opt);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->Klimaregion, 0);
  EXPECT_FALSE(back->KlimaGeladen);

  BerechnungsStatus st = BerechnungsStatus::Ok;
  for (int verfahren : {Haus::kVerfahrenEnEV, Haus::kVerfahrenSia}) {
    back->Berechnungsverfahren = verfahren;
    EXPECT_EQ(back->ComputeHeizwaermebedarf(&st), 0);
    EXPECT_EQ(st, BerechnungsStatus::KeineKlimaregion) << verfahren;
  }
  EXPECT_EQ(back->ComputeNormwaermebedarf(0, &st), 0);
  EXPECT_EQ(st, BerechnungsStatus::KeineKlimaregion);
  const std::string text = GetBerechnungsStatusText(st);
  // The text must send the user to the region setting in the project; naming the climate file
  // would suggest a damaged installation.
  EXPECT_EQ(text.find("KLIMA.RDT"), std::string::npos) << text;
  EXPECT_NE(text.find("Klimaregion"), std::string::npos) << text;
  EXPECT_NE(text.find("Projekt"), std::string::npos) << text;
  // A working copy asks for the region as well.
  Haus kopie(*back);
  kopie.ComputeNormwaermebedarf(0, &st);
  EXPECT_EQ(st, BerechnungsStatus::KeineKlimaregion);

  ASSERT_EQ(back->LoadKlimadaten(13), 13);
  back->ComputeNormwaermebedarf(0, &st);
  // st still holds KeineKlimaregion from the copy above, so Ok here proves that the status is
  // written on success too.
  EXPECT_EQ(st, BerechnungsStatus::Ok);
}

// Documents of every region read in turn, as one reading after another does: each building
// has its own region's climate as the file gives it, whatever was read before it.
TEST(Projektdokument, EachDocumentHasItsOwnRegionsClimateWhateverWasReadBefore) {
  const auto text = KlimadateiText(GetKlimadateiPfad());
  ASSERT_TRUE(text);
  DOptionen opt;
  std::vector<std::vector<std::uint8_t>> dokumente;
  for (int r = 1; r <= kKlimaregionen; ++r) {
    Haus h;
    ASSERT_EQ(h.LoadKlimadaten(r), r);
    dokumente.push_back(Projektdokument::Schreibe(h, opt));
  }
  // The order jumps about, repeats 7 at once and returns to 1 and 13 later. Climate values kept
  // from an earlier read would show up as those of the wrong region. Region r lies at index r - 1.
  for (int r : {13, 1, 12, 2, 13, 7, 7, 3, 11, 4, 10, 5, 9, 6, 8, 1}) {
    Klimadaten erwartet;
    // The expected values are parsed afresh from the text of the file, independently of what
    // reading a document may keep.
    ASSERT_EQ(LeseKlimaregionAusText(*text, r, erwartet), KlimaStatus::Ok);
    const auto& bytes = dokumente[static_cast<std::size_t>(r - 1)];
    auto back = Projektdokument::Lese(bytes, opt);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->Klimaregion, r);
    EXPECT_TRUE(back->KlimaGeladen);
    EXPECT_EQ(back->Aussentemperatur, erwartet.Aussentemperatur) << r;
    EXPECT_EQ(back->StrahlungSued, erwartet.StrahlungSued) << r;
    EXPECT_EQ(back->Heizgradtage, erwartet.Heizgradtage) << r;
    EXPECT_EQ(Projektdokument::Schreibe(*back, opt), bytes) << r;
  }
}

TEST(Projektdokument, ConvertedRoofsBelongToTheBuildingBeingRead) {
  const AlterStand s = Walmdach4();
  DOptionen opt;
  auto h = Projektdokument::Lese(AltesDokument(s), opt);
  ASSERT_TRUE(h);
  ASSERT_EQ(h->Daecher.GetSize(), 1);
  const CDach& dach = *h->Daecher[0];
  EXPECT_EQ(dach.GetHaus(), h.get());
  // The heights of the new building's first zone, as when its roof was made in it.
  const Zone neu;
  // The comparison is exact, so the factor must be the very double the roof uses for two thirds.
  EXPECT_EQ(dach.Mansardhoehe, neu.Dachhoehe * 0.6666666666666666);
  EXPECT_NE(dach.Mansardhoehe, 6.0);
}

TEST(Projektdokument, SnapPointsOfManyRoofsAreComputedOnceWithTheSameResult) {
  Haus h;
  // Rows of overlapping gable roofs of two heights: ridges, eaves and faces meet.
  for (int i = 0; i < 12; ++i) {
    auto d = std::make_unique<CDach>(i % 3 == 0 ? CDach::Walmdach : CDach::Satteldach, h);
    d->Punkte.RemoveAll();
    d->GetPunktzahl();
    d->InitKanten();
    // Neighbours start 3 m apart but are 4 or 5 m wide, and the rows start 5 m apart but are 7 m
    // deep, so they overlap both ways. Roof 5, for example, starts at (3, 5), measures 5 by 7 and
    // is 4 high.
    d->Punkte[0] = Punkt2D(3.0 * (i % 4), 5.0 * (i / 4));
    d->Ausdehnung = Punkt2D(4 + i % 2, 7);
    d->Dachhoehe = 3 + (i % 2);
    d->BuildDachkoerper();
    d->SetFirstvektoren(true);
    d->BuildFlaechen2D();
    h.Daecher.Add(std::move(d));
  }
  // Runs once after the last roof has joined the list, because the snap points depend on how the
  // roofs meet one another.
  CDach::IntersectDaecher(h.Daecher);
  int mitFangpunkten = 0;
  for (const CDach* d : h.Daecher) mitFangpunkten += d->Fangpunkte.GetSize() > 0;
  // Guards the comparison below: if most roofs had no snap points, two empty lists would match and
  // prove nothing.
  ASSERT_GT(mitFangpunkten, 6);

  DOptionen opt;
  auto back = Projektdokument::Lese(Projektdokument::Schreibe(h, opt), opt);
  ASSERT_TRUE(back);
  ASSERT_EQ(back->Daecher.GetSize(), 12);
  for (int i = 0; i < 12; ++i) {
    const Punkt2DArray& a = h.Daecher[i]->Fangpunkte;
    const Punkt2DArray& b = back->Daecher[i]->Fangpunkte;
    ASSERT_EQ(a.GetSize(), b.GetSize()) << i;
    // Compared index by index, so the order of the points must be the same too, not just the set.
    for (int k = 0; k < a.GetSize(); ++k) EXPECT_EQ(a[k], b[k]) << i;
  }
}

TEST(Projektdokument, ASaveTheSystemRefusesSaysWhyInGerman) {
  Ordner dir;
  DOptionen opt;
  Haus h;
  struct Case {
    std::string pfad;
    int nummer;
  };
  for (const Case& c : {Case{dir / "fehlt/Haus.zvi", ENOENT},
                        Case{(dir.pfad / (std::string(300, 'n') + ".zvi")).string(), ENAMETOOLONG}}) {
    std::string fehler;
    // Starts at -1, which is no system error number, so a Speichere that left it unset would show.
    // The 304-character name exceeds the usual limit of 255 bytes for one path component.
    int nummer = -1;
    EXPECT_FALSE(Projektdokument::Speichere(c.pfad, h, opt, &fehler, &nummer));
    EXPECT_EQ(nummer, c.nummer);
    EXPECT_EQ(fehler, "Die Datei " + c.pfad + Projektdokument::kNichtGeschrieben);
  }
  // A refusal of the document's own carries no system reason.
  int nummer = -1;
  // The target is a folder, which is refused before the system is asked to write, hence the number
  // 0. The caller must therefore judge by the return value: a successful save also reports 0.
  EXPECT_FALSE(Projektdokument::Speichere(dir.pfad.string(), h, opt, nullptr, &nummer));
  EXPECT_EQ(nummer, 0);
  EXPECT_TRUE(Projektdokument::Speichere(dir / "gut.zvi", h, opt, nullptr, &nummer));
  EXPECT_EQ(nummer, 0);

  for (const auto& [n, text] : {std::pair{EACCES, "Sie haben keine Berechtigung, in diesen Ordner zu schreiben."},
                                {EPERM, "Sie haben keine Berechtigung, in diesen Ordner zu schreiben."},
                                {ENOSPC, "Auf dem Datenträger ist nicht genug Platz frei."},
                                {EDQUOT, "Auf dem Datenträger ist nicht genug Platz frei."},
                                {EROFS, "Der Datenträger ist schreibgeschützt."},
                                {ENOENT, "Der Ordner existiert nicht."},
                                {ENAMETOOLONG, "Der Dateiname ist zu lang."},
                                {EIO, "Der Datenträger meldet einen Schreibfehler."},
                                {EXDEV, "Das System meldet den Fehler Nr. 18."}}) {
    // Related numbers share a sentence: EACCES with EPERM, ENOSPC with EDQUOT. EXDEV has no
    // sentence of its own and falls back to the general one with its number, 18.
    EXPECT_EQ(Projektdokument::Schreibursache(n), text) << n;
  }
}
