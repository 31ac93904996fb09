#pragma once

#include <array>
#include <cstdint>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "elements/core/Bauteillage.h"
#include "model/CXmlArchive.h"
#include "model/XmlWert.h"
#include "reports/core/CMemStream.h"
#include "reports/core/CReportLegende.h"
#include "reports/core/Einsparungen.h"

class DBauteilOpaque;
class DBedarf;
class DOptionen;
class DSBauteilOpaque;
class Haus;

// The project report: first the data document "Report.xml" with every number of the report,
// then, for each choice of the report presets, the variables file "ReportVars.xml" and the
// style-sheet transform of the data document into an HTML page in memory.
//
// Two folders: the report folder holds what is installed with the program (the style sheet
// "Report.xsl", the variables template "ancillary.xml") and is only read; the output folder
// receives "Report.xml" and "ReportVars.xml" and is created when missing. The style sheet
// reads "ReportVars.xml" beside the data document.
class CReportGen {
 public:
  CReportGen(std::string reportOrdner, std::string ausgabeOrdner, std::string versionText);
  CReportGen(const CReportGen&) = delete;
  CReportGen& operator=(const CReportGen&) = delete;
  ~CReportGen();

  // Builds the data document of the building and saves it as "Report.xml" in the output
  // folder. A null argument keeps the one given before; without a building nothing is
  // written. The options give the energy prices and the cost items of the variants. A failed
  // save raises XmlError, with the document in memory complete.
  void WriteReport(Haus* haus, const DOptionen* optionen);

  // Writes "ReportVars.xml" (a variant of 0 or above replaces the remembered one, -1 keeps it;
  // the detail keys may be null) and transforms the data document into the stream, which is
  // left at position 0. A missing or broken "ancillary.xml" or an unwritable output folder
  // raises, and the stream keeps its content.
  void WriteReportVars(int variante, const std::vector<std::string>* details);

  CMemStream* GetStream() { return m_stream.get(); }
  int GetVariante() const { return m_variante; }
  const CXmlArchive& GetDokument() const { return m_dokument; }
  bool HasStylesheet() const { return m_dokument.HasStylesheet(); }
  const std::string& GetReportOrdner() const { return m_reportOrdner; }
  const std::string& GetAusgabeOrdner() const { return m_ausgabeOrdner; }

  // Adds the measure to the legend unless its name is there already (names compare exactly).
  void AddLegende(const std::string& gruppe, const std::string& name, const std::string& langtext);
  // The legend in the order the report lists it.
  std::vector<CReportLegende> GetLegenden() const;

  // Value builders: a 4-byte integer; an 8-byte real, with runden = 1 rounded to 3
  // significant digits first (a value that is no finite number stays empty); a text, without
  // the control characters an XML document cannot hold.
  static XmlWert VariantFromInt(int wert);
  static XmlWert VariantFromDouble(double wert, int runden);
  static XmlWert VariantFromString(const std::string& text);

  // Name of the climate region 0-13 ("" for 0 and for any code outside).
  static std::string GetKlimaregionName(int region);
  // Name of the calculation method 0-2 as the report states it ("" for any other code).
  static std::string GetVerfahrenName(int verfahren);
  // A day as the report dates itself: "24.12.2026", in local time.
  static std::string GetDatumText(std::time_t zeit);
  // U-value of an opaque element of U-value u with the measure applied; 0 when it cannot be
  // computed.
  static double GetSanierterUWert(double u, const DSBauteilOpaque& massnahme);
  // Bucket of a legend name: the name's bytes in code page 1252, hash = hash * 33 + byte
  // (signed), modulo 17.
  static int GetLegendenBucket(const std::string& name);
  // "file://" URL of a folder, with the characters a URL cannot hold escaped.
  static std::string DateiUrl(const std::string& ordner);

 private:
  static constexpr int kBuckets = 17;

  bool AddWert(const std::string& name, const XmlWert& wert, bool attribut = false);
  bool BeginElement(const std::string& name);
  void EndElement();

  void WriteProjektDaten();
  // What the figures rest on: method, climate region, energy prices and the day of the report.
  void WriteGrundlagen();
  void WriteBauteile();
  template <class Liste>
  void WriteOpakeBauteile(const char* listenName, const char* eintrag, const Liste& liste,
                          Bauteillage::Quelle quelle);
  // angrenzung: what the element borders where that is not outside air, else null; lage: its
  // storey and side in words, as the element dialogs' titles give them.
  void WriteOpakesBauteil(const char* eintrag, int nummer, const DBauteilOpaque& element, const char* angrenzung,
                          const std::string& lage);
  void WriteFenster();
  void WriteHeizungen();
  void WriteSanierung(int variante, double preis, const std::string& name, double kWert);
  void WriteBestand();
  void WriteSanierungsvarianten();
  void WriteSanierungsvariante(int variante);
  // A figure resting on a value out of its range is written empty: the report shows no
  // result there.
  bool Belastbar(int variante) const;
  void WriteErgebnis(const DBedarf& ergebnis, double preis, bool belastbar);
  // Savings of variant i against the existing building, by element group, with the
  // interaction share that makes the rows add up to the total.
  // geld: the parts are money, written to the euro.
  void WriteEinsparungen(const char* name, const Einsparungen::Aufteilung& aufteilung, bool geld, bool belastbar);
  void WriteEnergieeinsparungen(int variante, bool belastbar);
  void WriteHeizkosteneinsparungen(int variante, bool belastbar);
  void WriteLegenden();

  // Energy price (EUR/kWh) of the fuel of variant i's heating; 0 without one.
  double GetPreis(int variante) const;
  const DBedarf* GetErgebnis(int variante) const;

  CXmlArchive m_dokument;
  Haus* m_haus = nullptr;
  const DOptionen* m_optionen = nullptr;
  // Chains of the legend, newest entry first in each.
  std::array<std::vector<CReportLegende>, kBuckets> m_legende;
  std::int32_t m_variante = 0;
  std::unique_ptr<CMemStream> m_stream;

  std::string m_reportOrdner;
  std::string m_ausgabeOrdner;
  std::string m_versionText;
};
