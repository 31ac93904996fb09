/*
 * Turns the XML catalogue into sections and presets in two passes over one document tree. The
 * sections come first because each preset entry is stored as indices into them, found by comparing
 * names. Those indices hold only while the order of the sections and their details stays
 * unchanged. Exceptions derived from std::exception end in the same false result as a missing
 * element.
 */
#include "reports/core/ReportVorgaben.h"

#include <exception>

#include "model/CXmlArchive.h"

namespace {

bool IstElement(xmlNodePtr n, const char* name) {
  return n && n->type == XML_ELEMENT_NODE && xmlStrcmp(n->name, reinterpret_cast<const xmlChar*>(name)) == 0;
}

// Looks at direct children only and takes the first match; a null parent gives null.
xmlNodePtr Kind(xmlNodePtr eltern, const char* name) {
  for (xmlNodePtr n = eltern ? eltern->children : nullptr; n; n = n->next) {
    if (IstElement(n, name)) return n;
  }
  return nullptr;
}

std::string Name(xmlNodePtr n) { return CXmlArchive::GetNodeAttribute(n, "name"); }

// libxml2 hands over an allocated copy of the content, so it is freed once the string holds its
// own.
std::string Text(xmlNodePtr n) {
  xmlChar* t = xmlNodeGetContent(n);
  std::string s = t ? reinterpret_cast<const char*>(t) : "";
  xmlFree(t);
  return s;
}

}  // namespace

bool ReportVorgaben::Lade(const std::string& pfad, std::string* fehler) {
  abschnitte.clear();
  voreinstellungen.clear();
  try {
    CXmlArchive archiv;
    archiv.Load(pfad);
    xmlNodePtr wurzel = xmlDocGetRootElement(archiv.GetDocument());
    if (!IstElement(wurzel, "VavizuVozuziVorgaben")) {
      if (fehler) *fehler = "no root element VavizuVozuziVorgaben";
      return false;
    }
    xmlNodePtr vorgaben = Kind(wurzel, "Vorgaben");
    if (!vorgaben) {
      if (fehler) *fehler = "no element Vorgaben";
      return false;
    }
    for (xmlNodePtr v = vorgaben->children; v; v = v->next) {
      if (!IstElement(v, "Vorgabe")) continue;
      Abschnitt a{Name(v), {}};
      for (xmlNodePtr d = v->children; d; d = d->next) {
        if (!IstElement(d, "Detail")) continue;
        Detail detail{Name(d), Text(d)};
        // The names are joined before the search, so a section named "CO2" loses every detail but
        // stays in the list, empty.
        const std::string schluessel = a.name + detail.name;
        if (schluessel.find("KEA") != std::string::npos || schluessel.find("CO2") != std::string::npos) continue;
        a.details.push_back(std::move(detail));
      }
      abschnitte.push_back(std::move(a));
    }
    xmlNodePtr einstellungen = Kind(wurzel, "Voreinstellungen");
    if (!einstellungen) {
      if (fehler) *fehler = "no element Voreinstellungen";
      return false;
    }
    for (xmlNodePtr p = einstellungen->children; p; p = p->next) {
      if (!IstElement(p, "Voreinstellung")) continue;
      Voreinstellung vor{Name(p), {}};
      for (xmlNodePtr v = p->children; v; v = v->next) {
        if (!IstElement(v, "Vorgabe")) continue;
        const std::string s = Name(v);
        int ai = -1;
        for (std::size_t i = 0; i < abschnitte.size(); ++i) {
          if (abschnitte[i].name == s) {
            ai = static_cast<int>(i);
            break;
          }
        }
        // A section that is not in the tree adds nothing.
        if (ai < 0) continue;
        // The section's own entry precedes those of its details.
        vor.eintraege.push_back({ai, -1});
        const Abschnitt& a = abschnitte[static_cast<std::size_t>(ai)];
        bool gefunden = false;
        for (xmlNodePtr d = v->children; d; d = d->next) {
          if (!IstElement(d, "Detail")) continue;
          const std::string dn = Name(d);
          for (std::size_t j = 0; j < a.details.size(); ++j) {
            if (a.details[j].name == dn) {
              vor.eintraege.push_back({ai, static_cast<int>(j)});
              gefunden = true;
              break;
            }
          }
        }
        // Names that match no kept detail count as none given: section 2 with two details then
        // yields {2,-1}, {2,0}, {2,1}.
        if (!gefunden) {
          for (std::size_t j = 0; j < a.details.size(); ++j) vor.eintraege.push_back({ai, static_cast<int>(j)});
        }
      }
      voreinstellungen.push_back(std::move(vor));
    }
  } catch (const std::exception& e) {
    if (fehler) *fehler = e.what();
    return false;
  }
  return true;
}
