/*
 * Runs the town characters, which differ only by their row in a table: a logic name, a form, a
 * maker of the form's data and perhaps a greeting. Showing one starts its animation and greeting,
 * and a click closes the middle forms and opens its own. The store house also follows its form,
 * playing an open or close animation as the form's status changes.
 */
#include "battle/NPCBaseEntity.h"

#include "battle/BattleRules.h"
#include "battle/HeroBaseEntity.h"
#include "common/SoundExtension.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "engine/controls/Button.h"
#include "events/BagEvents.h"
#include "events/FlowEvents.h"
#include "events/MapEvents.h"
#include "shell/GameManagerComponent.h"

namespace orv {
namespace {

// A template, so that each form's data type yields a plain function that fits the table's
// MakeFormData pointer.
template <class FormData>
UserData AutoClosing() {
    FormData data;
    data.AutoClose = true;
    return data;
}

// An entity keeps a reference to its row, so the rows must live as long as the program.
constexpr NPCKind NPCKinds[] = {
    {"StoreHouseNPCEntity", UIFormId::StoreHouseUIForm, AutoClosing<StoreHouseUIFormData>},
    {"SoulHealerNPCEntity", UIFormId::SoulHealerUIForm, AutoClosing<SoulHealerUIFormData>},
    {"GroceriesNPCEntity", UIFormId::GroceriesUIForm, AutoClosing<GroceriesUIFormData>},
    {"SmithyNPCEntity", UIFormId::SmithyUIForm, AutoClosing<SmithyUIFormData>},
    {"DealerNPCEntity", UIFormId::DealerUIForm, AutoClosing<DealerUIFormData>, "Assets/GameMain/Sounds/Dealer.mp3"},
};

// Initialising this constant is what registers the kinds; nothing here reads it.
[[maybe_unused]] const bool s_registered = Battle::RegisterKinds<NPCBaseEntity>(NPCKinds);

constexpr float GreetingVolume = 0.3f;

}  // namespace

void NPCBaseEntity::OnInit(const UserData&) {
    const Node& body = GetNode().Child("NPCBase/BodyParent");
    m_animation = &body.Child("BodyDirection/Body").Require<SpriteAnimationController>();
    body.Child("Canvas/Button").Require<Button>().OnClick(this, &NPCBaseEntity::OnClickedButton);
}

void NPCBaseEntity::OnShow(const UserData& userData) {
    ObjectBaseEntity::OnShow(userData);
    Fire<ShowNPCSuccessEventArgs>(this);

    if (m_kind.Form == UIFormId::StoreHouseUIForm) {
        Subscribe<StoreHouseActiveStatusChangedEventArgs>(&NPCBaseEntity::OnStoreHouseActiveStatusChangedEvent);
        // Its form may have closed while it was hidden.
        m_animation->Play(IsFormOpen() ? "Open" : "Close", 1.f);
    } else {
        m_animation->Play("Idle", true, true);
    }
    if (!m_kind.Greeting.empty()) Battle::PlaySound(m_kind.Greeting, GreetingVolume, 0);
}

void NPCBaseEntity::OnHide(bool isShutdown, const UserData& userData) {
    ObjectBaseEntity::OnHide(isShutdown, userData);
    // On shutdown nothing more is animated or announced.
    if (isShutdown) return;
    m_animation->StopPlay();
    Fire<HideNPCSuccessEventArgs>(this);
}

bool NPCBaseEntity::IsFormOpen() const { return MyGameEntry::MyGameManager->IsOpenedUIForm(m_kind.Form); }

void NPCBaseEntity::OnStoreHouseActiveStatusChangedEvent() {
    m_animation->Play(IsFormOpen() ? "Open" : "Close", true, false);
}

void NPCBaseEntity::OnClickedButton() {
    const HeroBaseEntity* hero = State().Hero();
    // A click does nothing while the form is open or on its way, or while the hero walks. Without
    // a hero the click still counts.
    if (MyGameEntry::MyGameManager->IsWaitingOrOpened(m_kind.Form) || (hero && hero->IsMoving())) return;

    // Comes before the opening, so that the request cannot concern the form opened below.
    Fire<RequestCloseAllMiddleUIFormEventArgs>();
    UIExtension::OpenUIForm(m_kind.Form, m_kind.MakeFormData());
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
}

}  // namespace orv
