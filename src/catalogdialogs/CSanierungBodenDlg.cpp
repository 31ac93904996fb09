/*
 * Binds the shared measure picker to the floor recordset and title.
 */
#include "catalogdialogs/CSanierungBodenDlg.h"

CSanierungBodenDlg::CSanierungBodenDlg(QWidget* parent, DialogRahmen* rahmen)
    : CSanierungDlg<XDBBodenSanSet>("Sanierungsdatenbank Boden", parent, rahmen) {}
