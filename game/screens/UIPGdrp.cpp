/*
 * Builds a modal card with a text, two links and an accept button, and connects the buttons once
 * the popup is fully shown. The template's lambda creates the objects and stores the three buttons
 * that OnShowEnd binds later. OnCreation copies the URL settings, which OpenPrivacyPolicy reads at
 * the moment of a press. Accepting raises the event first and then starts the hide, so the answer
 * does not depend on the popup having closed.
 */
#include "game/screens/UIPGdrp.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/core/Managers.h"
#include "framework/ui/PIButton.h"
#include "framework/utilities/IObservableExtension.h"
#include "framework/utilities/TaskExtension.h"
#include "game/config/MConfig.h"
#include "game/core/Events.h"
#include "game/screens/ScreenLayout.h"
#include "game/screens/ScreenPalette.h"
#include "platform/localization/Localization.h"

namespace game {
namespace {
const engine::Color kLink = engine::Color::FromBytes(36, 110, 190);
} // namespace

tessmark::ObjectTemplate UIPGdrp::MakeTemplate() {
    tessmark::ObjectTemplate result;
    result.Name = TEMPLATE_NAME;
    result.Build = [](engine::GameObject& root) {
        ScreenLayout::EntityRoot(root);
        auto* popup = root.AddComponent<UIPGdrp>();
        // The dim takes the presses around the card: nothing under the popup can be touched.
        ScreenLayout::Fill(ScreenLayout::Stretch(&root, "Dim"), ScreenPalette::Dim())->RaycastTarget = true;
        engine::GameObject* card = ScreenLayout::Card(&root, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.0f}, {900.0f, 1080.0f},
                                                      ScreenPalette::Panel())
                                       ->GetGameObject();
        engine::RectTransform* header = ScreenLayout::Rect(card, "Header", {0.5f, 1.0f}, {0.5f, 1.0f}, {}, {900.0f, 150.0f});
        ScreenLayout::Fill(header, ScreenPalette::Header(), ScreenPalette::kCornerRadius);
        // The texts are looked up once, while the popup is being built; nothing in this class
        // updates them afterwards.
        ScreenLayout::Label(header, platform::Localization::Get("GdprTitle"), ScreenPalette::kTitleSize, ScreenPalette::LightText(),
                            true);
        ScreenLayout::Icon(card, "Shield", {0.5f, 1.0f}, {0.0f, -300.0f}, 190.0f, ScreenLayout::Emoji("🛡️"));
        // The card's parts are stacked by hand from its top edge: the body covers 420 to 670, the
        // first link 690 to 770 and the second 780 to 850. The accept button is placed from the
        // bottom and its top edge is at 1080 - 60 - 150 = 870. A change to one height has to be
        // carried through to the others.
        engine::Text* body = ScreenLayout::Label(card, "Body", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -420.0f}, {800.0f, 250.0f},
                                                 platform::Localization::Get("GdprBody"), ScreenPalette::kBodySize,
                                                 ScreenPalette::BodyText());
        // The body is a running text in an 800-unit column, so it has to break into lines.
        body->SetWrap(true);

        tessmark::PIButton* link1 = ScreenLayout::Button(card, "LinkButton1", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -690.0f},
                                                         {700.0f, 80.0f}, ScreenPalette::Panel());
        ScreenLayout::ButtonLabel(link1, platform::Localization::Get("GdprPrivacyPolicy"), ScreenPalette::kBodySize, kLink);
        tessmark::PIButton* link2 = ScreenLayout::Button(card, "LinkButton2", {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -780.0f},
                                                         {700.0f, 70.0f}, ScreenPalette::Panel());
        ScreenLayout::ButtonLabel(link2, platform::Localization::Get("GdprReadMore"), ScreenPalette::kSmallSize, kLink);
        tessmark::PIButton* accept = ScreenLayout::Button(card, "AcceptButton", {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 60.0f},
                                                          {600.0f, 150.0f}, ScreenPalette::Go());
        ScreenLayout::ButtonLabel(accept, platform::Localization::Get("GdprAccept"));
        popup->_acceptButton = accept;
        popup->_linkButton1 = link1;
        popup->_linkButton2 = link2;
    };
    return result;
}

engine::Task<void> UIPGdrp::OnCreation() {
    engine::Handle<UIPGdrp> self(this);
    MConfig* config = co_await tessmark::Managers::ResolveAsync<MConfig>();
    // If the popup is gone or the configuration is missing, the copy keeps its default value and a
    // press on a link only logs an error.
    if (!self || config == nullptr || config->Urls() == nullptr) co_return;
    _urlsConfig = *config->Urls();
}

// Finishes at once, as does HideAnimation: the popup appears and disappears without a transition.
engine::Task<void> UIPGdrp::ShowAnimation(engine::CancellationToken) { co_return; }

engine::Task<void> UIPGdrp::HideAnimation(engine::CancellationToken) { co_return; }

void UIPGdrp::OpenPrivacyPolicy() const {
    // The check is made at each press, not at binding, because the copy may arrive after the
    // buttons are bound.
    if (_urlsConfig.PrivacyPolicyUrl.empty()) {
        LogError("UrlsConfig.json: PrivacyPolicyUrl is empty; nothing to open");
        return;
    }
    engine::UrlOpener::Open(_urlsConfig.PrivacyPolicyUrl);
}

void UIPGdrp::OnShowEnd() {
    engine::CompositeDisposable& bag = ButtonsBindingsDisposables();
    // Only the first press counts, so a quick double tap can't raise the event or start the hide
    // twice.
    bag.Add(tessmark::IObservableExtension::OnFirstClickAsObservable(_acceptButton).Subscribe([this](const engine::Unit&) {
        Events::GDPRAccepted().Execute();
        // The click handler can't wait for a task, so the hide runs on its own.
        tessmark::TaskExtension::RunParallel(Hide(true));
    }));
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_linkButton1).Subscribe([this](const engine::Unit&) {
        OpenPrivacyPolicy();
    }));
    // Both links lead to the same page; they differ in label and size only. Being plain click
    // bindings, they answer repeated presses.
    bag.Add(tessmark::IObservableExtension::OnClickAsObservable(_linkButton2).Subscribe([this](const engine::Unit&) {
        OpenPrivacyPolicy();
    }));
}

} // namespace game
