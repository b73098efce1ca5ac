// The current hero's build: souls and perks, scrolls, skills, timed buffs and partners.
// A pointer that a record carries is valid only while it is dispatched: keep a Handle or an id instead.
#pragma once

#include <cstdint>

#include "data/BuffData.h"
#include "data/Enums.h"
#include "engine/OrderedMap.h"
#include "framework/Event.h"

namespace orv {

// Carries requests to change the hero's build to the code that owns that state, and the
// announcements that come back. The records hold data only; each derives from Event over its own
// type, which keeps it distinct from the others. Most announcements have no fields, so a listener
// takes them as a signal to read the state again from its owner. Fields left unset are zero,
// false, null or empty, and some of those values have a meaning of their own.
class PartnerBaseEntity;

// Profession and remembered tabs.

struct RequestSetCurrentHeroProfessionEventArgs : Event<RequestSetCurrentHeroProfessionEventArgs> {
    HeroProfessionType Profeesion{};
};

struct SetCurrentHeroProfessionSuccessEventArgs : Event<SetCurrentHeroProfessionSuccessEventArgs> {};

struct RequestSetChildWindowIndexEventArgs : Event<RequestSetChildWindowIndexEventArgs> {
    // The window is named by its enum value alone; left unset, it is the value 0, not "no window".
    ChildWindowType ChildWindow{};
};

struct RequestSetHeroFunctionPanelIndexEventArgs : Event<RequestSetHeroFunctionPanelIndexEventArgs> {
    int Index{};
};

// Power and souls.

struct RequestAddPowerValueEventArgs : Event<RequestAddPowerValueEventArgs> {
    int AddValue{};
};

struct RequestAddSoulEventArgs : Event<RequestAddSoulEventArgs> {};
struct RequestClearSoulEventArgs : Event<RequestClearSoulEventArgs> {};

// Perks.

/// Souls to invest in each perk, served in the map's order.
struct RequestAddSoulSacrificeDataEventArgs : Event<RequestAddSoulSacrificeDataEventArgs> {
    // Held by value, so the request does not depend on the sender's map. Order matters when souls
    // run short: with 5 souls and entries of 3 and then 4, the entry of 3 is served first.
    OrderedMap<SoulSacrificeType, int> SoulSacrificeSet{};
};

struct RequestResetSoulSacrificeDataEventArgs : Event<RequestResetSoulSacrificeDataEventArgs> {};

/// Moves the perk one place: towards the front when AddOrMinus is true.
struct RequestSetAutoSoulSacrificePriorityEventArgs : Event<RequestSetAutoSoulSacrificePriorityEventArgs> {
    SoulSacrificeType SoulSacrifice{};
    // With the order A, B, C, a request for B gives B, A, C when true and A, C, B when false. Left
    // unset it moves the perk back.
    bool AddOrMinus{};
};

struct RequestSetAutoSoulSacrificeStatusEventArgs : Event<RequestSetAutoSoulSacrificeStatusEventArgs> {
    SoulSacrificeType SoulSacrifice{};
    // The wanted state, not a toggle, so firing the same request twice still asks for the same
    // result.
    bool Status{};
};

// Attribute scrolls.

struct RequestSelectScrollEventArgs : Event<RequestSelectScrollEventArgs> {
    PropertiesScrollType Scroll{};
};

struct RequestClearScrollEventArgs : Event<RequestClearScrollEventArgs> {};

/// Chooses which of the three weights of each scroll row counts.
struct RequestSetScrollFavourEventArgs : Event<RequestSetScrollFavourEventArgs> {
    // One choice for all scroll rows together; a row cannot be given its own.
    int ScrollFavour{};
};

// Skills.

struct RequestUpgradeHeroSkillEventArgs : Event<RequestUpgradeHeroSkillEventArgs> {
    int SkillID{};
};

struct RequestHeroLearnAllSkillEventArgs : Event<RequestHeroLearnAllSkillEventArgs> {};
struct RequestHeroClearAllSkillEventArgs : Event<RequestHeroClearAllSkillEventArgs> {};

struct RequestSetHeroSkillAutoFireStatusEventArgs : Event<RequestSetHeroSkillAutoFireStatusEventArgs> {
    int SkillID{};
    bool Status{};
};

struct RequestEnableHeroSkillEventArgs : Event<RequestEnableHeroSkillEventArgs> {
    int SkillID{};
};

struct RequestStartSkillCDTimeEventArgs : Event<RequestStartSkillCDTimeEventArgs> {
    int SkillID{};
};

// Does not say which skill, although the request carries a SkillID, so a listener must check every
// cool-down it shows.
struct StartSkillCDTimeSuccessEventArgs : Event<StartSkillCDTimeSuccessEventArgs> {};

// Timed buffs.

struct RequestAddHeroTimeBuffEventArgs : Event<RequestAddHeroTimeBuffEventArgs> {
    // A full copy rather than a pointer, which is why BuffData.h is included here instead of a
    // forward declaration.
    TimeBuffInfo BuffInfo{};
};

struct HeroTimeBuffChangedEventArgs : Event<HeroTimeBuffChangedEventArgs> {};

// Partners.

struct RequestAddHeroPartnerEventArgs : Event<RequestAddHeroPartnerEventArgs> {
    // Names a kind of partner, while the records below name one partner by its 64-bit ResID. The
    // two ids are not interchangeable.
    int PartnerTypeID{};
};

struct RequestSelectPartnerEventArgs : Event<RequestSelectPartnerEventArgs> {
    std::int64_t ResID{};
};

struct RequestCallPartnerEventArgs : Event<RequestCallPartnerEventArgs> {
    std::int64_t ResID{};
};

struct RequestCallBackPartnerEventArgs : Event<RequestCallBackPartnerEventArgs> {
    std::int64_t ResID{};
};

struct ShowPartnerSuccessEventArgs : Event<ShowPartnerSuccessEventArgs> {
    PartnerBaseEntity* Partner{};
};

struct HidePartnerSuccessEventArgs : Event<HidePartnerSuccessEventArgs> {
    PartnerBaseEntity* Partner{};
    // Tells a partner that was called back from one hidden for another reason.
    bool IsCallBack{};
    // Repeats the identity as a plain value, so a listener can keep it after dispatch, when
    // Partner may no longer be used.
    std::int64_t ResID{};
};

/// 0 means no partner.
struct RequestResetActivePartnerEventArgs : Event<RequestResetActivePartnerEventArgs> {
    // Defaults to 0, so a record built without an id asks for no active partner.
    std::int64_t PartnerResID{};
};

struct RequestSetMagicBeastSatietyEventArgs : Event<RequestSetMagicBeastSatietyEventArgs> {
    std::int64_t PartnerResID{};
    // The satiety to set, not an amount to add: 30 asks for 30, whatever the value was.
    int NewValue{};
};

/// Feeds the fruit of that talent.
struct RequestFeedPartnerEventArgs : Event<RequestFeedPartnerEventArgs> {
    std::int64_t PartnerResID{};
    PartnerTalentType Talent{};
};

struct RequestAdvancePartnerTalentTopLimitEventArgs : Event<RequestAdvancePartnerTalentTopLimitEventArgs> {
    std::int64_t ResID{};
};

struct RequestUpgradePartnerStarLevelEventArgs : Event<RequestUpgradePartnerStarLevelEventArgs> {
    std::int64_t ResID{};
};

struct RequestPartnerPropertiesMaxLevelEventArgs : Event<RequestPartnerPropertiesMaxLevelEventArgs> {};
struct PartnerGrowValueChangedEventArgs : Event<PartnerGrowValueChangedEventArgs> {};

struct RequestSetPartnerInfoStatusEventArgs : Event<RequestSetPartnerInfoStatusEventArgs> {
    bool Status{};
};

struct PartnerInfoStatusChangedEventArgs : Event<PartnerInfoStatusChangedEventArgs> {};

struct RequestSetPartnerMessageStatusEventArgs : Event<RequestSetPartnerMessageStatusEventArgs> {
    bool Status{};
};

struct RequestSetAutoFeedSatietyStatusEventArgs : Event<RequestSetAutoFeedSatietyStatusEventArgs> {
    bool Value{};
};

struct RequestSetAutoFeedSatietyPercentThresholdEventArgs : Event<RequestSetAutoFeedSatietyPercentThresholdEventArgs> {
    // Nothing here clamps the value or fixes its scale, so sender and handler must agree on both.
    float Value{};
};

struct AutoFeedSatietyPercentThresholdChangedEventArgs : Event<AutoFeedSatietyPercentThresholdChangedEventArgs> {};

// The turn of the day.

struct ResetDailyDataSuccessEventArgs : Event<ResetDailyDataSuccessEventArgs> {};

}  // namespace orv
