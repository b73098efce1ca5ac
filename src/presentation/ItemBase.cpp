/*
 * Moves an item between use and its pool; m_cachedStatus marks it as live, so a second Unspawn
 * does nothing.
 */
#include "presentation/ItemBase.h"

#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "presentation/ItemObjectPoolComponent.h"

namespace orv {

void ItemBase::Unspawn() {
    if (!m_pool || !m_cachedStatus) return;
    GetNode().SetParent(ItemObjectPoolComponent::Instance().Parent(), true);
    m_pool->Unspawn(*this);
}

void ItemBase::OnSpawn() {
    DOnUnspawnCallBack = nullptr;
    m_cachedStatus = true;
    if (m_enableEventUnspawn) Subscribe<RequestUnspawnAllObjectPoolEventArgs>(&ItemBase::Unspawn);
}

void ItemBase::OnUnspawn() {
    m_cachedStatus = false;
    // The member is emptied before the call, so the callback runs once and nothing it captured
    // stays with the idle item.
    if (const UnspawnCallBack callback = std::exchange(DOnUnspawnCallBack, nullptr)) callback(*this);
}

void ItemBase::Release(bool isShutdown) {
    DOnUnspawnCallBack = nullptr;
    if (!isShutdown && m_cachedStatus) EngineLog::Error("XXXXXX");
}

}  // namespace orv
