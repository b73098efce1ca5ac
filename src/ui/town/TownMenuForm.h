#pragma once

#include "engine/Controls.h"
#include "ui/MiddleUIFormBase.h"

namespace orv {

/// A townsman's menu. It stays open under the forms that it opens, and they close at a map door when it does.
class TownMenuForm : public MiddleUIFormBase {
public:
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose)

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;

    /// Opens the form with a `Data` of the menu's AutoClose. Does nothing while that form is open or on its way.
    template <class Data>
    void OpenService(UIFormId form) const {
        OpenOnce(form, Data{m_data});
    }

private:
    static void OpenOnce(UIFormId form, UserData data);

    Button* m_btnClose{};
    MiddleUIFormBaseData m_data;
};

}  // namespace orv
