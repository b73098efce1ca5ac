/*
 * Loads the levels of each soul perk from XML and answers questions about them. Loading waits for
 * the event subscribed to at the start, and the queries read the table it fills, so they have
 * nothing to go by before then. Levels count from 1, while their rows are stored from 0. A caller
 * turns a number of souls into a level, then asks for that level's row or its description.
 */
#include "data/SoulSacrificeComponent.h"

#include "battle/LevelTable.h"
#include "common/MyGameEntry.h"
#include "engine/Binder.h"
#include "events/FlowEvents.h"
#include "framework/Localize.h"
#include "state/Potions.h"

namespace orv {

REGISTER_BEHAVIOUR(SoulSacrificeComponent);

void SoulSacrificeComponent::OnStart() { Subscribe<ReadyInitGameDataEventArgs>(&SoulSacrificeComponent::InitAllData); }

void SoulSacrificeComponent::InitAllData() {
    // Emptied first, so that a second event reloads the tables instead of tripping over the test
    // for repeated perks.
    AllSoulSacrificeSet.clear();
    for (const XmlElement& entry : LoadXml("Assets/GameMain/Configs/SoulSacrifices.xml").children) {
        const auto perk = ParseEnum<SoulSacrificeType>(entry.name);
        if (!perk || AllSoulSacrificeSet.contains(*perk)) entry.Reject("unknown or repeated perk");
        auto& levels = AllSoulSacrificeSet[*perk] = ReadLevelTable<SoulSacrificeBase>(entry);
        for (SoulSacrificeBase& level : levels) level.SoulSacrifice = *perk;
        // The binary search in GetSoulSacrificeLevel needs this order. Equal needs are allowed:
        // both levels are then reached together.
        if (!std::ranges::is_sorted(levels, {}, &SoulSacrificeBase::NeedSoul)) entry.Reject("NeedSoul must not fall");
    }
}

// Counts the levels whose need is met. With needs of 10, 30 and 60, 9 souls give level 0, exactly
// 30 give 2, and 60 or more give 3.
int SoulSacrificeComponent::GetSoulSacrificeLevel(SoulSacrificeType sacrifice, int sacrificeCount) const {
    const auto& levels = At(AllSoulSacrificeSet, sacrifice);
    return ToInt(std::ranges::upper_bound(levels, sacrificeCount, {}, &SoulSacrificeBase::NeedSoul) - levels.begin());
}

int SoulSacrificeComponent::GetSoulSacrificeMaxLevel(SoulSacrificeType sacrifice) const {
    return Count(At(AllSoulSacrificeSet, sacrifice));
}

// Level 0, which GetSoulSacrificeLevel gives when no need is met, has no row, so a caller must
// deal with it first.
const SoulSacrificeBase& SoulSacrificeComponent::GetSoulSacrificeBase(SoulSacrificeType sacrifice, int level) const {
    return At(At(AllSoulSacrificeSet, sacrifice), level - 1);
}

std::string SoulSacrificeComponent::GetSoulSacrificeDescription(SoulSacrificeType sacrifice, int level) const {
    const std::string format = Localize(Format("{0}Description", sacrifice));
    if (!AllSoulSacrificeSet.contains(sacrifice)) return format;
    // The clamp lets level 0 show what level 1 would bring, and a level past the last show the
    // last.
    const SoulSacrificeBase& perk =
        GetSoulSacrificeBase(sacrifice, Clamp(level, 1, GetSoulSacrificeMaxLevel(sacrifice)));
    // Turns fractions into percents in the order of the placeholders: 0.15 fills in as 15.
    const auto percents = [&](auto... fractions) { return Format(format, Readable(fractions * 100)...); };
    switch (sacrifice) {
        using enum SoulSacrificeType;
        // Widened before the addition, so the sum is not held to the range of an int.
        case Rescue: return Format(format, std::int64_t{perk.MaxResumeHpValue} + Potions::OriginMapDrinkHpPotion());
        case ReflectDamage: return percents(perk.Probability, perk.ReflectPercent);
        case DerateDamage: return percents(perk.Probability, perk.DeratePercent);
        case SuckBlood: return percents(perk.Probability, perk.SuckPercent);
        case Fury: return percents(perk.AdvanceCriticalPercent);
        case SelfHealing: return Format(format, perk.CDTimer, Readable(perk.ResumePercent * 100));
        case Demented: return percents(perk.HpPercentThresholdValue, perk.AttackAdvancePercent);
        case HolyLight: return percents(perk.HpPercentThresholdValue, perk.DefendAdvancePercent);
        // The power is a multiplier, and the text tells only the gain: 1.2 shows as 20.
        case Miser: return percents(perk.GetGoldAdvancePower - 1);
        case Grace: return Format(format, perk.MaxReliveCount);
        case Absorb: return percents(perk.ResumeHpPercent);
        case FireSupport: return percents(perk.AdvanceAttackPercent);
        default: return format;
    }
}

}  // namespace orv
