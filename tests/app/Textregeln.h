#pragma once

// The rules the program's own texts keep, for the tests of its windows: no words run together,
// no English, no space before an exclamation or question mark, no Swiss "ss" for "ß", no
// caption ending on a dash.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QWidget>
#include <string>

// What is wrong with text, empty when nothing is.
inline QString Fehler(const QString& text) {
  static const struct {
    const char* muster;
    const char* grund;
  } regeln[] = {
      {"[a-zäöüß]{2}[A-ZÄÖÜ][a-zäöüß]", "words run together"},
      {"\\s[!?]", "space before ! or ?"},
      {"\\b(Cancel|Error|Database|could not|[Ff]ile)\\b", "English"},
      {"\\b(grösser|Grösse|gross|ausser|Strasse|Aussen\\w*)\\b", "ss for ß"},
      {"[-–]\\s*$", "ends on a dash"},
      {"\\b(\\w+) \\1\\b", "a word twice"},
  };
  for (const auto& r : regeln) {
    if (QRegularExpression(QString::fromUtf8(r.muster)).match(text).hasMatch()) return QString::fromUtf8(r.grund);
  }
  return {};
}

// The texts of a window and its children: labels, buttons, groups, window titles.
inline void PruefeFenster(const QWidget* fenster, const std::string& wo) {
  for (const QWidget* w : fenster->findChildren<QWidget*>()) {
    QString text;
    if (auto* l = qobject_cast<const QLabel*>(w)) text = l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) text = b->text();
    if (auto* g = qobject_cast<const QGroupBox*>(w)) text = g->title();
    // A window's title, and the caption a key-figure label keeps there.
    if (w->isWindow() || w->inherits("CValueLabel")) text = w->windowTitle();
    text.remove(QLatin1Char('&'));
    EXPECT_TRUE(Fehler(text).isEmpty()) << wo << ": " << text.toStdString();
  }
}
