/*
 * Builds each message as an id, two int parameters and optional copied data, then brings it to a
 * NachrichtenZiel by one of two routes. SendeNachricht calls the handler at once and returns its
 * result. PosteNachricht wraps the message in a NachrichtEvent for Qt's queue, and
 * VerteileNachricht unwraps it in the receiver's event(), where the handler's result is dropped.
 */
#include "platform/gui/Nachrichten.h"

#include <QCoreApplication>

PrivateNachricht PrivateNachricht::Startseite(bool kommandozeile) {
  return {Nachricht::Startseite, kommandozeile ? 1 : 0, 0, std::nullopt, std::nullopt, std::nullopt};
}

// kennzahl travels in wparam, where Schliessen (-1) and SanDetailWerte (0xBEEF) have their own
// meaning, so it must be neither: SanDetailOeffnen(-1, 0) builds the same message as
// SanDetailSchliessen().
PrivateNachricht PrivateNachricht::SanDetailOeffnen(int kennzahl, int variante) {
  return {Nachricht::SanDetail, kennzahl, variante, std::nullopt, std::nullopt, std::nullopt};
}

// A non-null pointer must lead to at least seven doubles. They are copied here, so the caller's
// array may go once this returns; null leaves werte empty.
PrivateNachricht PrivateNachricht::SanDetailWerte(const double* sieben) {
  PrivateNachricht n{Nachricht::SanDetail, Nachricht::SanDetailWerte, 0, std::nullopt, std::nullopt, std::nullopt};
  if (sieben) {
    std::array<double, 7> w{};
    for (std::size_t i = 0; i < w.size(); ++i) w[i] = sieben[i];
    n.werte = w;
  }
  return n;
}

PrivateNachricht PrivateNachricht::SanDetailSchliessen() {
  return {Nachricht::SanDetail, Nachricht::Schliessen, 0, std::nullopt, std::nullopt, std::nullopt};
}

PrivateNachricht PrivateNachricht::SanierungTab(int variante, int tab) {
  return {Nachricht::SanierungTab, variante, tab, std::nullopt, std::nullopt, std::nullopt};
}

// variante shares wparam with Schliessen, ReportDrucken, ReportVorschau and ReportNeu and must not
// equal one of them.
PrivateNachricht PrivateNachricht::ReportOeffnen(int variante, std::optional<QStringList> details) {
  return {Nachricht::ReportAnsicht, variante, 0, std::nullopt, std::move(details), std::nullopt};
}

PrivateNachricht PrivateNachricht::ReportDrucken() {
  return {Nachricht::ReportAnsicht, Nachricht::ReportDrucken, 0, std::nullopt, std::nullopt, std::nullopt};
}

PrivateNachricht PrivateNachricht::ReportVorschau() {
  return {Nachricht::ReportAnsicht, Nachricht::ReportVorschau, 0, std::nullopt, std::nullopt, std::nullopt};
}

PrivateNachricht PrivateNachricht::ReportNeu(std::optional<QStringList> details) {
  return {Nachricht::ReportAnsicht, Nachricht::ReportNeu, 0, std::nullopt, std::move(details), std::nullopt};
}

PrivateNachricht PrivateNachricht::ReportSchliessen() {
  return {Nachricht::ReportAnsicht, Nachricht::Schliessen, 0, std::nullopt, std::nullopt, std::nullopt};
}

PrivateNachricht PrivateNachricht::FlaechenOeffnen() {
  return {Nachricht::FlaechenAnsicht, 0, 0, std::nullopt, std::nullopt, std::nullopt};
}

PrivateNachricht PrivateNachricht::FlaechenSchliessen() {
  return {Nachricht::FlaechenAnsicht, Nachricht::Schliessen, 0, std::nullopt, std::nullopt, std::nullopt};
}

PrivateNachricht PrivateNachricht::Hausbild(const QString& name) {
  return {Nachricht::Hausbild, 0, 0, std::nullopt, std::nullopt, name};
}

NachrichtEvent::NachrichtEvent(PrivateNachricht nachricht) : QEvent(Typ()), nachricht_(std::move(nachricht)) {}

QEvent::Type NachrichtEvent::Typ() {
  // registerEventType gives a new number on each call, so the static keeps the first one;
  // otherwise the comparison in VerteileNachricht would not match.
  static const auto typ = static_cast<QEvent::Type>(QEvent::registerEventType());
  return typ;
}

int SendeNachricht(NachrichtenZiel* ziel, const PrivateNachricht& nachricht) {
  return ziel ? ziel->OnNachricht(nachricht) : 0;
}

void PosteNachricht(QObject* ziel, PrivateNachricht nachricht) {
  if (!ziel) return;
  // postEvent takes ownership: the event must come from new, and Qt deletes it after delivery.
  QCoreApplication::postEvent(ziel, new NachrichtEvent(std::move(nachricht)));
}

bool VerteileNachricht(QEvent* event, NachrichtenZiel* ziel) {
  // The type is registered for NachrichtEvent alone, which is what makes the static_cast below
  // valid.
  if (!event || event->type() != NachrichtEvent::Typ()) return false;
  if (ziel) ziel->OnNachricht(static_cast<NachrichtEvent*>(event)->Nachricht());
  // A private message counts as handled even when ziel is null.
  return true;
}
