/*
 * Lets the player pick equipment for automatic selling by quality and by grade, and turn the
 * selling and its information on or off as a whole. A tap only fires a request; the four changed
 * events all lead to UpdateUIData, which redraws both lists and both marks from the saved state.
 * An item's position in its vector is its level, so the bound nodes have to stand in ascending
 * order from 0.
 */
#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "events/BagEvents.h"
#include "events/WindowEvents.h"
#include "framework/Localize.h"
#include "shell/GameManagerComponent.h"
#include "state/Access.h"
#include "state/Boxes.h"
#include "state/GameDataComponent.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"

namespace orv {

/// A tick for one level of equipment. `Request` switches whether that level is sold.
template <class Request>
class AutoSellLevelItem : public Behaviour {
public:
    void SetData(int level, const std::string& label, bool isSold) {
        m_level = level;
        m_txtLabel->SetText(label);
        m_goOn->SetActive(isSold);
    }
    void SetColor(Color color) { m_txtLabel->SetColor(color); }

    BIND_MEMBERS(Behaviour, m_btnSelect, m_goOn, m_txtLabel)

private:
    // The request carries the level alone and no wanted state, unlike the two main switches of the
    // form, which send the opposite of the saved value. The level is read at the tap, so it is the
    // one SetData stored last.
    void OnCreated() override {
        OnClickWithSound(
            *m_btnSelect, [this] { Fire<Request>(m_level); }, UISoundID::Select);
    }

    Button* m_btnSelect{};
    Node* m_goOn{};
    Text* m_txtLabel{};
    int m_level{};
};

using AutoSellQualityLevelItem = AutoSellLevelItem<RequestSetShopAutoSellQualityLevelStatusEventArgs>;
using AutoSellGradeLevelItem = AutoSellLevelItem<RequestSetShopAutoSellGradeLevelStatusEventArgs>;
// Each alias is a type of its own and needs its own registration.
REGISTER_BEHAVIOUR(AutoSellQualityLevelItem);
REGISTER_BEHAVIOUR(AutoSellGradeLevelItem);

/// Which of the equipment that comes out of boxes is sold at once.
class AutoSellUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_btnCloseBackGround, m_btnClose, m_btnAutoSell, m_goAutoSellOn, m_btnShowSellInfo,
                 m_goShowSellInfoOn, m_allQualityItems, m_allGradeItems)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        for (Button* close : {m_btnCloseBackGround, m_btnClose}) CloseOnClick(*close, *this);
        OnClickWithSound(*m_btnAutoSell,
                         [] { Fire<RequestSetShopAutoSellStatusEventArgs>(!State().ShopAutoSellStatus()); });
        OnClickWithSound(*m_btnShowSellInfo,
                         [] { Fire<RequestSetShopShowSellInfoEventArgs>(!State().ShopShowSellInfo()); });

        // Hides each grade that no row of the equipment table has: with rows of grades 0 and 2
        // only, item 1 disappears. The table is searched here and not at each redraw. UpdateUIData
        // still fills the hidden items, but does not show them again.
        for (int grade = 0; grade < Count(m_allGradeItems); ++grade) {
            const auto hasGrade = [&](const auto& entry) { return entry.second->GradeLevel == grade; };
            m_allGradeItems[grade]->SetActive(std::ranges::any_of(Tables().EquipmentSet, hasGrade));
        }
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        Subscribe<ShopAutoSellStatusChangedEventArgs, ShopAutoSellQualityLevelStatusChangedEventArgs,
                  ShopAutoSellGradeLevelStatusChangedEventArgs, ShopShowSellInfoStatusChangedEventArgs>(
            &AutoSellUIForm::UpdateUIData);
        // The events tell of later changes only, so the first state is drawn directly.
        UpdateUIData();
    }

    void UpdateUIData() {
        GameDataComponent& state = State();
        for (int quality = 0; quality < Count(m_allQualityItems); ++quality) {
            m_allQualityItems[quality]->SetData(quality, Localize(Format("QualityLevel_{0}", quality)),
                                                Boxes::IsAutoSellQualityLevel(quality));
            // The label takes the colour of its quality whether or not that quality is sold; the
            // tick alone shows the choice.
            m_allQualityItems[quality]->SetColor(GameManagerComponent::GetEquipmentQualityColor(quality));
        }
        for (int grade = 0; grade < Count(m_allGradeItems); ++grade) {
            // The number comes before the word in each language: grade 2 gives "2 " followed by
            // the localized word.
            m_allGradeItems[grade]->SetData(grade, Format("{0} ", grade) + Localize("Grade"),
                                            Boxes::IsAutoSellGradeLevel(grade));
        }
        m_goAutoSellOn->SetActive(state.ShopAutoSellStatus());
        m_goShowSellInfoOn->SetActive(state.ShopShowSellInfo());
    }

    Button *m_btnCloseBackGround{}, *m_btnClose{}, *m_btnAutoSell{}, *m_btnShowSellInfo{};
    Node *m_goAutoSellOn{}, *m_goShowSellInfoOn{};
    std::vector<AutoSellQualityLevelItem*> m_allQualityItems;
    std::vector<AutoSellGradeLevelItem*> m_allGradeItems;
};
REGISTER_BEHAVIOUR(AutoSellUIForm);

}  // namespace orv
