#pragma once

#include <QStyle>
#include <optional>
#include <span>

#include "platform/gui/BefehlsRouter.h"

// Where a window shows a command of its table: 0 and above is the menu at that position of
// the menu bar, in the order of the table.
namespace Befehlsort {
inline constexpr int Keiner = -1;         // runs, but the table puts it nowhere (added later)
inline constexpr int Taste = -2;          // a key of the window without a menu entry
inline constexpr int TasteUeberall = -3;  // a key in every window of the program
inline constexpr int Symbolleiste = -4;   // only on the tool bar
}  // namespace Befehlsort

// One command of a window, all in one place: its id (or a range of ids), what runs it, what
// decides its state, and where and how the window shows it: menu entry or key, and button of
// the tool bar.
template <class Ziel>
struct BefehlsEintrag {
  int id = 0;   // 0: a separator of the menu
  int bis = 0;  // the last id of a range, 0 for the one id
  // Runs the command; null when another link of the chain runs it (the entry only places it).
  void (*ausfuehren)(Ziel& ziel, int id) = nullptr;
  // Decides the state; false leaves it to the next link of the chain, and then a command that
  // runs is enabled.
  bool (*status)(Ziel& ziel, BefehlsStatus& status) = nullptr;
  int ort = Befehlsort::Keiner;
  const char* text = nullptr;
  const char* kurz = nullptr;     // the shortcut
  const char* hinweis = nullptr;  // the status-bar prompt
  bool abhaken = false;           // the entry shows a check mark
  // The picture of its button on the tool bar; none for no button. The buttons stand in the
  // order of the table, and a separator before the button where knopfNachTrenner says so.
  std::optional<QStyle::StandardPixmap> knopf = std::nullopt;
  bool knopfNachTrenner = false;

  bool Trenner() const { return id == 0; }
  bool Umfasst(int befehl) const {
    return id != 0 && (befehl == id || (bis != 0 && befehl >= id && befehl <= bis));
  }
};

// The command table of a window or of the application: the router's questions to it answered
// from the table.
template <class Ziel>
class Befehlstabelle {
 public:
  constexpr explicit Befehlstabelle(std::span<const BefehlsEintrag<Ziel>> eintraege) : eintraege_(eintraege) {}

  std::span<const BefehlsEintrag<Ziel>> Eintraege() const { return eintraege_; }

  // The entry of the command, null for none.
  const BefehlsEintrag<Ziel>* Finde(int id) const {
    for (const auto& e : eintraege_) {
      if (e.Umfasst(id)) return &e;
    }
    return nullptr;
  }
  // Whether the window itself runs the command.
  bool Hat(int id) const {
    const auto* e = Finde(id);
    return e && e->ausfuehren;
  }
  bool Ausfuehren(Ziel& ziel, int id) const {
    const auto* e = Finde(id);
    if (!e || !e->ausfuehren) return false;
    e->ausfuehren(ziel, id);
    return true;
  }
  bool Status(Ziel& ziel, BefehlsStatus& status) const {
    const auto* e = Finde(status.id);
    return e && e->status && e->status(ziel, status);
  }

 private:
  std::span<const BefehlsEintrag<Ziel>> eintraege_;
};
