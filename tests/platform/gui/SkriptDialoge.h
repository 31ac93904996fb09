#pragma once

// Answers the program's message boxes and file dialogs in window tests, in the order the
// test expects them; any other question fails the test.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QString>
#include <deque>
#include <vector>

#include "platform/gui/Benutzerdialoge.h"
#include "platform/gui/TestAnwendung.h"

// A message as a test writes it: a blank where the box keeps two words on one line.
inline QString Lesbar(QString text) { return text.replace(QChar(0x00A0), u' '); }

class SkriptDialoge : public DialogSeam {
 public:
  SkriptDialoge() { vorher_ = SetDialogSeam(this); }
  ~SkriptDialoge() override {
    SetDialogSeam(vorher_);
    EXPECT_TRUE(antworten_.empty()) << "unasked: " << antworten_.size() << " answers";
    EXPECT_TRUE(dateien_.empty()) << "unasked: " << dateien_.size() << " file answers";
  }

  // The next message box must show this text; it is answered with antwort.
  void Erwarte(const QString& text, Antwort antwort = Antwort::Ok) { antworten_.push_back({text, antwort}); }
  // The next file dialog is answered with pfad (empty: cancelled).
  void ErwarteDatei(const QString& pfad) { dateien_.push_back(pfad); }

  Antwort Frage(QWidget*, const Meldung& m) override {
    gezeigt.push_back(m);
    zeiger.push_back(QGuiApplication::overrideCursor() != nullptr);
    if (antworten_.empty()) {
      ADD_FAILURE() << "unexpected message box: " << m.text.toStdString();
      return m.vorgabe;
    }
    auto [text, antwort] = antworten_.front();
    antworten_.pop_front();
    EXPECT_EQ(Lesbar(m.text).toStdString(), Lesbar(text).toStdString());
    return antwort;
  }

  QString Datei(QWidget*, const DateiAnfrage& a) override {
    dateiAnfragen.push_back(a);
    if (dateien_.empty()) {
      ADD_FAILURE() << "unexpected file dialog";
      return {};
    }
    QString pfad = dateien_.front();
    dateien_.pop_front();
    return pfad;
  }

  void Beenden(int exitCode) override { beendet.push_back(exitCode); }

  std::vector<Meldung> gezeigt;
  // For each box shown: whether an override cursor (the wait cursor) stood over it.
  std::vector<bool> zeiger;
  std::vector<DateiAnfrage> dateiAnfragen;
  std::vector<int> beendet;

 private:
  DialogSeam* vorher_ = nullptr;
  std::deque<std::pair<QString, Antwort>> antworten_;
  std::deque<QString> dateien_;
};
