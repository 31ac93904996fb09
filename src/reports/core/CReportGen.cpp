#include "reports/core/CReportGen.h"

#include <libxml/tree.h>

#include <chrono>
#include <cmath>
#include <ctime>
#include <filesystem>
#include <limits>
#include <system_error>
#include <utility>
#include <variant>

#include "calc/BerechnungsStatus.h"
#include "calc/ErgebnisAnzeige.h"
#include "elements/core/Bauteillage.h"
#include "model/DBauteilOpaque.h"
#include "model/DBedarf.h"
#include "model/DHeizung.h"
#include "model/DOptionen.h"
#include "model/DSBauteilOpaque.h"
#include "model/Haus.h"
#include "model/Klimadaten.h"
#include "model/Wertepruefung.h"
#include "platform/Codepage.h"
#include "platform/Zahlen.h"
#include "platform/Zahlenstil.h"
#include "reports/core/Einsparungen.h"
#include "reports/core/Kennzahlen.h"

namespace {

constexpr double kNull = 1e-8;

// The data document starts from this text; the processing instruction names the style sheet
// for tools that open "Report.xml" on its own. A copy of the style sheet lies beside it, under
// the name the program installs it with.
constexpr const char* kVorlage =
    "<?xml version=\"1.0\"?>\n"
    "<?xml-stylesheet type=\"text/xsl\" href=\"Report.xsl\"?>\n"
    "<VavizuVozuzi/>\n";

// What an element borders, where it is not outside air: the report lists walls of one name and
// U-value apart by it (a party wall loses nothing and lies outside the envelope). Walls and
// floors share their codes; a code no dialog offers names nothing.
template <class Element>
const char* AngrenzungWandBoden(int code) {
  switch (code) {
    case Element::kBeheizt: return "gegen beheizt";
    case Element::kErdreich: return "gegen Erdreich";
    case Element::kUnbeheizt2K:
    case Element::kUnbeheizt4K:
    case Element::kUnbeheizt6K:
    case Element::kUnbeheizt8K: return "gegen unbeheizt";
    default: return nullptr;
  }
}
const char* Angrenzung(const DWand& w) { return AngrenzungWandBoden<DWand>(w.Angrenzung); }
const char* Angrenzung(const DBoden& b) { return AngrenzungWandBoden<DBoden>(b.Angrenzung); }
// A ceiling has a room above it, heated or not.
const char* Angrenzung(const DDecke& d) {
  switch (d.Angrenzung) {
    case DDecke::kBeheizt: return "gegen beheizt";
    case DDecke::kUnbeheizt2K:
    case DDecke::kUnbeheizt4K:
    case DDecke::kUnbeheizt6K:
    case DDecke::kUnbeheizt8K: return "gegen unbeheizt";
    default: return nullptr;
  }
}
// Roofs border outside air.
const char* Angrenzung(const DFlachdach&) { return nullptr; }
const char* Angrenzung(const DSteildach&) { return nullptr; }

std::string Pfad(const std::string& ordner, const char* datei) {
  return (std::filesystem::path(ordner) / datei).string();
}

// Amounts of money to the euro, as the views show them, so that the report's figures are
// theirs; figures per m² keep three significant digits.
XmlWert Geld(double wert) {
  if (!std::isfinite(wert)) return {};
  return std::round(wert) + 0.0;
}

// Boiler and distribution together as the variant's balance has them: the losses before gains
// (which the boiler model runs on) over the fuel energy they take, those losses and the heating
// system's. The record's efficiency may stem from another demand (the existing building's);
// without a balance of a monthly method it is all there is.
double Gesamtnutzungsgrad(const Haus& h, int variante, const DHeizung& hz) {
  const DBedarf* b = variante < h.Ergebnisse.GetSize() ? h.Ergebnisse[variante] : nullptr;
  if (b && b->Status == BerechnungsStatus::Ok &&
      (h.Berechnungsverfahren == Haus::kVerfahrenEnEV || h.Berechnungsverfahren == Haus::kVerfahrenSia)) {
    const double brennstoff = b->Heizwaermebedarf + b->VerlusteImHeizungssystem;
    if (brennstoff > 0 && std::isfinite(brennstoff) && b->Heizwaermebedarf > 0)
      return b->Heizwaermebedarf / brennstoff;
  }
  return hz.Verteilungsnutzungsgrad * hz.Kesselnutzungsgrad;
}

// The fuels as the options page names their prices.
constexpr const char* kBrennstoffe[DHeizung::AnzahlBrennstoffe] = {
    "Gas", "Heizöl", "Holz", "Strom", "(sonstige)", "Holz-Hackschnitzel", "Braunkohle", "Steinkohle"};

// Glazing and frame, in one form whatever blanks the catalogue's names bring: "Isolierglas,
// Holzrahmen"; either alone when the other is empty.
std::string FensterName(const DFenster& f) {
  auto ohneRand = [](const std::string& t) {
    const auto a = t.find_first_not_of(" \t");
    if (a == std::string::npos) return std::string();
    return t.substr(a, t.find_last_not_of(" \t") - a + 1);
  };
  const std::string glas = ohneRand(f.Verglasung);
  const std::string rahmen = ohneRand(f.Rahmen);
  if (glas.empty() || rahmen.empty()) return glas + rahmen;
  return glas + ", " + rahmen;
}

std::string ErsetzeOe(const std::string& text) {
  static const std::string oe = "\xC3\x96";  // "Ö" in UTF-8
  std::string out;
  for (std::size_t i = 0; i < text.size();) {
    if (text.compare(i, oe.size(), oe) == 0) {
      out += "&Ouml;";
      i += oe.size();
    } else {
      out += text[i++];
    }
  }
  return out;
}

}  // namespace

CReportGen::CReportGen(std::string reportOrdner, std::string ausgabeOrdner, std::string versionText)
    : m_stream(std::make_unique<CMemStream>()),
      m_reportOrdner(std::move(reportOrdner)),
      m_ausgabeOrdner(std::move(ausgabeOrdner)),
      m_versionText(std::move(versionText)) {
  // Loaded once; a style sheet changed on disk takes effect at the next start.
  m_dokument.InitXsl();
  m_dokument.LoadStylesheet(Pfad(m_reportOrdner, "Report.xsl"));
}

CReportGen::~CReportGen() { m_dokument.ReleaseXsl(); }

XmlWert CReportGen::VariantFromInt(int wert) { return static_cast<std::int32_t>(wert); }

XmlWert CReportGen::VariantFromDouble(double wert, int runden) {
  if (!std::isfinite(wert)) return {};
  return runden == 1 ? RoundSignificant(wert, 3) : wert;
}

XmlWert CReportGen::VariantFromString(const std::string& text) {
  // Only characters an XML document may hold pass: no control characters but tab, line feed
  // and carriage return, no U+FFFE and U+FFFF, and no byte that is not part of valid UTF-8.
  std::string out;
  out.reserve(text.size());
  const auto* p = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char b = p[i];
    if (b < 0x80) {
      if (b >= 0x20 || b == '\t' || b == '\n' || b == '\r') out += static_cast<char>(b);
      ++i;
      continue;
    }
    std::size_t laenge = 0;
    std::uint32_t cp = 0;
    if (b >= 0xC2 && b <= 0xDF) {
      laenge = 2;
      cp = b & 0x1Fu;
    } else if (b >= 0xE0 && b <= 0xEF) {
      laenge = 3;
      cp = b & 0x0Fu;
    } else if (b >= 0xF0 && b <= 0xF4) {
      laenge = 4;
      cp = b & 0x07u;
    }
    bool gueltig = laenge > 0 && i + laenge <= n;
    for (std::size_t k = 1; gueltig && k < laenge; ++k) {
      if ((p[i + k] & 0xC0u) != 0x80u) {
        gueltig = false;
      } else {
        cp = (cp << 6) | (p[i + k] & 0x3Fu);
      }
    }
    // Overlong forms, surrogates and what lies beyond Unicode are no characters.
    if (gueltig) {
      const std::uint32_t kleinster = laenge == 2 ? 0x80u : laenge == 3 ? 0x800u : 0x10000u;
      gueltig = cp >= kleinster && cp <= 0x10FFFFu && !(cp >= 0xD800u && cp <= 0xDFFFu) && cp != 0xFFFEu &&
                cp != 0xFFFFu;
    }
    if (!gueltig) {
      ++i;
      continue;
    }
    out.append(text, i, laenge);
    i += laenge;
  }
  return out;
}

std::string CReportGen::GetKlimaregionName(int region) { return KlimaregionName(region); }

std::string CReportGen::GetVerfahrenName(int verfahren) {
  switch (verfahren) {
    case Haus::kVerfahrenEnEV: return "Monatsbilanzverfahren (EnEV)";
    case Haus::kVerfahrenSia: return "SIA 380/1";
    case Haus::kVerfahrenWsvo: return "WSVO´95";
    default: return "";
  }
}

std::string CReportGen::GetDatumText(std::time_t zeit) {
  std::tm t{};
  localtime_r(&zeit, &t);
  char puffer[16];
  std::strftime(puffer, sizeof puffer, "%d.%m.%Y", &t);
  return puffer;
}

double CReportGen::GetSanierterUWert(double u, const DSBauteilOpaque& m) {
  double nenner = 0;
  if (m.Verwendung == DSBauteilOpaque::VerwendungZwischen) {
    // The fill takes the place of an air layer of its thickness.
    if (!(u > kNull && m.Dicke > kNull && m.kWert > kNull)) return 0;
    nenner = 1.0 / u - GetLuftschichtWiderstand(m.Dicke, 1) + 1.0 / m.kWert;
  } else {
    if (!(u > kNull && m.kWert > kNull)) return 0;
    nenner = 1.0 / u + 1.0 / m.kWert;
  }
  // A fill whose air layer resisted more than the whole element has no meaningful result.
  if (!(nenner > kNull)) return 0;
  return 1.0 / nenner;
}

int CReportGen::GetLegendenBucket(const std::string& name) {
  std::uint32_t hash = 0;
  for (const char c : Codepage::ToCp1252(name)) {
    hash = hash * 33u + static_cast<std::uint32_t>(static_cast<std::int32_t>(static_cast<signed char>(c)));
  }
  return static_cast<int>(hash % kBuckets);
}

std::string CReportGen::DateiUrl(const std::string& ordner) {
  static const char* const kHex = "0123456789ABCDEF";
  std::string url = "file://";
  if (ordner.empty() || ordner.front() != '/') url += '/';
  for (const char c : ordner) {
    const auto b = static_cast<unsigned char>(c);
    const bool frei = (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || (b >= '0' && b <= '9') || b == '/' ||
                      b == '-' || b == '_' || b == '.' || b == '~' || b == ':' || b == '\\';
    if (frei) {
      url += c;
    } else {
      url += '%';
      url += kHex[b >> 4];
      url += kHex[b & 15];
    }
  }
  return url;
}

void CReportGen::AddLegende(const std::string& gruppe, const std::string& name, const std::string& langtext) {
  auto& kette = m_legende[static_cast<std::size_t>(GetLegendenBucket(name))];
  for (const auto& e : kette) {
    if (e.Name == name) return;
  }
  kette.insert(kette.begin(), CReportLegende{gruppe, name, langtext});
}

std::vector<CReportLegende> CReportGen::GetLegenden() const {
  std::vector<CReportLegende> out;
  for (const auto& kette : m_legende) out.insert(out.end(), kette.begin(), kette.end());
  return out;
}

bool CReportGen::AddWert(const std::string& name, const XmlWert& wert, bool attribut) {
  // A value the document cannot take is left out; the report goes on.
  try {
    return attribut ? m_dokument.SetAttribute(name, wert) : m_dokument.AddChildElement(name, wert);
  } catch (...) {
    return false;
  }
}

bool CReportGen::BeginElement(const std::string& name) {
  return AddWert(name, {}) && m_dokument.EnterChildElement();
}

void CReportGen::EndElement() { m_dokument.LeaveElement(); }

const DBedarf* CReportGen::GetErgebnis(int variante) const {
  if (variante < 0 || variante >= m_haus->Ergebnisse.GetSize()) return nullptr;
  return m_haus->Ergebnisse[variante];
}

double CReportGen::GetPreis(int variante) const {
  if (!m_optionen || variante < 0 || variante >= m_haus->Heizungen.GetSize()) return 0;
  const DHeizung* h = m_haus->Heizungen[variante];
  if (!h || !DHeizung::IsBrennstoff(h->Brennstoff)) return 0;
  return m_optionen->mk_Preis[static_cast<std::size_t>(h->Brennstoff)];
}

void CReportGen::WriteReport(Haus* haus, const DOptionen* optionen) {
  if (haus) m_haus = haus;
  if (optionen) m_optionen = optionen;
  if (!m_haus) return;

  m_dokument.LoadXml(kVorlage);
  m_dokument.FindElement("VavizuVozuzi");
  AddWert("Version", VariantFromString("ZAVI"), true);

  WriteProjektDaten();
  WriteGrundlagen();
  WriteBauteile();
  WriteBestand();
  WriteSanierungsvarianten();
  WriteLegenden();

  std::error_code ec;
  std::filesystem::create_directories(m_ausgabeOrdner, ec);
  const std::string pfad = Pfad(m_ausgabeOrdner, "Report.xml");
  m_dokument.Save(pfad);
  // "Report.xml" opened on its own finds its style sheet beside it; without the copy the
  // report still works inside the program.
  std::error_code kopie;
  std::filesystem::copy_file(Pfad(m_reportOrdner, "Report.xsl"), Pfad(m_ausgabeOrdner, "Report.xsl"),
                             std::filesystem::copy_options::overwrite_existing, kopie);
  // The style sheet finds "ReportVars.xml" beside the document it transforms.
  std::error_code ec2;
  const std::filesystem::path absolut = std::filesystem::absolute(pfad, ec2);
  xmlNodeSetBase(reinterpret_cast<xmlNodePtr>(m_dokument.GetDocument()),
                 reinterpret_cast<const xmlChar*>((ec2 ? pfad : absolut.string()).c_str()));
  m_dokument.SetLeseordner(m_ausgabeOrdner);
}

void CReportGen::WriteProjektDaten() {
  const Haus& h = *m_haus;
  BeginElement("ProjektDaten");
  AddWert("Beschreibung", VariantFromString(h.Beschreibung));
  AddWert("Strasse", VariantFromString(h.Strasse));
  AddWert("Ort", VariantFromString(h.Ort));
  AddWert("Kommentar", VariantFromString(h.Kommentar));
  AddWert("Baujahr", VariantFromInt(h.Baujahr));
  double gradtage = 0;
  for (const double g : h.Heizgradtage) gradtage += g;
  AddWert("Heizgradtage", VariantFromDouble(gradtage, 1));
  AddWert("Klimaregion", VariantFromString(GetKlimaregionName(h.Klimaregion)));
  // Whole cubic metres, as the side bar and the areas view show them.
  AddWert("BeheiztesGebaeudebruttovolumen", VariantFromDouble(std::round(h.GetBeheiztesBruttovolumen()), 0));
  AddWert("BeheiztesLuftvolumen", VariantFromDouble(std::round(h.BeheiztesLuftvolumen), 0));
  // Whole square metres, the number every view shows.
  AddWert("Energiebezugsflaeche", VariantFromDouble(h.GetEnergiebezugsflaecheGerundet(), 0));
  // The envelope without what borders heated rooms, and its compactness, as the side bar and
  // the areas view give them.
  const GeoKennzahlen geo = GeoKennzahlenVon(h);
  AddWert("Huellflaeche", VariantFromDouble(geo.huellflaeche, 0));
  AddWert("Kompaktheitsgrad", VariantFromDouble(geo.kompaktheit, 0));
  EndElement();
}

void CReportGen::WriteGrundlagen() {
  const Haus& h = *m_haus;
  BeginElement("Grundlagen");
  AddWert("Berechnungsverfahren", VariantFromString(GetVerfahrenName(h.Berechnungsverfahren)));
  AddWert("Klimaregion", VariantFromString(GetKlimaregionName(h.Klimaregion)));
  AddWert("Erstellt",
          VariantFromString(GetDatumText(std::chrono::system_clock::to_time_t(std::chrono::system_clock::now()))));
  // Figures that rest on a roof the generator could not fit say so, whatever parts are chosen.
  if (const std::string v = ErgebnisAnzeigeFuer(h, 0, m_optionen, BerechnungsStatus::Ok).vorbehalt; !v.empty()) {
    AddWert("Vorbehalt", VariantFromString(v));
  }
  // The price each heating's fuel was valued at, as the options held it for this report.
  BeginElement("Energiepreise");
  for (int i = 0; i < h.Heizungen.GetSize(); ++i) {
    const DHeizung* hz = h.Heizungen[i];
    if (!hz || !DHeizung::IsBrennstoff(hz->Brennstoff)) continue;
    BeginElement("Energiepreis");
    AddWert("VarianteNr", VariantFromInt(i), true);
    AddWert("Brennstoff", VariantFromString(kBrennstoffe[hz->Brennstoff]));
    AddWert("Preis", VariantFromDouble(GetPreis(i), 0));
    EndElement();
  }
  EndElement();
  EndElement();
}

void CReportGen::WriteBauteile() {
  const Haus& h = *m_haus;
  BeginElement("Bauteile");
  using Q = Bauteillage::Quelle;
  WriteOpakeBauteile("Waende", "Wand", h.Waende, Q::Wand);
  WriteOpakeBauteile("Flachdaecher", "Flachdach", h.Flachdaecher, Q::Traeger);
  WriteOpakeBauteile("Steildaecher", "Steildach", h.Steildaecher, Q::Steildach);
  WriteOpakeBauteile("Decken", "Decke", h.Decken, Q::Traeger);
  WriteOpakeBauteile("Boeden", "Boden", h.Boeden, Q::Traeger);
  WriteFenster();
  WriteHeizungen();
  EndElement();
}

template <class Liste>
void CReportGen::WriteOpakeBauteile(const char* listenName, const char* eintrag, const Liste& liste,
                                    Bauteillage::Quelle quelle) {
  BeginElement(listenName);
  for (int n = 0; n < liste.GetSize(); ++n) {
    if (liste[n])
      WriteOpakesBauteil(eintrag, n + 1, *liste[n], Angrenzung(*liste[n]),
                         Bauteillage::Text(*m_haus, liste[n]->Ebene, quelle));
  }
  EndElement();
}

void CReportGen::WriteOpakesBauteil(const char* eintrag, int nummer, const DBauteilOpaque& e,
                                    const char* angrenzung, const std::string& lage) {
  BeginElement(eintrag);
  AddWert("Nummer", VariantFromInt(nummer), true);
  AddWert("Name", VariantFromString(e.Name));
  AddWert("Position", VariantFromString(e.Position));
  if (!lage.empty()) AddWert("Lage", VariantFromString(lage));
  if (angrenzung) AddWert("Angrenzung", VariantFromString(angrenzung));
  AddWert("Flaeche", VariantFromDouble(e.Flaeche, 0));
  AddWert("kWert", VariantFromDouble(e.kWert, 1));
  // Slot 0 is the existing state.
  for (int j = 1; j < e.GetMassnahmenAnzahl(); ++j) {
    if (!e.HatMassnahme(j)) continue;
    const DSBauteilOpaque& m = e.GetMassnahme(j);
    AddLegende(eintrag, m.Name, m.Langtext);
    WriteSanierung(j, m.Preis, m.Name, GetSanierterUWert(e.kWert, m));
  }
  EndElement();
}

void CReportGen::WriteSanierung(int variante, double preis, const std::string& name, double kWert) {
  BeginElement("Sanierung");
  AddWert("VarianteNr", VariantFromInt(variante), true);
  AddWert("Preis", Geld(preis));
  AddWert("Name", VariantFromString(name));
  AddWert("kWert", VariantFromDouble(kWert, 1));
  EndElement();
}

void CReportGen::WriteFenster() {
  const Haus& h = *m_haus;
  BeginElement("Fenster");
  for (int n = 0; n < h.Fenster.GetSize(); ++n) {
    const DFenster* f = h.Fenster[n];
    if (!f) continue;
    BeginElement("Fenster");
    AddWert("Nummer", VariantFromInt(n + 1), true);
    AddWert("Name", VariantFromString(FensterName(*f)));
    AddWert("Position", VariantFromString(f->Position));
    if (const std::string lage = Bauteillage::Text(*f); !lage.empty()) AddWert("Lage", VariantFromString(lage));
    AddWert("Flaeche", VariantFromDouble(f->Flaeche, 0));
    AddWert("kWert", VariantFromDouble(f->GetUWert(), 1));
    for (int j = 1; j < f->Massnahmen.GetSize(); ++j) {
      if (!f->HatMassnahme(j)) continue;
      const DSFenster* m = f->Massnahmen[j];
      AddLegende("Fenster", m->Name, m->Langtext);
      WriteSanierung(j, m->Preis, m->Name, m->GetUWert());
    }
    EndElement();
  }
  EndElement();
}

void CReportGen::WriteHeizungen() {
  const Haus& h = *m_haus;
  BeginElement("Heizungen");
  const DHeizung* bestand = h.Heizungen.GetSize() > 0 ? h.Heizungen[0] : nullptr;
  for (int i = 0; i < h.Heizungen.GetSize(); ++i) {
    const DHeizung* hz = h.Heizungen[i];
    if (!hz || !bestand) continue;
    // A variant that keeps the existing heating and pays nothing for it is not listed.
    if (i > 0 && hz->Name == bestand->Name && !(hz->Preis > 0)) continue;
    BeginElement("Heizung");
    AddWert("VarianteNr", VariantFromInt(i), true);
    AddWert("Name", VariantFromString(hz->Name));
    if (hz->Einzelheizung != DHeizung::kZentralheizung) {
      AddWert("Wirkungsgrad", VariantFromDouble(hz->Wirkungsgrad * 100.0, 1));
    } else {
      AddWert("Leistung", VariantFromDouble(hz->Leistung, 1));
      AddWert("Gesamtnutzungsgrad", VariantFromDouble(Gesamtnutzungsgrad(h, i, *hz) * 100.0, 1));
    }
    if (i > 0) {
      AddWert("Preis", Geld(hz->Preis));
      AddLegende("Heizung", hz->Name, hz->Langtext);
    }
    EndElement();
  }
  EndElement();
}

void CReportGen::WriteBestand() {
  BeginElement("Bestand");
  if (const DBedarf* e = GetErgebnis(0)) WriteErgebnis(*e, GetPreis(0), Belastbar(0));
  EndElement();
}

bool CReportGen::Belastbar(int variante) const {
  const Zahlenstil stil = Zahlenstil::Deutsch();
  return Wertebereiche::PruefeGebaeude(*m_haus, stil).empty() &&
         Wertebereiche::PruefeVariante(*m_haus, variante, m_optionen, stil).empty();
}

void CReportGen::WriteErgebnis(const DBedarf& e, double preis, bool belastbar) {
  const double a = m_haus->Energiebezugsflaeche;
  const double q = e.Heizenergiebedarf;
  const auto zahl = [belastbar](double wert) { return belastbar ? VariantFromDouble(wert, 1) : XmlWert{}; };
  AddWert("InterneGewinne", zahl(e.InterneGewinneStrom + e.InterneGewinnePersonen));
  AddWert("InterneGewinneNutzbar", zahl(e.InterneGewinneStromNutzbar + e.InterneGewinnePersonenNutzbar));
  AddWert("SolareGewinne", zahl(e.SolareGewinne));
  AddWert("SolareGewinneNutzbar", zahl(e.SolareGewinneNutzbar));
  AddWert("Heizenergiebedarf", zahl(q));
  AddWert("Heizwaermebedarf", zahl(e.GetHeizwaermebedarf(m_haus->Berechnungsverfahren)));
  AddWert("VerlusteImHeizungssystem", zahl(e.VerlusteImHeizungssystem));
  AddWert("Lueftungsverluste", zahl(e.Lueftungsverluste));
  BeginElement("Waermeverluste");
  AddWert("Dach", zahl(e.VerlusteFlachdach + e.VerlusteSteildach));
  AddWert("Decke", zahl(e.VerlusteDecke));
  AddWert("Wand", zahl(e.VerlusteWand));
  AddWert("Boden", zahl(e.VerlusteBoden));
  AddWert("Fenster", zahl(e.VerlusteFenster));
  EndElement();
  BeginElement("Brennstoffbedarf");
  AddWert("ProA", zahl(a * q));
  AddWert("ProQmA", zahl(q));
  EndElement();
  BeginElement("Brennstoffkosten");
  AddWert("ProA", belastbar ? Geld(preis * a * q) : XmlWert{});
  // Money per m² to the cent, as every view shows it.
  const double proQm = preis * q;
  AddWert("ProQmA", belastbar && std::isfinite(proQm) ? XmlWert(RoundDecimals(proQm, 2)) : XmlWert{});
  EndElement();
}

void CReportGen::WriteSanierungsvarianten() {
  BeginElement("Sanierungsvarianten");
  for (int i = 1; i < m_haus->Ergebnisse.GetSize(); ++i) WriteSanierungsvariante(i);
  EndElement();
}

void CReportGen::WriteSanierungsvariante(int i) {
  BeginElement("Sanierungsvariante");
  if (m_optionen) m_haus->ComputeVarianteKosten(i, *m_optionen);
  AddWert("VarianteNr", VariantFromInt(i), true);
  const DBedarf* e = GetErgebnis(i);
  if (e) {
    const bool belastbar = Belastbar(i);
    WriteErgebnis(*e, GetPreis(i), belastbar);
    AddWert("Gesamtkosten", belastbar ? Geld(e->Gesamtkosten) : XmlWert{});
    WriteEnergieeinsparungen(i, belastbar);
    WriteHeizkosteneinsparungen(i, belastbar);
  }
  EndElement();
}

void CReportGen::WriteEinsparungen(const char* name, const Einsparungen::Aufteilung& a, bool geld,
                                   bool belastbar) {
  using namespace Einsparungen;
  static constexpr std::pair<const char*, int> kTeile[] = {{"Daecher", Dach},    {"Decken", Decke},
                                                           {"Waende", Wand},     {"Boeden", Boden},
                                                           {"Fenster", Fenster}, {"Heizung", Heizung}};
  BeginElement(name);
  // The rows as the detail view shows them: they add up to the variant's total as written.
  const Aufteilung gerundet = Gerundet(a, geld);
  const auto wert = [belastbar](double x) { return belastbar && std::isfinite(x) ? XmlWert(x) : XmlWert{}; };
  for (const auto& [element, gruppe] : kTeile)
    AddWert(element, wert(gerundet.gruppen[static_cast<std::size_t>(gruppe)]));
  AddWert("Wechselwirkungen", wert(gerundet.wechselwirkung));
  EndElement();
}

void CReportGen::WriteEnergieeinsparungen(int variante, bool belastbar) {
  WriteEinsparungen("Energieeinsparungen", Einsparungen::Energie(*m_haus, variante), false, belastbar);
}

void CReportGen::WriteHeizkosteneinsparungen(int variante, bool belastbar) {
  WriteEinsparungen("Heizkosteneinsparungen", Einsparungen::Heizkosten(*m_haus, m_optionen, variante), true,
                    belastbar);
}

void CReportGen::WriteLegenden() {
  BeginElement("Legenden");
  for (const auto& kette : m_legende) {
    for (const auto& l : kette) {
      BeginElement("Legende");
      AddWert("Bauteilgruppe", VariantFromString(l.Bauteilgruppe));
      AddWert("Name", VariantFromString(l.Name));
      AddWert("Langtext", VariantFromString(l.Langtext));
      EndElement();
    }
  }
  EndElement();
}

void CReportGen::WriteReportVars(int variante, const std::vector<std::string>* details) {
  if (variante > -1) m_variante = variante;

  CXmlArchive vars;
  vars.Load(Pfad(m_reportOrdner, "ancillary.xml"));
  // Without its root the template is saved as it is, and the transform still runs.
  if (vars.FindElement("ReportVars")) {
    const auto cdata = [&vars](const std::string& name, const std::string& text) {
      if (vars.AddChildElement(name, VariantFromString(text))) {
        vars.SetChildText(VariantFromString(text), true);
      }
    };
    cdata("Header", ErsetzeOe(m_versionText));
    const std::string url = DateiUrl(m_reportOrdner);
    cdata("DocPath", url);
    cdata("DataPath", DateiUrl(m_ausgabeOrdner));
    vars.AddChildElement("SanVarNr", VariantFromInt(m_variante));
    vars.AddChildElement("Details");
    vars.EnterChildElement();
    if (details) {
      for (const std::string& key : *details) {
        vars.AddChildElement("Detail");
        vars.EnterChildElement();
        vars.SetAttribute("name", VariantFromString(key));
        vars.LeaveElement();
      }
    }
    vars.LeaveElement();
  }
  std::error_code ec;
  std::filesystem::create_directories(m_ausgabeOrdner, ec);
  vars.Save(Pfad(m_ausgabeOrdner, "ReportVars.xml"));

  std::string html;
  m_dokument.Transform(html);
  m_stream->SetSize(0);
  // A page the stream cannot hold (4 GiB) is dropped rather than cut.
  if (!html.empty() && html.size() < std::numeric_limits<std::uint32_t>::max()) {
    m_stream->Write(html.data(), static_cast<std::uint32_t>(html.size()));
  }
  m_stream->Seek(0, CMemStream::Anfang);
}
