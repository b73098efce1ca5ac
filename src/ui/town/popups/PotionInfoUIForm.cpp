/*
 * Lets the player drink from a stack of potions, put the potion on a quick slot, or store and sell
 * it through the frame. Drinking fires a request and leaves the popup open. Two events then decide
 * whether to close: the success of the drink and the change of the bag grid. The cooldown is
 * polled on each update, and it also locks the drink button.
 */
#include "events/BagEvents.h"
#include "presentation/CooldownMask.h"
#include "state/Bag.h"
#include "state/Potions.h"
#include "state/Rules.h"
#include "ui/FormTools.h"
#include "ui/town/popups/StackInfoUIForm.h"

namespace orv {

/// A stack of potions. It stays open for drink after drink, until its grid is empty.
class PotionInfoUIForm : public StackInfoUIForm {
public:
    PotionInfoUIForm() : StackInfoUIForm({.TakeIn = ClickSound::Always, .Sell = ClickSound::Never}) {}

    BIND_MEMBERS(StackInfoUIForm, m_btnDrinking, m_btnFunctionSlot, m_cooldown)

private:
    void OnInit(const UserData& userData) override {
        StackInfoUIForm::OnInit(userData);
        OnClickWithSound(*m_btnFunctionSlot, [this] { OpenFunctionSlots(FunctionSlotType::Potion); });
        OnClickWithSound(*m_btnDrinking, [this] {
            if (CheckGrid()) Fire<RequestDrinkingPotionEventArgs>(m_data.GridNumber, true, true);
        });
    }

    void OnOpen(const UserData& userData) override {
        StackInfoUIForm::OnOpen(userData);
        Subscribe(&PotionInfoUIForm::OnDrinkingPotionSuccessEvent);
        Subscribe(&PotionInfoUIForm::OnBagDataChangedEvent);
        // Forgets a drink from an earlier opening, which could otherwise close the popup on an
        // unrelated change of the grid.
        m_drank = false;
        UpdateCooldown();
    }

    void OnUpdate(float, float) override { UpdateCooldown(); }

    void UpdateCooldown() {
        m_cooldown->ShowPotion(DataRowID());
        m_btnDrinking->SetInteractable(Potions::PotionCDTimeIsReady(m_data.ResID));
    }

    void ShowOwnButtons() override {
        m_btnDrinking->SetActive(IsInBag());
        m_btnFunctionSlot->SetActive(IsInBag());
    }

    void Sell(int count) override {
        Close(true);
        Fire<RequestSellPotiionEventArgs>(m_data.ResID, m_data.GridNumber, count);
    }

    void OnDrinkingPotionSuccessEvent(const DrinkingPotionSuccessEventArgs& e) {
        // Drinks from other grids, such as another stack of the same potion, don't count.
        if (e.GridNumber != m_data.GridNumber) return;
        m_drank = true;
        CloseIfDrunkUp();
    }

    void OnBagDataChangedEvent(const BagDataChangedEventArgs& e) {
        // With one potion left, the success event still finds a count of 1 and only sets m_drank.
        // The bag change then finds 0 and closes the popup. The grid is compared first, so a
        // change elsewhere doesn't use up the flag. Without a drink before it, an emptied grid
        // doesn't close the popup here.
        if (e.GridID == m_data.GridNumber && std::exchange(m_drank, false)) CloseIfDrunkUp();
    }

    void CloseIfDrunkUp() {
        if (Bag::GetBagGridResCount(m_data.GridNumber) <= 0) Close(true);
    }

    Button *m_btnDrinking{}, *m_btnFunctionSlot{};
    CooldownMask* m_cooldown{};
    /// A drink is announced before its unit leaves the grid.
    bool m_drank{};
};

REGISTER_BEHAVIOUR(PotionInfoUIForm);

}  // namespace orv
