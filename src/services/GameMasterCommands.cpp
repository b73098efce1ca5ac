/*
 * Turns a typed text into one command for a GM. ExcuteCDK lowers the text, takes the first row of
 * Commands that matches, and passes what is left without the command word to that row's function.
 * Commands for single items meet in AddItem, which tests the row, the count and the room in the
 * bag before it grants anything. Text that matches no row is ignored.
 */
#include "services/GameMasterCommands.h"

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "events/ServiceEvents.h"
#include "framework/BaseComponent.h"
#include "framework/DebuggerComponent.h"
#include "services/AppStoreAppraiseComponent.h"
#include "services/ServiceSupport.h"
#include "shell/GameManagerComponent.h"
#include "shell/UIAutoFillAdaptationComponent.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "state/Equipment.h"
#include "state/Rewards.h"

namespace orv {
namespace {

constexpr int DefaultCount = 1000;
constexpr int SuitCount = 9;
constexpr int PiecesInSuit = 10;

/// The resource id that the player's units of the row have: 0 before the first, none when there is no such row.
std::optional<std::int64_t> StackOf(RewardType reward, int row) {
    const ResComponent& res = *MyGameEntry::MyRes;
    if (reward == RewardType::GeneralRes && Tables().GetGeneralResDataRow(row)) return res.GetGeneralResID(row);
    if (reward == RewardType::InlayGem && Tables().GetInlayGemDataRow(row)) return res.GetGemResID(row);
    if (reward == RewardType::StrengthGem && Tables().GetStrengthGemDataRow(row)) return res.GetGemResID(row);
    // Pieces of equipment share no stack: the 0 makes AddItem look for an empty grid.
    if (reward == RewardType::Equipment && Tables().GetEquipment(row)) return 0;
    if (reward != RewardType::Potion || !Tables().GetPotion(row)) return std::nullopt;
    const PotionData* potion = res.GetPotionDataByDataRowID(row);
    // A potion that exists in the table but not yet among the player's gives 0, unlike an unknown
    // row, which gives none.
    return potion ? potion->ResID : 0;
}

void AddItem(RewardType reward, std::string_view rowText, std::optional<int> count) {
    const std::optional<int> row = ParseInt(rowText);
    const auto stack = row ? StackOf(reward, *row) : std::nullopt;
    // An empty optional compares as less than any number, so a count that could not be parsed, as
    // in "addgeneralres_5_x", ends here together with 0 and negative ones.
    if (!stack || count < 1) return;
    // An id of 1 or more is a stack the player has already, so the question is whether the count
    // fits with it. Otherwise the item needs an empty grid.
    if (!(*stack >= 1 ? Bag::HasSpace(*stack, *count) : Bag::HasBagEmptyGrid())) {
        return ShowTip("Backpack space is insufficient");
    }
    Rewards::Grant({{reward, *row, *count}});
}

// Fixes the reward and the count at compile time, so that each use is a plain function that fits
// Command::run. The whole value is the row.
template <RewardType Reward, int Count = DefaultCount>
void Add(std::string_view value) {
    AddItem(Reward, value, Count);
}

void AddGeneralRes(std::string_view value) {
    // "5_20" gives 20 of row 5, and "5" alone gives 1000. A third part makes the command do
    // nothing.
    const auto parts = Split(value, '_');
    if (parts.size() > 2) return;
    AddItem(RewardType::GeneralRes, parts[0], parts.size() == 2 ? ParseInt(parts[1]) : DefaultCount);
}

/// The first piece of suit n is the row Base + 10 n.
template <int Base>
void AddSuit(std::string_view value) {
    // Text that is no number becomes 0 and fails the range test below.
    const int suit = ParseInt(value).value_or(0);
    if (suit < 1 || suit > SuitCount) return;
    RewardList pieces;
    for (int part = 0; part < PiecesInSuit; ++part) {
        // With a Base of 99999991, suit 2 takes the rows 100000011 to 100000020.
        pieces.push_back({RewardType::Equipment, Base + PiecesInSuit * suit + part, 1});
    }
    Rewards::Grant(pieces);
}

void StrengthenWornPieces(std::string_view) {
    Equipment::StrengthenWornToMax();
    ShowTipText("装备强化等级最大");
}

void InlayWornPieces(std::string_view value) {
    const DRInlayGem* gem = Tables().GetInlayGemDataRow(ParseInt(value).value_or(0));
    if (!gem) return;
    Equipment::InlayWorn(gem->Id);
    ShowTipText("装备镶嵌：" + Localize(gem->NameLanguageKey));
}

// The state is a template parameter because the table's functions receive nothing but the text.
template <bool On>
void ShowDebugger(std::string_view) {
    MyGameEntry::Debugger->SetActiveWindow(On);
    ShowTipText(On ? "启用调试窗口" : "禁用调试窗口");
}

template <bool On>
void IgnoreAds(std::string_view) {
    MyGameEntry::MyGameManager->IgnoreAds = On;
    ShowTipText(Format(On ? "启用忽略广告：{0}" : "禁用忽略广告：{0}", On));
}

void SetGameSpeed(std::string_view value) {
    const std::optional<float> speed = ParseFloat(value);
    if (!speed) return;
    MyGameEntry::Base->SetGameSpeed(*speed);
    // Reads the speed back, so that the tip shows the one in force and not the one typed.
    ShowTipText(Format("设置游戏速度：{0}", MyGameEntry::Base->GameSpeed()));
}

void CheckPlayTime(std::string_view) {
    EngineLog::Info("防沉迷");
    Fire<RequestTapTapAntiAddictionEventArgs>();
}

void FitCamera(std::string_view) {
    EngineLog::Info("相机");
    // Announces a new resolution without setting one, so that whatever listens for it runs again.
    Fire<SetScreenResolutionSuccessEventArgs>();
}

void OpenStorePage(std::string_view) { MyGameEntry::MyAppraise->ExcuteAppStroeAppraise(); }

void LogTopMargin(std::string_view) { EngineLog::Error("顶部空白百分比：{0}", MyGameEntry::MyUIFill->Fit.TopPercent); }

struct Command {
    /// A word that ends in "_" may stand anywhere, and the rest of the text is its value. Any other is the whole text.
    std::string_view word;
    // A plain function pointer keeps the table constexpr, so a lambda with captures does not fit
    // here.
    void (*run)(std::string_view value);

    bool Matches(std::string_view text) const {
        return word.ends_with('_') ? text.find(word) != text.npos : text == word;
    }
};

// The first match from the top wins, so a word ending in "_" that contains another such word has
// to stand above it. Words are written in lower case, as the text is lowered before the search.
constexpr Command Commands[] = {
    {"addgeneralres_", AddGeneralRes},
    {"addpotion_", Add<RewardType::Potion>},
    {"addinlaygem_", Add<RewardType::InlayGem>},
    {"addstrengthgem_", Add<RewardType::StrengthGem>},
    {"addequipment_", Add<RewardType::Equipment, 1>},
    {"addsoldierequipmentsuit_", AddSuit<99999991>},
    {"addmasterequipmentsuit_", AddSuit<199999991>},
    {"addassassinequipmentsuit_", AddSuit<299999991>},
    {"enabledebug", ShowDebugger<true>},
    {"disabledebug", ShowDebugger<false>},
    {"equipmentstrengthlevelmax", StrengthenWornPieces},
    {"equipmentinlay_", InlayWornPieces},
    {"enableignoreads", IgnoreAds<true>},
    {"disableignoreads", IgnoreAds<false>},
    {"setgamespeed_", SetGameSpeed},
    {"防沉迷", CheckPlayTime},
    {"相机", FitCamera},
    {"评分", OpenStorePage},
    {"顶部空白", LogTopMargin},
};

}  // namespace

void ExcuteCDK(std::string_view text) {
    if (!MyGameEntry::MyGameManager->IsGM()) return ShowTip("没有权限！");
    const std::string lower = Services::ToLower(text);
    const auto command = std::ranges::find_if(Commands, [&](const Command& known) { return known.Matches(lower); });
    // "setgamespeed_2" leaves "2", and so does "2setgamespeed_", as the word may stand anywhere. A
    // command that is the whole text gets an empty value.
    if (command != std::end(Commands)) command->run(ReplaceAll(lower, command->word, ""));
}

}  // namespace orv
