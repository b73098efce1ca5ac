#pragma once

#include <vector>

#include "engine/Node.h"
#include "framework/UIFormLogic.h"

namespace orv {

/// A layer of the screen with its stack of open forms. It tells each form when it is covered, paused or moved.
class UIGroup {
public:
    /// A group's node is drawn at its depth times this.
    static constexpr int DepthFactor = 1000;

    UIGroup(Node& parent, const std::string& name, int depth);

    Node& GetNode() const { return *m_node; }

    void PutOnTop(UIFormLogic& form);
    void Remove(const UIFormLogic& form);
    /// Calls the hooks that bring every form in line with its place.
    void Refresh();

private:
    /// Answers false when there was nothing left to do.
    bool RefreshOneStep();

    Node* m_node;
    int m_depth;
    std::vector<Handle<UIFormLogic>> m_forms;
};

}  // namespace orv
