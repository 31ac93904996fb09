#pragma once

#include <functional>
#include <string>

// How a text (UTF-8) is fitted to a width, mass giving a text's width in the caller's font:
// cut at a word's end for a narrow field, broken into lines for a message box. Kept apart
// from the windows so that it can be checked on its own.

// --- Texts in a narrow place ----------------------------------------------------------------

// The text (UTF-8) as a field breite wide shows it, mass giving a text's width: whole when it
// fits, otherwise its beginning up to the last whole word that fits, marked "…" (blanks and
// commas before the cut left off): "Kunststofffenster, 3-fach…". Where not even the first
// word fits, that word is cut within; "…" alone when nothing else fits.
std::string AmWortendeGekuerzt(const std::string& text, int breite,
                               const std::function<int(const std::string&)>& mass);

// --- Texts of message boxes -----------------------------------------------------------------

// The text (UTF-8) broken into lines no wider than breite, mass giving a line's width. Each of
// its lines stays whole where it fits; a longer one breaks at blanks, and never between a
// number and its unit ("1000 W/mK") nor before its last word, so that no short word stands
// alone on a line. A word wider than breite (a path) breaks after a folder's separator; the
// file name at its end stays whole (it is cut within only where it is wider than breite).
std::string UmbrochenerText(const std::string& text, int breite,
                            const std::function<int(const std::string&)>& mass);
