/*
 * Supplies the shared measure page with the floors' user table and texts, without condensation
 * check.
 */
#include "renovation/CBodenSanDlg.h"

CBodenSanDlg::CBodenSanDlg(CSanEingabeDlg* editor)
    : CBauteilSanArt({BenutzerMassnahmen::Tabelle::Boden, "Bitte die zu sanierenden Böden bestimmen!",
                      "Sanierungsmaßnahme für Boden Nr. ", false, "Böden"},
                     editor) {}
