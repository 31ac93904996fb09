#pragma once

#include <vector>

#include "platform/gui/BefehlsRouter.h"

// Stands first in the command chain and records every command that reaches it, taking each.
struct Befehlsspion : BefehlsZiel {
  bool OnBefehl(int id) override {
    befehle.push_back(id);
    return true;
  }
  bool HatBefehl(int) const override { return true; }
  std::vector<int> befehle;
};
