#pragma once

#include <string>

// The file name "Speichern unter..." proposes for a document not saved yet: the project's name
// (UTF-8) with what a file name cannot hold replaced, without a folder and without the
// suffix; empty when the name leaves nothing to go by.
std::string DateinameAusProjekt(const std::string& projektname);

// The name a print of the report proposes for its file: the document's title without its
// suffix, and which report it is, so that the report of a variant and that of the existing
// building (variant 0) never propose the same file.
std::string ReportDateiname(const std::string& dokumenttitel, int variante);
