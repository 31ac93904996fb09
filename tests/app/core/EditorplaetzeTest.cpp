#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/core/Editorplaetze.h"

namespace {

struct Editor;
using Plaetze = Editorplaetze<Editor>;

// An editor as the main window sees it: it reports its end to the places.
struct Editor {
  Plaetze* plaetze = nullptr;
  int variante = 0;
  std::vector<std::string>* protokoll = nullptr;
  bool verweigert = false;    // its checks refuse the input: it stays open
  bool unveraendert = false;  // taking over removes its variant as unchanged

  // Only a variant below this editor's own shifts it: removing 2 turns 4 into 3 and leaves 1 as it
  // is.
  void VarianteEntfernt(int k) {
    if (k >= 1 && k < variante) --variante;
  }
  // Logs before it reports its end, so the number is the one it had when asked. An editor that
  // refuses reports nothing and so keeps its place.
  void OnOK() {
    protokoll->push_back("OK " + std::to_string(variante));
    if (!verweigert) plaetze->Geschlossen(variante, unveraendert);
  }
  void Verwerfen() {
    protokoll->push_back("verworfen " + std::to_string(variante));
    plaetze->Geschlossen(variante, false);
  }
};

struct Fixture {
  Plaetze plaetze;
  std::vector<std::string> protokoll;
  std::vector<std::unique_ptr<Editor>> editoren;

  Editor& Oeffne(int v) {
    // The fixture owns the editors, so one that has closed can still be examined. Each is
    // allocated on its own, which keeps the returned references valid when the vector grows.
    editoren.push_back(std::make_unique<Editor>(Editor{&plaetze, v, &protokoll}));
    plaetze.Platz(v) = editoren.back().get();
    return *editoren.back();
  }
};

}  // namespace

TEST(Editorplaetze, ARemovedVariantMovesTheLaterEditorsDownAndTellsThem) {
  Fixture f;
  Editor& e1 = f.Oeffne(1);
  f.Oeffne(2);
  Editor& e4 = f.Oeffne(4);
  EXPECT_EQ(f.plaetze.Get(0), nullptr);
  EXPECT_EQ(f.plaetze.Get(-1), nullptr);
  EXPECT_EQ(f.plaetze.Get(9), nullptr);

  // Place 3 was empty and moves to 2, and the editor from 4 moves to 3; hence the gap at 2
  // afterwards.
  f.plaetze.Geschlossen(2, true);
  EXPECT_EQ(f.plaetze.Get(1), &e1);
  EXPECT_EQ(f.plaetze.Get(2), nullptr);
  EXPECT_EQ(f.plaetze.Get(3), &e4);
  EXPECT_EQ(e4.variante, 3);
  EXPECT_EQ(f.plaetze.Get(4), nullptr);
  EXPECT_EQ(e1.variante, 1);

  // Closed without removing its variant: only its own place empties.
  f.plaetze.Geschlossen(1, false);
  EXPECT_EQ(f.plaetze.Get(1), nullptr);
  EXPECT_EQ(f.plaetze.Get(3), &e4);
  EXPECT_EQ(e4.variante, 3);
}

TEST(Editorplaetze, BeforeADeleteTheLaterEditorsTakeTheirInputOverFromTheTopDown) {
  Fixture f;
  Editor& e1 = f.Oeffne(1);
  f.Oeffne(2);
  f.Oeffne(3).unveraendert = true;  // removes variant 3 while 4 would still be open bottom-up
  f.Oeffne(4);
  ASSERT_TRUE(f.plaetze.OffenAb(2));
  // From the bottom up, editor 3 would remove its variant first, editor 4 would become 3, and the
  // log would read "OK 3" twice.
  ASSERT_TRUE(f.plaetze.UebernimmUeber(2));
  // Only the deleted variant's editor is discarded.
  f.plaetze.VerwirfAb(2);
  EXPECT_EQ(f.protokoll, (std::vector<std::string>{"OK 4", "OK 3", "verworfen 2"}));
  EXPECT_FALSE(f.plaetze.OffenAb(2));
  EXPECT_EQ(f.plaetze.Get(1), &e1);
}

TEST(Editorplaetze, AnEditorThatRefusesItsInputStopsTheDelete) {
  Fixture f;
  f.Oeffne(2);
  Editor& e3 = f.Oeffne(3);
  Editor& e4 = f.Oeffne(4);
  e4.verweigert = true;
  // Editor 4 is asked first and refuses, so editor 3 is never asked and both stay open.
  EXPECT_FALSE(f.plaetze.UebernimmUeber(2));
  EXPECT_EQ(f.protokoll, (std::vector<std::string>{"OK 4"}));
  EXPECT_EQ(f.plaetze.Get(3), &e3);
  EXPECT_EQ(f.plaetze.Get(4), &e4);
}

TEST(Editorplaetze, DiscardingClosesEveryEditorFromThatVariantUp) {
  Fixture f;
  f.Oeffne(1);
  f.Oeffne(3);
  EXPECT_FALSE(f.plaetze.OffenAb(4));
  f.plaetze.VerwirfAb(0);
  EXPECT_EQ(f.protokoll, (std::vector<std::string>{"verworfen 3", "verworfen 1"}));
  EXPECT_FALSE(f.plaetze.OffenAb(0));
  // The places still run from 0 to 3, the highest one opened: emptying them does not shorten the
  // row.
  EXPECT_EQ(f.plaetze.Anzahl(), 4);
}
