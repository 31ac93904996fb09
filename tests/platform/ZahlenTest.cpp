/*
 * Checks the rounding, reading and writing of numbers, mostly by running tables of cases through
 * one function in the German and the English style. The separators come from the Zahlenstil passed
 * in, not from the C locale. Refusal is reported by a false result, and what is left in the output
 * then is checked too: FormatZahl and FormatZahlAuto leave the text alone, FormatZahlLocale
 * empties it, and ParseZahl stores the value of the part it could read. The last test sends tiny
 * negative values through many formatters to catch a zero with a minus sign.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>

#include "platform/Layoutregeln.h"
#include "platform/Zahlen.h"

namespace {

const Zahlenstil kDeutsch = Zahlenstil::Deutsch();
const Zahlenstil kEnglisch = Zahlenstil::Englisch();

// n counts significant digits, and halves go away from zero: 2.5 becomes 3 and -2.5 becomes -3. A
// carry may add a digit, as 9.96 with two digits gives 10. With n of 0 or less the result is 0.
TEST(RoundSignificant, Examples) {
  struct Fall {
    double x;
    int n;
    double erwartet;
  } faelle[] = {
      {-2.5, 1, -3},        {1234.5, 3, 1230},
      {0.012345, 2, 0.012}, {-0.0004567, 2, -0.00046},
      {2.5, 1, 3},          {0, 3, 0},
      {123.456, 0, 0},      {123.456, -2, 0},
      {9.96, 2, 10},        {1.52399025, 3, 1.52},
      {1e-300, 2, 1e-300},  {1.5e300, 1, 2e300},
  };
  for (const Fall& f : faelle) {
    EXPECT_DOUBLE_EQ(RoundSignificant(f.x, f.n), f.erwartet) << f.x << " " << f.n;
  }
  const double x = 0.1 + 0.2;
  // From 31 digits on the value comes back bit for bit, hence the exact comparison: 0.1 + 0.2 is
  // not quite 0.3, and rounding it would show.
  EXPECT_EQ(RoundSignificant(x, 31), x);
}

TEST(RoundSignificant, ManyDigitsWithoutOverflow) {
  // 30 digits scale the mantissa far past any integer type.
  EXPECT_DOUBLE_EQ(RoundSignificant(123456.789, 30), 123456.789);
  // A value this small would need a factor of about 10^339 to bring 30 digits before the point,
  // more than a double can hold; at 1.7e308 any scaling up overflows at once.
  EXPECT_DOUBLE_EQ(RoundSignificant(-1e-310, 30), -1e-310);
  EXPECT_DOUBLE_EQ(RoundSignificant(1.7e308, 30), 1.7e308);
  // NaN differs even from itself, so it takes isnan instead of a comparison.
  EXPECT_TRUE(std::isnan(RoundSignificant(std::nan(""), 3)));
  EXPECT_EQ(RoundSignificant(-INFINITY, 3), -INFINITY);
}

TEST(RoundDecimals, Examples) {
  struct Fall {
    double x;
    int n;
    double erwartet;
  } faelle[] = {
      {2.345, 1, 2.3}, {-0.05, 1, -0.1},       {1.25, -3, 1},      {0, 2, 0},
      {-1.5, 0, -2},   {123.456, 30, 123.456}, {1e300, 30, 1e300},
  };
  for (const Fall& f : faelle) {
    EXPECT_DOUBLE_EQ(RoundDecimals(f.x, f.n), f.erwartet) << f.x << " " << f.n;
  }
  const double x = 0.1 + 0.2;
  EXPECT_EQ(RoundDecimals(x, 31), x);
}

// With a step of 3 and three digits, 12345 splits into 12.3 and the exponent 3. The last argument
// keeps values up to 10000 whole: 10000 stays as it is with exponent 0, while 10001 becomes 10
// times 10^3.
TEST(SplitZahlExponent, ValueDisplayCases) {
  struct Fall {
    double x;
    double mantisse;
    int exponent;
  } faelle[] = {
      {12345, 12.3, 3},  {1234, 1230, 0}, {0.000001, 0, 0},       {-12345, -12.3, 3}, {9876543, 9.88, 6},
      {10000, 10000, 0}, {10001, 10, 3},  {0.0123456, 0.0123, 0}, {0, 0, 0},
  };
  for (const Fall& f : faelle) {
    // No case expects -99, so an exponent left unwritten is noticed even where 0 is right.
    int e = -99;
    EXPECT_DOUBLE_EQ(SplitZahlExponent(f.x, &e, 3, 3, true), f.mantisse) << f.x;
    EXPECT_EQ(e, f.exponent) << f.x;
  }
  int e = -99;
  // Without keepSmall even 1234 is written as a multiple of 10^3.
  EXPECT_DOUBLE_EQ(SplitZahlExponent(1234, &e, 3, 3, false), 1.23);
  EXPECT_EQ(e, 3);
  // A step of no power of ten takes nothing out instead of looping.
  EXPECT_DOUBLE_EQ(SplitZahlExponent(5678, &e, 0, 2, false), 5700);
  EXPECT_EQ(e, 0);
}

TEST(GetLuftschichtWiderstand, Table) {
  struct Fall {
    double d;
    double r0, r1, r2;
  } faelle[] = {
      {0, 1e8, 1e8, 1e8},        {0.005, 0.14, 0.14, 0.15},        {0.01, 0.14, 0.14, 0.15},
      {0.03, 0.155, 0.15, 0.18}, {0.049, 0.16925, 0.1595, 0.2085}, {0.05, 0.18, 0.16, 0.21},
      {0.1, 0.17, 0.16, 0.21},   {0.15, 0.16, 0.16, 0.21},         {1, 0.16, 0.16, 0.21},
  };
  for (const Fall& f : faelle) {
    EXPECT_NEAR(GetLuftschichtWiderstand(f.d, 0), f.r0, 1e-12) << f.d;
    EXPECT_NEAR(GetLuftschichtWiderstand(f.d, 1), f.r1, 1e-12) << f.d;
    EXPECT_NEAR(GetLuftschichtWiderstand(f.d, 2), f.r2, 1e-12) << f.d;
  }
  // A column outside 0 to 2 gives 0, even at thickness 0 where the valid columns give 1e8.
  EXPECT_EQ(GetLuftschichtWiderstand(0, 3), 0);
  EXPECT_EQ(GetLuftschichtWiderstand(0.05, -1), 0);
}

// Success means that the whole text was a number; otherwise the value is that of the readable
// start. In German style "12.5" stops at the dot and leaves 12, and "1.000,5" leaves 1, as group
// marks are not read. Empty text counts as 0, but blanks alone are refused. Blanks may lead, not
// follow. A value too small for a double, like 1e-400, is accepted as 0.
TEST(ParseZahl, GermanAndEnglishStyle) {
  struct Fall {
    const char* text;
    const Zahlenstil* stil;
    bool ok;
    double wert;
  } faelle[] = {
      {"", &kDeutsch, true, 0},
      {"12,5", &kDeutsch, true, 12.5},
      {"12.5", &kDeutsch, false, 12},
      {"12.5", &kEnglisch, true, 12.5},
      {"12,5", &kEnglisch, false, 12},
      {"3 ", &kDeutsch, false, 3},
      {"  -1,5e3", &kDeutsch, true, -1500},
      {"+,5", &kDeutsch, true, 0.5},
      {"7,", &kDeutsch, true, 7},
      {",", &kDeutsch, false, 0},
      {"1e", &kDeutsch, false, 1},
      {"1e+", &kDeutsch, false, 1},
      {"2E-2", &kEnglisch, true, 0.02},
      {"abc", &kDeutsch, false, 0},
      {"   ", &kDeutsch, false, 0},
      {"-", &kDeutsch, false, 0},
      {"1.000,5", &kDeutsch, false, 1},
      {"1e-400", &kDeutsch, true, 0},
  };
  for (const Fall& f : faelle) {
    // A start value that no case expects shows that the result is written on failure as well.
    double wert = -99;
    EXPECT_EQ(ParseZahl(f.text, *f.stil, &wert), f.ok) << "«" << f.text << "»";
    EXPECT_DOUBLE_EQ(wert, f.wert) << "«" << f.text << "»";
  }
}

TEST(ParseZahl, NoNamesHexOrInfinity) {
  // The C function strtod reads every one of these, so a parser that simply handed the text on
  // would accept them.
  for (const char* text : {"nan", "NAN", "inf", "-Infinity", "0x10", "0x1p3", "1e400", "-1e999"}) {
    double wert = -99;
    EXPECT_FALSE(ParseZahl(text, kEnglisch, &wert)) << text;
    EXPECT_TRUE(std::isfinite(wert)) << text;
  }
  double wert = -99;
  EXPECT_FALSE(ParseZahl("0x10", kEnglisch, &wert));
  EXPECT_EQ(wert, 0);  // the "0" before the x
}

TEST(ParseZahl, IgnoresProcessLocale) {
  // Under a German C library locale, only the style passed in decides.
  const char* alt = std::setlocale(LC_NUMERIC, nullptr);
  // Copied because a later setlocale call may overwrite the string that the pointer refers to.
  const std::string gemerkt = alt ? alt : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE")) {
    GTEST_SKIP() << "no German locale installed";
  }
  double wert = 0;
  const bool gelesen = ParseZahl("0.25", kEnglisch, &wert);
  const bool komma = ParseZahl("0,25", kEnglisch, &wert);
  std::string text;
  const bool geschrieben = FormatZahl(0.25, text, 3, kEnglisch);
  // The locale belongs to the whole process. The results are collected first and checked only
  // after it is restored, so no check runs under the German one.
  std::setlocale(LC_NUMERIC, gemerkt.c_str());
  EXPECT_TRUE(gelesen);
  EXPECT_FALSE(komma);
  EXPECT_TRUE(geschrieben);
  EXPECT_EQ(text, "0.25");
}

// n limits the digits in total, a leading zero included: 0.035 with n = 3 has room for two
// decimals only. Trailing zeros are dropped, so 9.9996 with n = 4 reads "10". Where rounding needs
// a digit too many, as 999.6 does with n = 3, the value is refused, and so are negative values.
TEST(FormatZahl, Examples) {
  struct Fall {
    double wert;
    int n;
    const char* deutsch;  // nullptr: refused
    const char* englisch;
  } faelle[] = {
      {1234.5, 10, "1234,5", "1234.5"},
      {0.035, 10, "0,035", "0.035"},
      {12, 3, "12", "12"},
      {0, 10, "0", "0"},
      {0.035, 3, "0,03", "0.03"},
      {0.5, 1, "0", "0"},
      {9.9996, 4, "10", "10"},
      {999.6, 3, nullptr, nullptr},
      {9999.5, 4, nullptr, nullptr},
      {-1, 3, nullptr, nullptr},
      {1, 0, nullptr, nullptr},
      {0.1, 30, "0,1", "0.1"},
      {999.4, 3, "999", "999"},
  };
  for (const Fall& f : faelle) {
    // The placeholder must still be there after a refusal.
    std::string de = "unverändert", en = "unverändert";
    EXPECT_EQ(FormatZahl(f.wert, de, f.n, kDeutsch), f.deutsch != nullptr) << f.wert;
    EXPECT_EQ(FormatZahl(f.wert, en, f.n, kEnglisch), f.englisch != nullptr) << f.wert;
    EXPECT_EQ(de, f.deutsch ? f.deutsch : "unverändert") << f.wert << " " << f.n;
    EXPECT_EQ(en, f.englisch ? f.englisch : "unverändert") << f.wert << " " << f.n;
  }
  std::string out = "x";
  EXPECT_FALSE(FormatZahl(std::nan(""), out, 3, kDeutsch));
  EXPECT_FALSE(FormatZahl(INFINITY, out, 3, kDeutsch));
  EXPECT_EQ(out, "x");
}

// k is the number of decimals, and unlike in FormatZahl they are filled with zeros: 123.4 becomes
// "123,40". Negative values and k = 0 are refused, again without touching the text.
TEST(FormatZahlAuto, Examples) {
  struct Fall {
    double wert;
    int k;
    const char* deutsch;
  } faelle[] = {
      {3.14159, 2, "3,14"},  {123.4, 2, "123,40"}, {0.5, 2, "0,50"},   {0.05, 2, "0,05"},
      {0, 2, "0,00"},        {0.096, 2, "0,10"},   {0.1, 2, "0,10"},   {12.345, 1, "12,3"},
      {99999.6, 2, nullptr}, {-3, 2, nullptr},     {0.05, 0, nullptr},
  };
  for (const Fall& f : faelle) {
    std::string out = "x";
    EXPECT_EQ(FormatZahlAuto(f.wert, out, f.k, kDeutsch), f.deutsch != nullptr) << f.wert;
    EXPECT_EQ(out, f.deutsch ? f.deutsch : "x") << f.wert << " " << f.k;
  }
  std::string out;
  EXPECT_TRUE(FormatZahlAuto(0.096, out, 2, kEnglisch));
  EXPECT_EQ(out, "0.10");
  EXPECT_TRUE(FormatZahlAuto(123.4, out, 2, kEnglisch));
  EXPECT_EQ(out, "123.40");
}

// There is no style argument, so the decimal comma is fixed. n counts significant digits: 123456
// with n = 3 is rounded to 123000 before it is written.
TEST(FormatZahlKomma, Examples) {
  struct Fall {
    double wert;
    int n;
    const char* text;
  } faelle[] = {
      {12.5, 5, "12,50"},
      {12, 5, "12,0"},
      {1234, 5, "1234,0"},
      {0.035, 5, "0,035"},
      {-0.5, 5, "-0,5"},
      {0, 5, "0,"},
      {-12.25, 5, "-12,250"},
      {0.00012, 3, "0,00012"},
      // More integer digits than significant ones keep their magnitude.
      {123456, 3, "123000,0"},
      {-98765.4, 2, "-99000,0"},
      {999.96, 4, "1000,0"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(FormatZahlKomma(f.wert, f.n), f.text) << f.wert << " " << f.n;
  }
}

// The text is both input and output, and its decimal mark may be a dot or a comma in either style.
// Without cut the style's two decimals are written. With cut, -1 drops the decimals, and 3 leaves
// only as many as fit into three digits: "12.3" keeps one, "123.4" none.
TEST(FormatZahlLocale, GermanAndEnglish) {
  struct Fall {
    const char* ein;
    bool cut;
    int digits;
    const char* deutsch;
    const char* englisch;
  } faelle[] = {
      {"1234.5", false, 0, "1.234,50", "1,234.50"},
      {"1234", true, -1, "1.234", "1,234"},
      {"12.3", true, 3, "12,3", "12.3"},
      {"123.4", true, 3, "123", "123"},
      {"1.23", true, 3, "1,23", "1.23"},
      {"1234567.891", false, 0, "1.234.567,89", "1,234,567.89"},
      {"-0.004", false, 0, "0,00", "0.00"},
      {"-12.345", false, 0, "-12,35", "-12.35"},
      {"999.999", false, 0, "1.000,00", "1,000.00"},
      {"12,5", false, 0, "12,50", "12.50"},
      {".5", false, 0, "0,50", "0.50"},
  };
  for (const Fall& f : faelle) {
    // Each style needs a copy of its own, since the call replaces the text.
    std::string de = f.ein, en = f.ein;
    EXPECT_TRUE(FormatZahlLocale(de, f.cut, f.digits, kDeutsch)) << f.ein;
    EXPECT_TRUE(FormatZahlLocale(en, f.cut, f.digits, kEnglisch)) << f.ein;
    EXPECT_EQ(de, f.deutsch) << f.ein;
    EXPECT_EQ(en, f.englisch) << f.ein;
  }
}

TEST(FormatZahlLocale, RefusesWhatIsNoPlainNumber) {
  for (const char* ein : {"1e+010", "", "-", "1.2.3", " 12", "+5", "nan", "12a"}) {
    std::string text = ein;
    EXPECT_FALSE(FormatZahlLocale(text, false, 0, kDeutsch)) << ein;
    // The text is cleared on refusal, so a caller that ignores the result shows nothing instead of
    // the raw input.
    EXPECT_EQ(text, "") << ein;
  }
}

TEST(FormatZahlLocale, StyleWithoutGroupingOrLeadingZero) {
  // Works on a copy, because the other tests rely on the shared style.
  Zahlenstil stil = kEnglisch;
  stil.gruppengroesse = 0;
  stil.fuehrendeNull = false;
  stil.nachkommastellen = 1;
  std::string text = "1234.56";
  EXPECT_TRUE(FormatZahlLocale(text, false, 0, stil));
  EXPECT_EQ(text, "1234.6");
  text = "0.25";
  EXPECT_TRUE(FormatZahlLocale(text, false, 0, stil));
  EXPECT_EQ(text, ".3");
  text = "1234";
  // Cutting with -1 overrides the style's one decimal.
  EXPECT_TRUE(FormatZahlLocale(text, true, -1, stil));
  EXPECT_EQ(text, "1234");
}

TEST(FormatInt, Text) {
  EXPECT_EQ(FormatInt(0), "0");
  EXPECT_EQ(FormatInt(-42), "-42");
  // The smallest int has no positive counterpart, so code that negates first and then writes the
  // digits would overflow here.
  EXPECT_EQ(FormatInt(std::numeric_limits<int>::min()), "-2147483648");
}

// A count keeps every digit: through a double, 2^53 + 1 would read as 2^53.
TEST(AnzahlText, GroupsEveryDigitInTheStyle) {
  struct Fall {
    std::int64_t anzahl;
    const char* deutsch;
    const char* englisch;
  } faelle[] = {
      {0, "0", "0"},
      {999, "999", "999"},
      {1000, "1.000", "1,000"},
      {1234567, "1.234.567", "1,234,567"},
      {9007199254740993, "9.007.199.254.740.993", "9,007,199,254,740,993"},
      {std::numeric_limits<std::int64_t>::max(), "9.223.372.036.854.775.807", "9,223,372,036,854,775,807"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(AnzahlText(f.anzahl, kDeutsch), f.deutsch) << f.anzahl;
    EXPECT_EQ(AnzahlText(f.anzahl, kEnglisch), f.englisch) << f.anzahl;
  }
}

}  // namespace

TEST(FormatFeldwert, RoundsAsTheUnitNeedsAndDropsTrailingZeros) {
  const Zahlenstil de = Zahlenstil::Deutsch();
  struct Fall {
    double wert;
    Feldgenauigkeit genauigkeit;
    const char* text;
  };
  // kMeter keeps up to two decimals, whereas kUWert goes by three significant digits: 0.0234567
  // becomes "0,0235", where three decimals would give only 0,023. The text has no group marks, as
  // in "12345,68"; ParseZahl would stop at one.
  const Fall faelle[] = {
      {2.5 * 0.6666666666666666, kMeter, "1,67"},
      {17.042832221, kQuadratmeter, "17,04"},
      {12345.678, kQuadratmeter, "12345,68"},
      {2.5, kMeter, "2,5"},
      {3, kMeter, "3"},
      {0.1 + 0.2, kMeter, "0,3"},
      {-0.004, kMeter, "0"},
      {-1.005001, kMeter, "-1,01"},
      {0.34567, kUWert, "0,346"},
      {0.0234567, kUWert, "0,0235"},
      {87.34523, kProzent, "87,3"},
      {100, kProzent, "100"},
      {0.5, Feldgenauigkeit{}, "0,5"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(FormatFeldwert(f.wert, f.genauigkeit, de), f.text) << f.wert;
  EXPECT_EQ(FormatFeldwert(1.6666666666666667, kMeter, Zahlenstil::Englisch()), "1.67");
}

namespace {

// Whether a number text reads as zero: no digit but 0 (separators, signs and an exponent's
// digits aside).
bool LiestSichAlsNull(const std::string& text) {
  // Without an exponent the search gives npos, and substr then takes the whole text.
  const std::size_t e = text.find_first_of("eE");
  const std::string mantisse = text.substr(0, e);
  // Asking for a 0 as well keeps a text without digits, such as "refused", from counting as zero.
  return mantisse.find_first_of("123456789") == std::string::npos && mantisse.find('0') != std::string::npos;
}

}  // namespace

// Every formatter a view shows figures with, on values that round to nothing in its form: the
// text is a zero without a sign, in both styles.
TEST(Zahlentexte, AValueThatRoundsToZeroHasNoSign) {
  // The magnitudes lie just under the rounding limits: -0.0049 vanishes with two decimals, -0.49
  // only without any. -0.0 carries a sign although it equals zero.
  const double klein[] = {-0.0, -1e-12, -0.0004, -0.004, -0.0049, -0.3, -0.49};
  struct Formatierer {
    const char* name;
    std::function<std::string(double, const Zahlenstil&)> text;
  };
  const auto locale = [](bool cut, int digits) {
    // Captured by value, since the returned function outlives the parameters of the one that
    // builds it.
    return [cut, digits](double x, const Zahlenstil& stil) {
      char puffer[64];
      // FormatZahlLocale takes text, not a double. Even -1e-12 arrives there as "-0.000000", so
      // the formatter itself has to drop the sign.
      std::snprintf(puffer, sizeof puffer, "%.6f", x);
      std::string t = puffer;
      return FormatZahlLocale(t, cut, digits, stil) ? t : std::string("refused");
    };
  };
  const auto label = [](unsigned style) {
    return [style](double x, const Zahlenstil& stil) { return ValueLabelText(x, style, stil); };
  };
  const Formatierer formatierer[] = {
      {"WertText", [](double x, const Zahlenstil& s) { return WertText(x, s); }},
      {"ZahlText", [](double x, const Zahlenstil& s) { return ZahlText(x, s); }},
      {"GeldText", [](double x, const Zahlenstil& s) { return GeldText(x, s); }},
      {"GeldProFlaecheText", [](double x, const Zahlenstil& s) { return GeldProFlaecheText(x, s); }},
      {"FormatFeldwert m", [](double x, const Zahlenstil& s) { return FormatFeldwert(x, kMeter, s); }},
      {"FormatFeldwert ganz",
       [](double x, const Zahlenstil& s) {
         return FormatFeldwert(x, {0, 15}, s);
       }},
      {"FormatZahlLocale", locale(false, 0)},
      {"FormatZahlLocale cut", locale(true, -1)},
      {"FormatZahlLocale cut 0", locale(true, 0)},
      {"FormatZahlLocale cut 3", locale(true, 3)},
      {"ValueLabelText", label(0)},
      {"ValueLabelText Exponent", label(kWertExponent)},
      {"ValueLabelText AlleStellen", label(kWertAlleStellen)},
      {"ValueLabelText OhneLocale", label(kWertOhneLocale)},
      {"ValueLabelText Exponent OhneLocale", label(kWertExponent | kWertOhneLocale)},
  };
  for (const Zahlenstil& stil : {kDeutsch, kEnglisch}) {
    for (const Formatierer& f : formatierer) {
      for (const double x : klein) {
        const std::string text = f.text(x, stil);
        // Shown exactly (a label without the style's rounding) is no zero: only what reads
        // as zero must carry no sign.
        if (!LiestSichAlsNull(text)) continue;
        EXPECT_EQ(text.find('-'), std::string::npos) << f.name << " " << x << ": " << text;
      }
    }
  }
  // The forms that cut the decimals read -0.3 as zero; those that keep two decimals do not.
  std::string cut = "-0.3";
  // ASSERT stops the test here on a refusal, which would have emptied the text compared next.
  ASSERT_TRUE(FormatZahlLocale(cut, true, -1, kDeutsch));
  EXPECT_EQ(cut, "0");
  EXPECT_EQ(ValueLabelText(-0.3, kWertAlleStellen, kDeutsch), "-0,30");
  EXPECT_EQ(ValueLabelText(-0.005, 0, kDeutsch), "0,0");
}
