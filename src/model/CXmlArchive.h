#pragma once

#include <libxml/tree.h>

#include <string>

#include "model/CXmlArchiveException.h"
#include "model/XmlError.h"
#include "model/XmlWert.h"

struct _xsltStylesheet;

// One XML document with a cursor: the current element, and below it the child found or added
// last. The report generator and the report presets are built on it.
//
// Parsing never touches the network, loads no DTD and expands no entity: documents and style
// sheets come from files a user may have replaced. A document whose entity references would
// expand to more than a megabyte of text is refused. A style sheet may read files only inside
// its own folder and may write none.
//
// Parse failures raise CXmlArchiveException; a failed save and a missing required cursor
// position raise XmlError. Element names are compared exactly.
class CXmlArchive {
 public:
  CXmlArchive();
  CXmlArchive(const CXmlArchive&) = delete;
  CXmlArchive& operator=(const CXmlArchive&) = delete;
  virtual ~CXmlArchive();

  // Replace the document by the file or the text; the cursor is forgotten. A document that
  // cannot be parsed leaves an empty document behind.
  void Load(const std::string& path);
  void LoadXml(const std::string& text);
  // Writes the document in UTF-8.
  void Save(const std::string& path);

  // The next following sibling of the current element (without one: the first top-level node)
  // that is an element of that name, any element for an empty name, becomes current.
  bool FindElement(const std::string& name);
  // The next child element of the current one after the found child becomes the found child.
  bool FindChildElement(const std::string& name);
  // The found child (or else the first child element) becomes current.
  bool EnterChildElement();
  // Back to the parent; the element left becomes the found child. Raises XmlError without a
  // current element.
  bool LeaveElement();
  void ResetChildElement() { m_child = nullptr; }

  // A new element after the found child (or appended), with the value as its text unless the
  // value is empty; it becomes the found child. False without a current element.
  bool AddChildElement(const std::string& name, const XmlWert& value = {});
  bool SetAttribute(const std::string& name, const XmlWert& value);
  // Attribute texts; empty when missing. Raise XmlError without current element / found child.
  std::string GetAttribute(const std::string& name) const;
  std::string GetChildAttribute(const std::string& name) const;
  // The found child's text (nothing when it has no text node); raises XmlError without one.
  XmlWert GetChildText() const;
  bool SetChildText(const XmlWert& value, bool cdata = false);

  xmlNodePtr GetCurrentElement() const { return m_current; }
  xmlNodePtr GetChildElement() const { return m_child; }
  xmlDocPtr GetDocument() const { return m_doc; }

  // The value of the first text node among the node's children (CDATA sections are not
  // taken); nothing when there is none.
  static XmlWert GetNodeText(xmlNodePtr node);
  static std::string GetNodeAttribute(xmlNodePtr node, const std::string& name);
  // A new element inserted into parent before `before` (appended when before is null).
  static xmlNodePtr CreateChildNode(xmlNodePtr parent, xmlNodePtr before, const std::string& name,
                                    const XmlWert& value);
  // Replaces the node's first child when it is a text or CDATA section, adds one when the node
  // has no child; false (nothing changed) when its first child is anything else.
  static bool SetNodeText(xmlNodePtr node, const XmlWert& value, bool cdata);
  static bool SetNodeAttribute(xmlNodePtr node, const std::string& name, const XmlWert& value);

  // Style sheets. Failures are swallowed: the objects concerned stay empty and a transform
  // without a style sheet writes nothing.
  void InitXsl();
  void LoadStylesheet(const std::string& path);
  // Appends the transformed document to out; a document of more than the output limit
  // appends nothing.
  void Transform(std::string& out);
  // The output limit of Transform, in bytes (64 MiB unless set).
  void SetAusgabeGrenze(std::size_t bytes) { m_maxAusgabe = bytes; }
  // A further folder whose files the style sheet may read while it is applied, beside its
  // own: where the program writes the documents the sheet reads. Empty for none.
  void SetLeseordner(const std::string& folder);
  void ReleaseXsl();
  bool HasStylesheet() const { return m_style != nullptr; }

 private:
  void ReplaceDocument(xmlDocPtr doc);
  // Takes over the document the parser read and frees the parser; a document that is
  // missing, not well-formed or expands too much is refused with the parser's error.
  void TakeParsed(xmlParserCtxtPtr ctxt, xmlDocPtr doc);
  [[noreturn]] static void ThrowParseError(const void* parserContext);

  xmlDocPtr m_doc = nullptr;
  xmlNodePtr m_current = nullptr;
  xmlNodePtr m_child = nullptr;
  bool m_xslInit = false;
  _xsltStylesheet* m_style = nullptr;
  std::string m_styleFolder;
  std::string m_leseordner;
  std::size_t m_maxAusgabe = std::size_t{64} << 20;
};
