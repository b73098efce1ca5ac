/*
 * Shared steps for forms: colouring a price by what the hero can pay, offering an advert, and
 * wiring buttons to an action with a sound. The wiring functions add handlers to Clicked, so they
 * belong in set-up that runs once.
 */
#include "ui/FormTools.h"

#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/KnownRows.h"
#include "ui/UGuiForm.h"

namespace orv {

// A price equal to the gold held counts as payable: with 100 gold, 100 passes and 101 does not.
Color GoldPriceColor(std::int64_t price) {
    return State().CurrentHeroGold() >= price ? KnownRows::HasGold : KnownRows::NotHasGold;
}

std::string GoldPriceText(std::int64_t price) {
    return ColorTool::Tint(ExtendTool::GetFormatNumber(price), GoldPriceColor(price));
}

void OfferAd(std::string adLabel, std::string title, std::string content, std::function<void()> onReward) {
    UIExtension::OpenUIForm(UIFormId::MessageUIForm, MessageUIFormData{.Title = std::move(title),
                                                                       .Content = std::move(content),
                                                                       .AdLabel = std::move(adLabel),
                                                                       .DOnWatchAdCallBack = std::move(onReward)});
}

void OnClickWithSound(Button& button, std::function<void()> action, UISoundID sound) {
    button.Clicked.Add([action = std::move(action), sound] {
        action();
        SoundExtension::PlayUISound(sound);
    });
}

// The handler keeps a reference to the form, so the form must live as long as the button can be
// clicked.
void CloseOnClick(Button& button, UGuiForm& form) {
    OnClickWithSound(
        button, [&form] { form.Close(true); }, UISoundID::CloseButton);
}

void OnChoose(const std::vector<Button*>& tabs, UISoundID sound, const std::function<void(int index)>& choose) {
    for (int i = 0; i < Count(tabs); ++i) {
        // Captures by copy, so each handler keeps its own `i` and `choose` after this call
        // returns.
        tabs[i]->Clicked.Add([=] {
            SoundExtension::PlayUISound(sound);
            choose(i);
        });
    }
}

void MarkChosen(const std::vector<Button*>& buttons, int index) {
    for (int i = 0; i < Count(buttons); ++i) buttons[i]->GetNode().Child("On").SetActive(i == index);
}

}  // namespace orv
