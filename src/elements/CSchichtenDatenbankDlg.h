#pragma once

// The material picker and the material save dialog live with the other catalogue dialogs.
#include "catalogdialogs/CSchichtSpeichernDlg.h"
#include "catalogdialogs/CSchichtenDatenbankDlg.h"
