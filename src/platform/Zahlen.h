#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/Zahlenstil.h"

// Rounding, number texts and the resistance of air layers: free functions without state that
// the whole program uses. Texts the user sees or types take their separators from the number
// style passed in; nothing here reads the process locale.

// x rounded to n significant digits, halves away from zero. n above 30 leaves x as it is;
// n of 0 or less gives 0.
double RoundSignificant(double x, int n);

// x rounded to n decimals, halves away from zero. n above 30 leaves x as it is; a negative n
// counts as 0.
double RoundDecimals(double x, int n);

// Splits x into a mantissa rounded to m significant digits and a power of ten (a multiple of
// k) written to *exponent. With keepSmall, numbers below 10^k (and those just above it, up to
// ten times 10^k) keep exponent 0.
double SplitZahlExponent(double x, int* exponent, int k, int m, bool keepSmall);

// Thermal resistance in m²K/W of an unventilated air layer of thickness d (m). direction:
// 0 horizontal, 1 upward, 2 downward heat flow; any other direction gives 0.
double GetLuftschichtWiderstand(double d, int direction);

// Reads a number typed by the user: leading white space, an optional sign, digits with the
// style's decimal separator, an optional exponent. *out receives the value read in every case
// (0 when nothing could be read). The result is true exactly when the whole text is that
// number; an empty text is 0 and true. Names such as "nan" or "inf" and hexadecimal numbers
// are not numbers here.
bool ParseZahl(std::string_view text, const Zahlenstil& stil, double* out);

// A non-negative value with at most n significant digits, trailing zeros dropped ("1234,5",
// "0,035", "12"). False, with out untouched, for n below 1, a negative value or one that
// needs more than n integer digits.
bool FormatZahl(const double& value, std::string& out, int n, const Zahlenstil& stil);

// Like FormatZahl with the number of digits chosen by magnitude (k decimals for values from
// 1 to 10) and the trailing zeros kept: "3,14", "123,40", "0,50".
bool FormatZahlAuto(const double& value, std::string& out, int k, const Zahlenstil& stil);

// Text with a decimal comma whatever the style, as the measure catalogue stores layer values:
// n significant digits, trailing zeros dropped; numbers of 1 and more keep one zero after the
// comma ("12,0"), numbers below 1 may end on the comma ("0,").
std::string FormatZahlKomma(double value, int n);

// Formats a plain number text ("1234.5", "-12", a comma is read as the point) with the style's
// grouping, decimal separator and number of decimals. With cut, digits below 0 drops the
// decimals; digits of 0 or more keeps about that many significant digits. A text that is not
// a plain number (an exponent, for example) gives false and an empty text.
bool FormatZahlLocale(std::string& text, bool cut, int digits, const Zahlenstil& stil);

// A number text that reads as zero ("-0", "-0,00") without its sign, else the text as it is:
// what rounds to nothing has no sign, whichever form rounded or cut it.
std::string OhneNullVorzeichen(std::string text, std::string_view minus = "-");

// An amount of money as computed, to the euro, in the user's number style ("34.280" for
// 34280.4 in German; halves away from zero): every total of money the user sees, whatever
// view shows it, so that the same amount reads the same everywhere. Figures per m² keep their
// decimals and are not amounts.
std::string GeldText(double wert, const Zahlenstil& stil);
// A count in the user's number style, its digits grouped ("1.234" in German): every digit
// kept, however large the count.
std::string AnzahlText(std::int64_t anzahl, const Zahlenstil& stil);

// A figure as the views show it: rounded to three significant digits, at most two decimals and
// only those it has, in the user's number style ("1.230" for 1234.5, "32,4" for 32.36, "0,79"
// for 0.7895 in German). Every figure of energy, area, volume or a ratio that the user reads,
// in whatever view, goes through here, so that one figure reads the same everywhere.
std::string WertText(double wert, const Zahlenstil& stil);
// A figure as it stands, to at most two decimals as WertText writes them: for a difference of
// figures as shown, whose digits are all meant.
std::string ZahlText(double wert, const Zahlenstil& stil);
// Money per m² (EUR/(m²a), EUR/m²): euros and cents, the cents always written ("8,60").
std::string GeldProFlaecheText(double wert, const Zahlenstil& stil);

// How many digits a field shows of a value of its unit: the value is rounded to that many
// decimals (none kept back with -1), then to that many significant digits (15 at most); zeros
// at the end are dropped.
struct Feldgenauigkeit {
  int dezimalen = -1;
  int signifikant = 15;
};
// Lengths and heights in m, thicknesses in cm and areas in m²: to the hundredth.
inline constexpr Feldgenauigkeit kMeter{2, 15};
inline constexpr Feldgenauigkeit kZentimeter{2, 15};
inline constexpr Feldgenauigkeit kQuadratmeter{2, 15};
// U-values and percentages: three digits, as the program shows them everywhere else.
inline constexpr Feldgenauigkeit kUWert{-1, 3};
inline constexpr Feldgenauigkeit kProzent{-1, 3};

// The text of a value in a field of its unit, in the user's style ("1,67" for 5/3 m).
std::string FormatFeldwert(double value, Feldgenauigkeit genauigkeit, const Zahlenstil& stil);

// Decimal text of an integer.
std::string FormatInt(const int& value);
