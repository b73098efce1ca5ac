#pragma once

#include "data/EntityData.h"
#include "framework/EntityLogic.h"

namespace orv {

/// The base of the game's entities: each show names and places the node as its EntityData says.
class Entity : public EntityLogic {
public:
    /// The record of the current show, or of the last one. Null when that was not a `Data`.
    template <class Data = EntityData>
    const Data* GetEntityData() const {
        return m_EntityData.As<Data>();
    }

protected:
    void OnShow(const UserData& userData) override;

private:
    UserData m_EntityData;
};

}  // namespace orv
