/*
 * Supplies the shared dialog template with the floor recordset type and title text.
 */
#include "catalog/CSanierungBodenDlg.h"

CSanierungBodenDlg::CSanierungBodenDlg(QWidget* parent)
    : CSanierungDlg<XDBBodenSanSet>("Sanierungsdatenbank Boden", parent) {}
