#pragma once

#include <QString>

class ErgebnisRahmen;
class Haus;

// What the result windows ask of the main window they were handed (null without one): the
// active document's building (null without one), the version text and the document's title
// (empty without them).
Haus* AktivesHaus(ErgebnisRahmen* rahmen);
QString Versionstext(ErgebnisRahmen* rahmen);
QString DokumentTitel(ErgebnisRahmen* rahmen);
