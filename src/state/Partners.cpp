// Owning partners, and calling one to the hero's side. Feeding them is in Potions.cpp.
#include "state/Partners.h"

#include "battle/HeroBaseEntity.h"
#include "battle/PartnerBaseEntity.h"
#include "common/Notices.h"
#include "data/EntityExtension.h"
#include "events/FlowEvents.h"
#include "events/HeroEvents.h"
#include "events/WindowEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/EntityComponent.h"
#include "state/HeroValues.h"
#include "state/Rules.h"
#include "state/Writable.h"

namespace orv {

using namespace rules;

namespace {

// Adds, selects, calls and sends back partners, around three ids: the selected partner, the active
// one, and the entity that shows it. A call sets the active id at once but creates an entity only
// with a hero on screen; otherwise OnShowHeroSuccessEvent repeats the call later. Hiding the
// entity clears its id, while the active id is cleared only when the partner was called back, so
// that it can return with the hero. Partner data is changed through Write() and changes are
// announced by events.
auto& OwnedPartners() { return Write().CurrentHeroData().MyPartner.AllPartnerSet; }

/// A partner that failed to load, or was hidden while it loaded, sends no notice of its going.
bool HasPartnerEntity() {
    std::optional<int>& id = Write().CachedPartnerEntityID();
    // A loading entity still counts, so a second call during the load is refused. An id that is
    // neither shown nor loading is dropped here, as it would otherwise block all further calls.
    if (id && !MyGameEntry::Entity->HasEntity(*id) && !MyGameEntry::Entity->IsLoadingEntity(*id)) id.reset();
    return id.has_value();
}

void OnRequestAddHeroPartnerEvent(const RequestAddHeroPartnerEventArgs& e) {
    Partners::AddPartnerData(e.PartnerTypeID, Write().CurrentHeroData());
}

void OnRequestSelectPartnerEvent(const RequestSelectPartnerEventArgs& e) {
    if (Partners::HasPartner(e.ResID)) Store<SelectPartnerChangedEventArgs>(Write().SelectPartnerResID(), e.ResID);
}

void OnRequestCallPartnerEvent(const RequestCallPartnerEventArgs& e) {
    const PartnerData* partner = Partners::GetPartnerData(e.ResID);
    if (!partner) return;
    // Blocks any partner, not just the same one: the entity on screen has to go before another can
    // come.
    if (HasPartnerEntity()) return ShowTip("WaitingSpawn");
    if (partner->SatietyValue <= 0) return ShowTip("SatietyNotEnough");

    // Set ahead of the hero check, because this is the id that OnShowHeroSuccessEvent looks up.
    Write().ActivePartnerResID() = e.ResID;
    // Without a hero on screen, the partner comes when the hero does.
    if (!State().Hero()) return;
    PartnerBaseEntityData data(EntityExtension::GenerateSerialId(), partner->PartnerTypeID,
                               State().Hero()->PartnerFollowPosition());
    data.ResID = e.ResID;
    // Stored before the entity is shown, so that HasPartnerEntity sees the load and the notice of
    // its hiding can be matched.
    Write().CachedPartnerEntityID() = data.Id;
    EntityExtension::ShowEntity(data);
}

void OnRequestCallBackPartnerEvent(const RequestCallBackPartnerEventArgs& e) {
    if (!Partners::PartnerActiveStatus(e.ResID)) return;
    const std::optional<int> id = State().CachedPartnerEntityID();
    const Entity* entity = id ? EntityExtension::GetGameEntity(*id) : nullptr;
    // An active partner may have no entity, for example when it was called without a hero on
    // screen.
    if (!entity) return ShowTip("NotExist");
    // The active id stays set for now; OnHidePartnerSuccessEvent clears it once the entity is
    // hidden, and the flag tells it to do so.
    EntityExtension::HideEntity(*entity, HidePartnerData{.IsCallBack = true});
}

void OnHidePartnerSuccessEvent(const HidePartnerSuccessEventArgs& e) {
    // A notice about some other entity does not match and leaves the current id alone.
    if (e.Partner && State().CachedPartnerEntityID() == e.Partner->Id()) {
        Write().CachedPartnerEntityID().reset();
        if (e.IsCallBack) {
            Fire<RequestResetActivePartnerEventArgs>(0);
            Fire<CallBackPartnerSuccessEventArgs>(e.ResID);
        }
    }
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
}

void OnShowPartnerSuccessEvent(const ShowPartnerSuccessEventArgs&) {
    HeroValues::ClaimHeroHpAndMp();
    Fire<RequestUpdateHeroPropertiesUIDataEventArgs>();
}

/// The partner that was active when the hero was last on screen comes along, if it can.
void OnShowHeroSuccessEvent(const ShowHeroSuccessEventArgs& e) {
    // Must come first: the call made below needs State().Hero() for the place where the partner
    // appears.
    State().SetHero(e.Hero);
    PostSystemMessage(SystemMessageType::World, Localize("EnterWorld"));
    if (!Partners::HasActivePartner()) return;

    const PartnerData* partner = Partners::GetPartnerData(State().ActivePartnerResID());
    // Satiety is tested here although the call tests it too, because a hungry partner must also
    // lose its active id, which the call alone would leave set.
    if (partner && partner->SatietyValue > 0) return Fire<RequestCallPartnerEventArgs>(partner->ResID);
    Fire<RequestResetActivePartnerEventArgs>(0);
    // A partner that the hero no longer has is dropped without a tip.
    if (partner) ShowTip("SatietyNotEnough");
}

void OnRequestSetMagicBeastSatietyEvent(const RequestSetMagicBeastSatietyEventArgs& e) {
    Partners::SetPartnerSatiety(e.PartnerResID, e.NewValue);
}

}  // namespace

void rules::SubscribePartners(GameDataComponent& state) {
    SubscribeAll(state, OnRequestAddHeroPartnerEvent, OnRequestSelectPartnerEvent, OnRequestCallPartnerEvent,
                 OnRequestCallBackPartnerEvent, OnHidePartnerSuccessEvent, OnShowPartnerSuccessEvent,
                 OnShowHeroSuccessEvent, OnRequestSetMagicBeastSatietyEvent);
    // Answers the reset requests fired above with 0, the value that HasActivePartner reads as no
    // partner.
    SubscribeSetting<ResetActivePartnerSuccessEventArgs>(state, &RequestResetActivePartnerEventArgs::PartnerResID,
                                                         &GameDataWriter::ActivePartnerResID);
}

const PartnerData* Partners::GetPartnerData(std::int64_t resID) {
    return orv::Find(State().CurrentHeroData().MyPartner.AllPartnerSet, resID);
}

const PartnerData* Partners::GetSelectedPartnerData() { return GetPartnerData(State().SelectPartnerResID()); }

bool Partners::HasActivePartner() { return State().ActivePartnerResID() > 0; }

bool Partners::PartnerActiveStatus(std::int64_t resID) { return resID == State().ActivePartnerResID(); }

int Partners::PartnerCount() { return Count(OwnedPartners()); }

bool Partners::HasPartnerType(int partnerTypeID) { return HasPartnerType(State().CurrentHeroData(), partnerTypeID); }

bool Partners::HasPartnerType(const HeroData& hero, int partnerTypeID) {
    return std::ranges::any_of(hero.MyPartner.AllPartnerSet,
                               [&](const auto& entry) { return entry.second.PartnerTypeID == partnerTypeID; });
}

void Partners::AddPartnerData(int partnerTypeID, HeroData& hero) {
    const DRPartnerBaseProperties& kind = Require(Tables().GetPartnerBasePropertiesDataRow(partnerTypeID));
    PartnerData partner{.ResID = Registry().GetResSerialID(),
                        .PartnerTypeID = partnerTypeID,
                        .SatietyValue = kind.MaxSatiety,
                        .Level = 1};
    for (const auto& talent : Enumerators<PartnerTalentType>) {
        // Null is an enumerator but not a talent. Without this line each partner would carry an
        // extra entry, which HasLimitBelowCap would count as well.
        if (talent.value == PartnerTalentType::Null) continue;
        // Value and limit are drawn separately, each from its own range in the kind's row.
        partner.TalentSet[talent.value] = {
            Random::Range(kind.OriginTalentRandomMinValue, kind.OriginTalentRandomMaxValue),
            Random::Range(kind.OriginTalentToplimitMinValue, kind.OriginTalentToplimitMaxValue)};
    }
    // An id of 0 or less means that nothing is selected yet, so later partners do not displace the
    // choice.
    if (hero.MyPartner.SelectPartnerResID <= 0) hero.MyPartner.SelectPartnerResID = partner.ResID;
    hero.MyPartner.AllPartnerSet[partner.ResID] = partner;
    Fire<AddPartnerSuccessEventArgs>();
}

void Partners::SetPartnerSatiety(std::int64_t resID, int satiety) {
    PartnerData* partner = Write().GetPartnerData(resID);
    if (!partner) return;
    // The exchange keeps the old value for the comparison below. With a maximum of 100 and satiety
    // at 95, a request for 120 stores 100 and reports 95 to 100; asking again changes nothing and
    // fires nothing.
    const int old = std::exchange(partner->SatietyValue, Clamp(satiety, 0, RowOf(*partner).MaxSatiety));
    if (partner->SatietyValue != old) Fire<PartnerSatietyChangedEventArgs>(resID, old, partner->SatietyValue);
}

std::optional<float> Partners::FindPartnerBuff(PartnerBuffType buff) {
    const PartnerData* partner = GetPartnerData(State().ActivePartnerResID());
    // No active partner and a kind without the buff both end as an empty result, so a listed value
    // of 0 stays distinct from no buff. GetPartnerBuffValue gives up that difference.
    const float* value = partner ? orv::Find(RowOf(*partner).BuffSet, buff) : nullptr;
    return value ? std::optional(*value) : std::nullopt;
}

}  // namespace orv
