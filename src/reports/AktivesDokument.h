#pragma once

#include <QString>

class CMainFrame;
class CZAVIDoc;
class Haus;

// The application chain as the result windows walk it in every handler: application, main
// window, active document, its building. Each step may be missing (null or empty).
CMainFrame* HauptRahmen();
CZAVIDoc* AktivesDokument();
Haus* AktivesHaus();
// The main window's version text and the active document's title.
QString Versionstext();
QString DokumentTitel();
