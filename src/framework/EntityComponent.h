#pragma once

#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/OrderedMap.h"
#include "framework/EntityLogic.h"
#include "framework/Service.h"

namespace orv {

/// An entity's template or logic class could not be had. Carries the user data of the request.
struct ShowEntityFailureEventArgs : Event<ShowEntityFailureEventArgs> {
    int EntityId{};
    std::string ErrorMessage;
};

/// Shows, updates and hides the objects of the world, and keeps hidden ones for reuse. Each lies under the node of its
/// group, "Entities/<group>" at the world's origin. Any hook of an entity may show and hide any entity, itself
/// included.
class EntityComponent : public Service<EntityComponent> {
public:
    struct ShowRequest {
        int Id{};
        std::string LogicName;  ///< A registered behaviour that derives from EntityLogic.
        std::string AssetName;
        std::string GroupName;
        orv::UserData UserData;
    };

    /// Shows the entity within the call when an instance is free; otherwise it is loading until the component's next
    /// frame. Throws when the id is in use.
    void ShowEntity(ShowRequest request);
    /// Runs OnHide within the call, after hiding the attached entities. A loading entity is just forgotten, and an
    /// unknown id ignored.
    void HideEntity(int id, const UserData& userData = {});
    void HideAllLoadingEntities() { m_loading.clear(); }
    void HideAllLoadedEntities();

    bool HasEntity(int id) const { return m_shown.contains(id); }
    bool IsLoadingEntity(int id) const;
    /// Null unless it is shown.
    EntityLogic* GetEntity(int id) const { return ValueOr(m_shown, id); }

    /// Moves a shown entity below another: to the node at that path, or to its root when the path is empty or missing.
    void AttachEntity(int id, int ownerId, std::string_view parentTransformPath = {}, const UserData& userData = {});
    void DetachEntity(int id, const UserData& userData = {});

private:
    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void ShutDownModule() override;

    EntityLogic& CreateInstance(const ShowRequest& request);
    void Load(const ShowRequest& request);
    void Show(EntityLogic& entity, const ShowRequest& request);
    void Hide(EntityLogic& entity, bool isShutdown, const UserData& userData);
    void HideAll(bool isShutdown);
    void Detach(EntityLogic& entity, const UserData& userData);

    OrderedMap<int, EntityLogic*> m_shown;
    std::deque<ShowRequest> m_loading;
    /// Hidden, but maybe still running the code that hid them: they are not reused before the next frame.
    std::vector<EntityLogic*> m_retiring;
    std::map<std::string, std::vector<EntityLogic*>> m_free;
    /// The entities shown as an update began, with what each id held then. Taken again only after a show or hide,
    /// since the shown entities' own list lies scattered.
    std::vector<std::pair<int, EntityLogic*>> m_updating;
    /// Counts the shows and hides, so that an update can tell that what it took at its start still holds.
    unsigned m_shownChanges = 0, m_updatingChanges = 0;
};

}  // namespace orv
