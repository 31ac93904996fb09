#pragma once

#include <QString>

class QApplication;

// The project document stores its texts in the single-byte code page 1252: a character it
// cannot hold (an emoji, a Greek or Cyrillic letter) would become "?" on saving without a
// word. The guard keeps such characters out of every text field as the user types or pastes
// them, and says which ones were not taken. Texts the program sets itself are left alone.
namespace Zeichenschutz {

// Installs the guard for every text field of the program's own windows (once).
void Installiere(QApplication* app);

// The characters of text that code page 1252 cannot hold, each once, in their order.
QString NichtSpeicherbar(const QString& text);
// The text without them.
QString OhneNichtSpeicherbare(const QString& text);
// The message that names the characters that were not taken.
QString TextNichtUebernommen(const QString& zeichen);

}  // namespace Zeichenschutz
