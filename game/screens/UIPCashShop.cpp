/*
 * Builds the shop window with its tabs and switches between them, reporting how often the shop
 * opens and how long each tab stays in view. The template fills lists that pair a tab with its
 * button, its selected look and its view, and OnCreation passes the resolved managers to the
 * views. Opening, tab clicks and the show itself all go through SetTabActive, which hides the
 * other views and restarts the clock. TrackCurrentTabClose reads that clock and _lastOpenedTab, so
 * it must run before either is overwritten.
 */
#include "game/screens/UIPCashShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SymbolGlyph.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/ui/UIM.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/progression/MCashShop.h"
#include "game/progression/MGiftFxSpawn.h"
#include "game/save/MData.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "game/screens/UIEBaseCashShopTab.h"
#include "game/screens/UIECashShopBaseItem.h"
#include "game/screens/UIECashShopTabCrystals.h"
#include "game/screens/UIECashShopTabMoney.h"
#include "game/services/MAds.h"
#include "game/world/MMeta.h"
#include "platform/localization/Localization.h"

namespace game {
namespace {

constexpr engine::Vector2 kCardSize{1000.0f, 1560.0f};
// The tab buttons start 170 below the card's top and are 110 high, so they end at 280 and the body
// begins 20 lower. Of the card's 1560 units, 1260 remain for rows.
constexpr float kBodyTop = -300.0f; // below the header and the tab buttons
constexpr engine::Vector2 kRowSize{920.0f, 200.0f};
using Options = UIECashShopBaseItem::PurchaseOptions;

// Gives a tab the card's full area except the strip above kBodyTop. Each view gets its own root,
// so that a whole tab can be switched on or off with one object.
engine::GameObject* TabRoot(engine::GameObject* card, const char* name) {
    engine::RectTransform* rect = ScreenLayout::Stretch(card, name);
    rect->SetOffsetMax({0.0f, kBodyTop});
    return rect->GetGameObject();
}

} // namespace

tessmark::ObjectTemplate UIPCashShop::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* shop = root.AddComponent<UIPCashShop>();
        // As a raycast target the dimmed background catches taps beside the card, so they do not
        // reach what lies behind the shop.
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card =
            ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -10.0f}, kCardSize, ScreenPalette::Panel())->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {kCardSize.x, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        ScreenLayout::Icon(header->GetGameObject(), "Cart", {0.0f, 0.5f}, {90.0f, 0.0f}, 96.0f, ScreenLayout::Emoji("🛒"));
        ScreenLayout::Label(header->GetGameObject(), "Title", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {640.0f, 110.0f},
                            platform::Localization::Get("Shop"), ScreenPalette::kTitleSize, ScreenPalette::LightText(), true);
        tessmark::PIButton* close = ScreenLayout::Button(header->GetGameObject(), "Close", {1.0f, 0.5f}, {1.0f, 0.5f}, {-24.0f, 0.0f},
                                                         {104.0f, 104.0f}, ScreenPalette::Warning());
        engine::RectTransform* cross = ScreenLayout::Stretch(close->GetGameObject(), "Cross");
        // Insets the cross from the button's edges: 22 units left, right and top, 30 at the
        // bottom, leaving 60 by 52 of the 104 unit square.
        cross->SetOffsetMin({22.0f, 30.0f});
        cross->SetOffsetMax({-22.0f, -22.0f});
        ScreenLayout::Fill(cross, ScreenPalette::LightText())->SetSprite(ScreenLayout::Symbol(engine::SymbolGlyph::Close));
        shop->_closeButton = close;

        // Tab buttons: the shown one in the header's colour, the others light.
        const std::vector<std::pair<CashShopTabs, std::pair<const char*, const char*>>> tabs = {
            {CashShopTabs::Crystals, {"💎", "Crystals"}}, {CashShopTabs::Money, {"💰", "Money"}}};
        const float tabWidth = 440.0f;
        for (size_t i = 0; i < tabs.size(); ++i) {
            // Centres the row of buttons for whatever number of tabs the list holds. With two tabs
            // the factors are -0.5 and 0.5 and the step is 460, so x is -230 and 230, with a gap
            // of 20 between the buttons.
            const float x = (static_cast<float>(i) - (static_cast<float>(tabs.size()) - 1.0f) / 2.0f) * (tabWidth + 20.0f);
            tessmark::PIButton* button = ScreenLayout::Button(card, "TabButton", {0.5f, 1.0f}, {0.5f, 1.0f}, {x, -170.0f},
                                                              {tabWidth, 110.0f}, engine::Color::FromBytes(214, 222, 230));
            // SetTabActive switches only this overlay; the light button under it never changes
            // colour.
            engine::RectTransform* selected = ScreenLayout::Stretch(button->GetGameObject(), "Selected");
            ScreenLayout::Fill(selected, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
            ScreenLayout::Icon(button->GetGameObject(), "Icon", {0.0f, 0.5f}, {70.0f, 0.0f}, 72.0f, ScreenLayout::Emoji(tabs[i].second.first));
            ScreenLayout::Label(button->GetGameObject(), "Label", {0.0f, 0.5f}, {0.0f, 0.5f}, {120.0f, 0.0f}, {300.0f, 80.0f},
                                platform::Localization::Get(tabs[i].second.second), ScreenPalette::kButtonSize, ScreenPalette::BodyText(),
                                true, engine::TextAnchor::MiddleLeft);
            // Buttons, looks and views are separate lists matched by the tab key, not by index. A
            // new tab needs an entry in each of them, or it would lack a button, a highlight or
            // content.
            shop->_tabButtonsDictionary.emplace_back(tabs[i].first, button);
            shop->_tabSelectedLooks.emplace_back(tabs[i].first, selected->GetGameObject());
        }

        // Crystals: the crystals for an advertisement, then three packs.
        engine::GameObject* crystalsRoot = TabRoot(card, "CrystalsTab");
        auto* crystals = crystalsRoot->AddComponent<UIECashShopTabCrystals>();
        const std::vector<std::tuple<CashShopItemType, Options, const char*>> crystalItems = {
            {CashShopItemType::CrystalAds, Options::ForAd, "CrystalsForAd"},
            {CashShopItemType::CrystalsSmall, Options::DirectOnly, "Crystals"},
            {CashShopItemType::CrystalsMedium, Options::DirectOnly, "Crystals"},
            {CashShopItemType::CrystalsBig, Options::DirectOnly, "Crystals"}};
        for (size_t i = 0; i < crystalItems.size(); ++i) {
            const auto& [type, option, title] = crystalItems[i];
            // Icons go by row position, so reordering crystalItems also changes which icon a pack
            // gets. Any row after the third gets the crown.
            const char* icon = i == 0 ? "🎁" : i == 1 ? "💎" : i == 2 ? "💰" : "👑";
            // Rows are 200 high and placed every 220, which leaves 20 between them. The four rows
            // start at -20, -240, -460 and -680.
            UIECashShopBaseItem* item = UIECashShopBaseItem::Create(crystalsRoot, "Item", {0.0f, -20.0f - 220.0f * static_cast<float>(i)},
                                                                    kRowSize, type, option, icon, platform::Localization::Get(title));
            crystals->CrystalItems.emplace_back(type, item);
        }
        shop->_tabDictionary.emplace_back(CashShopTabs::Crystals, crystals);

        // Money: the packs at this continent's level, then the boosters.
        engine::GameObject* moneyRoot = TabRoot(card, "MoneyTab");
        auto* money = moneyRoot->AddComponent<UIECashShopTabMoney>();
        money->MoneyContinentLabel = ScreenLayout::Label(moneyRoot, "Continent", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -10.0f},
                                                         {900.0f, 60.0f}, "", ScreenPalette::kBodySize, ScreenPalette::BodyText(), true);
        const std::vector<std::pair<CashShopItemType, const char*>> moneyItems = {
            {CashShopItemType::MoneySmall, "💵"}, {CashShopItemType::MoneyMedium, "💰"}, {CashShopItemType::MoneyBig, "🏦"}};
        const std::vector<std::pair<CashShopItemType, const char*>> boosterItems = {
            {CashShopItemType::BoosterSmall, "⚡"}, {CashShopItemType::BoosterMedium, "⚡"}, {CashShopItemType::BoosterBig, "🚀"}};
        // Starts below the continent label, which takes the space from 10 to 70. Both loops share
        // y, so the boosters continue where the money packs end. Six rows of 180 at steps of 196
        // put the last one at -1060, ending at -1240, just inside the 1260 unit body. A seventh
        // row would not fit.
        float y = -80.0f;
        for (const auto& [type, icon] : moneyItems) {
            money->MoneyItems.emplace_back(type, UIECashShopBaseItem::Create(moneyRoot, "Item", {0.0f, y}, {kRowSize.x, 180.0f}, type,
                                                                             Options::ForCrystalsOnly, icon, platform::Localization::Get("Money")));
            y -= 196.0f;
        }
        for (const auto& [type, icon] : boosterItems) {
            money->BoosterItems.emplace_back(type, UIECashShopBaseItem::Create(moneyRoot, "Item", {0.0f, y}, {kRowSize.x, 180.0f}, type,
                                                                               Options::ForCrystalsOnly, icon,
                                                                               platform::Localization::Get("Booster") + " x2"));
            y -= 196.0f;
        }
        shop->_tabDictionary.emplace_back(CashShopTabs::Money, money);
        // Every view starts inactive, and SetTabActive later shows the one that is wanted.
        for (auto& [tab, view] : shop->_tabDictionary) view->GetGameObject()->SetActive(false);
    };
    return result;
}

// The views are initialised together once all managers have resolved, so none of them is handed a
// partly filled set. The handle guards against the shop being destroyed during the awaits.
engine::Task<void> UIPCashShop::OnCreation() {
    engine::Handle<UIPCashShop> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    MData* data = co_await tessmark::Managers::ResolveAsync<MData>();
    MAnalytics* analytics = co_await tessmark::Managers::ResolveAsync<MAnalytics>();
    MMeta* meta = co_await tessmark::Managers::ResolveAsync<MMeta>();
    MCashShop* cashShop = co_await tessmark::Managers::ResolveAsync<MCashShop>();
    MGiftFxSpawn* giftFx = co_await tessmark::Managers::ResolveAsync<MGiftFxSpawn>();
    MAds* ads = co_await tessmark::Managers::ResolveAsync<MAds>();
    if (!self) co_return;
    _mAds = ads;
    _openNumberCounter = 0;
    for (auto& [tab, view] : _tabDictionary) view->Init(config, data, analytics, meta, cashShop, giftFx);
}

// Returns null for a tab the template did not build, such as Skins, or for LastOpened, which is a
// request and not a tab. Callers have to check. Tab below behaves the same way.
engine::Button* UIPCashShop::TabButton(CashShopTabs tab) const {
    for (const auto& [key, button] : _tabButtonsDictionary)
        if (key == tab) return button;
    return nullptr;
}

UIEBaseCashShopTab* UIPCashShop::Tab(CashShopTabs tab) const {
    for (const auto& [key, view] : _tabDictionary)
        if (key == tab) return view;
    return nullptr;
}

void UIPCashShop::OpenFromShopButton() {
    // Does nothing when the shop panel cannot be resolved.
    if (UIPCashShop* shop = tessmark::UIM::ResolveUIEntity<UIPCashShop>()) shop->Show(CashShopTabs::LastOpened);
}

// LastOpened is replaced by the remembered tab here, so it never ends up in _lastOpenedTab by this
// path. The base call is qualified because this overload hides the inherited Show. The tab comes
// out right whether OnShowBegin runs during that call or later: in the first case the next line
// overrides the old tab, in the second OnShowBegin reads the new one.
void UIPCashShop::Show(CashShopTabs openWithTab) {
    tessmark::TaskExtension::RunParallel(UIEntity::Show(true));
    SetTabActive(openWithTab == CashShopTabs::LastOpened ? _lastOpenedTab : openWithTab, true);
}

void UIPCashShop::OnShowBegin() {
    // Reported before the increment, so the first opening after creation is sent as 0, the second
    // as 1.
    if (MAnalytics* analytics = tessmark::Managers::Resolve<MAnalytics>()) analytics->TrackShopOpened(_openNumberCounter);
    ++_openNumberCounter;
    // Covers a show that did not come through Show(CashShopTabs): the remembered tab appears and
    // its clock starts.
    SetTabActive(_lastOpenedTab, true);
    ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(_closeButton).Subscribe([this] {
        // Reported when closing starts, so the hide animation does not count as viewing time.
        TrackCurrentTabClose();
        tessmark::TaskExtension::RunParallel(Hide(true));
    }));
    // The init-capture copies the key into the handler. A structured binding cannot be captured by
    // its plain name before C++20, and a reference to it would not outlive the loop.
    for (auto& [tab, button] : _tabButtonsDictionary)
        ButtonsBindingsDisposables().Add(tessmark::IObservableExtension::OnClickAsObservable(button).Subscribe(
            [this, tab = tab] { SetTabActive(tab, false); }));
}

// onShopOpen tells an opening from a switch. On opening, the clock still holds the time of an
// earlier visit, so reporting a close would count the time the shop was shut.
void UIPCashShop::SetTabActive(CashShopTabs tab, bool onShopOpen) {
    // Has to run before the next two assignments, as it reads both. If crystals opened at 100 s
    // and money is clicked at 112 s, it reports 12 s for "crystals", and the clock then restarts
    // at 112. A click on the tab already shown also reports and restarts.
    if (!onShopOpen) TrackCurrentTabClose();
    _tabOpenedTime = engine::Time::RealtimeSinceStartup();
    _lastOpenedTab = tab;
    for (auto& [key, view] : _tabDictionary) {
        if (key == tab)
            view->Show();
        else
            view->Hide();
    }
    for (auto& [key, look] : _tabSelectedLooks) look->SetActive(key == tab);
}

// These strings are the names sent to analytics, so changing one splits the tab's statistics.
// Values without a case, LastOpened among them, come out as "unknown".
const char* UIPCashShop::TabAnalyticsName(CashShopTabs tab) {
    switch (tab) {
    case CashShopTabs::Crystals: return "crystals";
    case CashShopTabs::Money: return "money";
    case CashShopTabs::Skins: return "skins";
    default: return "unknown";
    }
}

void UIPCashShop::TrackCurrentTabClose() {
    // Real time since startup, so pausing or slowing the game does not alter the measured
    // duration. The subtraction is done in double and narrowed afterwards, which keeps short spans
    // exact even after a long session.
    const double seconds = engine::Time::RealtimeSinceStartup() - _tabOpenedTime;
    if (MAnalytics* analytics = tessmark::Managers::Resolve<MAnalytics>())
        analytics->TrackShopTabOpenedFor(TabAnalyticsName(_lastOpenedTab), static_cast<float>(seconds));
}

// The views are hidden only when the hide has finished, so the card does not go blank while it
// closes. _lastOpenedTab is left alone, which lets the next opening return to the same tab.
void UIPCashShop::OnHideEnd() {
    for (auto& [tab, view] : _tabDictionary) view->Hide();
}

} // namespace game
