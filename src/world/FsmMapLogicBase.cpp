/*
 * Keeps the table of one visit's entities and turns their show answers into one signal. Spawn
 * enters the entities before asking for them; OnShown marks an entry as loaded, OnFailed removes
 * it, and both end in CheckPopulated, which hands over to the state through OnPopulated. Uncover
 * and WalkIn are the steps for after that, while ResumeClearedNode needs no spawn. Leaving hides
 * what is left in the table.
 */
#include "world/FsmMapLogicBase.h"

#include <algorithm>

#include "common/MyGameEntry.h"
#include "data/EntityExtension.h"
#include "data/ObjectBaseEntity.h"
#include "engine/Log.h"
#include "events/MapEvents.h"
#include "framework/EntityComponent.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "ui/BattleMapUIPanel.h"
#include "world/MapController.h"

namespace orv {

void FsmMapLogicBase::OnEnter(double time, const orv::UserData& userData) {
    FsmLogicBase::OnEnter(time, userData);
    BeginVisit();
}

void FsmMapLogicBase::OnLeave(double time, const orv::UserData& userData) {
    FsmLogicBase::OnLeave(time, userData);
    // The table is emptied first: an enemy hidden by leaving must not count as the node being cleared.
    for (const Entry& entry : std::exchange(m_entitySet, {})) MyGameEntry::Entity->HideEntity(entry.SerialId);
    // Last, so the subscriptions of this visit are still live during the hides above; Forget finds
    // no entry by then and answers false.
    EndLife();
}

void FsmMapLogicBase::Spawn(const std::vector<int>& typeIds, std::string_view group) {
    // The cover lies still while the entities load, and the map would look idle.
    Panel().SetMoveFinished(false);
    Subscribe<ShowEntityFailureEventArgs>([this](const ShowEntityFailureEventArgs& e) { OnFailed(e.EntityId); });

    // A show may answer within the call, so all the entries must be there before the first.
    std::vector<EntityData> requests;
    for (const int typeId : typeIds) {
        const DREntity* row = Tables().GetEntity(typeId);
        // A missing row gives a default position and the entity is still requested. A type listed
        // twice gets two serial ids, so its entries stay apart.
        requests.emplace_back(EntityExtension::GenerateSerialId(), typeId, row ? row->SpawnPosition : Vec2{});
        m_entitySet.push_back({requests.back().Id});
    }
    // Runs over the requests, not the table, because OnFailed erases from the table during the
    // loop.
    for (const EntityData& request : requests) {
        const bool fits = EntityExtension::GetGroupName(request.TypeId) == group;
        if (!fits) Log::Warning("Entity id '{0}' is no {1}.", request.TypeId, group);
        if (!fits || !EntityExtension::ShowEntity(request)) OnFailed(request.Id);
    }
}

void FsmMapLogicBase::OnShown(ObjectBaseEntity& entity) {
    const auto entry = std::ranges::find(m_entitySet, entity.Id(), &Entry::SerialId);
    if (entry == m_entitySet.end()) return;
    entry->Loaded = true;
    // Loaded is kept apart from the handle, which empties when the entity is put away; such an
    // entry must not look as if it were still loading.
    entry->Entity = &entity;
    CheckPopulated();
}

void FsmMapLogicBase::OnFailed(int serialId) {
    // A second report of the same failure, or one about a foreign entity, ends here and cannot
    // populate the node again.
    if (!std::erase_if(m_entitySet, [&](const Entry& entry) { return entry.SerialId == serialId; })) return;
    Log::Warning("Entity '{0}' can not be shown; the map node goes on without it.", serialId);
    CheckPopulated();
}

void FsmMapLogicBase::CheckPopulated() {
    // True for an empty table too: if two entities are asked for and both fail, the node still
    // goes on, with none shown.
    if (!std::ranges::all_of(m_entitySet, [](const Entry& entry) { return entry.Loaded; })) return;
    // Left where the last node ended, the hero or its partner would be uncovered there and then jump.
    Fire<RequestSetHeroPositionEventArgs>(Config().MapLeftMovePoint);
    OnPopulated();
}

bool FsmMapLogicBase::Owns(const ObjectBaseEntity& entity) const { return Contains(ShownEntities(), &entity); }

bool FsmMapLogicBase::Forget(const ObjectBaseEntity& entity) {
    // Entries still loading do not match, as their handle is empty. Removing the last entry turns
    // HasEntities false.
    return std::erase_if(m_entitySet, [&](const Entry& entry) { return entry.Entity == &entity; }) > 0;
}

std::vector<ObjectBaseEntity*> FsmMapLogicBase::ShownEntities() const {
    std::vector<ObjectBaseEntity*> shown;
    for (const Entry& entry : m_entitySet) {
        if (entry.Entity) shown.push_back(entry.Entity.Get());
    }
    return shown;
}

std::string FsmMapLogicBase::ArrivalNames() const {
    std::vector<std::string> names;
    for (const ObjectBaseEntity* entity : ShownEntities()) {
        const DREntity* row = Tables().GetEntity(entity->MyData()->TypeId);
        names.push_back(row && !row->LanguageName.empty() ? Localize(row->LanguageName) : "");
    }
    return Join(names, ",");
}

void FsmMapLogicBase::Uncover(std::function<void()> uncovered) {
    Panel().ShowMask(true, false, Guarded(std::move(uncovered)));
}

void FsmMapLogicBase::WalkIn(Vec2 standPoint, std::function<void()> arrived) {
    Fire(RequestHeroMoveEventArgs{
        .StartPosition = Config().MapLeftMovePoint,
        .EndPosition = standPoint,
        .StartCallBack = Guarded([this] { Panel().ShowRightDoorTip(""); }),
        .EndCallBack = Guarded([this, arrived = std::move(arrived)] {
            // Set before `arrived`, so whatever that starts finds the panel idle.
            Panel().SetMoveFinished(true);
            arrived();
        }),
    });
}

void FsmMapLogicBase::ResumeClearedNode() {
    Fire<RequestSetHeroPositionEventArgs>(Config().MapHeroBattlePoint);
    Uncover([this] { m_map.ExcuteAutoBattle(); });
    Panel().UpdateDoorTip();
}

void FsmMapLogicBase::DelayAutoBattleUnless(bool stopOption) {
    if (State().AutoBattleStatus() && !stopOption) m_map.StartOrStopDelayAutoBattle(true);
}

BattleMapUIPanel& FsmMapLogicBase::Panel() const { return m_map.Panel(); }

}  // namespace orv
