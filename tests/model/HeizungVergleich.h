#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "model/DHeizung.h"

// The fields of a heating record that a document keeps, by name and to the last digit, so that
// a difference says which field it is.
inline std::vector<std::pair<std::string, std::string>> HeizungFelder(const DHeizung& h) {
  auto zahl = [](double v) {
    char s[40];
    std::snprintf(s, sizeof s, "%.17g", v);
    return std::string(s);
  };
  return {{"Name", h.Name},
          {"Langtext", h.Langtext},
          {"Sanierbar", std::to_string(h.Sanierbar)},
          {"SanierungErforderlich", std::to_string(h.SanierungErforderlich)},
          {"Brennstoff", std::to_string(h.Brennstoff)},
          {"Einzelheizung", std::to_string(h.Einzelheizung)},
          {"Wirkungsgrad", zahl(h.Wirkungsgrad)},
          {"Leistung", zahl(h.Leistung)},
          {"Einschaltdauer", zahl(h.Einschaltdauer)},
          {"Strahlungsverlust", zahl(h.Strahlungsverlust)},
          {"Abgasverlust", zahl(h.Abgasverlust)},
          {"Bereitschaftsverlust", zahl(h.Bereitschaftsverlust)},
          {"Verteilung", h.Verteilung},
          {"Verteilungsnutzungsgrad", zahl(h.Verteilungsnutzungsgrad)},
          {"Preis", zahl(h.Preis)},
          {"Lebensdauer", zahl(h.Lebensdauer)},
          {"Bitmappfad", h.Bitmappfad},
          {"Zusatzwert", zahl(h.Zusatzwert)},
          {"Zusatztext", h.Zusatztext}};
}

// Every kept field equal, and the record's own comparison agrees. The annual efficiency is a
// result of the boiler model wherever losses are given; without losses it is compared exactly.
inline void ErwarteGleicheHeizung(const DHeizung& ist, const DHeizung& soll) {
  const auto a = HeizungFelder(ist), b = HeizungFelder(soll);
  for (std::size_t i = 0; i < a.size(); ++i) EXPECT_EQ(a[i].second, b[i].second) << a[i].first;
  if (soll.Abgasverlust + soll.Strahlungsverlust + soll.Bereitschaftsverlust == 0) {
    EXPECT_EQ(ist.Kesselnutzungsgrad, soll.Kesselnutzungsgrad) << "Kesselnutzungsgrad";
  }
  EXPECT_TRUE(ist == soll);
}
