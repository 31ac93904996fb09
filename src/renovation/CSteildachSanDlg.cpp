/*
 * Sets up the shared measure page with the table and the texts for pitched roofs.
 */
#include "renovation/CSteildachSanDlg.h"

CSteildachSanDlg::CSteildachSanDlg(CSanEingabeDlg* editor)
    : CBauteilSanArt({BenutzerMassnahmen::Tabelle::Steildach, "Bitte die zu sanierenden Steildächer bestimmen!",
                      "Sanierungsmaßnahme für Steildach Nr. ", true, "Steildächer"},
                     editor) {}
