#pragma once

// The material picker and the material save dialog live with the other catalogue dialogs.
#include "catalog/CSchichtSpeichernDlg.h"
#include "catalog/CSchichtenDatenbankDlg.h"
