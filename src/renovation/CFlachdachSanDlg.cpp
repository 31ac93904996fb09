/*
 * Supplies the shared component page with the flat roofs' user-measure table, prompt texts and
 * plural name.
 */
#include "renovation/CFlachdachSanDlg.h"

CFlachdachSanDlg::CFlachdachSanDlg(CSanEingabeDlg* editor)
    : CBauteilSanArt({BenutzerMassnahmen::Tabelle::Flachdach, "Bitte die zu sanierenden Flachdächer bestimmen!",
                      "Sanierungsmaßnahme für Flachdach Nr. ", true, "Flachdächer"},
                     editor) {}
