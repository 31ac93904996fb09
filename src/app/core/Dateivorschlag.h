#pragma once

#include <string>

// The file name "Speichern unter..." proposes for a document not saved yet: the project's name
// (UTF-8) with what a file name cannot hold replaced, without a folder and without the
// suffix; empty when the name leaves nothing to go by.
std::string DateinameAusProjekt(const std::string& projektname);
