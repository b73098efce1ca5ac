#pragma once

#include <functional>
#include <optional>

#include "ui/town/popups/PopupTools.h"
#include "ui/town/popups/StackCard.h"

namespace orv {

/// The frame of the potion, gem and general-resource popups: one stack of the bag or the store house, which can be
/// stored, fetched or sold. For two units or more, the count picker asks how many. See the widget StackPopup.
class StackInfoUIForm : public PopupForm {
public:
    BIND_MEMBERS(PopupForm, m_goWindow, m_card, m_goButtonSet, m_btnTakeIn, m_btnTakeOut, m_btnSell, m_txtSellPrice)

protected:
    enum class ClickSound { Never, Always, UnlessPicking };
    struct Sounds {
        ClickSound TakeIn{}, Sell{};
    };

    explicit StackInfoUIForm(Sounds sounds) : m_sounds(sounds) {}

    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    virtual bool MayStore() const { return true; }
    virtual bool MaySell() const { return true; }
    /// Switches the kind's own buttons, after the frame has switched its three.
    virtual void ShowOwnButtons() = 0;
    /// Fires the kind's request, and closes the popup.
    virtual void Sell(int count) = 0;
    virtual void TakeIn();

    void UpdateUIData();
    int DataRowID() const;
    bool IsInBag() const { return m_data.Slot == ResSlotType::BagSlot; }
    /// The units that lie in the grid now.
    int ResCount() const;
    /// Answers whether the grid still holds the resource, and closes the popup if not.
    [[nodiscard]] bool CheckGrid();
    /// Hands the resource to the quick-slot picker, and closes the popup.
    void OpenFunctionSlots(FunctionSlotType function);

    StackInfoUIFormData m_data;
    Button *m_btnTakeIn{}, *m_btnSell{};

private:
    void OnCountedClick(Button& button, ClickSound sound, std::function<void()> action);
    void PickCount(std::function<void(int count)> complete);
    void EndPicking();
    std::string CountLine() const;

    Node *m_goWindow{}, *m_goButtonSet{};
    StackCard* m_card{};
    Button* m_btnTakeOut{};
    Text* m_txtSellPrice{};

    Sounds m_sounds;
    /// The serial id of this popup's picker. The window is hidden while there is one.
    std::optional<int> m_setCountUIFormID;
};

}  // namespace orv
