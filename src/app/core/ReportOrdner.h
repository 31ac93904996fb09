#pragma once

#include <string>

// The folder of the report templates and the style sheet: "Report" below the program folder.
// Worked out on the first call and kept for the whole run; every call returns the same text.
const std::string& GetReportFolder();

// The report folder for an executable path: its folder followed by "/Report", or "Report"
// (relative) when the path names no folder.
std::string ReportOrdnerAus(const std::string& programmDatei);
