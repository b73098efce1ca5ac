#pragma once

#include "engine/Binder.h"
#include "framework/Subscribing.h"

namespace orv {

/// The base of the main form's windows: the hero info and the seven tabs. Window X is the template UI/UIItems/X.xml.
///
/// A window is made once, and opens and closes with the main form. Each opening is one life (see Object): subscribe in
/// OnOpen, and wire the window's own controls in Initia. A tab that is not shown still gets its events and OnUpdate.
class ChildWindowBase : public GameBehaviour {
public:
    /// The tab, from 0 to 6. The main form sets it before Initia.
    int Index = -1;
    Vec2 SizeDelta{640, 530};

    virtual void Initia() {}
    /// Centres the window in its parent and reports it open. An override begins with this step.
    virtual void OnOpen(const UserData& userData);
    /// Every frame while open. This one, which an override does not call, tells the main form that it need not be
    /// called again: most windows have nothing to do each frame, and are not reached at all.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) { m_updatesNothing = true; }
    virtual void OnClose(const UserData& /*userData*/) {}
    /// Told at every choice of a tab, after the node has been shown or hidden.
    virtual void SetStatus(bool /*status*/) {}
    bool UpdatesNothing() const { return m_updatesNothing; }

private:
    bool m_updatesNothing = false;
};

}  // namespace orv
