#pragma once

#include <string>

// The folder of the running executable without a trailing separator; the installed data
// (DB/, klima/, Report/) lies below it. Never the current directory. Empty when the
// executable's path cannot be read.
std::string GetProgrammVerzeichnis();

// The folder part of an executable path: everything before its last separator ("/" or "\"),
// or the empty text when there is none.
std::string ProgrammVerzeichnisAus(const std::string& executablePath);
