#pragma once

#include <vector>

#include "engine/Behaviour.h"

namespace orv {

/// A developer's aid for naming the children of its node in bulk.
class SceneObjectRename : public Behaviour {
public:
    std::vector<Handle<Node>> m_goAllObjectSet;

    // Kept though nothing calls them: a developer's aid with nothing here to run it from.
    /// Names each child by its index.
    void Rename();
    /// Where a child shows the same sprite as an object of the set, gives that sprite's parent the object's name.
    void RenameEnemy();
    /// Logs sixty enemy ids with a weight of 100 each, ready for a table's cells.
    static void CopyEnemyName();
};

}  // namespace orv
