#pragma once

#include "data/Entity.h"
#include "engine/Binder.h"
#include "hotfix/ScriptProxy.h"

namespace orv {

struct HotFixEntityData : EntityData {
    using EntityData::EntityData;

    /// The script type, without its namespace.
    std::string HotFixEntityName;
    /// What the script's "OnShow" gets.
    orv::UserData UserData;
};

/// An entity whose behaviour is a script type's: each step goes to the method of the same name on the type's shared
/// instance. Show it with a HotFixEntityData. A reused instance keeps the type of its first show.
class HotFixEntity : public Entity {
public:
    BIND_MEMBERS(Entity, Label)

    std::string Label;
    std::string HotFixEntityName;

protected:
    void OnInit(const UserData& userData) override;
    void OnShow(const UserData& userData) override;
    void OnUpdate(float elapseSeconds, float realElapseSeconds) override;
    void OnHide(bool isShutdown, const UserData& userData) override;
    void OnAttached(EntityLogic& child, Node& parentTransform, const UserData& userData) override;
    void OnDetached(EntityLogic& child, const UserData& userData) override;
    void OnAttachTo(EntityLogic& parent, Node& parentTransform, const UserData& userData) override;
    void OnDetachFrom(EntityLogic& parent, const UserData& userData) override;

private:
    ScriptProxy m_script;
};

}  // namespace orv
