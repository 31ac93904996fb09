/*
 * Drives the XML archive, its stylesheet processing, its exception and the property-map layer
 * through small documents held in strings and temporary files. The archive works as a cursor:
 * after a load, a search sets the current element, a child search sets the found child, and reads,
 * inserts and moves act on those two. A map archive works on the cursor of the archive it is
 * constructed with, so that archive must stand on the right element first. Stylesheet tests depend
 * on the order InitXsl, LoadStylesheet, Transform. Files live in a directory that each test owns
 * and that goes away with it.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <locale>
#include <sstream>
#include <string>
#include <vector>

#include "model/CXmlArchive.h"
#include "model/CXmlArchiveException.h"
#include "model/CXmlMapArchive.h"
#include "model/XmlError.h"

namespace {

namespace fs = std::filesystem;

// A null node becomes "(none)", so a missing element shows up as a failed comparison instead of a
// crash. The cast is needed because libxml2 names are unsigned characters.
std::string Name(xmlNodePtr n) { return n ? reinterpret_cast<const char*>(n->name) : "(none)"; }

std::string Text(const XmlWert& v) { return XmlText(v); }

// Owns a fresh directory for the length of one test and removes it with everything in it when the
// test leaves its scope, also after a failed ASSERT.
class TempDir {
 public:
  TempDir() {
    std::string tmpl = (fs::temp_directory_path() / "zavi-xml-XXXXXX").string();
    // mkdtemp overwrites the trailing X characters in place, so it needs the writable buffer of
    // tmpl. The path is copied into m_path before tmpl is destroyed.
    m_path = mkdtemp(tmpl.data());
  }
  ~TempDir() {
    // The error_code overload reports a failed removal without throwing; an exception leaving a
    // destructor would end the whole test run.
    std::error_code ec;
    fs::remove_all(m_path, ec);
  }
  fs::path operator/(const std::string& name) const { return m_path / name; }
  const fs::path& Path() const { return m_path; }

 private:
  fs::path m_path;
};

// The temporary stream is closed at the end of the statement, so the file is complete on disk when
// the function returns.
void WriteFile(const fs::path& p, const std::string& text) { std::ofstream(p, std::ios::binary) << text; }

// Binary mode keeps the bytes unchanged for comparison. A file that cannot be opened yields an
// empty string, not an error.
std::string ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The two b elements hold different texts and have a processing instruction, a comment and c
// between them, so a test can tell from "1" or "2" where a search resumed.
const char* kBeispiel = "<a><b>1</b><?pi x?><!-- c --><c x=\"7\">drei</c><b>2</b></a>";

}  // namespace

TEST(CXmlArchive, FindsChildrenInOrderAndKeepsTheLastFound) {
  CXmlArchive xml;
  xml.LoadXml(kBeispiel);
  // Loading sets no current element; that takes a first search.
  EXPECT_EQ(xml.GetCurrentElement(), nullptr);
  EXPECT_FALSE(xml.FindElement("A"));  // names are case-sensitive
  ASSERT_TRUE(xml.FindElement("a"));
  ASSERT_TRUE(xml.FindChildElement("b"));
  EXPECT_EQ(Text(xml.GetChildText()), "1");
  // A search starts behind the child found last: this one passes c and stops at the second b. The
  // third search fails but keeps that b as the found child, which is why its text can still be
  // read.
  ASSERT_TRUE(xml.FindChildElement("b"));
  EXPECT_EQ(Text(xml.GetChildText()), "2");
  EXPECT_FALSE(xml.FindChildElement("b"));
  EXPECT_EQ(Text(xml.GetChildText()), "2");
  EXPECT_EQ(Name(xml.GetCurrentElement()), "a");

  // Any element: the processing instruction and the comment are skipped.
  xml.ResetChildElement();
  // An empty name matches any element. After the reset the first call stops at the first b, the
  // second at c.
  ASSERT_TRUE(xml.FindChildElement(""));
  ASSERT_TRUE(xml.FindChildElement(""));
  EXPECT_EQ(Name(xml.GetChildElement()), "c");
  EXPECT_EQ(xml.GetChildAttribute("x"), "7");
  // A missing attribute reads as an empty string, both on the found child and on the current
  // element, so callers cannot tell it from an attribute that is present but empty.
  EXPECT_EQ(xml.GetChildAttribute("missing"), "");
  EXPECT_EQ(xml.GetAttribute("missing"), "");
}

TEST(CXmlArchive, EnterAndLeaveContinueAfterTheElementLeft) {
  CXmlArchive xml;
  xml.LoadXml(kBeispiel);
  // Without a current element the first child search makes the root current first.
  ASSERT_TRUE(xml.FindChildElement("c"));
  // Entering turns the found child into the current element and leaves no found child, so a search
  // inside c would begin at its first node.
  ASSERT_TRUE(xml.EnterChildElement());
  EXPECT_EQ(Name(xml.GetCurrentElement()), "c");
  EXPECT_EQ(xml.GetAttribute("x"), "7");
  EXPECT_EQ(xml.GetChildElement(), nullptr);
  EXPECT_FALSE(xml.EnterChildElement());  // c holds no element
  // Leaving makes the parent current and the element just left its found child. The next search
  // for b therefore goes on behind c and returns "2"; starting over would return "1".
  ASSERT_TRUE(xml.LeaveElement());
  EXPECT_EQ(Name(xml.GetCurrentElement()), "a");
  EXPECT_EQ(Name(xml.GetChildElement()), "c");
  ASSERT_TRUE(xml.FindChildElement("b"));
  EXPECT_EQ(Text(xml.GetChildText()), "2");

  // Leaving the root makes the document node current; above it there is nothing.
  ASSERT_TRUE(xml.LeaveElement());
  EXPECT_EQ(xml.GetCurrentElement()->type, XML_DOCUMENT_NODE);
  EXPECT_EQ(Name(xml.GetChildElement()), "a");
  EXPECT_FALSE(xml.LeaveElement());

  // With nothing loaded, LeaveElement and the getters throw, while searches and writes only return
  // false. Callers have to handle both kinds of failure.
  CXmlArchive empty;
  EXPECT_THROW(empty.LeaveElement(), XmlError);
  EXPECT_THROW(empty.GetAttribute("x"), XmlError);
  EXPECT_THROW(empty.GetChildText(), XmlError);
  EXPECT_FALSE(empty.FindElement(""));
  EXPECT_FALSE(empty.FindChildElement(""));
  EXPECT_FALSE(empty.AddChildElement("x", 1));
  EXPECT_FALSE(empty.SetAttribute("x", 1));
}

namespace {

// Makes C++ streams that use this locale print 2.5 as "2,5". The locale object counts references
// to the facet and deletes it, so the plain new below needs no matching delete.
struct Komma : std::numpunct<char> {
  char do_decimal_point() const override { return ','; }
};

}  // namespace

TEST(CXmlArchive, WritesNumbersWithAPointAndInsertsAfterTheFoundChild) {
  // Whatever the user's number style, the document holds points.
  const std::locale saved = std::locale::global(std::locale(std::locale::classic(), new Komma));
  // Streams follow the C++ locale, printf and strtod follow the C one, so both are switched.
  // setlocale returns null where the German locale is not installed; the C setting is then
  // unchanged and is not reset further down.
  const char* c = std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
  CXmlArchive xml;
  xml.LoadXml("<r><x/><z/></r>");
  ASSERT_TRUE(xml.FindElement("r"));
  ASSERT_TRUE(xml.FindChildElement("x"));
  // A new child goes in behind the found child and becomes the found child itself. Starting from
  // x, the calls give x, v, f, i, leer, with z still last.
  ASSERT_TRUE(xml.AddChildElement("v", 2.5));
  // The value is formatted as a float. Widened to double first, 0.1f would come out with further
  // digits, such as 0.10000000149.
  ASSERT_TRUE(xml.AddChildElement("f", 0.1f));
  ASSERT_TRUE(xml.AddChildElement("i", std::int32_t{-42}));
  ASSERT_TRUE(xml.AddChildElement("leer"));
  ASSERT_TRUE(xml.SetAttribute("d", 1234567.25));
  ASSERT_TRUE(xml.SetAttribute("d", 0.125));  // replaces
  xml.ResetChildElement();
  // Without a found child the element is appended at the end, here behind z.
  ASSERT_TRUE(xml.AddChildElement("ende", std::string("Größe")));
  // A space cannot stand in an XML name. The call throws and adds nothing, as the saved text below
  // confirms.
  EXPECT_THROW(xml.AddChildElement("kein name", 1), XmlError);
  if (c) std::setlocale(LC_NUMERIC, "C");
  std::locale::global(saved);

  TempDir dir;
  xml.Save((dir / "out.xml").string());
  const std::string saved_text = ReadFile(dir / "out.xml");
  EXPECT_NE(saved_text.find("<r d=\"0.125\"><x/><v>2.5</v><f>0.1</f><i>-42</i><leer/><z/>"
                            "<ende>Größe</ende></r>"),
            std::string::npos)
      << saved_text;

  CXmlArchive back;
  back.Load((dir / "out.xml").string());
  ASSERT_TRUE(back.FindElement("r"));
  EXPECT_EQ(back.GetAttribute("d"), "0.125");
  ASSERT_TRUE(back.FindChildElement("leer"));
  // An element without content reads as an empty value, so a child added without a value keeps
  // that meaning through saving and loading.
  EXPECT_TRUE(IsLeer(back.GetChildText()));

  EXPECT_THROW(xml.Save((dir / "no" / "such" / "folder.xml").string()), XmlError);
}

TEST(CXmlArchive, SetsTextsOnlyWhereATextStands) {
  CXmlArchive xml;
  xml.LoadXml("<r><t>alt</t><e><k/></e><c><![CDATA[x]]></c><n/></r>");
  ASSERT_TRUE(xml.FindChildElement("t"));
  // The old text is replaced, not extended: "alt" becomes "neu".
  EXPECT_TRUE(xml.SetChildText(std::string("neu")));
  EXPECT_EQ(Text(xml.GetChildText()), "neu");
  ASSERT_TRUE(xml.FindChildElement("e"));
  // The element e holds a child element instead of text. The call returns false and k stays where
  // it was.
  EXPECT_FALSE(xml.SetChildText(std::string("nein")));
  EXPECT_EQ(Name(xml.GetChildElement()->children), "k");
  ASSERT_TRUE(xml.FindChildElement("c"));
  EXPECT_TRUE(IsLeer(xml.GetChildText()));  // CDATA sections are no text
  // With true as second argument the text is stored as a CDATA section, in which the "<" can stand
  // unescaped.
  EXPECT_TRUE(xml.SetChildText(std::string("a<b"), true));
  EXPECT_EQ(xml.GetChildElement()->children->type, XML_CDATA_SECTION_NODE);
  ASSERT_TRUE(xml.FindChildElement("n"));
  // An element with no content at all accepts a text as well; the number is formatted on the way
  // in.
  EXPECT_TRUE(xml.SetChildText(3.75));
  EXPECT_EQ(Text(xml.GetChildText()), "3.75");
}

TEST(CXmlArchiveException, MessageFormat) {
  const CXmlArchiveException e(0x80004005u, 3, 7, "unexpected end");
  // The code is printed as eight hexadecimal digits. No file name is given here, so its place
  // before the comma stays empty.
  EXPECT_EQ(e.GetErrorMessage(), "Error 0x80004005 in file , line 3, position 7\r\nReason: unexpected end");
  char buffer[12];
  unsigned help = 99;
  // The buffer version cuts the message to fit: 12 bytes take the 11 characters "Error 0x800" and
  // the terminating zero. It also sets the help value to 0, and it accepts a null buffer of size
  // 0.
  EXPECT_TRUE(e.GetErrorMessage(buffer, sizeof buffer, &help));
  EXPECT_EQ(std::string(buffer), "Error 0x800");
  EXPECT_EQ(help, 0u);
  EXPECT_TRUE(e.GetErrorMessage(nullptr, 0));

  CXmlArchive xml;
  try {
    // The closing tag of b meets the open c on the third line, which is the line the exception has
    // to report.
    xml.LoadXml("<a>\n<b>\n  <c></b>\n</a>");
    FAIL() << "parsed";
  } catch (const CXmlArchiveException& p) {
    EXPECT_EQ(p.GetLine(), 3);
    // Column and reason come from the parser and may differ between its releases, so they are only
    // checked for being present and then used to build the expected message.
    EXPECT_GT(p.GetLinePos(), 0);
    EXPECT_FALSE(p.GetReason().empty());
    EXPECT_EQ(p.GetFileName(), "");
    const std::string prefix = "Error 0x80004005 in file , line 3, position " + std::to_string(p.GetLinePos()) +
                               "\r\nReason: " + p.GetReason();
    EXPECT_EQ(p.GetErrorMessage(), prefix);
  }
  // The failed parse leaves an empty document without cursor.
  EXPECT_FALSE(xml.FindElement(""));
  EXPECT_THROW(xml.Load("/no/such/file.xml"), CXmlArchiveException);
}

TEST(CXmlArchive, NeitherExpandsEntitiesNorLoadsAnything) {
  TempDir dir;
  WriteFile(dir / "geheim.txt", "GEHEIM");
  const std::string url = "file://" + (dir / "geheim.txt").string();
  CXmlArchive xml;
  // Both references stay unexpanded, the inner entity as well as the one naming a file. That file
  // exists, so an empty text for s is not just the result of a failed open.
  xml.LoadXml("<!DOCTYPE a [<!ENTITY e \"boom\"><!ENTITY x SYSTEM \"" + url + "\">]><a><i>&e;</i><s>&x;</s></a>");
  ASSERT_TRUE(xml.FindChildElement("i"));
  EXPECT_TRUE(IsLeer(xml.GetChildText()));
  ASSERT_TRUE(xml.FindChildElement("s"));
  EXPECT_TRUE(IsLeer(xml.GetChildText()));

  // An external DTD is not fetched, so its default attributes do not appear either.
  WriteFile(dir / "a.dtd", "<!ATTLIST a v CDATA \"aus der DTD\">");
  // The DTD lies right beside the document under the name it is referred to by. If it were loaded,
  // v would read "aus der DTD".
  WriteFile(dir / "doc.xml", "<!DOCTYPE a SYSTEM \"a.dtd\"><a/>");
  xml.Load((dir / "doc.xml").string());
  ASSERT_TRUE(xml.FindElement("a"));
  EXPECT_EQ(xml.GetAttribute("v"), "");
}

namespace {

// Writes each w as name=double; and then the text of d from a second document. XSLT drops
// whitespace-only text nodes of a sheet, so the indentation does not reach the output.
const char* kStylesheet = R"(<?xml version="1.0"?>
<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
  <xsl:output method="text"/>
  <xsl:template match="/r">
    <xsl:for-each select="w"><xsl:value-of select="@n"/>=<xsl:value-of select=". * 2"/>;</xsl:for-each>
    <xsl:value-of select="document('DATEI')/d"/>
  </xsl:template>
</xsl:stylesheet>
)";

std::string Sheet(const std::string& datei) {
  std::string sheet = kStylesheet;
  // Swaps the five characters of DATEI for the path. The path ends up between single quotes inside
  // a double-quoted attribute, so it must contain neither kind of quote.
  sheet.replace(sheet.find("DATEI"), 5, datei);
  return sheet;
}

}  // namespace

TEST(CXmlArchive, TransformsIntoMemoryReadingOnlyItsOwnFolder) {
  TempDir dir;
  fs::create_directory(dir / "Report");
  fs::create_directory(dir / "Report" / "sub");
  WriteFile(dir / "Report" / "report.xsl", Sheet("sub/daten.xml"));
  WriteFile(dir / "Report" / "sub" / "daten.xml", "<d>!</d>");
  WriteFile(dir / "fremd.xml", "<d>FREMD</d>");
  // The same existing file is named once by a relative path climbing out of the folder and once by
  // its absolute path, so a refusal cannot be mistaken for a missing file.
  WriteFile(dir / "Report" / "fremd.xsl", Sheet("../fremd.xml"));
  WriteFile(dir / "Report" / "absolut.xsl", Sheet((dir / "fremd.xml").string()));
  WriteFile(dir / "Report" / "netz.xsl", Sheet("http://127.0.0.1:9/d.xml"));

  CXmlArchive xml;
  xml.LoadXml("<r><w n=\"a\">1.25</w><w n=\"b\">3</w></r>");
  // The text already in the string shows that Transform appends to its target and does not clear
  // it.
  std::string out = "vorher:";
  xml.LoadStylesheet((dir / "Report" / "report.xsl").string());  // before InitXsl: nothing
  EXPECT_FALSE(xml.HasStylesheet());
  xml.Transform(out);
  EXPECT_EQ(out, "vorher:");

  xml.InitXsl();
  xml.LoadStylesheet((dir / "Report" / "report.xsl").string());
  ASSERT_TRUE(xml.HasStylesheet());
  xml.Transform(out);
  // Traced: 1.25 doubled gives "a=2.5;", 3 doubled gives "b=6;", and the "!" comes from the file
  // in the subfolder, which counts as part of the sheet's own folder.
  EXPECT_EQ(out, "vorher:a=2.5;b=6;!");

  // A sheet that reaches out of its folder fails as a whole; nothing is written.
  for (const char* name : {"fremd.xsl", "absolut.xsl", "netz.xsl"}) {
    xml.LoadStylesheet((dir / "Report" / name).string());
    // Loading succeeds because document() is evaluated during the transformation; the refusal
    // comes in Transform. The w lines stand before that call in the template, yet not even they
    // reach the target.
    ASSERT_TRUE(xml.HasStylesheet()) << name;
    std::string fremd;
    xml.Transform(fremd);
    EXPECT_EQ(fremd, "") << name;
  }

  xml.ReleaseXsl();
  EXPECT_FALSE(xml.HasStylesheet());
}

TEST(CXmlArchive, StylesheetWritesNoFiles) {
  TempDir dir;
  const fs::path target = dir / "geschrieben.txt";
  // xsl:document asks the processor for a second output file. Its target lies in a directory the
  // test can write to, so the file stays absent because the request is refused, not for lack of
  // permission.
  WriteFile(dir / "w.xsl", std::string(R"(<xsl:stylesheet version="1.0"
      xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:output method="text"/>
    <xsl:template match="/"><xsl:document href=")") +
                               target.string() + R"(" method="text">x</xsl:document>ok</xsl:template>
  </xsl:stylesheet>)");
  CXmlArchive xml;
  xml.LoadXml("<r/>");
  xml.InitXsl();
  xml.LoadStylesheet((dir / "w.xsl").string());
  std::string out;
  xml.Transform(out);
  EXPECT_FALSE(fs::exists(target));

  // A broken sheet leaves no processor behind.
  WriteFile(dir / "kaputt.xsl", "<xsl:stylesheet");
  // A failed load also drops the sheet loaded before it: w.xsl was in place until now, and
  // afterwards there is none.
  xml.LoadStylesheet((dir / "kaputt.xsl").string());
  EXPECT_FALSE(xml.HasStylesheet());
}

namespace {

// A nested object writes and reads its own element. Once that element is open it is closed whether
// or not the entry succeeded, so the cursor is back on the parent for the next entry. If opening
// fails there is nothing to close, hence the early return.
struct Innen : XmlObjekt {
  double wert = 0;
  bool WriteXml(CXmlMapArchive& ar) override {
    if (!ar.OpenElement("Innen")) return false;
    const bool ok = ar.WriteEntry(XmlMapEntry::Real("wert", wert));
    ar.CloseElement();
    return ok;
  }
  bool ReadXml(CXmlMapArchive& ar) override {
    if (!ar.EnterElement("Innen")) return false;
    const bool ok = ar.ReadEntry(XmlMapEntry::Real("wert", wert));
    ar.CloseElement();
    return ok;
  }
};

// Has a field for each integer width used here, both floating-point types, a string, a fixed
// buffer, an attribute and a nested object.
struct Satz {
  std::int32_t nummer = 0;
  std::int16_t kurz = 0;
  std::uint8_t byte = 0;
  float f = 0;
  double d = 0;
  std::string name;
  char feld[8] = {};
  std::int32_t attr = 0;
  Innen innen;

  // The entries refer to the fields of this object, so one list serves both writing and reading,
  // and it must not be used after the object is gone.
  std::vector<XmlMapEntry> Map() {
    return {XmlMapEntry::Int("Nummer", nummer),
            XmlMapEntry::Int("Kurz", kurz),
            XmlMapEntry::Int("Byte", byte),
            XmlMapEntry::Real("F", f),
            XmlMapEntry::Real("D", d),
            XmlMapEntry::String("Name", name),
            XmlMapEntry::Buffer("Feld", feld, 8),
            XmlMapEntry::Int("Attr", attr, XmlMapEntry::Attribut),
            XmlMapEntry::Nested("Innen", innen)};
  }
};

}  // namespace

TEST(CXmlMapArchive, WritesAndReadsAPropertyMap) {
  Satz s;
  s.nummer = -7;
  // The values test the widths: 300 does not fit into one byte, and 200 would turn negative in a
  // signed one.
  s.kurz = 300;
  s.byte = 200;
  s.f = 1.5f;
  s.d = 0.1;
  s.name = "Dämmung";
  // The literal is split because a hexadecimal escape takes in every hex digit that follows, and
  // "e" is one. Five bytes are copied; the zeros left in feld end the text.
  std::memcpy(s.feld,
              "Gr\xF6\xDF"
              "e",
              5);  // code page 1252
  s.attr = 12;
  s.innen.wert = 2.25;

  CXmlArchive xml;
  xml.LoadXml("<Massnahmen/>");
  ASSERT_TRUE(xml.FindElement("Massnahmen"));
  CXmlMapArchive map(xml);
  ASSERT_TRUE(map.OpenElement("Satz"));
  auto entries = s.Map();
  EXPECT_TRUE(map.WriteMap(entries));
  ASSERT_TRUE(map.CloseElement());

  TempDir dir;
  xml.Save((dir / "m.xml").string());
  const std::string text = ReadFile(dir / "m.xml");
  // The attribute lands in the start tag although its entry comes after the child entries. The
  // buffer's 1252 bytes appear as UTF-8, like the string field.
  EXPECT_NE(text.find("<Satz Attr=\"12\"><Nummer>-7</Nummer><Kurz>300</Kurz><Byte>200</Byte>"
                      "<F>1.5</F><D>0.1</D><Name>Dämmung</Name><Feld>Größe</Feld>"
                      "<Innen><wert>2.25</wert></Innen></Satz>"),
            std::string::npos)
      << text;

  CXmlArchive in;
  in.Load((dir / "m.xml").string());
  ASSERT_TRUE(in.FindElement("Massnahmen"));
  CXmlMapArchive back(in);
  ASSERT_TRUE(back.EnterElement("Satz"));
  Satz r;
  auto readEntries = r.Map();
  EXPECT_TRUE(back.ReadMap(readEntries));
  EXPECT_EQ(r.nummer, -7);
  EXPECT_EQ(r.kurz, 300);
  EXPECT_EQ(r.byte, 200);
  EXPECT_EQ(r.f, 1.5f);
  EXPECT_EQ(r.d, 0.1);
  EXPECT_EQ(r.name, "Dämmung");
  // Reading converts back to 1252, so the five original bytes return, not the seven of the UTF-8
  // form.
  EXPECT_EQ(std::string(r.feld),
            "Gr\xF6\xDF"
            "e");
  EXPECT_EQ(r.attr, 12);
  EXPECT_EQ(r.innen.wert, 2.25);
}

TEST(CXmlMapArchive, FailedEntriesReportFailure) {
  CXmlArchive xml;
  xml.LoadXml("<S a=\"x\"><N>zwölf</N><B>256</B><K>70000</K><D>2,5</D><T>lang genug</T></S>");
  ASSERT_TRUE(xml.FindElement("S"));
  CXmlMapArchive map(xml);
  // The targets start at 1 so that a failed read which wrote a 0 or a truncated number would be
  // noticed: 256 cut to one byte would give 0, and 70000 cut to 16 bits would give 4464.
  std::int32_t n = 1, a = 1, fehlt = 1;
  std::uint8_t b = 1;
  std::int16_t k = 1;
  double d = 1;
  char t[4] = {'x', 'x', 'x', 'x'};
  EXPECT_FALSE(map.ReadEntry(XmlMapEntry::Int("N", n)));
  EXPECT_FALSE(map.ReadEntry(XmlMapEntry::Int("B", b)));
  EXPECT_FALSE(map.ReadEntry(XmlMapEntry::Int("K", k)));
  EXPECT_FALSE(map.ReadEntry(XmlMapEntry::Real("D", d)));  // a comma is no decimal point
  EXPECT_FALSE(map.ReadEntry(XmlMapEntry::Int("a", a, XmlMapEntry::Attribut)));
  EXPECT_FALSE(map.ReadEntry(XmlMapEntry::Int("fehlt", fehlt, XmlMapEntry::Attribut)));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(k, 1);
  EXPECT_EQ(d, 1);
  EXPECT_EQ(a, 1);
  // A fixed buffer takes at most its size.
  EXPECT_TRUE(map.ReadEntry(XmlMapEntry::Buffer("T", t, 4)));
  // The text is cut to four characters and still counts as a success. No room is left for a
  // terminating zero, so the length has to be passed here.
  EXPECT_EQ(std::string(t, 4), "lang");

  // One failed entry fails the whole map, wherever it stands.
  std::int32_t x = 0;
  const XmlMapEntry entries[] = {XmlMapEntry::Int("fehlt", fehlt), XmlMapEntry::Int("x", x)};
  xml.ResetChildElement();
  EXPECT_FALSE(map.ReadMap(entries));

  CXmlArchive leer;
  CXmlMapArchive ohne(leer);
  EXPECT_FALSE(ohne.WriteEntry(XmlMapEntry::Int("x", x)));
  EXPECT_FALSE(ohne.WriteEntry(XmlMapEntry::Int("x", x, XmlMapEntry::Attribut)));
}

TEST(CXmlArchive, EntityExpansionAndTransformOutputAreLimited) {
  TempDir dir;
  // One entity of 5,000 characters referenced 8,000 times: 40 KB that expand to 40 MB.
  const auto bombe = [](int verweise, const std::string& wurzel) {
    // Builds a document whose root holds the given number of references to one entity, so its
    // expanded size is 5,000 characters for each reference.
    std::string doc = "<!DOCTYPE " + wurzel + " [<!ENTITY e \"" + std::string(5000, 'x') + "\">]><" + wurzel + ">";
    for (int i = 0; i < verweise; ++i) doc += "&e;";
    return doc + "</" + wurzel + ">";
  };
  CXmlArchive xml;
  EXPECT_THROW(xml.LoadXml(bombe(8000, "r")), CXmlArchiveException);
  EXPECT_FALSE(xml.FindElement(""));
  WriteFile(dir / "ancillary.xml", bombe(8000, "ReportVars"));
  // The limit holds for files as well as for strings.
  EXPECT_THROW(xml.Load((dir / "ancillary.xml").string()), CXmlArchiveException);
  // Entities that reference each other grow the same way, and nothing gets round it by
  // hiding the references in an attribute.
  std::string kette = "<!DOCTYPE r [<!ENTITY a \"" + std::string(100, 'y') + "\">";
  std::string vorher = "a";
  for (const char* name : {"b", "c", "d", "f"}) {
    // Each entity holds 20 references to the one before it: 100 characters in a become 2,000 in b,
    // 40,000 in c, 800,000 in d and 16,000,000 in f, from a very short document.
    kette += std::string("<!ENTITY ") + name + " \"" + [&] {
      std::string t;
      for (int i = 0; i < 20; ++i) t += "&" + vorher + ";";
      return t;
    }() + "\">";
    vorher = name;
  }
  EXPECT_THROW(xml.LoadXml(kette + "]><r>&f;</r>"), CXmlArchiveException);
  EXPECT_THROW(xml.LoadXml(kette + "]><r v=\"&f;\"/>"), CXmlArchiveException);

  // A few references are a document like any other, and transform to their text.
  xml.LoadXml(bombe(3, "r"));
  WriteFile(dir / "text.xsl", R"X(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:output method="text"/><xsl:template match="/r"><xsl:value-of select="."/>|<xsl:value-of select="string-length(document('bombe.xml')/r)"/></xsl:template>
  </xsl:stylesheet>)X");
  // The file lies in the sheet's own folder, so the folder rule lets it pass and only the
  // expansion limit can refuse it.
  WriteFile(dir / "bombe.xml", bombe(8000, "r"));
  xml.InitXsl();
  xml.LoadStylesheet((dir / "text.xsl").string());
  ASSERT_TRUE(xml.HasStylesheet());
  std::string out;
  xml.Transform(out);
  // The document the sheet pulls in is refused like any other: it has no text.
  EXPECT_EQ(out, std::string(15000, 'x') + "|0");

  // A page beyond the output limit is dropped whole.
  xml.SetAusgabeGrenze(14999);
  std::string gross = "vorher";
  xml.Transform(gross);
  // The page is 15,002 characters long, over the limit of 14,999. The target keeps its old content
  // and receives no partial page.
  EXPECT_EQ(gross, "vorher");
}

TEST(CXmlArchive, AWellFormedDocumentThatIsNoStylesheetLeavesNothingBehind) {
  TempDir dir;
  WriteFile(dir / "Report.xsl", "<html><body>kein Stylesheet</body></html>");
  CXmlArchive xml;
  xml.LoadXml("<r/>");
  xml.InitXsl();
  // The parsed document is freed (the sanitizer run sees a leak otherwise).
  xml.LoadStylesheet((dir / "Report.xsl").string());
  EXPECT_FALSE(xml.HasStylesheet());
  // This one is a real stylesheet, but its match pattern cannot be compiled, so it fails at a
  // later stage than the HTML page above.
  WriteFile(dir / "fehler.xsl", R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
    <xsl:template match="[["/></xsl:stylesheet>)");
  xml.LoadStylesheet((dir / "fehler.xsl").string());
  EXPECT_FALSE(xml.HasStylesheet());
  std::string out;
  // Without a sheet Transform does nothing and raises no error.
  xml.Transform(out);
  EXPECT_EQ(out, "");
}
