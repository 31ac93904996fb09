#include "catalogdialogs/CSanierungWandDlg.h"

CSanierungWandDlg::CSanierungWandDlg(QWidget* parent)
    : CSanierungDlg<XDBWandSanSet>("Sanierungsdatenbank Wand", parent) {}
