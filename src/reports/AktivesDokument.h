#pragma once

#include <QString>

class ErgebnisRahmen;
class Haus;

// What the result windows ask in every handler: the main window's services, the active
// document's building. Either may be missing (null or empty).
ErgebnisRahmen* HauptRahmen();
Haus* AktivesHaus();
// The main window's version text and the active document's title.
QString Versionstext();
QString DokumentTitel();
