#include "model/CXmlArchive.h"

#include <libxml/entities.h>
#include <libxml/parser.h>
#include <libxml/uri.h>
#include <libxml/xmlerror.h>
#include <libxml/xmlsave.h>
#include <libxslt/documents.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xslt.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <unordered_map>
#include <vector>

namespace {

// No network, no DTD, no entity substitution, white space kept.
constexpr int kParseOptions = XML_PARSE_NONET;

const xmlChar* X(const std::string& s) { return reinterpret_cast<const xmlChar*>(s.c_str()); }
const char* C(const xmlChar* s) { return reinterpret_cast<const char*>(s); }

void Silent(void*, const char*, ...) {}
void SilentStructured(void*, xmlErrorPtr) {}

// The first error of a parse, as it says where the document went wrong; the parser keeps
// only the last one.
struct ErsterFehler {
  bool set = false;
  int line = 0;
  int column = 0;
  std::string message;
};
thread_local ErsterFehler tErsterFehler;

void MerkeErstenFehler(void*, xmlErrorPtr e) {
  if (!e || tErsterFehler.set || e->level < XML_ERR_ERROR) return;
  tErsterFehler.set = true;
  tErsterFehler.line = e->line;
  tErsterFehler.column = e->int2;
  tErsterFehler.message = e->message ? e->message : "";
}

xmlParserCtxtPtr NeuerParser() {
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) throw XmlError(XmlError::kPointer, "no XML parser");
  tErsterFehler = ErsterFehler{};
  if (ctxt->sax) ctxt->sax->serror = MerkeErstenFehler;
  return ctxt;
}

// Entities are not substituted while parsing, but a transform that takes the text of a node
// expands every reference in it: one entity referenced many times (or entities referencing
// each other) turns a few kilobytes into gigabytes. A document whose references would expand
// to more text than this is refused like one that is not well-formed.
constexpr std::size_t kMaxEntitaetentext = 1u << 20;

std::size_t Plus(std::size_t a, std::size_t b) { return a > SIZE_MAX - b ? SIZE_MAX : a + b; }

// The length of an entity's replacement text with every reference in it expanded.
std::size_t Ersatzlaenge(xmlDocPtr doc, xmlEntityPtr ent, std::unordered_map<xmlEntityPtr, std::size_t>& bekannt,
                         int tiefe) {
  if (!ent || !ent->content) return 0;
  if (ent->etype == XML_INTERNAL_PREDEFINED_ENTITY) return 1;
  const auto it = bekannt.find(ent);
  if (it != bekannt.end()) return it->second;
  // A loop, or nesting no sound document needs, counts as too much.
  if (tiefe > 40) return SIZE_MAX;
  bekannt[ent] = SIZE_MAX;
  const char* text = C(ent->content);
  const std::size_t n = std::strlen(text);
  std::size_t laenge = 0;
  for (std::size_t i = 0; i < n && laenge != SIZE_MAX; ++i) {
    if (text[i] != '&') {
      ++laenge;
      continue;
    }
    const char* ende = std::strchr(text + i, ';');
    if (!ende) {
      ++laenge;
      continue;
    }
    const std::string name(text + i + 1, ende);
    if (!name.empty() && name[0] != '#') {
      laenge = Plus(laenge, Ersatzlaenge(doc, xmlGetDocEntity(doc, X(name)), bekannt, tiefe + 1));
    } else {
      ++laenge;
    }
    i = static_cast<std::size_t>(ende - text);
  }
  bekannt[ent] = laenge;
  return laenge;
}

// The text all entity references of the nodes would expand to, attributes included.
std::size_t Entitaetentext(xmlDocPtr doc, xmlNodePtr node,
                           std::unordered_map<xmlEntityPtr, std::size_t>& bekannt) {
  std::size_t summe = 0;
  std::vector<xmlNodePtr> offen;
  if (node) offen.push_back(node);
  while (!offen.empty() && summe <= kMaxEntitaetentext) {
    xmlNodePtr n = offen.back();
    offen.pop_back();
    for (; n; n = n->next) {
      if (n->type == XML_ENTITY_REF_NODE) {
        summe = Plus(summe, Ersatzlaenge(doc, xmlGetDocEntity(doc, n->name), bekannt, 0));
        continue;  // its children are the entity's declaration
      }
      if (n->type == XML_ELEMENT_NODE) {
        for (xmlAttrPtr a = n->properties; a; a = a->next) {
          if (a->children) offen.push_back(a->children);
        }
      }
      if (n->type != XML_ENTITY_DECL && n->type != XML_DTD_NODE && n->children) offen.push_back(n->children);
    }
  }
  return summe;
}

bool ZuVielEntitaetentext(xmlDocPtr doc) {
  if (!doc) return false;
  std::unordered_map<xmlEntityPtr, std::size_t> bekannt;
  return Entitaetentext(doc, doc->children, bekannt) > kMaxEntitaetentext;
}

// The parsers report through their context; nothing is printed.
void QuietParser() {
  xmlInitParser();
  xmlSetGenericErrorFunc(nullptr, Silent);
  xmlSetStructuredErrorFunc(nullptr, SilentStructured);
  xsltSetGenericErrorFunc(nullptr, Silent);
}

bool NameMatches(xmlNodePtr node, const std::string& name) {
  return node->type == XML_ELEMENT_NODE && (name.empty() || std::strcmp(C(node->name), name.c_str()) == 0);
}

xmlNodePtr NextElement(xmlNodePtr from, const std::string& name) {
  for (xmlNodePtr n = from; n; n = n->next) {
    if (NameMatches(n, name)) return n;
  }
  return nullptr;
}

void CheckName(const std::string& name) {
  if (name.empty() || xmlValidateName(X(name), 0) != 0) {
    throw XmlError(XmlError::kFail, "not an XML name: " + name);
  }
}

// The folders a style sheet may read from while it is compiled or applied (one thread runs
// one transform at a time): its own, and for a transform the archive's further read folder.
thread_local const std::string* tAllowedFolder = nullptr;
thread_local const std::string* tFurtherFolder = nullptr;

bool InsideFolder(const std::string& f, const std::string* folder) {
  return folder && !folder->empty() && f.size() > folder->size() && f.compare(0, folder->size(), *folder) == 0 &&
         f[folder->size()] == '/';
}

// The file path a URL names: without a "file://" prefix; empty for any other scheme.
std::string FileOfUrl(const char* url) {
  if (!url) return {};
  std::string path(url);
  if (path.rfind("file://", 0) == 0) {
    path.erase(0, 7);
  } else if (path.find("://") != std::string::npos) {
    return {};
  }
  return path;
}

// The canonical form of the path when it lies inside an allowed folder; empty otherwise.
std::string ConfinedPath(const std::string& path) {
  if ((!tAllowedFolder && !tFurtherFolder) || path.empty()) return {};
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::weakly_canonical(path, ec);
  if (ec) return {};
  std::string f = file.string();
  if (!InsideFolder(f, tAllowedFolder) && !InsideFolder(f, tFurtherFolder)) return {};
  return f;
}

// The security check gets the path already decoded.
bool InsideAllowedFolder(const char* url) { return !ConfinedPath(FileOfUrl(url)).empty(); }

int ForbidAll(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char*) { return 0; }
int CheckRead(xsltSecurityPrefsPtr, xsltTransformContextPtr, const char* url) {
  return InsideAllowedFolder(url) ? 1 : 0;
}

xsltSecurityPrefsPtr MakeSecurityPrefs() {
  xsltSecurityPrefsPtr prefs = xsltNewSecurityPrefs();
  if (!prefs) return nullptr;
  xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_FILE, ForbidAll);
  xsltSetSecurityPrefs(prefs, XSLT_SECPREF_CREATE_DIRECTORY, ForbidAll);
  xsltSetSecurityPrefs(prefs, XSLT_SECPREF_WRITE_NETWORK, ForbidAll);
  xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_NETWORK, ForbidAll);
  xsltSetSecurityPrefs(prefs, XSLT_SECPREF_READ_FILE, CheckRead);
  return prefs;
}

// Every document a style sheet pulls in (imports, includes, document()) is parsed like any
// other untrusted document, and only from inside the allowed folders. The file checked is the
// file read: it is read here, so that the parser's own opener never tries a second, decoded
// form of the name. The document's URL is the path as a URI, against which its references
// resolve.
xmlDocPtr LoadConfined(const std::string& path, xmlDictPtr dict) {
  const std::string file = ConfinedPath(path);
  if (file.empty()) return nullptr;
  std::ifstream in(file, std::ios::binary);
  if (!in) return nullptr;
  const std::string data((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (!in.good() && !in.eof()) return nullptr;
  if (data.size() > static_cast<std::size_t>(INT32_MAX)) return nullptr;
  xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
  if (!ctxt) return nullptr;
  if (dict) {
    if (ctxt->dict) xmlDictFree(ctxt->dict);
    ctxt->dict = dict;
    xmlDictReference(dict);
  }
  xmlChar* url = xmlPathToURI(X(file));
  xmlDocPtr doc = xmlCtxtReadMemory(ctxt, data.data(), static_cast<int>(data.size()), url ? C(url) : file.c_str(),
                                    nullptr, kParseOptions);
  if (url) xmlFree(url);
  xmlFreeParserCtxt(ctxt);
  if (ZuVielEntitaetentext(doc)) {
    xmlFreeDoc(doc);
    return nullptr;
  }
  return doc;
}

// URIs that libxslt resolved against a base carry percent escapes: decoded once.
xmlDocPtr SafeLoader(const xmlChar* uri, xmlDictPtr dict, int, void*, xsltLoadType) {
  const std::string path = FileOfUrl(C(uri));
  if (path.empty()) return nullptr;
  char* decoded = xmlURIUnescapeString(path.c_str(), 0, nullptr);
  if (!decoded) return nullptr;
  const std::string plain(decoded);
  xmlFree(decoded);
  return LoadConfined(plain, dict);
}

void InstallLoader() {
  static const bool installed = [] {
    xsltSetLoaderFunc(SafeLoader);
    return true;
  }();
  (void)installed;
}

struct FolderScope {
  explicit FolderScope(const std::string& folder, const std::string* further = nullptr)
      : saved(tAllowedFolder), savedFurther(tFurtherFolder) {
    tAllowedFolder = &folder;
    tFurtherFolder = further;
  }
  ~FolderScope() {
    tAllowedFolder = saved;
    tFurtherFolder = savedFurther;
  }
  const std::string* saved;
  const std::string* savedFurther;
};

struct Ausgabe {
  std::string text;
  std::size_t max;
  bool zuGross;
};

int SchreibeAusgabe(void* kontext, const char* daten, int laenge) {
  auto* a = static_cast<Ausgabe*>(kontext);
  if (laenge < 0) return -1;
  const auto n = static_cast<std::size_t>(laenge);
  if (a->zuGross || n > a->max - a->text.size()) {
    a->zuGross = true;
    return -1;
  }
  a->text.append(daten, n);
  return laenge;
}

}  // namespace

CXmlArchive::CXmlArchive() {
  QuietParser();
  m_doc = xmlNewDoc(BAD_CAST "1.0");
  if (!m_doc) throw XmlError(XmlError::kPointer, "no XML document");
}

CXmlArchive::~CXmlArchive() {
  ReleaseXsl();
  if (m_doc) xmlFreeDoc(m_doc);
}

void CXmlArchive::ReplaceDocument(xmlDocPtr doc) {
  if (m_doc) xmlFreeDoc(m_doc);
  m_doc = doc;
}

void CXmlArchive::ThrowParseError(const void* parserContext) {
  const auto* ctxt = static_cast<const xmlParserCtxt*>(parserContext);
  const xmlError& last = ctxt->lastError;
  ErsterFehler e = tErsterFehler;
  if (!e.set) {
    e.line = last.line;
    e.column = last.int2;
    e.message = last.message ? last.message : "the document is not well-formed";
  }
  std::string& reason = e.message;
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  // The parser names its own error kinds; the code is the general failure code.
  throw CXmlArchiveException(XmlError::kFail, e.line, e.column, reason);
}

void CXmlArchive::Load(const std::string& path) {
  m_current = m_child = nullptr;
  QuietParser();
  xmlParserCtxtPtr ctxt = NeuerParser();
  TakeParsed(ctxt, xmlCtxtReadFile(ctxt, path.c_str(), nullptr, kParseOptions));
}

void CXmlArchive::LoadXml(const std::string& text) {
  m_current = m_child = nullptr;
  QuietParser();
  xmlParserCtxtPtr ctxt = NeuerParser();
  xmlDocPtr doc = nullptr;
  if (text.size() <= static_cast<std::size_t>(INT32_MAX)) {
    doc = xmlCtxtReadMemory(ctxt, text.data(), static_cast<int>(text.size()), nullptr, nullptr, kParseOptions);
  }
  TakeParsed(ctxt, doc);
}

void CXmlArchive::TakeParsed(xmlParserCtxtPtr ctxt, xmlDocPtr doc) {
  if (!doc || !ctxt->wellFormed) {
    if (doc) xmlFreeDoc(doc);
    ReplaceDocument(xmlNewDoc(BAD_CAST "1.0"));
    try {
      ThrowParseError(ctxt);
    } catch (...) {
      xmlFreeParserCtxt(ctxt);
      throw;
    }
  }
  xmlFreeParserCtxt(ctxt);
  if (ZuVielEntitaetentext(doc)) {
    xmlFreeDoc(doc);
    ReplaceDocument(xmlNewDoc(BAD_CAST "1.0"));
    throw CXmlArchiveException(XmlError::kFail, 0, 0, "entity references expand to too much text");
  }
  ReplaceDocument(doc);
}

void CXmlArchive::Save(const std::string& path) {
  if (xmlSaveFileEnc(path.c_str(), m_doc, "UTF-8") < 0) {
    throw XmlError(XmlError::kFail, "cannot save " + path);
  }
}

bool CXmlArchive::FindElement(const std::string& name) {
  xmlNodePtr from = m_current ? m_current->next : m_doc->children;
  xmlNodePtr found = NextElement(from, name);
  if (!found) return false;
  m_current = found;
  m_child = nullptr;
  return true;
}

bool CXmlArchive::FindChildElement(const std::string& name) {
  if (!m_current && !FindElement("")) return false;
  xmlNodePtr from = m_child ? m_child->next : m_current->children;
  xmlNodePtr found = NextElement(from, name);
  if (!found) return false;
  m_child = found;
  return true;
}

bool CXmlArchive::EnterChildElement() {
  if (!m_child) FindChildElement("");
  if (!m_child) return false;
  m_current = m_child;
  m_child = nullptr;
  return true;
}

bool CXmlArchive::LeaveElement() {
  if (!m_current) throw XmlError(XmlError::kPointer, "no current element");
  if (!m_current->parent) return false;
  m_child = m_current;
  m_current = m_current->parent;
  return true;
}

bool CXmlArchive::AddChildElement(const std::string& name, const XmlWert& value) {
  if (!m_current) return false;
  // Directly after the found child: before its next sibling, or appended.
  xmlNodePtr before = m_child ? m_child->next : nullptr;
  m_child = CreateChildNode(m_current, before, name, value);
  return true;
}

bool CXmlArchive::SetAttribute(const std::string& name, const XmlWert& value) {
  if (!m_current) return false;
  return SetNodeAttribute(m_current, name, value);
}

std::string CXmlArchive::GetAttribute(const std::string& name) const {
  if (!m_current) throw XmlError(XmlError::kPointer, "no current element");
  return GetNodeAttribute(m_current, name);
}

std::string CXmlArchive::GetChildAttribute(const std::string& name) const {
  if (!m_child) throw XmlError(XmlError::kPointer, "no child element");
  return GetNodeAttribute(m_child, name);
}

XmlWert CXmlArchive::GetChildText() const {
  if (!m_child) throw XmlError(XmlError::kPointer, "no child element");
  return GetNodeText(m_child);
}

bool CXmlArchive::SetChildText(const XmlWert& value, bool cdata) {
  if (!m_child) throw XmlError(XmlError::kPointer, "no child element");
  return SetNodeText(m_child, value, cdata);
}

XmlWert CXmlArchive::GetNodeText(xmlNodePtr node) {
  if (!node) throw XmlError(XmlError::kPointer, "no node");
  for (xmlNodePtr n = node->children; n; n = n->next) {
    if (n->type == XML_TEXT_NODE) return std::string(n->content ? C(n->content) : "");
  }
  return {};
}

std::string CXmlArchive::GetNodeAttribute(xmlNodePtr node, const std::string& name) {
  if (!node) throw XmlError(XmlError::kPointer, "no node");
  if (node->type != XML_ELEMENT_NODE) return {};
  xmlChar* v = xmlGetNoNsProp(node, X(name));
  if (!v) return {};
  std::string out(C(v));
  xmlFree(v);
  return out;
}

xmlNodePtr CXmlArchive::CreateChildNode(xmlNodePtr parent, xmlNodePtr before, const std::string& name,
                                        const XmlWert& value) {
  if (!parent) throw XmlError(XmlError::kPointer, "no parent node");
  CheckName(name);
  xmlNodePtr node = xmlNewDocNode(parent->doc, nullptr, X(name), nullptr);
  if (!node) throw XmlError(XmlError::kFail, "cannot create element " + name);
  if (!IsLeer(value)) {
    const std::string text = XmlText(value);
    xmlNodePtr t = xmlNewDocTextLen(parent->doc, X(text), static_cast<int>(text.size()));
    if (!t || !xmlAddChild(node, t)) {
      if (t) xmlFreeNode(t);
      xmlFreeNode(node);
      throw XmlError(XmlError::kFail, "cannot add text");
    }
  }
  xmlNodePtr added = before ? xmlAddPrevSibling(before, node) : xmlAddChild(parent, node);
  if (!added) {
    xmlFreeNode(node);
    throw XmlError(XmlError::kFail, "cannot insert element " + name);
  }
  return added;
}

bool CXmlArchive::SetNodeText(xmlNodePtr node, const XmlWert& value, bool cdata) {
  if (!node) throw XmlError(XmlError::kPointer, "no node");
  xmlNodePtr first = node->children;
  if (first && first->type != XML_TEXT_NODE && first->type != XML_CDATA_SECTION_NODE) {
    return false;
  }
  const std::string text = XmlText(value);
  const int len = static_cast<int>(text.size());
  xmlNodePtr t = cdata ? xmlNewCDataBlock(node->doc, X(text), len) : xmlNewDocTextLen(node->doc, X(text), len);
  if (!t) throw XmlError(XmlError::kFail, "cannot create text");
  if (!first) {
    // xmlAddChild merges adjacent text nodes; for a fresh child there is none.
    if (!xmlAddChild(node, t)) {
      xmlFreeNode(t);
      return false;
    }
    return true;
  }
  xmlReplaceNode(first, t);
  xmlFreeNode(first);
  return true;
}

bool CXmlArchive::SetNodeAttribute(xmlNodePtr node, const std::string& name, const XmlWert& value) {
  if (!node) throw XmlError(XmlError::kPointer, "no node");
  if (node->type != XML_ELEMENT_NODE || name.empty() || xmlValidateName(X(name), 0) != 0) {
    return false;
  }
  return xmlSetProp(node, X(name), X(XmlText(value))) != nullptr;
}

void CXmlArchive::InitXsl() {
  InstallLoader();
  m_xslInit = true;
}

void CXmlArchive::LoadStylesheet(const std::string& path) {
  if (!m_xslInit) return;
  if (m_style) {
    xsltFreeStylesheet(m_style);
    m_style = nullptr;
  }
  std::error_code ec;
  const std::filesystem::path file = std::filesystem::weakly_canonical(path, ec);
  if (ec) return;
  m_styleFolder = file.parent_path().string();
  QuietParser();
  FolderScope scope(m_styleFolder);
  // The style sheet itself is read by the same loader as everything it imports.
  xmlDocPtr doc = LoadConfined(file.string(), nullptr);
  if (!doc) return;
  xsltSecurityPrefsPtr prefs = MakeSecurityPrefs();
  if (!prefs) {
    xmlFreeDoc(doc);
    return;
  }
  // Imports are checked against the defaults while the sheet is compiled.
  xsltSecurityPrefsPtr saved = xsltGetDefaultSecurityPrefs();
  xsltSetDefaultSecurityPrefs(prefs);
  // A compiled sheet owns the document; a document that is no style sheet stays ours.
  m_style = xsltParseStylesheetDoc(doc);
  xsltSetDefaultSecurityPrefs(saved);
  xsltFreeSecurityPrefs(prefs);
  if (!m_style) {
    xmlFreeDoc(doc);
    return;
  }
  if (m_style->errors) {
    xsltFreeStylesheet(m_style);
    m_style = nullptr;
  }
}

void CXmlArchive::SetLeseordner(const std::string& folder) {
  m_leseordner.clear();
  if (folder.empty()) return;
  std::error_code ec;
  const std::filesystem::path p = std::filesystem::weakly_canonical(folder, ec);
  if (!ec) m_leseordner = p.string();
  while (m_leseordner.size() > 1 && m_leseordner.back() == '/') m_leseordner.pop_back();
}

void CXmlArchive::Transform(std::string& out) {
  if (!m_style || !m_doc) return;
  QuietParser();
  FolderScope scope(m_styleFolder, &m_leseordner);
  xsltTransformContextPtr ctxt = xsltNewTransformContext(m_style, m_doc);
  if (!ctxt) return;
  xsltSecurityPrefsPtr prefs = MakeSecurityPrefs();
  if (!prefs || xsltSetCtxtSecurityPrefs(prefs, ctxt) != 0) {
    if (prefs) xsltFreeSecurityPrefs(prefs);
    xsltFreeTransformContext(ctxt);
    return;
  }
  xmlDocPtr result = xsltApplyStylesheetUser(m_style, m_doc, nullptr, nullptr, nullptr, ctxt);
  const bool ok = result && ctxt->state == XSLT_STATE_OK;
  xsltFreeTransformContext(ctxt);
  xsltFreeSecurityPrefs(prefs);
  if (ok) {
    // Written through a buffer that refuses to grow past the limit: a page larger than that
    // is dropped as a whole rather than cut.
    Ausgabe ausgabe{std::string(), m_maxAusgabe, false};
    xmlOutputBufferPtr buf = xmlOutputBufferCreateIO(SchreibeAusgabe, nullptr, &ausgabe, nullptr);
    if (buf) {
      xsltSaveResultTo(buf, result, m_style);
      const bool geschrieben = xmlOutputBufferClose(buf) >= 0;
      if (geschrieben && !ausgabe.zuGross) out += ausgabe.text;
    }
  }
  if (result) xmlFreeDoc(result);
}

void CXmlArchive::ReleaseXsl() {
  if (m_style) xsltFreeStylesheet(m_style);
  m_style = nullptr;
  m_xslInit = false;
}
