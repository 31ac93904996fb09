#include "app/core/ReportOrdner.h"

#include "platform/ProgrammVerzeichnis.h"

std::string ReportOrdnerAus(const std::string& programmDatei) {
  const std::string ordner = ProgrammVerzeichnisAus(programmDatei);
  // Without a folder the text would name the root of the file system.
  return ordner.empty() ? std::string("Report") : ordner + "/Report";
}

const std::string& GetReportFolder() {
  static const std::string ordner = [] {
    const std::string programm = GetProgrammVerzeichnis();
    return programm.empty() ? std::string("Report") : programm + "/Report";
  }();
  return ordner;
}
