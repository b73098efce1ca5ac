#include "shell/GuideComponent.h"

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "data/DataTableCacheComponent.h"
#include "engine/Assets.h"
#include "engine/Binder.h"
#include "events/BagEvents.h"
#include "events/EquipmentEvents.h"
#include "events/FlowEvents.h"
#include "framework/SettingComponent.h"
#include "shell/panels/StoryPanel.h"
#include "state/GameDataComponent.h"
#include "state/Gifts.h"

namespace orv {
namespace {

constexpr char SaveKey[] = "GuideData";

namespace StarterKit {
/// Added to the profession's first row: armour, feet, ring, main weapon and off hand.
constexpr int EquipmentRows[] = {0, 3, 4, 7, 8};
constexpr int QualityLevel = 3, PropertiesLevel = 3, InlaySlots = 1;
constexpr int PotionRow = 10000003, PotionCount = 100;
constexpr int TokenRows[] = {GameDataComponent::StoreHouseDataRowID, GameDataComponent::SoulHealerDataRowID,
                             GameDataComponent::GroceriesDataRowID, GameDataComponent::SmithyDataRowID};
constexpr int TokenCount = 20;

/// What finds no empty grid is left out.
void Give(HeroProfessionType profession) {
    GameDataComponent& game = *MyGameEntry::MyGameData;
    const int firstRow = static_cast<int>(profession) * 100000000 + 2;
    for (const int offset : EquipmentRows) {
        if (!game.HasBagEmptyGrid()) continue;
        const std::int64_t resID =
            game.AddEquipmentToBag(firstRow + offset, QualityLevel, 0, PropertiesLevel, InlaySlots);
        Fire<RequestEquipEquipmentEventArgs>(resID, /*PlaySound*/ false);
    }
    if (game.HasBagEmptyGrid()) game.AddPotionToBag(PotionRow, PotionCount);
    for (const int row : TokenRows) {
        if (game.HasBagEmptyGrid()) game.AddGeneralResToBag(row, TokenCount, true);
    }
}
}  // namespace StarterKit

struct Announcement {
    SystemMessageType type;
    std::string text;
};

/// The line for the message log. None for gold, and for an entry whose row is missing.
std::optional<Announcement> Announce(const NewPlayerGiftData& gift) {
    const auto line = [&](SystemMessageType type, const char* key, const auto* row) -> std::optional<Announcement> {
        if (!row) return std::nullopt;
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
        if (e.ResultCallBack) e.ResultCallBack(given);
    });
}

void GuideComponent::InitAllData() {
    MyData = MyGameEntry::Setting->GetObject<GuideData>(SaveKey).value_or(GuideData{});
    AllGiftSet = FromJson<AllNewPlayerGiftData>(Assets::Read("Assets/GameMain/Configs/GiftPacks.json"));
}

void GuideComponent::OnRequestStartGuideEvent() {
    if (MyData.ShowBackGroundStory) return StartSelectHero();
    StoryPanel::Show([this] { MyData.ShowBackGroundStory = true; }, StartSelectHero);
}

void GuideComponent::OnShowHeroSuccessEvent() {
    const HeroProfessionType profession = MyGameEntry::MyGameData->CurrentHeroProfession();
    const bool hadKit = std::exchange(MyData.AddResStatus[profession], true);
    if (!hadKit && profession != HeroProfessionType::Null) StarterKit::Give(profession);
}

bool GuideComponent::OpenGift(int giftID) {
    const auto pack = std::ranges::find(AllGiftSet.GiftSet, giftID, &NewPlayerGiftDataSet::GiftID);
    if (pack == AllGiftSet.GiftSet.end()) return false;
    std::vector<Gifts::PackEntry> entries;
    for (const NewPlayerGiftData& gift : pack->AllGiftsSet) {
        Gifts::PackEntry& entry = entries.emplace_back(ItemOf(gift));
        if (const auto announcement = Announce(gift)) entry.Line.emplace(announcement->type, announcement->text);
    }
    return Gifts::OpenPack(entries);
}

}  // namespace orv
