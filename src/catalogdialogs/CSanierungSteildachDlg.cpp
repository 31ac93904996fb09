/*
 * Binds the shared measure picker to the pitched roof recordset and title.
 */
#include "catalogdialogs/CSanierungSteildachDlg.h"

CSanierungSteildachDlg::CSanierungSteildachDlg(QWidget* parent, DialogRahmen* rahmen)
    : CSanierungDlg<XDBSteildachSanSet>("Sanierungsdatenbank Steildach", parent, rahmen) {}
