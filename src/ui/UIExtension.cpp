/*
 * Opens forms from their table rows, closes them and fades nodes.
 */
#include "common/UIExtension.h"

#include "common/MyGameEntry.h"
#include "data/AssetRows.h"
#include "data/AssetUtility.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "events/FlowEvents.h"
#include "framework/DataTableComponent.h"
#include "framework/UIComponent.h"
#include "ui/UGuiForm.h"

namespace orv::UIExtension {
namespace {

std::optional<int> OpenByRow(int id, UserData userData) {
    const DRUIForm* row = MyGameEntry::DataTable->GetDataRow<DRUIForm>(id);
    if (!row) {
        Log::Warning("Can not load UI form '{0}' from data table.", id);
        return std::nullopt;
    }
    UIComponent& forms = *MyGameEntry::UI;
    const std::string asset = AssetUtility::GetUIFormAsset(row->AssetName);
    // A form that is still loading counts as open, so two quick requests do not make two
    // instances.
    if (!row->AllowMultiInstance && (forms.IsLoadingUIForm(asset) || forms.HasUIForm(asset))) return std::nullopt;
    return forms.OpenUIForm(asset, row->UIGroupName, row->PauseCoveredUIForm, std::move(userData));
}

}  // namespace

std::optional<int> OpenUIForm(UIFormId id, UserData userData) {
    const std::optional<int> serialId = OpenByRow(static_cast<int>(id), std::move(userData));
    // Fired even when nothing was opened; the serial id is then empty.
    Fire<ReadyOpenUIFormEventArgs>(serialId, id);
    return serialId;
}

void CloseUIForm(UGuiForm& form) { MyGameEntry::UI->CloseUIForm(form); }

Routine FadeToAlpha(Node& node, float alpha, float duration) {
    const Handle<Node> faded = &node;
    // Starting from the present alpha lets a new fade take over from an interrupted one without a
    // jump.
    const float start = node.Alpha();
    for (double elapsed = 0; !Time::Reached(elapsed, duration);) {
        elapsed += Time::DeltaTime();
        // From 0 to 1 over 0.3 seconds, 0.15 seconds give 0.5. The clamp keeps a long last frame
        // from overshooting.
        faded->SetAlpha(Lerp(start, alpha, Clamp01(static_cast<float>(elapsed / duration))));
        co_await EndOfFrame();
    }
    // Lands exactly on the target, even if the loop never ran.
    faded->SetAlpha(alpha);
}

}  // namespace orv::UIExtension
