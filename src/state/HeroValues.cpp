// The hero's derived values. The order of the float operations is part of the rules: it decides the truncations.
#include "state/HeroValues.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "common/Tools.h"
#include "data/HeroSkillDataComponent.h"
#include "data/SoulSacrificeComponent.h"
#include "events/WorkshopEvents.h"
#include "state/Equipment.h"
#include "state/Partners.h"
#include "state/Rules.h"
#include "state/Skills.h"
#include "state/Souls.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;
using Attribute = ObjectAttributeType;

namespace {

// Indexed by star level first, then by star count, then by attribute. Level 0 has no shortcut
// here, so each level a piece can have needs a row in the star table.
float StarRatio(Attribute attribute, int starLevel, int starCount) {
    return At(At(Require(Tables().GetEquipmentStar(starLevel)).StarPropertiesRatioSet, starCount), attribute);
}

// Each earlier scroll of the same kind lowers the worth by one step until the minimum holds. With
// a value of 10, a step of 3 and a minimum of 2, successive scrolls give 10, 7, 4, 2, 2.
float ScrollWorth(const ScrollConfigData& config, int earlierScrolls) {
    return Clamp(config.AttributeValue - config.DescendingValue * earlierScrolls, config.MinValue,
                 config.AttributeValue);
}

float BuffValue(const BuffData& buff, Attribute attribute) {
    switch (attribute) {
        case Attribute::Hp: return buff.HpValueBuff;
        case Attribute::HpRecover: return buff.HpRecoverBuff;
        case Attribute::Mp: return buff.MpValueBuff;
        case Attribute::MpRecover: return buff.MpRecoverBuff;
        case Attribute::Attack: return buff.AttackValueBuff;
        case Attribute::Defend: return buff.DefendValueBuff;
        case Attribute::HitRatio: return buff.HitRatioBuff;
        case Attribute::DodgeRatio: return buff.DodgeRatioBuff;
        case Attribute::CriticalRatio: return buff.CriticalRatioBuff;
        default: return 0;
    }
}

/// A profession's passive skill that adds a share of the base value of `Source` to `Target`.
struct PassiveBonus {
    Attribute Target;
    HeroProfessionType Profession;
    int SkillID;
    float SkillInfo::*Share;
    // Relies on Target being declared first, as members are initialised in declaration order. A
    // row that names no source takes its share from the attribute it raises.
    Attribute Source = Target;
};

// ProfessionTerm stops at the first match, so a second row with the same profession and target
// would be ignored.
constexpr PassiveBonus PassiveBonuses[] = {
    {Attribute::HpRecover, HeroProfessionType::Soldier, SkillIDs::WarGodForce, &SkillInfo::AdvanceHpRecoverPercent},
    {Attribute::Defend, HeroProfessionType::Soldier, SkillIDs::WarGodForce, &SkillInfo::AdvanceDefendPercent},
    {Attribute::HpRecover, HeroProfessionType::Master, SkillIDs::MagicInversion, &SkillInfo::InversionPercent,
     Attribute::MpRecover},
    {Attribute::MpRecover, HeroProfessionType::Master, SkillIDs::HolyForce, &SkillInfo::AdvanceMpRecoverPercent},
    {Attribute::CriticalRatio, HeroProfessionType::Master, SkillIDs::HolyForce, &SkillInfo::AdvanceCriticalPercent},
    {Attribute::Attack, HeroProfessionType::Assassin, SkillIDs::LightForce, &SkillInfo::AdvanceAttackPercent},
    {Attribute::DodgeRatio, HeroProfessionType::Assassin, SkillIDs::LightForce, &SkillInfo::AdvanceDodgePercent},
};

float BaseValue(Attribute attribute) {
    return HeroValues::GetEquipmentPropertiesValue(attribute) + HeroValues::GetOriginValue(attribute);
}

// Returns 0 when the profession has no passive for the attribute or the skill lookup finds
// nothing. The share is rounded by itself before DerivedValue adds it.
float ProfessionTerm(Attribute attribute, float base) {
    for (const PassiveBonus& bonus : PassiveBonuses) {
        if (bonus.Target != attribute || bonus.Profession != State().CurrentHeroProfession()) continue;
        const SkillInfo* skill = Skills::GetCurrentSkillInfo(bonus.SkillID);
        // Another source is read as its base value, not its derived one. The Master's HP recovery
        // thus takes a share of MP recovery before scrolls, buffs or HolyForce have raised it.
        const float source = bonus.Source == attribute ? base : BaseValue(bonus.Source);
        return skill ? RoundAttribute(attribute, source * skill->*bonus.Share) : 0;
    }
    return 0;
}

/// The scroll term holds the base value; the partner, the profession and the timed buffs add to it.
float DerivedValue(Attribute attribute, PartnerBuffType partnerBuff, float soulFactor = 1) {
    // The partner and the profession both take their share of this base, never of each other's
    // result. With base 100, partner 10%, passive 20%, scrolls bringing 100 to 115, and a buff of
    // 5, the sum is 10 + (20 + (115 + 5)) = 150. A soul factor of 2 doubles only the 115.
    const float base = BaseValue(attribute);
    const float partnerTerm = RoundAttribute(attribute, base * Partners::GetPartnerBuffValue(partnerBuff));
    const float scrollTerm = HeroValues::GetPropertiesScrollEffectValue(attribute, base);
    // Keep the brackets: float addition gives slightly different results when regrouped, and a
    // whole-number value just under an integer would then lose a point.
    return partnerTerm +
           (ProfessionTerm(attribute, base) + (scrollTerm * soulFactor + HeroValues::GetBuffDataValue(attribute)));
}

// A missing perk gives 0, which callers that add 1 turn into a neutral factor.
float PerkValue(SoulSacrificeType type, float SoulSacrificeBase::*value) {
    const SoulSacrificeBase* perk = Souls::GetCurrentSoulSacrifice(type);
    return perk ? perk->*value : 0;
}

/// The factor of a perk that works only at or below its share of the maximum HP.
float LowHpFactor(SoulSacrificeType type, float SoulSacrificeBase::*bonus) {
    const SoulSacrificeBase* perk = Souls::GetCurrentSoulSacrifice(type);
    // The threshold is inclusive and compares the current HP with the derived maximum, so the
    // factor can change with every hit although nothing worn has changed.
    return perk && perk->HpPercentThresholdValue >= Share(State().Hp(), HeroValues::MaxHp()) ? 1 + perk->*bonus : 1;
}

}  // namespace

// Keeps the order of the fields, skips ids that find no piece, and lists a piece worn in two
// fields once. CurrentWornValues walks the fields by the same rules, so change both together.
std::vector<ResEquipmentData*> rules::WornEquipment() {
    std::vector<ResEquipmentData*> pieces;
    for (const auto& [part, resID] : State().CurrentHeroData().EquipFieldData) {
        ResEquipmentData* piece = WriteRes().GetEquipmentData(resID);
        if (piece && !Contains(pieces, piece)) pieces.push_back(piece);
    }
    return pieces;
}

std::vector<const ResEquipmentData*> Equipment::Worn() {
    const std::vector<ResEquipmentData*> pieces = WornEquipment();
    return {pieces.begin(), pieces.end()};
}

// Takes the fractions at construction, so build it before the change that may move the maxima and
// call Restore after it. The fractions are worked out from m_maxHp and m_maxMp, which must
// therefore stay declared ahead of them in the class.
VitalFractions::VitalFractions()
    : m_maxHp(HeroValues::MaxHp()),
      m_maxMp(HeroValues::MaxMp()),
      m_hp(Share(State().Hp(), m_maxHp)),
      m_mp(Share(State().Mp(), m_maxMp)) {}

void VitalFractions::Restore() const {
    // An unchanged maximum leaves HP alone, which avoids losing a point to conversion, and a hero
    // at 0 stays at 0. HP of 50 out of 100 becomes 90 when the maximum turns to 180. No change
    // event is fired.
    if (const int maxHp = HeroValues::MaxHp(); m_hp > 0 && maxHp != m_maxHp)
        HeroValues::SetHpValue(ToInt(m_hp * maxHp), false);
    if (const int maxMp = HeroValues::MaxMp(); m_mp > 0 && maxMp != m_maxMp)
        HeroValues::SetMpValue(ToInt(m_mp * maxMp), false);
}

// The maximum must not take a low-HP factor: LowHpFactor itself calls MaxHp, and the two would
// recurse without end.
int HeroValues::MaxHp() { return ToInt(DerivedValue(Attribute::Hp, PartnerBuffType::HpBuff)); }
int HeroValues::MaxMp() { return ToInt(DerivedValue(Attribute::Mp, PartnerBuffType::MpBuff)); }
int HeroValues::HpRecover() { return ToInt(DerivedValue(Attribute::HpRecover, PartnerBuffType::HpRecoverBuff)); }
int HeroValues::MpRecover() { return ToInt(DerivedValue(Attribute::MpRecover, PartnerBuffType::MpRecoverBuff)); }
// The perk factor multiplies the base and scroll part only; the partner, passive and buff terms
// are added unscaled.
int HeroValues::AttackValue() {
    return ToInt(DerivedValue(Attribute::Attack, PartnerBuffType::AttackBuff, GetSoulSacrificeAttackRatio()));
}
int HeroValues::DefendValue() {
    return ToInt(DerivedValue(Attribute::Defend, PartnerBuffType::DefendBuff, GetSoulSacrificeDefendRatio()));
}
float HeroValues::HitRatio() { return DerivedValue(Attribute::HitRatio, PartnerBuffType::HitRatioBuff); }
float HeroValues::DodgeRatio() { return DerivedValue(Attribute::DodgeRatio, PartnerBuffType::DodgeRatioBuff); }
float HeroValues::CriticalRatio() {
    return DerivedValue(Attribute::CriticalRatio, PartnerBuffType::CriticalRatioBuff, GetSoulSacrificeFury());
}

// An attribute without a column in the profession's row counts as 0, so it can still be passed
// through the shared sums.
float HeroValues::GetOriginValue(Attribute attribute) {
    const DRHeroBaseProperties& row = State().CurrentHeroProperties();
    switch (attribute) {
        case Attribute::Hp: return row.Hp;
        case Attribute::HpRecover: return row.HpRecover;
        case Attribute::Mp: return row.Mp;
        case Attribute::MpRecover: return row.MpRecover;
        case Attribute::Attack: return row.Attack;
        case Attribute::Defend: return row.Defend;
        case Attribute::HitRatio: return row.HitRatio;
        case Attribute::DodgeRatio: return row.DodgeRatio;
        case Attribute::CriticalRatio: return row.CriticalRatio;
        default: return 0;
    }
}

// Readings are counted, so they may nest; an inner one closing does not end the outer one's single
// comparison.
HeroValues::Reading::Reading() { ++Write().KeptWornValues().Readings; }

HeroValues::Reading::~Reading() {
    auto& worn = Write().KeptWornValues();
    // Once the last reading closes, the next lookup compares the worn pieces again and notices
    // what has changed since.
    if (--worn.Readings == 0) worn.Compared = false;
}

// Checks whether the kept totals still match what is worn, and rebuilds the record if not. The
// totals themselves are filled in later, one attribute at a time, by GetEquipmentPropertiesValue.
GameDataComponent::WornValues& GameDataComponent::CurrentWornValues() const {
    WornValues& worn = m_wornValues;
    if (worn.Compared) return worn;
    // Set only while a Reading is open; otherwise each call compares anew. It can be set ahead of
    // the comparison because both outcomes below leave the record current.
    worn.Compared = worn.Readings > 0;
    const DRHeroBaseProperties* properties = &CurrentHeroProperties();
    const auto& fields = CurrentHeroData().EquipFieldData;
    // The fields hold the same ids in the same order, so the same of them repeat an earlier one; the first of each
    // is the same piece as its copy, or still missing.
    bool holds = worn.Properties == properties && worn.Fields.size() == fields.size();
    // The two sequences advance together. The size check in `holds` comes first and stops the loop
    // before either iterator could run past its end.
    auto field = worn.Fields.begin();
    for (auto entry = fields.begin(); holds && entry != fields.end(); ++entry, ++field) {
        if (field->ResID != entry->second) {
            holds = false;
        } else if (field->Copy != WornValues::Repeated) {
            const ResEquipmentData* piece = WriteRes().GetEquipmentData(entry->second);
            // Compares the whole piece with its saved copy, as a piece may change while its id
            // stays the same. A field that had no piece matches only while the lookup still finds
            // none.
            holds = field->Copy == WornValues::Missing ? !piece : piece && worn.Pieces[field->Copy] == *piece;
        }
    }
    if (holds) return worn;

    // As WornEquipment walks: a piece worn in two fields counts once.
    worn.Properties = properties;
    worn.Fields.clear();
    worn.Pieces.clear();
    // For ids 5, 7, 7 that both exist, the fields record copies 0, 1 and Repeated, and two pieces
    // are saved.
    for (const auto& [part, resID] : fields) {
        int copy = WornValues::Missing;
        if (std::ranges::find(worn.Fields, resID, &WornValues::Field::ResID) != worn.Fields.end()) {
            copy = WornValues::Repeated;
        } else if (const ResEquipmentData* piece = WriteRes().GetEquipmentData(resID)) {
            copy = static_cast<int>(worn.Pieces.size());
            worn.Pieces.push_back(*piece);
        }
        worn.Fields.push_back({resID, copy});
    }
    // Totals of the former pieces or hero row no longer apply. They are dropped together, since
    // gem worths depend on the row as well.
    worn.Values.clear();
    return worn;
}

// Adds up fixed values, rolled values and gems over the worn pieces, once per attribute until the
// record is rebuilt. Fixed and rolled values are rounded one by one before they are added, so
// summing first and rounding later could give another total.
float HeroValues::GetEquipmentPropertiesValue(Attribute attribute) {
    auto& worn = Write().CurrentWornValues();
    if (const auto known = worn.Values.find(attribute); known != worn.Values.end()) return known->second;
    const auto& pointWorths = worn.Properties->AttributeValueSet;
    float total = 0;
    for (const ResEquipmentData* piece : WornEquipment()) {
        if (const float* fixed = orv::Find(RowOf(*piece).AttributeSet, attribute)) {
            total += GetEquipmentFixedPropertiesValue(*fixed, piece->QualityLevel, piece->StrengthenLevel, attribute,
                                                      piece->StarLevel, piece->StarCount);
        }
        for (const RandomAttributeData& rolled : piece->RandomAttribute) {
            if (rolled.Attribute == attribute)
                total += GetEquipmentRandomPropertiesValue(rolled.Value, attribute, piece->StarLevel, piece->StarCount);
        }
        // Gems ignore quality, strengthening and stars. A gem of 3 points, each worth 12 HP to
        // this profession, adds 36; an unknown gem or one without a worth adds nothing.
        for (const int gemRow : piece->InlayAttribute) {
            const DRInlayGem* gem = Tables().GetInlayGemDataRow(gemRow);
            const AttributeValues* worth = gem ? orv::Find(pointWorths, gem->InlayAttribute) : nullptr;
            if (worth) total += ValueOr(*worth, attribute) * gem->AttributePointValue;
        }
    }
    // Kept only when complete, and a total of 0 is kept too, so absent attributes are not summed
    // again.
    worn.Values.emplace(attribute, total);
    return total;
}

// Strengthening compounds. A quality ratio of 0.5 with a strengthening ratio of 1.1 at level 2
// gives 1.5 × 1.21 = 1.815.
float HeroValues::GetEquipmentPropertiesEffectRatio(int qualityLevel, int strengthenLevel) {
    return (At(Config().EquipmentQualityLevelEffectRatioSet, qualityLevel) + 1) *
           std::pow(Config().EquipmentStrengthenLevelEffectRatio, static_cast<float>(strengthenLevel));
}

// Applies quality and strengthening unrounded, then hands over to the rolled-value rule, so stars
// come last and rounding happens once.
float HeroValues::GetEquipmentFixedPropertiesValue(float originValue, int qualityLevel, int strengthenLevel,
                                                   Attribute attribute, int starLevel, int starCount) {
    return GetEquipmentRandomPropertiesValue(
        GetEquipmentPropertiesEffectRatio(qualityLevel, strengthenLevel) * originValue, attribute, starLevel,
        starCount);
}

float HeroValues::GetEquipmentRandomPropertiesValue(float originValue, Attribute attribute, int starLevel,
                                                    int starCount) {
    return RoundAttribute(attribute, StarRatio(attribute, starLevel, starCount) * originValue);
}

// Sums the rolls as stored, without the star ratio or rounding that GetEquipmentPropertiesValue
// applies.
float HeroValues::GetHeroEquipmentRandomAttributeValue(Attribute attribute) {
    float total = 0;
    for (const ResEquipmentData* piece : WornEquipment()) {
        for (const RandomAttributeData& rolled : piece->RandomAttribute) {
            if (rolled.Attribute == attribute) total += rolled.Value;
        }
    }
    return total;
}

std::string HeroValues::GetRichTextEquipmentStarCount(int starLevel, int starCount) {
    if (starLevel <= 0) return {};
    std::string stars;
    // With a maximum of 5, a count of 3 gives ★★★☆☆.
    for (int star = 0; star < Tables().MaxEquipmentStarCount; ++star) stars += star < starCount ? "★" : "☆";
    return Format("<color=#{0}>{1}</color>", Require(Tables().GetEquipmentStar(starLevel)).StarColor, stars);
}

// Applies the scrolls in the order held, and that order matters: from 100, a flat 20 followed by
// 10% gives 132, while 10% followed by the flat 20 gives 130.
float HeroValues::GetPropertiesScrollEffectValue(Attribute attribute, float originValue) {
    // The scrolls of each kind met so far and the kind's row, by the kind's value; a number that names no kind is
    // looked up and counted the long way.
    constexpr std::size_t Kinds = Enumerators<PropertiesScrollType>.size();
    std::array<int, Kinds> seen{};
    std::array<const DRScrollConfig*, Kinds> rows{};
    const std::vector<PropertiesScrollData>& scrolls = State().CurrentHeroData().ScrollData.ScrollDataSet;
    float value = originValue;
    for (auto scroll = scrolls.begin(); scroll != scrolls.end(); ++scroll) {
        // A negative number becomes a huge unsigned one here, so the single test below keeps both
        // ends of the arrays in bounds.
        const auto kind = static_cast<std::size_t>(scroll->ScrollType);
        const bool named = kind < Kinds;
        const DRScrollConfig* row = named && seen[kind] ? rows[kind] : Tables().GetScrollConfig(scroll->ScrollType);
        if (!row) continue;
        if (named) rows[kind] = row;
        // Counts only the scrolls before this one, so the first of a kind has its full worth.
        const int earlier =
            named ? seen[kind]++ : ToInt(std::count_if(scrolls.begin(), scroll, [&](const auto& before) {
                return before.ScrollType == scroll->ScrollType;
            }));
        for (const ScrollConfigData& config : row->ConfigDataSet) {
            if (config.Attribute != attribute) continue;
            if (config.Effect == PropertiesScrollEffectType::Cumulation) value += ScrollWorth(config, earlier);
            if (config.Effect == PropertiesScrollEffectType::AdvancePercent) value *= ScrollWorth(config, earlier) + 1;
        }
    }
    return value;
}

int HeroValues::GetScrollCount(PropertiesScrollType scroll) {
    return ToInt(std::ranges::count(State().CurrentHeroData().ScrollData.ScrollDataSet, scroll,
                                    &PropertiesScrollData::ScrollType));
}

// Passing the number already held as the earlier scrolls gives the worth of the next one. Only the
// first entry for the attribute is read, and an unknown kind or attribute gives 0.
float HeroValues::GetScrollCurrentEffectValue(PropertiesScrollType scroll, Attribute attribute) {
    const DRScrollConfig* row = Tables().GetScrollConfig(scroll);
    if (!row) return 0;
    const auto config = std::ranges::find(row->ConfigDataSet, attribute, &ScrollConfigData::Attribute);
    return config == row->ConfigDataSet.end() ? 0 : ScrollWorth(*config, GetScrollCount(scroll));
}

float HeroValues::GetBuffDataValue(Attribute attribute) {
    float total = 0;
    for (const TimeBuffInfo& buff : State().HeroBuffSet()) total += BuffValue(buff.Buff, attribute);
    return total;
}

float HeroValues::GetSoulSacrificeAttackRatio() {
    return LowHpFactor(SoulSacrificeType::Demented, &SoulSacrificeBase::AttackAdvancePercent);
}

float HeroValues::GetSoulSacrificeDefendRatio() {
    return LowHpFactor(SoulSacrificeType::HolyLight, &SoulSacrificeBase::DefendAdvancePercent);
}

float HeroValues::GetSoulSacrificeFury() {
    return 1 + PerkValue(SoulSacrificeType::Fury, &SoulSacrificeBase::AdvanceCriticalPercent);
}

// A plain share rather than a factor: without the perk it is 0, not 1.
float HeroValues::GetSoulSacrificeAbsorb() {
    return PerkValue(SoulSacrificeType::Absorb, &SoulSacrificeBase::ResumeHpPercent);
}

float HeroValues::GetSoulSacrificeFireSupport() {
    return 1 + PerkValue(SoulSacrificeType::FireSupport, &SoulSacrificeBase::AdvanceAttackPercent);
}

// The limit is the maximum at the time of the call, so changes to gear or buffs must be in place
// first. The event compares stored values: setting 120 on a full 100 fires nothing.
void HeroValues::SetHpValue(int hpValue, bool fireEvent) {
    const int old = std::exchange(Write().Hp(), Clamp(hpValue, 0, MaxHp()));
    if (fireEvent && State().Hp() != old) Fire<HeroHpChangedEventArgs>(old, State().Hp());
}

void HeroValues::SetMpValue(int mpValue, bool fireEvent) {
    const int old = std::exchange(Write().Mp(), Clamp(mpValue, 0, MaxMp()));
    if (fireEvent && State().Mp() != old) Fire<HeroMpChangedEventArgs>(old, State().Mp());
}

// Setting the present value again lets the clamp do the work, and events fire only for a value
// that was cut.
void HeroValues::ClaimHeroHpAndMp() {
    SetHpValue(State().Hp(), true);
    SetMpValue(State().Mp(), true);
}

void HeroValues::ResetHeroProperties() {
    SetHpValue(MaxHp(), true);
    SetMpValue(MaxMp(), true);
}

}  // namespace orv
