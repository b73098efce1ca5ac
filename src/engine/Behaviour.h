#pragma once

#include <cstdint>

#include "engine/Object.h"
#include "engine/Routine.h"

namespace orv {

class Binder;
class Node;

/// Something a node does or shows. The node owns it, and tells it what happens through the hooks below.
class Behaviour : public Object {
public:
    Node& GetNode() const { return *m_node; }
    /// Whether the node and all its ancestors are switched on.
    bool IsActive() const;
    /// Switches the whole node on or off.
    void SetActive(bool active);

    /// The first step runs inside the call. Routines end when the node is hidden, and a hidden node starts none.
    RoutineHandle StartRoutine(Routine routine);
    /// Stops the routine in `slot` and puts the new one there before its first step.
    void StartRoutine(RoutineHandle& slot, Routine routine);
    void StopAllRoutines();

    /// Takes members from the template. Written with BIND_MEMBERS (engine/Binder.h).
    virtual void Bind(Binder&) {}

protected:
    /// Once, when the node is first shown. Setters may be called before it.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}
    /// Once, before the first frame in which the node is shown.
    virtual void OnStart() {}
    virtual void OnDisabled() {}
    /// Only after OnCreated. The memory lasts until the end of the frame.
    virtual void OnDestroyed() {}
    /// Reach every behaviour that has been created, shown or not.
    virtual void OnApplicationFocus(bool /*focused*/) {}
    // Kept though nothing calls it: the window loop passes on focus changes but no pause.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    /// Layout, when something in the node has changed: first to size the children, then to place them.
    virtual void OnBeforeChildrenLayout() {}
    virtual void OnLayout() {}

    /// Off, the frame hook is not called until it is taken again; taken again, it runs in its old place among the
    /// others, this very frame if that place is still to come. For one that has nothing to do for a while.
    void TakeFrameStep(bool take);

private:
    friend class Node;
    friend class Stage;

    enum Step : unsigned char { FixedStep = 1, FrameStep = 2, LateStep = 4 };

    // While the node is shown. The defaults take the behaviour off that step, so that idle ones cost nothing.
    virtual void OnFixedStep() { LeaveStep(FixedStep); }
    virtual void OnFrame() { LeaveStep(FrameStep); }
    virtual void OnLateFrame() { LeaveStep(LateStep); }
    void LeaveStep(Step step);

    /// Calls the hooks that bring the behaviour in line with its node's active state.
    void FollowNode();

    Node* m_node = nullptr;
    /// When it was last scheduled: each step takes its behaviours in this order.
    std::uint64_t m_serial = 0;
    unsigned char m_steps = FixedStep | FrameStep | LateStep;
    bool m_created = false, m_enabled = false, m_started = false, m_scheduled = false, m_ranRoutines = false;
};

}  // namespace orv
