/*
 * Binds the shared measure picker to the ceiling recordset and title.
 */
#include "catalogdialogs/CSanierungDeckeDlg.h"

CSanierungDeckeDlg::CSanierungDeckeDlg(QWidget* parent, DialogRahmen* rahmen)
    : CSanierungDlg<XDBDeckeSanSet>("Sanierungsdatenbank Decke", parent, rahmen) {}
