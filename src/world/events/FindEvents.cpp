// Things that can be had for some work: gathered, opened or mined.
#include "events/SideJobEvents.h"
#include "state/Bag.h"
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

// Base of the events that pay out a random reward: it checks the bag before the price and hands
// the settings' reward set over together with the message.
template <class Settings>
class FindEvent : public RandomEventOf<Settings> {
public:
    using RandomEventOf<Settings>::RandomEventOf;

protected:
    // The order matters: with no room in the bag the base's Pay is not run, so nothing is paid for
    // a find that could not be carried.
    bool Pay() override { return Bag::CheckBagRoom() && RandomEventOf<Settings>::Pay(); }

    void GiveFind(std::string_view message) {
        this->Report(this->Words(message));
        Fire<RequestExcuteRandomRewardEventArgs>(this->m_settings.RandomRewardSet);
    }
};

// One class serves five events, because it needs nothing beyond the settings that they share.
class Gathering : public FindEvent<FindEventSettings> {
public:
    using FindEvent::FindEvent;

private:
    Routine Outcome() override {
        GiveFind("Message");
        FinishNode();
        co_await FadeOut();
    }
};

class Chest : public FindEvent<MapRandomEvent_12> {
public:
    using FindEvent::FindEvent;

private:
    Routine Outcome() override {
        // The reward waits for the animation to report its end, so it does not appear before the
        // lid is open.
        co_await PlayUntil("Open", "Finished");
        GiveFind("Message");
        FinishNode();
    }
};

class Coffin : public FindEvent<MapRandomEvent_24> {
public:
    using FindEvent::FindEvent;

private:
    Routine Outcome() override {
        co_await PlayUntil("Open", "Finished");
        // An empty coffin finishes the node as well, so there is one try. Room in the bag was
        // required either way, as Pay runs before the draw.
        if (Random::Chance(m_settings.RewardProbability)) {
            GiveFind("Message_0");
        } else {
            Report(Words("Message_1"));
        }
        FinishNode();
    }
};

class OreVein : public RandomEventOf<MapRandomEvent_36> {
public:
    using RandomEventOf::RandomEventOf;

private:
    /// Draws one of the ores open at the hero's difficulty.
    void Prepare() override {
        // The two lists run in parallel: `indices` holds each open ore's place in the settings. If
        // the ores need difficulty 0, 3 and 1 and the hero is at 1, the lists hold ores 0 and 2,
        // and drawing the second gives index 2.
        std::vector<OreInfo> ores;
        std::vector<int> indices;
        for (int index = 0; index < Count(m_settings.AllOreInfoSet); ++index) {
            const OreInfo& ore = m_settings.AllOreInfoSet[index];
            if (ore.NeedDifficultyLevel > State().CurrentHeroDifficultyLevel()) continue;
            ores.push_back(ore);
            indices.push_back(index);
        }
        const OreInfo* ore = RandomTool::PickByWeight(ores, &OreInfo::RandomWeight);
        // The subtraction needs a pointer into `ores` itself, so the draw must be made from this
        // list and not from a copy. A null pointer means that nothing was drawn, and the vein then
        // has neither name nor animation.
        m_oreIndex = ore ? std::optional(indices[ore - ores.data()]) : std::nullopt;
        if (!ore) return;
        m_txtName->SetText(Localize(ore->MineNameLanguage));
        MyAnimation->Play(ore->MineNameLanguage, true, false);
    }

    // Only asks whether the ore can be mined; the mining itself is left to Outcome. A vein without
    // an ore just closes its dialog.
    bool Pay() override {
        if (!m_oreIndex) {
            CloseDialog();
            return false;
        }
        return RandomEvents::CheckMine(*m_oreIndex);
    }

    Routine Outcome() override {
        Report(Words("Message"));
        // The index is set here, because Pay refuses without one.
        RandomEvents::Mine(*m_oreIndex);
        co_await FadeOut();
    }

    /// The ore drawn, among the settings' ores.
    std::optional<int> m_oreIndex;
};

using enum RandomEventTraits::IdleMode;
using Set = MapRandomEventSet;

// OreVein is registered with FinishedAtShow, and its Outcome accordingly makes no call to
// FinishNode.
[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<Gathering>("RandomEvent_2_Entity", {}, &Set::m_randomEvent_2),
    RegisterRandomEvent<Gathering>("RandomEvent_3_Entity", {}, &Set::m_randomEvent_3),
    RegisterRandomEvent<Gathering>("RandomEvent_13_Entity", {}, &Set::m_randomEvent_13),
    RegisterRandomEvent<Gathering>("RandomEvent_21_Entity", {}, &Set::m_randomEvent_21),
    RegisterRandomEvent<Gathering>("RandomEvent_22_Entity", {IdleLoop}, &Set::m_randomEvent_22),
    RegisterRandomEvent<Chest>("RandomEvent_12_Entity", {IdleOnce}, &Set::m_randomEvent_12),
    RegisterRandomEvent<Coffin>("RandomEvent_24_Entity", {IdleOnce}, &Set::m_randomEvent_24),
    RegisterRandomEvent<OreVein>("RandomEvent_36_Entity", {.FinishedAtShow = true}, &Set::m_randomEvent_36),
};

}  // namespace
}  // namespace orv
