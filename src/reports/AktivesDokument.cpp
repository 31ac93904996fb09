/*
 * Passes the result windows' questions on to their main window and turns a missing window or title
 * into null or empty text.
 */
#include "reports/AktivesDokument.h"

#include "reports/ErgebnisRahmen.h"

Haus* AktivesHaus(ErgebnisRahmen* rahmen) { return rahmen ? rahmen->GetHaus() : nullptr; }

QString Versionstext(ErgebnisRahmen* rahmen) { return rahmen ? rahmen->GetVersionstext() : QString(); }

QString DokumentTitel(ErgebnisRahmen* rahmen) {
  return rahmen ? rahmen->DokumentTitel().value_or(QString()) : QString();
}
