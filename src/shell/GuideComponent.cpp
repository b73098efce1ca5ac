/*
 * Driven by events: the saved progress and the pack definitions are loaded when game data is
 * initialised, and progress is written back only when a save is announced. A flag set in between,
 * for the story or a starter kit, therefore lasts beyond the session only after the next save.
 * OpenGift does not pay anything itself; it turns a pack into entries, each with an optional line
 * for the log, and leaves the payment to Gifts.
 */
#include "shell/GuideComponent.h"

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Assets.h"
#include "engine/Binder.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "framework/SettingComponent.h"
#include "shell/panels/StoryPanel.h"
#include "state/Bag.h"
#include "state/GameDataComponent.h"
#include "state/Gifts.h"
#include "state/KnownRows.h"

namespace orv {
namespace {

constexpr char SaveKey[] = "GuideData";

struct Announcement {
    SystemMessageType type;
    std::string text;
};

/// The line for the message log. None for gold, and for an entry whose row is missing.
std::optional<Announcement> Announce(const NewPlayerGiftData& gift) {
    const auto line = [&](SystemMessageType type, const char* key, const auto* row) -> std::optional<Announcement> {
        if (!row) return std::nullopt;
        // The count is passed either way, and the pattern for equipment simply leaves it out. A
        // potion with count 3 ends in "x3", while a sword shows its name alone.
        const char* pattern = gift.Reward == RewardType::Equipment ? "：{0}" : "：{0} x{1}";
        return Announcement{type, Localize(key) + Format(pattern, Localize(row->NameLanguageKey), gift.Count)};
    };
    using enum SystemMessageType;
    const DataTableCacheComponent& tables = *MyGameEntry::MyDataTable;
    const int id = gift.DataRowID;
    switch (gift.Reward) {
        case RewardType::Equipment: return line(Equipment, "GetEquipment", tables.GetEquipment(id));
        case RewardType::InlayGem: return line(Gem, "GetGem", tables.GetInlayGemDataRow(id));
        case RewardType::StrengthGem: return line(Gem, "GetGem", tables.GetStrengthGemDataRow(id));
        case RewardType::Potion: return line(Potion, "GetPotion", tables.GetPotion(id));
        case RewardType::GeneralRes: return line(GeneralRes, "GetRes", tables.GetGeneralResDataRow(id));
        default: return std::nullopt;
    }
}

RewardItem ItemOf(const NewPlayerGiftData& gift) { return {gift.Reward, gift.DataRowID, gift.Count}; }

void StartSelectHero() {
    Fire<ShowOrHideLoadingUIFormEventArgs>(true);
    Fire<RequestStartSelectHeroEventArgs>();
}

}  // namespace

REGISTER_BEHAVIOUR(GuideComponent);

void GuideComponent::OnStart() {
    Subscribe<SaveGameDataEventArgs>([this] { MyGameEntry::Setting->SetObject(SaveKey, MyData); });
    Subscribe<StartInitGameDataEventArgs>(&GuideComponent::InitAllData);
    Subscribe<ShowHeroSuccessEventArgs>(&GuideComponent::OnShowHeroSuccessEvent);
    Subscribe<RequestStartGuideEventArgs>(&GuideComponent::OnRequestStartGuideEvent);
    Subscribe<RequestOpenGiftPackEventArgs>([this](const RequestOpenGiftPackEventArgs& e) {
        const bool given = OpenGift(e.GiftID);
        // The callback is optional, and the pack is opened with or without one.
        if (e.ResultCallBack) e.ResultCallBack(given);
    });
}

void GuideComponent::InitAllData() {
    // Without a save the player starts fresh, with the story unseen and no kit received.
    MyData = MyGameEntry::Setting->GetObject<GuideData>(SaveKey).value_or(GuideData{});
    AllGiftSet = FromJson<AllNewPlayerGiftData>(Assets::Read("Assets/GameMain/Configs/GiftPacks.json"));
}

void GuideComponent::OnRequestStartGuideEvent() {
    // Once the story has been closed, later starts go straight to selecting a hero.
    if (MyData.ShowBackGroundStory) return StartSelectHero();
    StoryPanel::Show([this] { MyData.ShowBackGroundStory = true; }, StartSelectHero);
}

void GuideComponent::OnShowHeroSuccessEvent() {
    const HeroProfessionType profession = MyGameEntry::MyGameData->CurrentHeroProfession();
    // The index operator adds an unknown profession as false, so the first showing yields false
    // and leaves true behind, and the next one yields true and gives nothing. The mark is set
    // before the kit is handed out, so an event raised meanwhile cannot give a second one. Null is
    // marked as well, but gets no kit.
    const bool hadKit = std::exchange(MyData.AddResStatus[profession], true);
    if (!hadKit && profession != HeroProfessionType::Null) Gifts::GiveStarterKit(profession);
}

bool GuideComponent::OpenGift(int giftID) {
    // If two packs share an id, the first one in the file is used.
    const auto pack = std::ranges::find(AllGiftSet.GiftSet, giftID, &NewPlayerGiftDataSet::GiftID);
    if (pack == AllGiftSet.GiftSet.end()) return false;
    std::vector<Gifts::PackEntry> entries;
    for (const NewPlayerGiftData& gift : pack->AllGiftsSet) {
        Gifts::PackEntry& entry = entries.emplace_back(ItemOf(gift));
        // A gift without an announcement stays in the pack; just its line is left empty.
        if (const auto announcement = Announce(gift)) entry.Line.emplace(announcement->type, announcement->text);
    }
    // The pack goes over in a single call, so that it can be given or refused as a whole.
    return Gifts::OpenPack(entries);
}

}  // namespace orv
