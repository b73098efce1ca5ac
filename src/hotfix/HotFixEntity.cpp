#include "hotfix/HotFixEntity.h"

#include "hotfix/ScriptCall.h"

namespace orv {
namespace {

constexpr ScriptMethodSpec Methods[] = {{"OnShow", 1},     {"OnHide", 1},       {"OnAttached", 3}, {"OnDetached", 2},
                                        {"OnAttachTo", 3}, {"OnDetachFrom", 2}, {"OnUpdate", 2},   {"OnInit", 2}};

const HotFixEntityData& DataOf(const UserData& userData) {
    const auto* data = userData.As<HotFixEntityData>();
    if (!data) Fail("A script entity needs a HotFixEntityData.");
    return *data;
}

}  // namespace

REGISTER_BEHAVIOUR(HotFixEntity);

void HotFixEntity::OnInit(const UserData& userData) {
    HotFixEntityName = DataOf(userData).HotFixEntityName;
    m_script.Attach(HotFixEntityName, ScriptProxy::Instance::Shared, Methods);
    m_script.Forward("OnInit", userData, *this);
}

void HotFixEntity::OnShow(const UserData& userData) {
    Entity::OnShow(userData);
    m_script.Forward("OnShow", DataOf(userData).UserData);
}

void HotFixEntity::OnUpdate(float elapseSeconds, float realElapseSeconds) {
    m_script.Forward("OnUpdate", elapseSeconds, realElapseSeconds);
}

void HotFixEntity::OnHide(bool, const UserData& userData) { m_script.Forward("OnHide", userData); }

void HotFixEntity::OnAttached(EntityLogic& child, Node& parentTransform, const UserData& userData) {
    m_script.Forward("OnAttached", child, parentTransform, userData);
}

void HotFixEntity::OnDetached(EntityLogic& child, const UserData& userData) {
    m_script.Forward("OnDetached", child, userData);
}

void HotFixEntity::OnAttachTo(EntityLogic& parent, Node& parentTransform, const UserData& userData) {
    m_script.Forward("OnAttachTo", parent, parentTransform, userData);
}

void HotFixEntity::OnDetachFrom(EntityLogic& parent, const UserData& userData) {
    m_script.Forward("OnDetachFrom", parent, userData);
}

}  // namespace orv
