#include "ui/FormTools.h"

#include "shell/MyGameEntry.h"
#include "shell/Tools.h"
#include "state/GameDataComponent.h"
#include "ui/FormData.h"
#include "ui/SoundExtension.h"
#include "ui/UIExtension.h"

namespace orv {

std::string GoldPriceText(std::int64_t price) {
    const bool affordable = MyGameEntry::MyGameData->CurrentHeroGold() >= price;
    return ColorTool::Tint(ExtendTool::GetFormatNumber(price),
                           affordable ? GameDataComponent::HasGold : GameDataComponent::NotHasGold);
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

}  // namespace orv
