#pragma once

#include "reports/core/Kennzahlen.h"

class CBaseDialog;
class CValueLabel;
class QWidget;

// The labels of a key-figure page, built and placed from the page's template.

// A label of a page template, a child of the page with the template's id and caption.
CValueLabel* NeuesKennzahlLabel(QWidget* seite, const KennzahlLabel& label);
// Places the page's labels and sizes the page as its template says, in dialog units of the
// font the page will show.
void PlatziereKennzahlLabels(CBaseDialog& seite, const KennzahlVorlage& vorlage);
