// What forms and windows do again and again.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/UISoundID.h"
#include "engine/Controls.h"
#include "engine/Time.h"
#include "framework/UserData.h"

namespace orv {

class UGuiForm;

/// The open data of a form that cannot do without it.
template <class Data>
const Data& RequireOpenData(const UserData& userData) {
    const Data* data = userData.As<Data>();
    if (!data) Fail("A form was opened without its {0}.", TypeName(typeid(Data)));
    return *data;
}

/// The colour that tells whether the hero can pay the price.
Color GoldPriceColor(std::int64_t price);
/// The price with its digits grouped, in that colour.
std::string GoldPriceText(std::int64_t price);

/// Opens the message dialog with only a watch-advert button. `onReward` may run after the offering form has closed.
void OfferAd(std::string adLabel, std::string title, std::string content, std::function<void()> onReward);

/// Makes a click run `action` and then play the sound.
void OnClickWithSound(Button& button, std::function<void()> action, UISoundID sound = UISoundID::ButtonClick);

/// Makes a click close the form at once, with the closing sound.
void CloseOnClick(Button& button, UGuiForm& form);

/// Makes a click on one of a row of tabs play the sound and call `choose` with the tab's position.
void OnChoose(const std::vector<Button*>& tabs, UISoundID sound, const std::function<void(int index)>& choose);
/// Shows the child "On" of the button at `index`, and hides that of the others.
void MarkChosen(const std::vector<Button*>& buttons, int index);

/// Sends the pooled items that are still live back, and empties the list.
template <class Item>
void UnspawnAll(std::vector<Handle<Item>>& items) {
    for (const Handle<Item>& item : std::exchange(items, {})) {
        if (item) item->Unspawn();
    }
}

/// Calls `fill(widget, entry)` for the entries in order, and hides the widgets that are left over.
/// Entries beyond the last widget are not shown.
template <class Widget>
void FillList(const std::vector<Widget*>& widgets, const auto& entries, const auto& fill) {
    auto entry = std::begin(entries);
    for (Widget* widget : widgets) {
        const bool used = entry != std::end(entries);
        widget->SetActive(used);
        if (used) std::invoke(fill, *widget, *entry++);
    }
}

/// Shows the widget at `index` and hides the others; all of them when there is no such widget.
template <class Widget>
void ShowOnly(const std::vector<Widget*>& widgets, int index) {
    for (int i = 0; i < Count(widgets); ++i) widgets[i]->SetActive(i == index);
}

/// Paces a refresh that need not run in every frame. It starts out due.
class RefreshTimer {
public:
    explicit RefreshTimer(float period) : m_period(period), m_gathered(period) {}

    /// Answers whether a period has passed, and then starts the next.
    bool Tick(float elapseSeconds) {
        if (!Time::Reached(m_gathered += elapseSeconds, m_period)) return false;
        m_gathered = 0;
        return true;
    }
    void MakeDue() { m_gathered = m_period; }

private:
    float m_period;
    double m_gathered;
};

}  // namespace orv
