/*
 * Carries each request for a form from its serial id to an open instance and on to reuse. A
 * request opens an idle instance at once, or waits in m_loading until its load ends and then moves
 * to m_open under the same id. Closing parks the instance in m_closed, and the next update passes
 * it on to m_idle. Hooks may open or close forms themselves, so entries are moved before hooks run
 * and looked up again afterwards.
 */
#include "framework/UIComponent.h"

#include "engine/Containers.h"
#include "engine/Log.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "framework/ResourceComponent.h"

namespace orv {

void UIComponent::AddUIGroup(const std::string& name, int depth) {
    // A name that exists already keeps its group and depth. Map nodes do not move, so requests and
    // open forms can point at their group.
    m_groups.try_emplace(name, Stage::Current().Screen(), name, depth);
}

int UIComponent::OpenUIForm(const std::string& assetName, const std::string& groupName, bool pauseCoveredUIForm,
                            UserData userData) {
    UIGroup* group = orv::Find(m_groups, groupName);
    if (!group) Fail("There is no form group '{0}' for '{1}'.", groupName, assetName);
    const int serialId = ++m_lastSerialId;
    // While shutting down, an OnClose that asks for another form gets an id, but nothing opens and
    // no record is fired.
    if (m_shuttingDown) return serialId;

    Request request{serialId, assetName, group, pauseCoveredUIForm, std::move(userData)};
    if (UIFormLogic* form = TakeIdle(assetName)) {
        Open(*form, request);
        return serialId;
    }
    // Recorded before Load is called, because LoadAndOpen and FailToOpen act only on ids found
    // here.
    m_loading.emplace(serialId, std::move(request));
    const auto fail = [=, this](const std::string& error) {
        Log::Error("Can not open UI form '{0}': {1}", assetName, error);
        FailToOpen(serialId, error);
    };
    ResourceComponent::Instance().Load([=, this] { LoadAndOpen(serialId); }, [] {}, fail);
    return serialId;
}

UIFormLogic* UIComponent::TakeIdle(const std::string& assetName) {
    const auto idle =
        std::ranges::find_if(m_idle, [&](const auto& form) { return form && form->m_assetName == assetName; });
    if (idle == m_idle.end()) return nullptr;
    UIFormLogic* form = idle->Get();
    // Taken out before OnOpen runs, so a form that opens its own asset again gets another
    // instance.
    m_idle.erase(idle);
    return form;
}

void UIComponent::LoadAndOpen(int serialId) {
    if (!IsLoadingUIForm(serialId)) return;
    // A copy, since OnInit may close this very id and so erase the entry.
    const Request request = m_loading.at(serialId);
    Node& root = Instantiate(request.assetName, request.group->GetNode());
    try {
        UIFormLogic& form = root.Require<UIFormLogic>();
        form.m_assetName = request.assetName;
        form.m_serialId = serialId;
        form.OnInit(request.userData);
        // Erasing nothing means that OnInit cancelled the load; the new node is then destroyed
        // below.
        if (m_loading.erase(serialId)) return Open(form, request);
    } catch (...) {
        root.Destroy();
        throw;
    }
    root.Destroy();
}

void UIComponent::Open(UIFormLogic& form, const Request& request) {
    form.m_serialId = request.serialId;
    form.m_pausesCovered = request.pausesCovered;
    form.m_open = true;
    form.m_paused = form.m_covered = false;
    // The lowest real depth is 1, so the first Refresh reports the depth of every opening.
    form.m_depthInGroup = 0;
    // Belongs to this life: if OnOpen closes the form, EndLife empties it and the record carries
    // no form.
    const Handle<UIFormLogic> opening = &form;
    m_open.emplace(request.serialId, OpenForm{opening, request.group});
    form.GetNode().SetParent(request.group->GetNode());
    request.group->PutOnTop(form);
    form.SetActive(true);
    Guard([&] { form.OnOpen(request.userData); });

    // Only now, so that the first resume follows OnOpen even when that has opened another form.
    form.m_paused = form.m_covered = true;
    request.group->Refresh();
    Fire(OpenUIFormSuccessEventArgs::Create(request.userData, request.serialId, opening));
}

void UIComponent::FailToOpen(int serialId, const std::string& errorMessage) {
    // An id that is not loading is ignored, so CloseUIForm can call this for open forms too.
    if (const auto entry = m_loading.extract(serialId)) {
        Fire(OpenUIFormFailureEventArgs::Create(entry.mapped().userData, serialId, entry.mapped().assetName,
                                                errorMessage));
    }
}

void UIComponent::CloseUIForm(int serialId, const UserData& userData) {
    FailToOpen(serialId, "It was closed while it loaded.");
    // Extracted first, so a hook that closes the same id again finds nothing and OnClose runs
    // once.
    const auto entry = m_open.extract(serialId);
    if (!entry || !entry.mapped().form) return;

    UIFormLogic& form = *entry.mapped().form;
    UIGroup& group = *entry.mapped().group;
    form.m_open = false;
    group.Remove(form);
    form.SetActive(false);
    Guard([&] { form.OnClose(m_shuttingDown, userData); });
    form.EndLife();
    // The handle is made after EndLife, which would have emptied an earlier one.
    m_closed.push_back(&form);
    if (!m_shuttingDown) group.Refresh();
}

void UIComponent::CloseUIForm(UIFormLogic& form, const UserData& userData) { CloseUIForm(form.m_serialId, userData); }

void UIComponent::CloseAllLoadedUIForms() {
    for (const auto& form : GetAllLoadedUIForms()) {
        if (form) CloseUIForm(*form);
    }
}

void UIComponent::CloseAllLoadingUIForms() {
    // Ids only grow. With 5 and 7 loading and 7 the last, a load requested meanwhile gets 8 and
    // ends the loop instead of prolonging it.
    const int last = m_lastSerialId;
    while (!m_loading.empty() && m_loading.begin()->first <= last) CloseUIForm(m_loading.begin()->first);
}

void UIComponent::RefocusUIForm(UIFormLogic& form, const UserData& userData) {
    if (!form.IsOpen()) return;
    UIGroup& group = *m_open.at(form.m_serialId).group;
    group.PutOnTop(form);
    group.Refresh();
    form.OnRefocus(userData);
}

UIFormLogic* UIComponent::GetUIForm(int serialId) const {
    const OpenForm* open = orv::Find(m_open, serialId);
    return open ? open->form.Get() : nullptr;
}

UIFormLogic* UIComponent::GetUIForm(std::string_view assetName) const {
    for (const auto& [serialId, open] : m_open) {
        // Ids ascend, so of several open forms with this asset the oldest is found.
        if (open.form && open.form->m_assetName == assetName) return open.form.Get();
    }
    return nullptr;
}

bool UIComponent::IsLoadingUIForm(std::string_view assetName) const {
    return std::ranges::any_of(m_loading, [&](const auto& entry) { return entry.second.assetName == assetName; });
}

std::vector<Handle<UIFormLogic>> UIComponent::GetAllLoadedUIForms() const {
    std::vector<Handle<UIFormLogic>> forms;
    for (const auto& entry : m_open) forms.push_back(entry.second.form);
    return forms;
}

void UIComponent::UpdateModule(float elapseSeconds, float realElapseSeconds) {
    // Forms closed by OnRecycle land in the emptied list and wait for the next update.
    for (const auto& form : std::exchange(m_closed, {})) {
        if (!form) continue;
        Guard([&] { form->OnRecycle(); });
        // Whatever its code subscribed after the close must not reach the next opening.
        UIFormLogic& free = *form;
        free.EndLife();
        m_idle.push_back(&free);
    }
    // By serial id, since an update may open and close forms.
    for (auto entry = m_open.begin(); entry != m_open.end();) {
        const int serialId = entry->first;
        UIFormLogic* form = entry->second.form.Get();
        if (form && !form->m_paused) Guard([&] { form->OnUpdate(elapseSeconds, realElapseSeconds); });
        // With 3, 5 and 8 open, if the update of 3 closes 5, the walk goes on at 8.
        entry = m_open.upper_bound(serialId);
    }
}

void UIComponent::ShutDownModule() {
    m_shuttingDown = true;
    // Dropped without a failure record; a load that still ends finds no entry and stops.
    m_loading.clear();
    CloseAllLoadedUIForms();
}

}  // namespace orv
