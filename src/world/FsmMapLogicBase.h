#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/FsmLogicBase.h"
#include "engine/Math.h"
#include "engine/Object.h"

namespace orv {

class BattleMapUIPanel;
class MapController;
class ObjectBaseEntity;

/// What every visit to a node has in common: spawn its entities, wait until they are shown, uncover the map, walk in.
///
/// A state is entered and left many times. Each visit is one life (see Object), so its subscriptions and the callbacks
/// it has handed to the mask and the hero end when the node is left.
class FsmMapLogicBase : public FsmLogicBase {
public:
    explicit FsmMapLogicBase(MapController& owner) : m_map(owner) {}

    void OnEnter(double time, const orv::UserData& userData) final;
    /// Hides the node's entities.
    void OnLeave(double time, const orv::UserData& userData) override;

    /// Those still loading count too.
    bool HasEntities() const { return !m_entitySet.empty(); }

protected:
    virtual void BeginVisit() = 0;
    /// Shows one entity of each row, and makes the panel busy until the hero has arrived. A row of another group than
    /// `group` is left out, as the state would never hear of its entity.
    /// The state passes its show and hide records on to OnShown and Forget.
    void Spawn(const std::vector<int>& typeIds, std::string_view group);
    void OnShown(ObjectBaseEntity& entity);
    /// Once after Spawn, when each entity is shown or has turned out not to exist.
    virtual void OnPopulated() = 0;
    bool Owns(const ObjectBaseEntity& entity) const;
    /// Answers whether the entity was one of this node's.
    bool Forget(const ObjectBaseEntity& entity);
    std::vector<ObjectBaseEntity*> ShownEntities() const;
    /// The names of the shown entities, in order and joined with ","; one without a name adds an empty one.
    std::string ArrivalNames() const;

    void Uncover(std::function<void()> uncovered);
    /// From the left edge. On arrival the panel counts as idle again.
    void WalkIn(Vec2 standPoint, std::function<void()> arrived);
    /// For a node that was dealt with before: the hero is there already, and auto battle goes on.
    void ResumeClearedNode();
    void DelayAutoBattleUnless(bool stopOption);

    BattleMapUIPanel& Panel() const;

    MapController& m_map;

private:
    struct Entry {
        int SerialId;
        bool Loaded = false;
        /// Empty while it is loading, and once the entity is put away.
        Handle<ObjectBaseEntity> Entity;
    };

    void OnFailed(int serialId);
    void CheckPopulated();

    std::vector<Entry> m_entitySet;
};

}  // namespace orv
