// How partners get stronger: talents, their limits and stars for good, levels for one run.
#include "state/PartnerGrowth.h"

#include <cmath>

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "common/Tools.h"
#include "engine/Xml.h"
#include "events/HeroEvents.h"
#include "events/WindowEvents.h"
#include "state/Bag.h"
#include "state/Economy.h"
#include "state/GameMaster.h"
#include "state/Partners.h"
#include "state/Prices.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;
using Talent = PartnerTalentType;

namespace {

// Checks and carries out requests to strengthen partners, and computes the values that follow from
// their talents, stars and levels. Feeding stops a talent's CurrentValue at its MaxValue,
// advancing stops MaxValue at the cap for the star level, and a new star is granted once all
// limits have reached that cap. Levels run apart from this: AddCurrentPartnerGrowValue collects
// growth and trades it for levels, and ResetAllPartnerGrowValueData takes both back for a new run.
struct PartnerFeedData {
    PartnerTalentType Talent{};
    Curve ProbabilityCurve;
};
// Boost.Describe exposes just the members listed here, so a field added to the struct must be
// added to this list before generic code can see it.
BOOST_DESCRIBE_STRUCT(PartnerFeedData, (), (Talent, ProbabilityCurve))

struct PartnerFeedStarLevelData {
    std::vector<PartnerFeedData> DataSet;
};
BOOST_DESCRIBE_STRUCT(PartnerFeedStarLevelData, (), (DataSet))

/// Fruits are fed by hand, one a tap, so the small file is read when it is needed.
float FeedChance(Talent talent, float fedFraction) {
    for (const PartnerFeedData& data :
         LoadXmlRecord<PartnerFeedStarLevelData>("Assets/GameMain/Configs/PartnerFeed.xml").DataSet) {
        if (data.Talent == talent) return data.ProbabilityCurve(fedFraction);
    }
    // There is no value to return at this point, so Fail must not come back.
    Fail("The talent {0} has no feeding curve.", talent);
}

/// A kind's value at a step, by star level or by rebirth count. A table that lists fewer steps than the partner or the
/// hero has reached gives the later ones its last value, and one that lists none gives `none`.
template <class Value>
Value AtStep(const std::vector<Value>& bySteps, int step, Value none) {
    if (bySteps.empty()) return none;
    // With {10, 20, 30}, step 1 gives 20, step 5 gives 30 and step -1 gives 10. The empty test
    // above also keeps size() - 1 from wrapping round.
    return bySteps[std::min<std::size_t>(std::max(step, 0), bySteps.size() - 1)];
}

// The star level is a parameter because callers need two caps: the one for the partner's present
// star and the one for the highest star.
int TalentCap(const PartnerData& partner, int starLevel) {
    return At(RowOf(partner).StarLevelTalentMaxValueSet, starLevel);
}

void OnRequestFeedPartnerEvent(const RequestFeedPartnerEventArgs& e) {
    PartnerData* partner = Write().GetPartnerData(e.PartnerResID);
    if (!partner) return;
    PartnerTalentInfo& talent = At(partner->TalentSet, e.Talent);
    const DRGeneralRes& fruit = Require(Tables().GetGeneralResDataRow(Format("{0}TalentFruit", e.Talent)));
    const auto tellFailure = [&](std::string_view key) {
        const std::string text = Localize(key, Localize(fruit.NameLanguageKey));
        PostSystemMessage(SystemMessageType::Partner, text);
        ShowTipText(text);
    };
    const std::optional<int> grid = Bag::GetLastGridNumberByResID(Registry().GetGeneralResID(fruit.Id));
    // A full talent is reported before a missing fruit, so the player is not sent to find one that
    // could not be used.
    if (talent.CurrentValue >= talent.MaxValue) return tellFailure("FeedTalentIsFull");
    if (!grid) return tellFailure("LackTalentFruit");

    // Measured against the cap of the highest star, not the talent's present limit, so that
    // advancing a limit or gaining a star leaves the chance alone. With 12 fed and a final cap of
    // 40, the curve is read at 0.3.
    const float fed = Share(talent.CurrentValue, TalentCap(*partner, Tables().PartnerMaxStarLevel));
    const float chance = FeedChance(e.Talent, fed);
    // The fruit is used up whether or not the draw succeeds. The chance is worked out first, so a
    // talent without a curve fails before a fruit is taken.
    Bag::ConsumeResDataByGridNumber(*grid, 1);
    if (!Random::Chance(chance)) return tellFailure("FeedTalentIsFail");

    ++talent.CurrentValue;
    Fire<PartnerFeedTalentFruitSuccessEventArgs>(e.PartnerResID);
    PostSystemMessage(SystemMessageType::Partner, Localize("FeedTalentIsSuccess", Localize(fruit.NameLanguageKey)));
}

void OnRequestAdvancePartnerTalentTopLimitEvent(const RequestAdvancePartnerTalentTopLimitEventArgs& e) {
    PartnerData* partner = Write().GetPartnerData(e.ResID);
    if (!partner) return;
    // Tested before the payment, so no gold goes when no limit can rise.
    if (!HasLimitBelowCap(*partner)) return ShowTip("AllTalentIsFull");
    if (!Economy::SpendGold(Prices::PartnerAdvance(*partner))) return;

    for (auto& [type, talent] : partner->TalentSet) {
        // One payment raises each limit that is still below the cap by one: with a cap of 30,
        // limits of 28, 30 and 29 become 29, 30 and 30.
        if (talent.MaxValue < TalentCap(*partner, partner->StarLevel)) ++talent.MaxValue;
    }
    Fire<AdvancePartnerTalentTopLimitSuccessEventArgs>(e.ResID);
}

void OnRequestUpgradePartnerStarLevelEvent(const RequestUpgradePartnerStarLevelEventArgs& e) {
    PartnerData* partner = Write().GetPartnerData(e.ResID);
    if (!partner) return;
    if (partner->StarLevel >= Tables().PartnerMaxStarLevel) return ShowTip("StarMax");
    // The limits must be at the cap, not the fed values, so a partner that is only half fed can
    // still gain a star.
    if (HasLimitBelowCap(*partner)) return ShowTip("NeedAllTalentFull");
    if (!Economy::SpendGold(Prices::PartnerUpgrade(*partner))) return;

    ++partner->StarLevel;
    Fire<UpgradePartnerStarLevelSuccessEventArgs>(e.ResID);
}

void OnRequestPartnerPropertiesMaxLevelEvent(const RequestPartnerPropertiesMaxLevelEventArgs&) {
    PartnerData* partner = Write().GetPartnerData(State().ActivePartnerResID());
    if (!partner || !GameMaster::IsOn()) return;

    // Taken for the highest star, since the partner is moved there too. With value and limit both
    // at this cap, feeding, advancing and upgrading are all refused afterwards.
    const int cap = TalentCap(*partner, Tables().PartnerMaxStarLevel);
    partner->StarLevel = Tables().PartnerMaxStarLevel;
    for (auto& [type, talent] : partner->TalentSet) talent = {cap, cap};
    Fire<UpgradePartnerStarLevelSuccessEventArgs>(partner->ResID);
}

}  // namespace

// Advancing needs true here and a star upgrade needs false, so below the highest star one of the
// two is open at a time, gold aside.
bool HasLimitBelowCap(const PartnerData& partner) {
    const int cap = TalentCap(partner, partner.StarLevel);
    return std::ranges::any_of(partner.TalentSet, [&](const auto& talent) { return talent.second.MaxValue < cap; });
}

std::optional<int> GrowthNeeded(const PartnerData& partner) {
    const float growth = Partners::GetPartnerTalentProperties(partner.ResID, Talent::Growth);
    // Also keeps the division below from meeting zero.
    if (growth <= 0) return std::nullopt;
    const DRPartnerBaseProperties& kind = RowOf(partner);
    // The need grows with the level and shrinks with the growth talent: a ratio of 1.2, a count of
    // 10, level 2 and growth 0.5 give 1.44 * 10 / 0.5 = 28.8 before ToInt.
    return ToInt(std::pow(kind.UpgradeNeedKillEnemyRatio, static_cast<float>(partner.Level)) *
                 kind.UpgradeNeedKillEnemyCount / growth);
}

void rules::SubscribePartnerGrowth(GameDataComponent& state) {
    SubscribeAll(state, OnRequestFeedPartnerEvent, OnRequestAdvancePartnerTalentTopLimitEvent,
                 OnRequestUpgradePartnerStarLevelEvent, OnRequestPartnerPropertiesMaxLevelEvent);
}

float Partners::GetPartnerTalentProperties(std::int64_t resID, Talent talent) {
    const PartnerData* partner = GetPartnerData(resID);
    if (!partner) return 0;
    const DRPartnerBaseProperties& kind = RowOf(*partner);
    // Measured against the cap of the present star, so a star with a higher cap lowers the share
    // until the talent is fed further: 30 of 30 is 1, 30 of 40 is 0.75.
    const float share =
        Share(ValueOr(partner->TalentSet, talent).CurrentValue, TalentCap(*partner, partner->StarLevel));
    const auto keep3 = [&](const std::vector<float>& byStar) {
        return ExtendTool::GetKeepFloat(share * AtStep(byStar, partner->StarLevel, 0.0f), 3);
    };
    switch (talent) {
        // Attack drops its fraction, so a share of 0.75 of base 25 gives 18, while the other
        // talents go through keep3.
        case Talent::Attack: return std::trunc(share * AtStep(kind.BaseAttack, partner->StarLevel, 0));
        case Talent::AttackSpeed: return keep3(kind.BaseAttackSpeed);
        case Talent::Hit: return keep3(kind.BaseHit);
        case Talent::Critical: return keep3(kind.BaseCritical);
        case Talent::Growth: return keep3(kind.BaseGrowth);
        default: return 0;
    }
}

float Partners::GetPartnerAttackRatio(std::int64_t resID) {
    const PartnerData* partner = GetPartnerData(resID);
    // A ratio of 1.1 at level 3 gives 1.331. A missing partner gives 1, which leaves a product
    // unchanged.
    return partner ? std::pow(RowOf(*partner).UpgradeAdvanceAttackRatio, static_cast<float>(partner->Level)) : 1;
}

float Partners::GetPartnerUpgradePercent(std::int64_t resID) {
    const PartnerData* partner = GetPartnerData(resID);
    // A missing partner and one that cannot grow both become 0, so the next line neither divides
    // by zero nor follows a null pointer.
    const int needed = partner ? GrowthNeeded(*partner).value_or(0) : 0;
    return needed > 0 ? static_cast<float>(partner->GrowValue) / needed : 0;
}

std::int64_t Partners::GetPartnerAdvanceConsume(std::int64_t resID) {
    // Unlike the getters above, this has no neutral answer for a missing partner, so the caller
    // must pass one that the hero owns.
    return Prices::PartnerAdvance(Require(GetPartnerData(resID)));
}

std::int64_t Partners::GetPartnerUpgradeConsume(std::int64_t resID) {
    return Prices::PartnerUpgrade(Require(GetPartnerData(resID)));
}

void Partners::AddCurrentPartnerGrowValue(int growValue) {
    PartnerData* partner = Write().GetPartnerData(State().ActivePartnerResID());
    if (!partner) return;
    // Added in 64 bits, so the sum cannot overflow before ToInt narrows it.
    partner->GrowValue = ToInt(std::int64_t{partner->GrowValue} + growValue);
    // With no cap listed at all, the partner keeps the level it has.
    const int cap = AtStep(RowOf(*partner).MaxLevel, State().SamsaraCount(), partner->Level);
    // One gain can pay for several levels, and the need is asked again each round because it
    // depends on Level. With 50 growth and needs of 20 and then 24, two levels are gained and 6 is
    // left. At the cap, growth still adds up but is not spent.
    while (partner->Level < cap) {
        const std::optional<int> needed = GrowthNeeded(*partner);
        if (!needed || partner->GrowValue < *needed) break;
        partner->GrowValue -= *needed;
        ++partner->Level;
    }
    Fire<PartnerGrowValueChangedEventArgs>();
}

void Partners::ResetAllPartnerGrowValueData() {
    // Covers all the hero's partners, not just the active one. Level 1 is also what AddPartnerData
    // gives a new partner.
    for (auto& [resID, partner] : Write().CurrentHeroData().MyPartner.AllPartnerSet) {
        partner.GrowValue = 0;
        partner.Level = 1;
    }
    Fire<PartnerGrowValueChangedEventArgs>();
}

}  // namespace orv
