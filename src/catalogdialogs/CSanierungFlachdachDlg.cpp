#include "catalogdialogs/CSanierungFlachdachDlg.h"

CSanierungFlachdachDlg::CSanierungFlachdachDlg(QWidget* parent)
    : CSanierungDlg<XDBFlachdachSanSet>("Sanierungsdatenbank Flachdach", parent) {}
