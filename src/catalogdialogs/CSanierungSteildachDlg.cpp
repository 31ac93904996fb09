#include "catalogdialogs/CSanierungSteildachDlg.h"

CSanierungSteildachDlg::CSanierungSteildachDlg(QWidget* parent)
    : CSanierungDlg<XDBSteildachSanSet>("Sanierungsdatenbank Steildach", parent) {}
