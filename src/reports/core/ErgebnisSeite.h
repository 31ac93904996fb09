#pragma once

#include <string>
#include <string_view>

#include "platform/Zahlen.h"
#include "platform/Zahlenstil.h"

// The empty result page that the result views fill: an HTML 4.01 page with the shared style
// sheet in its head, and the helpers that every result table uses for its cells.
namespace ErgebnisSeite {

// The style sheet of the result pages.
const std::string& StyleSheet();

// The additions to the style sheet for a view too narrow for the page in its own sizes (the
// main area on an 800 x 600 screen): smaller type, titles and margins, the same tables.
const std::string& SchmalerStil();

// The whole page with the given text as the content of its body; schmal adds SchmalerStil().
std::string Html(std::string_view body, bool schmal = false);

// The figures of the result tables: the one form of every view (platform/Zahlen.h).
using ::WertText;
using ::ZahlText;
// An amount of money as computed, to the euro: the one rule of every view (platform/Zahlen.h).
using ::GeldText;

// What the status bar says while the mouse is over a link of our pages: for a link to an
// anchor of the program ("#report", "zavi:///#flaechen") what it does, in German, or nothing
// for an anchor without a description; any other address as it stands.
std::string LinkText(std::string_view adresse);

// "oddLine" for an odd row number, "evenLine" for an even one.
const char* ZeilenKlasse(int zeile);

// Text from the building (descriptions, names) made safe as HTML text.
std::string HtmlText(std::string_view text);

}  // namespace ErgebnisSeite
