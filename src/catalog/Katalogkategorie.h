#pragma once

// The [Kategorie] of a catalogue row that the user stored himself (of a material: the
// category "Benutzerdefiniert"); the program's own rows carry other numbers. Only such rows
// may be deleted.
namespace Katalogkategorie {
inline constexpr int kBenutzer = 0;
}  // namespace Katalogkategorie
