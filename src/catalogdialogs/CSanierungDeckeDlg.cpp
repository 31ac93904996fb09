#include "catalogdialogs/CSanierungDeckeDlg.h"

CSanierungDeckeDlg::CSanierungDeckeDlg(QWidget* parent)
    : CSanierungDlg<XDBDeckeSanSet>("Sanierungsdatenbank Decke", parent) {}
