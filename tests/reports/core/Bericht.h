/*
 * Runs the report generator in a fresh temporary folder and gives tests the resulting HTML or
 * single XML values to compare. The constructor writes the report data; after that Html can be
 * called for one variant after another, and Xml parses the file again on each call. The folder
 * belongs to the object and is deleted with it, which is why copying is ruled out.
 */
#pragma once

#include <libxml/parser.h>
#include <libxml/xpath.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

#include "model/DOptionen.h"
#include "model/Haus.h"
#include "platform/ProgrammVerzeichnis.h"
#include "reports/core/CReportGen.h"

// The report of a building, written into a folder of its own and transformed.
class Bericht {
 public:
  Bericht(Haus& haus, const DOptionen& optionen) {
    std::string muster = (std::filesystem::temp_directory_path() / "zavi-bericht-XXXXXX").string();
    // mkdtemp replaces the six X in place, so it needs a writable buffer.
    ordner_ = mkdtemp(muster.data());
    gen_ = std::make_unique<CReportGen>(GetProgrammVerzeichnis() + "/Report", ordner_.string(), "ZAVI");
    gen_->WriteReport(&haus, &optionen);
  }
  Bericht(const Bericht&) = delete;
  Bericht& operator=(const Bericht&) = delete;
  ~Bericht() {
    // Destroys the generator before its folder is removed; left to member destruction, it would go
    // only afterwards.
    gen_.reset();
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(ordner_, ec);
  }

  // The HTML of the variant's report with the given parts.
  std::string Html(int variante, const std::vector<std::string>& teile) {
    gen_->WriteReportVars(variante, &teile);
    CMemStream& s = *gen_->GetStream();
    std::string out(s.GetSize(), '\0');
    std::uint32_t n = 0;
    if (s.GetSize() > 0) s.Read(out.data(), s.GetSize(), &n);
    out.resize(n);
    s.Seek(0, CMemStream::Anfang);
    while (!out.empty() && out.back() == '\0') out.pop_back();
    return out;
  }

  // A value of "Report.xml" by its path.
  std::string Xml(const std::string& pfad) const {
    xmlDocPtr doc = xmlReadFile((ordner_ / "Report.xml").c_str(), nullptr, XML_PARSE_NONET);
    if (!doc) return "(kein Dokument)";
    xmlXPathContextPtr ctx = xmlXPathNewContext(doc);
    xmlXPathObjectPtr r =
        xmlXPathEvalExpression(reinterpret_cast<const xmlChar*>(("string(" + pfad + ")").c_str()), ctx);
    // A path that matches nothing gives an empty string, just like an empty element. The text is
    // copied before the XPath object that owns it is freed.
    std::string out = r && r->stringval ? reinterpret_cast<const char*>(r->stringval) : "";
    xmlXPathFreeObject(r);
    xmlXPathFreeContext(ctx);
    xmlFreeDoc(doc);
    return out;
  }

 private:
  std::filesystem::path ordner_;
  std::unique_ptr<CReportGen> gen_;
};
