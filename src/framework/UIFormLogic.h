#pragma once

#include <string>

#include "framework/Subscribing.h"

namespace orv {

/// The behaviour on a form's root node. An instance is initialised once and then reused.
///
/// Each opening is one life (see Object): subscriptions, handles and Guarded callbacks end when the form closes, so
/// make them in OnOpen. Listeners on the form's own controls belong in OnInit and can capture `this` plainly.
class UIFormLogic : public GameBehaviour {
public:
    /// Of this opening; after a close, still of the last one.
    int SerialId() const { return m_serialId; }
    const std::string& UIFormAssetName() const { return m_assetName; }
    /// From before OnOpen until before OnClose.
    bool IsOpen() const { return m_open; }

protected:
    virtual void OnInit(const UserData&) {}
    /// The node is shown. OnResume and OnReveal follow at once.
    virtual void OnOpen(const UserData&) {}
    /// The node is hidden already.
    virtual void OnClose(bool /*isShutdown*/, const UserData&) {}
    /// In the frame after the close, when the instance becomes free for the next opening.
    virtual void OnRecycle() {}

    /// A form opened above it in its group asks for that. A paused form is hidden.
    virtual void OnPause() {}
    virtual void OnResume() {}
    /// It is no longer, or is again, the top form of its group.
    virtual void OnCover() {}
    virtual void OnReveal() {}
    virtual void OnRefocus(const UserData&) {}

    /// Each frame, unless paused.
    virtual void OnUpdate(float /*elapseSeconds*/, float /*realElapseSeconds*/) {}
    /// The bottom form of a group has depth 1 in it.
    virtual void OnDepthChanged(int /*uiGroupDepth*/, int /*depthInUIGroup*/) {}

private:
    friend class UIComponent;
    friend class UIGroup;

    std::string m_assetName;
    int m_serialId = 0, m_depthInGroup = 0;
    bool m_open = false, m_paused = false, m_covered = false, m_pausesCovered = false;
};

}  // namespace orv
