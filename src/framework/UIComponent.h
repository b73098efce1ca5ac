#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/Service.h"
#include "framework/UIGroup.h"

namespace orv {

struct OpenUIFormSuccessEventArgs : Event<OpenUIFormSuccessEventArgs> {
    int SerialId{};
    /// Empty when the form has closed again already.
    Handle<UIFormLogic> UIForm{};
};

/// A form that was given a serial id will never open: its template is bad, or it was closed while loading.
struct OpenUIFormFailureEventArgs : Event<OpenUIFormFailureEventArgs> {
    int SerialId{};
    std::string UIFormAssetName{};
    std::string ErrorMessage{};
};

/// The form manager. Game code opens forms through common/UIExtension.h.
class UIComponent : public Service<UIComponent> {
public:
    void AddUIGroup(const std::string& name, int depth);

    /// Answers the new serial id. With a free instance the form opens inside the call, otherwise in the next frame;
    /// one of the two records above tells when. Throws when there is no such group.
    int OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCoveredUIForm = false,
                   UserData userData = {});
    /// Both run OnClose inside the call, and do nothing for a form that is closed. The first also cancels a load.
    void CloseUIForm(int serialId, const UserData& userData = {});
    void CloseUIForm(UIFormLogic& form, const UserData& userData = {});
    void CloseAllLoadedUIForms();
    void CloseAllLoadingUIForms();
    /// Brings an open form to the top of its group.
    void RefocusUIForm(UIFormLogic& form, const UserData& userData = {});

    /// An open form, or null.
    UIFormLogic* GetUIForm(int serialId) const;
    UIFormLogic* GetUIForm(std::string_view assetName) const;
    bool HasUIForm(int serialId) const { return GetUIForm(serialId); }
    bool HasUIForm(std::string_view assetName) const { return GetUIForm(assetName); }
    bool IsLoadingUIForm(int serialId) const { return m_loading.contains(serialId); }
    bool IsLoadingUIForm(std::string_view assetName) const;
    /// Oldest first.
    std::vector<Handle<UIFormLogic>> GetAllLoadedUIForms() const;

private:
    struct Request {
        int serialId;
        std::string assetName;
        UIGroup* group;
        bool pausesCovered;
        UserData userData;
    };
    struct OpenForm {
        Handle<UIFormLogic> form;
        UIGroup* group;
    };

    void UpdateModule(float elapseSeconds, float realElapseSeconds) override;
    void ShutDownModule() override;

    UIFormLogic* TakeIdle(const std::string& assetName);
    void LoadAndOpen(int serialId);
    void Open(UIFormLogic& form, const Request& request);
    void FailToOpen(int serialId, const std::string& errorMessage);

    std::map<std::string, UIGroup> m_groups;
    std::map<int, Request> m_loading;
    std::map<int, OpenForm> m_open;
    /// Closed forms rest for a frame, since their code may still be running.
    std::vector<Handle<UIFormLogic>> m_closed, m_idle;
    int m_lastSerialId = 0;
    bool m_shuttingDown = false;
};

}  // namespace orv
