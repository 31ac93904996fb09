#pragma once

// What a stage of the user's path leaves behind, written out for a comparison of two builds
// (scripts/vergleiche_pfade.sh): with ZAVI_SCHNAPPSCHUSS naming a folder, each call writes a
// numbered folder there with every file below the run's temporary folder (documents, the
// working folder, settings, user data), a list of the visible windows with their geometry,
// activation and focus, each window and the whole screen as the display shows them. Whatever
// differs from run to run (the random names of temporary folders, the tree the run was built
// in, a running program's process and time in its mark) is replaced by a fixed name, so that
// two runs of one build write the same bytes. Without the variable nothing is done.
void Schnappschuss(const char* stufe);
