#pragma once
// The state of a continent, stored and compared as an integer: Active is the one being played,
// Inactive shows only its flat cover, Preview shows the cover with its progress fill (selection).
namespace game {

enum class ContinentState { Active = 0, Inactive = 1, Preview = 2 };

} // namespace game
