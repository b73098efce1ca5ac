// A save whose numbers have been overwritten must still load and play without an error line.
#include <random>

#include "driver/player/Player.h"
#include "events/HeroEvents.h"
#include "framework/Files.h"
#include "framework/SettingComponent.h"
#include "state/Bag.h"
#include "state/Skills.h"
#include "state/Writable.h"
#include "support/MainScreenTest.h"

namespace orv {
namespace {

struct Damage {
    std::string Replacement;
    /// One in so many of the numbers is replaced.
    unsigned Rarity;
};

void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.Replacement << " in 1 of " << damage.Rarity; }

// Copies the JSON in steps of one character, except that a number outside quotes is taken whole,
// up to the next comma or closing bracket. Quoted numbers, such as numeric keys, survive: with -1
// in 1 of 1, {"10031":3} becomes {"10031":-1}.
std::string Damaged(std::string_view json, const Damage& damage) {
    // The fixed seed picks the same numbers on each run, so a failure can be repeated.
    std::mt19937 random(1);
    std::string text;
    bool isQuoted = false;
    for (std::size_t at = 0; at < json.size();) {
        const bool isNumber = !isQuoted && std::isdigit(static_cast<unsigned char>(json[at]));
        // With no delimiter left this is npos: substr then takes the rest, and the loop ends.
        const std::size_t end = isNumber ? json.find_first_of(",]}", at) : at + 1;
        isQuoted ^= json[at] == '"';
        // A draw is made for numbers alone. At a Rarity of 1 the remainder is always 0, so each of
        // them is replaced.
        text += isNumber && random() % damage.Rarity == 0 ? damage.Replacement : json.substr(at, end - at);
        at = end;
    }
    return text;
}

class DamagedSave : public MainScreenTest, public testing::WithParamInterface<Damage> {
protected:
    /// Something of every kind that a save can hold.
    void FillSave() {
        HeroData& hero = Write().CurrentHeroData();
        Bag::AddEquipmentToBag(100000001, 3, 2, 2, 2);
        Bag::AddGemToBag(GemType::InlayGem, 1000001, 5);
        Bag::AddMagicLight(5, false);
        Fire<RequestHeroLearnAllSkillEventArgs>();
        // Needs the skills learned by the event above, as at(0) throws on an empty set.
        hero.FunctionSlotData[1] = {1, FunctionSlotType::Skill, Skills::GetHeroAllActiveSkillIDSet().at(0)};
        hero.MyPartner.ActivePartnerResID = hero.MyPartner.SelectPartnerResID;
        hero.ScrollData.ScrollDataSet.push_back({PropertiesScrollType::HpScroll});
        hero.AllTimeBuffSet.push_back({1, {.HpValueBuff = 10}, 100});
        hero.MySoulData.MapSoulDataSet[0] = {0, 10};
        hero.MySoulSacrifice.SoulSacrificeSet[SoulSacrificeType::Fury] = 5;
        hero.MapData.CurrentMapIndex = 1;
        State().SetMapChallengeData(0, 0, 100);
        Write().IsDeblockBywork() = true;
        Write().MapExplorationStatus() = ExplorationStatusType::DoingExploration;
        Write().MapExploration().CachedPaoPaoProperteisSet = Write().MapExploration().PaoPaoProperteisSet;
        Write().MapExploration().RewardDataSet[10031] = 3;
    }

    // The path is asked for while the game still runs, and the damage is written after Quit, when
    // that game can no longer save over it. All three documents must be in the store, since the
    // pointer from GetJson is dereferenced.
    void QuitAndDamage() {
        const std::filesystem::path file = MyGameEntry::Setting->FilePath();
        Quit();
        std::error_code error;
        KeyValueStore store = KeyValueStore::Parse(ReadWholeFile(file, error).value()).value();
        for (const char* key : {"MyGameData", "MyResData", "MyStoreHouseData"})
            store.SetJson(key, Damaged(*store.GetJson(key), GetParam()));
        ASSERT_FALSE(WriteFileAtomically(file, store.Serialize()));
    }
};

TEST_P(DamagedSave, LoadsAndPlays) {
    FillSave();
    QuitAndDamage();
    Enter();
    // A piece whose only place was overwritten has no owner, which the load reports.
    Game().Logged().TakeErrors("清理装备错误数据");
    // An overwritten last-play time reads as a long absence, which is paid for first.
    Game().Wait(1);
    // Whether this window shows depends on which numbers were hit.
    if (Game().Find("OffLineRewardUIForm")) Game().Tap("OffLineRewardUIForm/m_btnClose");

    for (const char* tab : {"Log", "Bag", "Task", "Partner", "WorkShop", "ByworkWindow", "Shop"}) {
        Game().Tap(Format("MainUIForm/m_btn{0}", tab));
        Game().Wait(0.2f);
    }
    Play(Game(), 20);
}

// A Rarity of 1 leaves no unquoted number as it was; 3 and 15 mix damaged values with intact ones
// that may no longer agree with them.
INSTANTIATE_TEST_SUITE_P(Numbers, DamagedSave,
                         testing::Values(Damage{"null", 1}, Damage{"-1", 1}, Damage{"9999", 1}, Damage{"9999", 3},
                                         Damage{"-1", 15}));

}  // namespace
}  // namespace orv
