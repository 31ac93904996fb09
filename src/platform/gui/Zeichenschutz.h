#pragma once

#include <QString>
#include <functional>

class QApplication;
class QFont;

// The project document stores its texts in the single-byte code page 1252: a character it
// cannot hold (an emoji, a Greek or Cyrillic letter) would become "?" on saving without a
// word. The guard keeps such characters out of every text field as the user types or pastes
// them, and says which ones were not taken. Texts the program sets itself are left alone.
namespace Zeichenschutz {

// Installs the guard for every text field of the program's own windows (once).
void Installiere(QApplication* app);

// The text with its letters and accents composed (NFC): a pasted "e" followed by a combining
// accent is the "é" the code page holds.
QString Zusammengesetzt(const QString& text);
// The characters of the composed text that code page 1252 cannot hold, each once, in their
// order.
QString NichtSpeicherbar(const QString& text);
// The composed text without them.
QString OhneNichtSpeicherbare(const QString& text);
// Whether a character is invisible or combines with its neighbour, so that quoting it shows
// nothing readable.
bool Unlesbar(char32_t zeichen);
// Whether the font (with the fonts the system puts in for it) has a sign for the character.
bool Darstellbar(char32_t zeichen, const QFont& schrift);
// The message that names the characters that were not taken: in quotes, or by their code
// ("U+200D") where they cannot be read; a character the message's font cannot show, which the
// quotes would hold as an empty box, with its code beside it ("„中“ (U+4E2D)"). darstellbar
// says which characters the font shows.
QString TextNichtUebernommen(const QString& zeichen, const std::function<bool(char32_t)>& darstellbar);
// The same in the font of the program's message boxes.
QString TextNichtUebernommen(const QString& zeichen);

}  // namespace Zeichenschutz
