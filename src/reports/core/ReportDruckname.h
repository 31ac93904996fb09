#pragma once

#include <string>

// The name a print of the report proposes for its file: the document's title without its
// suffix, and which report it is, so that the report of a variant and that of the existing
// building (variant 0) never propose the same file.
std::string ReportDateiname(const std::string& dokumenttitel, int variante);
