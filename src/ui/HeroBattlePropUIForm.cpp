/*
 * Lists the property scrolls with a count above zero, one widget for each, or a tip when there are
 * none. The list is built again from HeroValues on opening and at every ScrollChangedEventArgs;
 * the items keep no count of their own.
 */
#include "common/MyGameEntry.h"
#include "events/WindowEvents.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/HeroValues.h"
#include "ui/FormTools.h"
#include "ui/MiddleUIFormBase.h"

namespace orv {

// One row of the list. The enumerator's name picks both the sprite and the localized text, so a
// new scroll type needs both; three units add "x3".
class ScrollPropItem : public Behaviour {
public:
    void SetData(PropertiesScrollType scroll) {
        m_imgIcon->SetSprite(Sprite::Load(Format("Scroll/Scroll_{0}", scroll)));
        m_txtDescription->SetText(Localize(EnumName(scroll)) + Format("x{0}", HeroValues::GetScrollCount(scroll)));
    }

    BIND_MEMBERS(Behaviour, m_imgIcon, m_txtDescription)

private:
    Image* m_imgIcon{};
    Text* m_txtDescription{};
};
REGISTER_BEHAVIOUR(ScrollPropItem);

/// The property scrolls that the hero holds.
class HeroBattlePropUIForm : public MiddleUIFormBase {
    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_allScrollPropItemSet, m_txtEmptyBattlePropTip)

    void OnInit(const UserData& userData) override {
        MiddleUIFormBase::OnInit(userData);
        CloseOnClick(*m_btnClose, *this);
    }

    void OnOpen(const UserData& userData) override {
        MiddleUIFormBase::OnOpen(userData);
        // The event tells of changes only, so the first fill is the direct call below.
        Subscribe<ScrollChangedEventArgs>(&HeroBattlePropUIForm::UpdateUIData);
        UpdateUIData();
    }

    void UpdateUIData() {
        std::vector<PropertiesScrollType> held;
        for (const auto& [scroll, name] : Enumerators<PropertiesScrollType>) {
            if (scroll != PropertiesScrollType::Null && HeroValues::GetScrollCount(scroll) > 0) held.push_back(scroll);
        }
        // Widgets left over from a longer list are hidden: with three held before and two now, the
        // third goes.
        FillList(m_allScrollPropItemSet, held, &ScrollPropItem::SetData);
        m_txtEmptyBattlePropTip->SetActive(held.empty());
    }

    Button* m_btnClose{};
    std::vector<ScrollPropItem*> m_allScrollPropItemSet;
    Node* m_txtEmptyBattlePropTip{};
};
REGISTER_BEHAVIOUR(HeroBattlePropUIForm);

}  // namespace orv
