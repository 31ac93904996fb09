#pragma once

#include <initializer_list>

#include "reports/core/Kennzahlen.h"

class CBaseDialog;
class CValueLabel;
class QWidget;

// The labels of a key-figure page, built and placed from the page's template.

// The labels of a page template, children of the page with the template's ids and captions:
// into *felder[i] the template's label i.
void NeueKennzahlLabels(QWidget* seite, const KennzahlVorlage& vorlage,
                        std::initializer_list<CValueLabel**> felder);
// Places the page's labels and sizes the page as its template says, in dialog units of the
// font the page will show.
void PlatziereKennzahlLabels(CBaseDialog& seite, const KennzahlVorlage& vorlage);
