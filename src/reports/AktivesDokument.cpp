#include "reports/AktivesDokument.h"

#include "reports/ErgebnisRahmen.h"

ErgebnisRahmen* HauptRahmen() { return ErgebnisRahmen::Get(); }

Haus* AktivesHaus() {
  ErgebnisRahmen* rahmen = HauptRahmen();
  return rahmen ? rahmen->GetHaus() : nullptr;
}

QString Versionstext() {
  ErgebnisRahmen* rahmen = HauptRahmen();
  return rahmen ? rahmen->GetVersionstext() : QString();
}

QString DokumentTitel() {
  ErgebnisRahmen* rahmen = HauptRahmen();
  return rahmen ? rahmen->DokumentTitel().value_or(QString()) : QString();
}
