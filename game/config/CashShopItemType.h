#pragma once
// Shop items and skin ids, stored and compared as these integers; the gaps are part of the numbering.
// RateUsStatus and StarterPackOfferStatusEnum are stored answers of the player's offers.
namespace game {

enum class CashShopItemType {
    CrystalAds = 101,
    CrystalsSmall = 102,
    CrystalsMedium = 103,
    CrystalsBig = 104,
    MoneySmall = 201,
    MoneyMedium = 302,
    MoneyBig = 403,
    BoosterSmall = 451,
    BoosterMedium = 452,
    BoosterBig = 453,
    CitySkinDefault = 1000,
    CitySkinOne = 1001,
    CitySkinTwo = 1002,
    CitySkinThree = 1003,
    CarSkinDefault = 1100,
    CarSkinOne = 1101,
    CarSkinTwo = 1102,
    CarSkinThree = 1103,
    ColorSchemeDefault = 1200,
    ColorSchemeOne = 1201,
    ColorSchemeTwo = 1202,
    ColorSchemeThree = 1203,
};

enum class RateUsStatus { NeverShown = 0, Rated5 = 1, RatedLessThan5 = 2, Closed = 3 };

enum class StarterPackOfferStatusEnum { Pending = 0, InProgress = 1, Purchased = 2, Expired = 3 };

} // namespace game
