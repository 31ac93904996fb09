#include "catalogdialogs/CSanierungBodenDlg.h"

CSanierungBodenDlg::CSanierungBodenDlg(QWidget* parent)
    : CSanierungDlg<XDBBodenSanSet>("Sanierungsdatenbank Boden", parent) {}
