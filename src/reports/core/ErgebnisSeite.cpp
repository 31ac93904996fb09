/*
 * Builds the HTML shell that the result views put their tables into, and turns text and link
 * addresses into what a page or the status bar can show. Html() joins the head, the style sheets
 * and the caller's body by plain concatenation, so text from the building has to pass through
 * HtmlText() before it becomes part of the body. The two style sheets are built once and shared;
 * the other functions keep no state and can be called in any order.
 */
#include "reports/core/ErgebnisSeite.h"

#include <cmath>
#include <cstdio>

#include "platform/Zahlen.h"

namespace ErgebnisSeite {

const std::string& StyleSheet() {
  // Built on the first call and kept until the program ends, so the returned reference stays valid
  // and callers need no copy.
  static const std::string css =
      "html { overflow: auto; }\n"
      "body { font-family: Times New Roman, serif; color: #000; background-color: #FFF; "
      "font-size: 12pt; margin: 2em; }\n"
      "table { border-collapse: collapse; width: 100%; }\n"
      "td, th { padding: 2px 4px; text-align: left; }\n"
      "sub { font-size: 18pt; }\n"
      ".pageTitle { font-weight: bold; font-size: 20pt; }\n"
      ".pageSubTitle { font-weight: normal; font-size: 15pt; text-align: center; }\n"
      ".navLink { font-family: Arial; font-size: 10pt; }\n"
      ".report { font-weight: bold; font-size: 14pt; border-width: 0pt; }\n"
      ".headerRef { color: #FFF; background-color: #888; text-align: center; font-weight: bold; "
      "width: 2em; }\n"
      ".headerName { color: #FFF; background-color: #888; text-align: center; font-weight: bold; "
      "width: 60%; }\n"
      // A unit in a column head stays whole ("kWh/m²"): the column widens rather than break it.
      ".headerValue { color: #FFF; background-color: #808080; text-align: center; "
      "font-weight: bold; white-space: nowrap; }\n"
      ".oddLine { color: #000; background-color: #F0F0F0; }\n"
      ".evenLine { color: #000; background-color: #FFF; }\n"
      ".dataRef { text-align: center; font-size: 10pt; font-weight: normal; }\n"
      ".dataName { text-align: left; font-weight: normal; }\n"
      ".dataValue { background: #F8F8F8; text-align: right; font-weight: bold; "
      "padding-right: 1em; }\n"
      ".oddLine .dataValue { background: #E8E8E8; }\n"
      ".dataUnit { font-size: smaller; font-weight: normal; }\n"
      ".dataNameDetail { text-align: left; font-size: 10pt; font-weight: normal; "
      "text-indent: 2em; }\n"
      ".dataValueDetail { text-align: left; font-weight: bold; font-size: 10pt; "
      "text-indent: 3em; }\n"
      // The rule above a total is its cells' top border: an empty row of its own would stand
      // as high as a line of text and show as a black band.
      ".sumRef { text-align: right; font-size: 16pt; font-weight: bold; width: 2em; border-top: 1px solid #000; }\n"
      ".sumName { text-align: left; font-size: 16pt; font-weight: bold; width: 60%; border-top: 1px solid #000; }\n"
      ".sumValue { text-align: right; font-size: 16pt; font-weight: bold; padding-right: 1em; "
      "border-top: 1px solid #000; }\n";
  return css;
}

const std::string& SchmalerStil() {
  // These selectors weigh the same as those of StyleSheet(), so the rules win only by coming later
  // in the same style element. Colours, borders and alignment are not set here and carry on from
  // there.
  static const std::string css =
      "body { font-size: 10pt; margin: 0.4em; }\n"
      "p, td, th { font-size: 10pt; }\n"
      "td, th { padding: 1px 2px; }\n"
      "sub { font-size: 10pt; }\n"
      ".pageTitle { font-size: 14pt; }\n"
      ".pageSubTitle { font-size: 11pt; }\n"
      ".navLink, .dataRef, .dataNameDetail, .dataValueDetail { font-size: 9pt; }\n"
      ".report { font-size: 11pt; }\n"
      ".dataValue { padding-right: 0.3em; }\n"
      ".dataNameDetail { text-indent: 1em; }\n"
      ".dataValueDetail { text-indent: 1.5em; }\n"
      ".sumRef, .sumName { font-size: 11pt; }\n"
      ".sumValue { font-size: 11pt; padding-right: 0.3em; }\n";
  return css;
}

std::string Html(std::string_view body, bool schmal) {
  std::string s =
      "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" "
      "\"http://www.w3.org/TR/html4/strict.dtd\">\n"
      "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=utf-8\">"
      "<style type=\"text/css\">\n";
  s += StyleSheet();
  // Has to follow StyleSheet(): placed before it, the wide sizes would win again, .pageTitle at
  // 20pt instead of 14pt for example.
  if (schmal) s += SchmalerStil();
  s += "</style></head><body>";
  // Goes in unescaped, because it carries the markup of the tables.
  s += body;
  s += "</body></html>";
  return s;
}

std::string LinkText(std::string_view adresse) {
  const std::size_t raute = adresse.rfind('#');
  const std::string_view vorne = adresse.substr(0, raute == std::string_view::npos ? 0 : raute);
  // Our own pages' links: a bare anchor, or the program's scheme.
  const bool intern = raute != std::string_view::npos &&
                      (vorne.empty() || vorne.substr(0, 5) == "zavi:" || vorne.substr(0, 5) == "ZAVI:");
  // A foreign address is shown whole, even if its anchor happens to be one of ours, such as
  // "report".
  if (!intern) return std::string(adresse);
  const std::string_view anker = adresse.substr(raute + 1);
  struct Text {
    const char* anker;
    const char* text;
  };
  static constexpr Text kTexte[] = {
      {"new", "Ein neues Projekt anlegen"},
      {"open", "Ein gespeichertes Projekt öffnen"},
      {"auto-san", "Sanierungsvarianten automatisch ermitteln"},
      {"manu-san", "Eine Sanierungsvariante von Hand zusammenstellen"},
      {"eingabe", "Zurück zur Eingabe des Gebäudes"},
      {"grafik", "Die Energiebilanz des Bestands anzeigen"},
      {"report", "Die Energiebilanz des Bestands anzeigen"},
      {"flaechen", "Volumen und Flächen anzeigen"},
      {"close", "Ansicht schließen"},
      {"next", "Nächste Variante"},
      {"prev", "Vorherige Variante"},
  };
  for (const Text& t : kTexte) {
    // Compares the characters, not the pointers, because one side is a string_view; upper and
    // lower case differ.
    if (anker == t.anker) return t.text;
  }
  // A single digit from 0 to 5 stands for an element group; "6" or "12" matches nothing and ends
  // in the empty text below.
  if (anker.size() == 1 && anker[0] >= '0' && anker[0] <= '5')
    return "Die Bauteilgruppe im Varianten-Editor öffnen";
  return {};
}

// Testing against 0 rather than 1 keeps negative odd numbers odd, since -1 % 2 is -1.
const char* ZeilenKlasse(int zeile) { return zeile % 2 != 0 ? "oddLine" : "evenLine"; }

std::string HtmlText(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  // Each source byte is looked at once, so the ampersand of an inserted entity is not escaped
  // again. Going byte by byte works for UTF-8, because the bytes of a multi-byte character are all
  // 0x80 or above and match none of the cases.
  for (char c : text) {
    switch (c) {
      case '&': s += "&amp;"; break;
      case '<': s += "&lt;"; break;
      case '>': s += "&gt;"; break;
      case '"': s += "&quot;"; break;
      default: s += c;
    }
  }
  return s;
}

}  // namespace ErgebnisSeite
