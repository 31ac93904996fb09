/*
 * Binds the shared measure picker to the flat roof recordset and title.
 */
#include "catalogdialogs/CSanierungFlachdachDlg.h"

CSanierungFlachdachDlg::CSanierungFlachdachDlg(QWidget* parent, DialogRahmen* rahmen)
    : CSanierungDlg<XDBFlachdachSanSet>("Sanierungsdatenbank Flachdach", parent, rahmen) {}
