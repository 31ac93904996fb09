/*
 * Supplies the shared measure page with the ceilings' user table and texts, without condensation
 * check.
 */
#include "renovation/CDeckeSanDlg.h"

CDeckeSanDlg::CDeckeSanDlg(CSanEingabeDlg* editor)
    : CBauteilSanArt({BenutzerMassnahmen::Tabelle::Decke, "Bitte die zu sanierenden Decken bestimmen!",
                      "Sanierungsmaßnahme für Decke Nr. ", false, "Decken"},
                     editor) {}
