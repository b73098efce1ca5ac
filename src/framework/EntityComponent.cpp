/*
 * Takes entities through loading, shown, retiring and free. ShowEntity reuses a free instance at
 * once or queues the request. UpdateModule first frees the retired instances, then loads queued
 * requests and last updates what is shown. Hide puts an instance into m_retiring, so it passes
 * through an update before it is reused. Hooks can call back into this class, so state is changed
 * before they run and looked up again afterwards.
 */
#include "framework/EntityComponent.h"

#include <algorithm>
#include <utility>

#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Template.h"

namespace orv {
namespace {

// An instance is reused only for a request with the same group, logic and asset, such as
// "Enemies|Walker|Walker.xml".
std::string PoolKey(const EntityComponent::ShowRequest& request) {
    return Format("{0}|{1}|{2}", request.GroupName, request.LogicName, request.AssetName);
}

Node& ChildNamed(Node& parent, const std::string& name) {
    Node* child = parent.Find(name);
    return child ? *child : parent.CreateChild(name);
}

}  // namespace

void EntityComponent::ShowEntity(ShowRequest request) {
    if (HasEntity(request.Id) || IsLoadingEntity(request.Id)) Fail("Entity id '{0}' is already in use.", request.Id);

    std::vector<EntityLogic*>& free = m_free[PoolKey(request)];
    if (free.empty()) {
        m_loading.push_back(std::move(request));
        return;
    }
    EntityLogic& entity = *free.back();
    // Taken off the list before Show, so that a ShowEntity from within OnShow cannot get the same
    // instance.
    free.pop_back();
    Show(entity, request);
}

void EntityComponent::HideEntity(int id, const UserData& userData) {
    std::erase_if(m_loading, [id](const ShowRequest& request) { return request.Id == id; });
    if (EntityLogic* entity = GetEntity(id)) Hide(*entity, false, userData);
}

void EntityComponent::HideAllLoadedEntities() { HideAll(false); }

bool EntityComponent::IsLoadingEntity(int id) const {
    return std::ranges::find(m_loading, id, &ShowRequest::Id) != m_loading.end();
}

void EntityComponent::AttachEntity(int id, int ownerId, std::string_view parentTransformPath,
                                   const UserData& userData) {
    EntityLogic &entity = *At(m_shown, id), &owner = *At(m_shown, ownerId);
    Node* place = parentTransformPath.empty() ? &owner.GetNode() : owner.GetNode().Find(parentTransformPath);
    if (!place) {
        Log::Warning("Can not find transform path '{0}' from entity '{1}'.", parentTransformPath, ownerId);
        place = &owner.GetNode();
    }
    // Prevents a cycle in the node tree. Checked before Detach, so a refused call leaves the
    // present attachment as it was.
    if (place->IsInside(entity.GetNode())) Fail("Entity '{0}' cannot be attached to a part of itself.", id);

    Detach(entity, userData);
    // The detach hooks may have hidden either entity, and a hidden one must not be attached.
    if (!entity.Available() || !owner.Available()) return;
    entity.m_owner = &owner;
    entity.GetNode().SetParent(*place, true);
    Guard([&] { owner.OnAttached(entity, *place, userData); });
    Guard([&] { entity.OnAttachTo(owner, *place, userData); });
}

void EntityComponent::DetachEntity(int id, const UserData& userData) { Detach(*At(m_shown, id), userData); }

void EntityComponent::UpdateModule(float elapseSeconds, float realElapseSeconds) {
    // Swapped out first: whatever OnRecycle hides retires into the new list and waits for the next
    // update.
    for (EntityLogic* entity : std::exchange(m_retiring, {})) {
        Guard([&] { entity->OnRecycle(); });
        m_free[entity->m_poolKey].push_back(entity);
    }

    // One at a time, since a show may cancel the requests behind it.
    for (std::size_t left = m_loading.size(); left > 0 && !m_loading.empty(); --left) {
        const ShowRequest request = std::move(m_loading.front());
        m_loading.pop_front();
        Load(request);
    }

    if (m_updatingChanges != m_shownChanges) {
        m_updating.clear();
        for (const auto& [id, entity] : m_shown) m_updating.emplace_back(id, entity);
        m_updatingChanges = m_shownChanges;
    }
    // After a change the ids are looked up again: a hidden one gives null and is skipped, and an
    // id shown anew gets its new instance.
    const unsigned unchanged = m_shownChanges;
    for (const auto& [id, taken] : m_updating) {
        // Until an update shows or hides one, each id holds what it held at the start.
        if (EntityLogic* entity = m_shownChanges == unchanged ? taken : GetEntity(id)) {
            Guard([&] { entity->OnUpdate(elapseSeconds, realElapseSeconds); });
        }
    }
}

void EntityComponent::ShutDownModule() {
    HideAllLoadingEntities();
    HideAll(true);
}

EntityLogic& EntityComponent::CreateInstance(const ShowRequest& request) {
    Node& group = ChildNamed(ChildNamed(Stage::Current().World(), "Entities"), request.GroupName);
    Node& root = Instantiate(request.AssetName, group, {.RootClass = request.LogicName, .Active = false});
    if (!root.Get<EntityLogic>()) {
        // Destroyed before failing, since the caller gets no reference through which to remove the
        // node.
        root.Destroy();
        Fail("'{0}' is no entity logic.", request.LogicName);
    }
    EntityLogic& entity = root.Require<EntityLogic>();
    entity.m_group = &group;
    entity.m_poolKey = PoolKey(request);
    return entity;
}

void EntityComponent::Load(const ShowRequest& request) {
    EntityLogic* entity = nullptr;
    try {
        entity = &CreateInstance(request);
        entity->m_id = request.Id;
        entity->OnInit(request.UserData);
    } catch (const std::exception& error) {
        // Null when CreateInstance threw. Otherwise OnInit threw, and the half-initialised
        // instance is destroyed instead of reaching the free list.
        if (entity) entity->GetNode().Destroy();
        Log::Error("Can not show entity '{0}' from '{1}': {2}", request.Id, request.AssetName, error.what());
        Fire(ShowEntityFailureEventArgs::Create(request.UserData, request.Id, error.what()));
        return;
    }
    Show(*entity, request);
}

void EntityComponent::Show(EntityLogic& entity, const ShowRequest& request) {
    // Registered before OnShow runs, so the hook can find, attach or hide its own entity.
    m_shown[request.Id] = &entity;
    ++m_shownChanges;
    entity.m_id = request.Id;
    entity.m_available = true;
    // Whoever hid the instance may have subscribed or taken a handle since.
    entity.EndLife();
    entity.GetNode().SetAsLastSibling();
    entity.SetVisible(true);
    Guard([&] { entity.OnShow(request.UserData); });
}

void EntityComponent::Hide(EntityLogic& entity, bool isShutdown, const UserData& userData) {
    // Removed before any hook runs: a HideEntity for the same id from OnHide finds nothing, so the
    // instance cannot retire twice.
    m_shown.erase(entity.Id());
    ++m_shownChanges;
    entity.m_available = false;

    const auto isAttached = [&](const auto& entry) { return entry.second->m_owner == &entity; };
    // The search starts over after each child, because hiding one erases it from the map and its
    // hooks may change the map further.
    for (auto child = m_shown.end(); (child = std::ranges::find_if(m_shown, isAttached)) != m_shown.end();) {
        Hide(*child->second, isShutdown, userData);
    }
    Detach(entity, userData);

    Guard([&] { entity.OnHide(isShutdown, userData); });
    entity.SetVisible(false);
    entity.EndLife();
    m_retiring.push_back(&entity);
}

// Takes the first entry anew each time, since one Hide may also remove attached entities.
void EntityComponent::HideAll(bool isShutdown) {
    while (!m_shown.empty()) Hide(*m_shown.begin()->second, isShutdown, {});
}

void EntityComponent::Detach(EntityLogic& entity, const UserData& userData) {
    // Cleared before the hooks, so a nested detach of the same entity returns at once.
    EntityLogic* owner = std::exchange(entity.m_owner, nullptr);
    if (!owner) return;
    entity.GetNode().SetParent(*entity.m_group, true);
    Guard([&] { owner->OnDetached(entity, userData); });
    Guard([&] { entity.OnDetachFrom(*owner, userData); });
}

}  // namespace orv
