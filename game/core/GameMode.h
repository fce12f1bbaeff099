#pragma once
// Which of its two modes the game is in (None until the first continent launches).
namespace game {

enum class GameMode { None = 0, ContinentGameplay = 1, ContinentSelection = 2 };

} // namespace game
