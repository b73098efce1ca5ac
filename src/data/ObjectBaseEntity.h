#pragma once

#include "data/Entity.h"

namespace orv {

class FsmLogicBase;

/// The base of everything that stands on the map: fighters, NPCs and random events. It announces each show and hide,
/// and keeps the slots of the object's state machine, which the subclasses switch.
class ObjectBaseEntity : public Entity {
public:
    const ObjectBaseEntityData* MyData() const { return GetEntityData(); }

    FsmLogicBase* CurrentFsm() const { return m_currentFsm; }
    // Kept though nothing calls it: every state switch keeps it, for whoever asks where an object came from.
    /// The state left last; null before the first change.
    FsmLogicBase* PreviouFsm() const { return m_previouFsm; }

protected:
    void OnShow(const UserData& userData) override;
    void OnHide(bool isShutdown, const UserData& userData) override;

    FsmLogicBase* m_currentFsm = nullptr;
    FsmLogicBase* m_previouFsm = nullptr;
};

}  // namespace orv
