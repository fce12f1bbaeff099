#pragma once
// The kinds of full-screen advertisement; the values are the ones analytics and the mediation use.
namespace game {

enum class AdType { Interstitial = 0, Rewarded = 1 };

} // namespace game
