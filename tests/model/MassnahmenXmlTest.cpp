/*
 * Checks the XML form of the measures, a tree with one nested element per class level and the base
 * level first. Wurzel puts the archive's cursor on a root element, CXmlMapArchive writes or reads
 * from there, and Baum flattens the tree to a string that a test can compare at once. The cursor
 * matters throughout: without a current element nothing is written, and a read must leave it where
 * it was.
 */
#include <gtest/gtest.h>

#include <libxml/tree.h>

#include <string>

#include "model/CXmlArchive.h"
#include "model/CXmlMapArchive.h"
#include "model/DSFenster.h"
#include "model/DSMassnahmen.h"

namespace {

// The element tree below a node in a compact form: name, its text node in quotes (an empty
// text is written as an empty text node), its child elements in braces.
std::string Baum(xmlNodePtr node) {
  // The node's own text goes into s and its child elements into kinder, so the text stands before
  // the braces whatever the order in the document. For example, <a><b>1</b></a> becomes a{b'1'}.
  std::string s = reinterpret_cast<const char*>(node->name);
  std::string kinder;
  for (xmlNodePtr c = node->children; c; c = c->next) {
    if (c->type == XML_ELEMENT_NODE) {
      kinder += kinder.empty() ? "" : ",";
      kinder += Baum(c);
    } else if (c->type == XML_TEXT_NODE) {
      // xmlNodeGetContent returns an allocated copy, which is released with xmlFree once the
      // string has taken it over.
      xmlChar* text = xmlNodeGetContent(c);
      s += "'" + std::string(reinterpret_cast<const char*>(text)) + "'";
      xmlFree(text);
    }
  }
  return kinder.empty() ? s : s + "{" + kinder + "}";
}

// An archive standing in the root element "r".
void Wurzel(CXmlArchive& xml) {
  // Loading alone leaves the archive without a current element, so FindElement has to follow.
  // ASSERT_TRUE needs a function returning void and leaves just this helper when it fails.
  xml.LoadXml("<r/>");
  ASSERT_TRUE(xml.FindElement("r"));
}

std::string Inhalt(CXmlArchive& xml) { return Baum(xmlDocGetRootElement(xml.GetDocument())); }

std::string Text(CXmlArchive& xml) {
  xmlChar* text = nullptr;
  int laenge = 0;
  // libxml2 allocates the buffer and reports its length; the string copies it before the release.
  // Dumping as UTF-8 sends the umlauts through the encoding in both directions.
  xmlDocDumpMemoryEnc(xml.GetDocument(), &text, &laenge, "UTF-8");
  std::string s(reinterpret_cast<const char*>(text), static_cast<std::size_t>(laenge));
  xmlFree(text);
  return s;
}

// The common level of a fresh measure. Co2 and Kea appear here although the binary form leaves
// them out.
const std::string kLeeresBauteil =
    "DSBauteil{Name'',Langtext'',Lebensdauer'0',Preis'0',Preisfix'0',PreisProQm'0',Bitmappfad'',"
    "Co2'0',Kea'0'}";

TEST(MassnahmeXml, WindowMeasureTree) {
  CXmlArchive xml;
  Wurzel(xml);
  CXmlMapArchive ar(xml);
  DSFenster m;
  m.Name = "3-fach";
  m.kWertGlas = 0.7;
  m.gWert = 0.5;
  m.kWertRahmen = 1.3;
  m.Kea = 12.5;
  EXPECT_TRUE(m.WriteXml(ar));
  EXPECT_EQ(Inhalt(xml),
            "r{DSFenster{DSBauteil{Name'3-fach',Langtext'',Lebensdauer'0',Preis'0',Preisfix'0',"
            "PreisProQm'0',Bitmappfad'',Co2'0',Kea'12.5'},kWertGlas'0.7',gWert'0.5',"
            "Rahmenanteil'0.2',kWertRahmen'1.3'}}");
}

TEST(MassnahmeXml, OpaqueMeasureTreeNestsEveryLevel) {
  CXmlArchive xml;
  Wurzel(xml);
  CXmlMapArchive ar(xml);
  DSBoden m;
  // DSBoden adds no properties of its own, so its element holds just the opaque level, which in
  // turn begins with the common level.
  EXPECT_TRUE(m.WriteXml(ar));
  EXPECT_EQ(Inhalt(xml), "r{DSBoden{DSBauteilOpaque{" + kLeeresBauteil +
                             ",Schichten'',Tauwassermenge'0',Dicke'0',kWert'0',Verwendung'-1'}}}");
}

TEST(MassnahmeXml, MeasuresReadBackInOrderWithTheirXmlOnlyValues) {
  CXmlArchive xml;
  Wurzel(xml);
  CXmlMapArchive ar(xml);
  DSWand a;
  a.Name = "Kerndämmung";
  a.Langtext = "Einblasdämmung";
  a.Lebensdauer = 40;
  a.Preis = 650;
  a.Preisfix = 20;
  a.PreisProQm = 65;
  a.Bitmappfad = "b.wmf";
  a.Co2 = 1.5;
  a.Kea = 2.25;
  a.Schichten = "K/ 0/ 0,06/ 0,036/ 1";
  a.Tauwassermenge = 0.2;
  a.Dicke = 0.06;
  a.kWert = 0.6;
  a.Verwendung = 2;
  // Set to show that the row flag is not written: it is 0 again after reading.
  a.Zwischen = 1;
  DSFenster f;
  f.Name = "F";
  f.Rahmenanteil = 0.35;
  f.kWertGlas = 1.1;
  // Both measures become children of r, so writing the first must bring the cursor back to r
  // before the second is written.
  ASSERT_TRUE(a.WriteXml(ar));
  ASSERT_TRUE(f.WriteXml(ar));

  // Read from the text, as an exported file would be.
  CXmlArchive wieder;
  wieder.LoadXml(Text(xml));
  ASSERT_TRUE(wieder.FindElement("r"));
  CXmlMapArchive in(wieder);
  DSWand b;
  // A level without properties of its own reports false; the window level has four.
  EXPECT_FALSE(b.ReadXml(in));
  DSFenster g;
  EXPECT_TRUE(g.ReadXml(in));

  // The false result above does not mean that nothing was read: the values of the nested levels
  // have arrived.
  EXPECT_EQ(b.Name, "Kerndämmung");
  EXPECT_EQ(b.Langtext, "Einblasdämmung");
  EXPECT_EQ(b.Lebensdauer, 40);
  EXPECT_EQ(b.Preis, 650);
  EXPECT_EQ(b.Preisfix, 20);
  EXPECT_EQ(b.PreisProQm, 65);
  EXPECT_EQ(b.Bitmappfad, "b.wmf");
  EXPECT_EQ(b.Co2, 1.5);
  EXPECT_EQ(b.Kea, 2.25);
  EXPECT_EQ(b.Schichten, "K/ 0/ 0,06/ 0,036/ 1");
  EXPECT_EQ(b.Tauwassermenge, 0.2);
  EXPECT_EQ(b.Dicke, 0.06);
  EXPECT_EQ(b.kWert, 0.6);
  EXPECT_EQ(b.Verwendung, 2);
  EXPECT_EQ(b.Zwischen, 0);
  EXPECT_EQ(g.Name, "F");
  EXPECT_EQ(g.Rahmenanteil, 0.35);
  EXPECT_EQ(g.kWertGlas, 1.1);
}

TEST(MassnahmeXml, MissingElementReadsNothingAndKeepsTheCursor) {
  CXmlArchive xml;
  // There is no DSWand here, and the DSWand read must leave the record untouched. The window has
  // one property and no DSBauteil element inside it.
  xml.LoadXml("<r><DSFenster><kWertGlas>1.4</kWertGlas></DSFenster></r>");
  ASSERT_TRUE(xml.FindElement("r"));
  CXmlMapArchive ar(xml);
  DSWand w;
  w.Name = "bleibt";
  EXPECT_FALSE(w.ReadXml(ar));
  EXPECT_EQ(w.Name, "bleibt");
  EXPECT_EQ(w.Verwendung, -1);

  // The window element is still found; its missing base level and properties stay default.
  DSFenster f;
  // Differs from the value of a fresh window, so the check below proves that a missing property
  // keeps what the record held before the read.
  f.gWert = 0.4;
  EXPECT_FALSE(f.ReadXml(ar));
  EXPECT_EQ(f.kWertGlas, 1.4);
  EXPECT_EQ(f.gWert, 0.4);
  // After one read that found no element and one that was incomplete, the cursor stands on r
  // again.
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(xml.GetCurrentElement()->name)), "r");
}

TEST(MassnahmeXml, WritingWithoutCurrentElementWritesNothing) {
  CXmlArchive xml;
  // FindElement is left out on purpose here, so there is no current element. WriteXml still
  // returns true, so its result does not tell whether anything was written.
  xml.LoadXml("<r/>");
  CXmlMapArchive ar(xml);
  DSBoden m;
  EXPECT_TRUE(m.WriteXml(ar));
  EXPECT_EQ(Inhalt(xml), "r");
}

}  // namespace
