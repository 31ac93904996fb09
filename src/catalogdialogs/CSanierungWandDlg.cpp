/*
 * Binds the shared measure picker to the wall recordset and title.
 */
#include "catalogdialogs/CSanierungWandDlg.h"

CSanierungWandDlg::CSanierungWandDlg(QWidget* parent, DialogRahmen* rahmen)
    : CSanierungDlg<XDBWandSanSet>("Sanierungsdatenbank Wand", parent, rahmen) {}
