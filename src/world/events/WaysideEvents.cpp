// Those who have something to tell or to sell.
#include "battle/HeroBaseEntity.h"
#include "common/UIExtension.h"
#include "data/FormData.h"
#include "data/UIFormId.h"
#include "shell/GameManagerComponent.h"
#include "world/events/RandomEventOf.h"

namespace orv {
namespace {

class OwlScholar : public RandomEventOf<MapRandomEvent_26> {
public:
    using RandomEventOf::RandomEventOf;

private:
    Routine Outcome() override {
        // Drawn once and kept, so that the report and the tip show the same advice.
        const std::string advice = Words(Format("Message_{0}", Random::Range(0, m_settings.MaxRandomMessageCount)));
        Report(advice);
        ShowTipText(advice);
        FinishNode();
        co_return;
    }
};

class NoticeBoard : public RandomEventOf<MapRandomEvent_27> {
public:
    using RandomEventOf::RandomEventOf;

private:
    std::string Content() override {
        // Content is asked for at every tap, so reopening the board can show a different notice.
        return Words(Format("Content_{0}", Random::Range(0, m_settings.MaxRandomContentCount)));
    }

    Routine Outcome() override {
        Report(Words("Message"));
        // The node was already finished at show; only the fading is left to do.
        co_await FadeOut();
    }
};

/// Once paid, it opens its shop at every tap until the hero moves on.
class TravellingGrocer : public RandomEventOf<MapRandomEvent_28> {
public:
    using RandomEventOf::RandomEventOf;

private:
    // Without this reset, a later show of the same entity would open the shop unpaid.
    void Prepare() override { m_allowOpenGroceriesUIForm = false; }

    void OnClickedSelectButton() override {
        // After payment a tap skips the base handler, and with it the dialog and a second payment.
        if (m_allowOpenGroceriesUIForm) return OpenGroceriesUIForm();
        RandomEventOf::OnClickedSelectButton();
    }

    Routine Outcome() override {
        Report(Words("Message"));
        ShowTipText(Words("Message"));
        FinishNode();
        // Closes the dialog before the shop opens, instead of leaving it to PlayOutcome, whose own
        // call then finds no id.
        CloseDialog();
        m_allowOpenGroceriesUIForm = true;
        // Lifts the lock set on agreement, since later taps must reach the shop.
        m_btnSelect->SetInteractable(true);
        OpenGroceriesUIForm();
        co_return;
    }

    static void OpenGroceriesUIForm() {
        // Taps after payment bypass the base handler's checks, so an open or pending shop and a
        // walking hero are checked for here.
        if (GameManagerComponent::Instance().IsWaitingOrOpened(UIFormId::GroceriesUIForm) || State().Hero()->IsMoving())
            return;
        UIExtension::OpenUIForm(UIFormId::GroceriesUIForm, GroceriesUIFormData{{.AutoClose = true}});
    }

    bool m_allowOpenGroceriesUIForm = false;
};

using Set = MapRandomEventSet;

// Empty traits mean no idle animation, two buttons and a node that the outcome finishes itself.
[[maybe_unused]] const bool s_events[] = {
    RegisterRandomEvent<OwlScholar>("RandomEvent_26_Entity", {}, &Set::m_randomEvent_26),
    RegisterRandomEvent<NoticeBoard>("RandomEvent_27_Entity", {.ConfirmOnly = true, .FinishedAtShow = true},
                                     &Set::m_randomEvent_27),
    RegisterRandomEvent<TravellingGrocer>("RandomEvent_28_Entity", {}, &Set::m_randomEvent_28),
};

}  // namespace
}  // namespace orv
