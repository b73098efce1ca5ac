/*
 * Draws the list of the hero's partners and a panel for the selected one, and sends the panel's
 * buttons on as request events. A click redraws nothing by itself: the window waits for the event
 * that reports the change. Events that can alter the list lead to UpdateUIData, and those that
 * touch only the panel's values to UpdateSelectedPartnerData. Both are skipped while the window is
 * inactive, so SetStatus draws everything again when it is shown.
 */
#include "common/MyGameEntry.h"
#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "data/DataTableCacheComponent.h"
#include "engine/controls/ScrollView.h"
#include "events/BagEvents.h"
#include "events/HeroEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "framework/Localize.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/HeroValues.h"
#include "state/PartnerGrowth.h"
#include "state/Partners.h"
#include "ui/ChildWindowBase.h"
#include "ui/FormTools.h"
#include "ui/windows/PartnerItems.h"
#include "ui/windows/TaskRequirement.h"

namespace orv {
namespace {

using Talent = PartnerTalentType;

// This order holds for the lines of the property text and for the talent entries alike.
constexpr Talent Talents[] = {Talent::Attack, Talent::AttackSpeed, Talent::Hit, Talent::Critical, Talent::Growth};
/// So many changes of the list's position after opening are not saved.
constexpr int UnsavedScrollChanges = 2;

std::string DescribeBuffs(const DRPartnerBaseProperties& kind) {
    std::vector<std::string> entries;
    for (const auto& [buff, value] : kind.BuffSet) {
        // Buffs without a kind or without a name have no text to show and are left out.
        if (buff == PartnerBuffType::Null || EnumName(buff).empty()) continue;
        // The gold buff is a factor. Rounding keeps 1.05 from reading as 4.999995.
        const float percent = value * 100 - (buff == PartnerBuffType::PartnerGoldBuff ? 100 : 0);
        // Rounds to three decimals. An ordinary buff of 0.125 reads "+12.5%", and a gold factor of
        // 1.25 becomes 125 - 100 and reads "+25%".
        entries.push_back(Localize(EnumName(buff)) + Format("+{0}%", std::round(percent * 1000) / 1000));
    }
    return "\n<color=#00FFFF>(" + Join(entries, ",") + ")</color>";
}

std::string TalentValueText(const PartnerData& partner, Talent talent) {
    GameDataComponent& state = State();
    const float value = Partners::GetPartnerTalentProperties(partner.ResID, talent);
    // Only attack is scaled by the factors below. The other talents show their own value, cut to
    // three decimals.
    if (talent != Talent::Attack) return ToText(ExtendTool::GetKeepFloat(value, 3));

    const DRDifficultyLevel* difficulty = Tables().GetDifficultyLevel(state.CurrentHeroDifficultyLevel());
    // Without a row for the current difficulty the factor is 1 and leaves the attack unchanged.
    const float difficultyRatio = difficulty ? difficulty->PartnerAttackRatio : 1;
    // Converted to a whole number only after all the factors are in, so no fraction is lost on the
    // way: 15 * 1.5 * 1.2 * 1 gives 27, where cutting 22.5 first would give 26.
    return ToText(ToInt(value * Partners::GetPartnerAttackRatio(partner.ResID) * difficultyRatio *
                        HeroValues::GetSoulSacrificeFireSupport()));
}

std::string DescribeProperties(const PartnerData& partner) {
    std::string text;
    for (const Talent talent : Talents)
        text += Localize(EnumName(talent)) + Format("：{0}\n", TalentValueText(partner, talent));
    // Satiety closes the text, so it alone has no line break after it.
    return text + Localize("Satiety") + Format("：{0}", partner.SatietyValue);
}

/// Makes the button ask for something on behalf of the selected partner.
template <class Request>
void AskOnClick(Button& button) {
    // The partner is looked up at each click, because the button is bound once while the selection
    // goes on changing. With none selected there is neither an event nor a sound.
    button.Clicked.Add([] {
        const PartnerData* partner = Partners::GetSelectedPartnerData();
        if (!partner) return;
        Fire<Request>(partner->ResID);
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    });
}

}  // namespace

/// The partner tab: the hero's partners, and what can be done for the selected one. It only draws while it is shown.
class PartnerWindow : public ChildWindowBase {
    BIND_MEMBERS(ChildWindowBase, m_scrollBar, m_allPartnerSelect, m_txtPartnerEmpty, m_goPropertiesPanel,
                 m_imgPortrait, m_txtName, m_txtPartnerDescription, m_txtProperties, m_allPartnerTalentItem,
                 m_txtGrowLabel, m_imgGrowValue, m_txtGrowValue, m_btnCall, m_btnCallBack, m_btnFeed, m_btnAdvance,
                 m_btnUpgrade, m_goConsume, m_txtGold)

    void Initia() override {
        m_txtGrowLabel->SetText(Localize("GrowValue") + "：");
        AskOnClick<RequestCallPartnerEventArgs>(*m_btnCall);
        AskOnClick<RequestCallBackPartnerEventArgs>(*m_btnCallBack);
        AskOnClick<RequestFeedPartnerSatietyEventArgs>(*m_btnFeed);
        AskOnClick<RequestAdvancePartnerTalentTopLimitEventArgs>(*m_btnAdvance);
        AskOnClick<RequestUpgradePartnerStarLevelEventArgs>(*m_btnUpgrade);
        // Saved from the top down, so that a new save starts at the first partner.
        m_scrollBar->ValueChanged.Add([this](float value) {
            // The counter is compared before it is raised: the changes that find it at 0 and 1 are
            // only counted, and the third after opening is the first to be saved. This keeps early
            // movements of the list from overwriting the stored position.
            if (m_count++ >= UnsavedScrollChanges) State().SetPartnerWindowScrollBarValue(1 - value);
        });
    }

    void OnOpen(const UserData& userData) override {
        // Reset before the base class opens the window, so that position changes caused by opening
        // already count.
        m_count = 0;
        ChildWindowBase::OnOpen(userData);
        // Each of these can change an entry of the list: which partners there are, their stars, or
        // which one is active or selected.
        Subscribe<SelectPartnerChangedEventArgs, UpgradePartnerStarLevelSuccessEventArgs, ShowPartnerSuccessEventArgs,
                  CallBackPartnerSuccessEventArgs, AddPartnerSuccessEventArgs, ResetActivePartnerSuccessEventArgs>(
            &PartnerWindow::UpdateUIData);
        // The difficulty and the soul sacrifice belong here because TalentValueText multiplies the
        // attack by both.
        Subscribe<PartnerFeedTalentFruitSuccessEventArgs, AdvancePartnerTalentTopLimitSuccessEventArgs,
                  HeroGoldCountChangedEventArgs, PartnerSatietyChangedEventArgs, PartnerGrowValueChangedEventArgs,
                  DifficultyLevelChangedEventArgs, AddSoulSacrificeDataSuccessEventArgs>(
            &PartnerWindow::UpdateSelectedPartnerData);
        UpdateUIData();
    }

    void SetStatus(bool status) override {
        if (!status) return;
        UpdateUIData();
        // Set after the list has been filled. A saved 0 gives 1, the top of the list.
        m_scrollBar->SetValue(1 - State().PartnerWindowScrollBarValue());
    }

    void UpdateUIData() {
        UpdatePartnerSelectListData();
        UpdateSelectedPartnerData();
    }

    void UpdatePartnerSelectListData() {
        if (!IsActive()) return;
        // Starts over at each drawing and is raised before use, so the first partner gets 1.
        int number = 0;
        FillList(m_allPartnerSelect, State().CurrentHeroData().MyPartner.AllPartnerSet,
                 [&](PartnerSelectItem& item, const auto& entry) { item.SetData(entry.second, ++number); });
    }

    void UpdateSelectedPartnerData() {
        if (!IsActive()) return;
        const PartnerData* partner = Partners::GetSelectedPartnerData();
        // The panel and the notice for no partner hang on the same pointer, so exactly one of them
        // is shown.
        m_goPropertiesPanel->SetActive(partner != nullptr);
        m_txtPartnerEmpty->SetActive(!partner);
        if (!partner) return;

        ShowIntroduction(*partner);
        m_txtProperties->SetText(DescribeProperties(*partner));
        FillList(m_allPartnerTalentItem, Talents,
                 [&](PartnerTalentItem& item, Talent talent) { item.SetData(*partner, talent); });

        const std::optional<int> need = GrowthNeeded(*partner);
        // No needed amount means that there is no next level to reach, and the sign for infinity
        // takes its place: "120/∞".
        m_txtGrowValue->SetText(Format("{0}/{1}", partner->GrowValue, need ? ToText(*need) : "∞"));
        m_imgGrowValue->SetFillAmount(Partners::GetPartnerUpgradePercent(partner->ResID));

        ShowNextStep(*partner);
        // Calling depends on whether any partner is active, calling back on whether the selected
        // one is. While another partner is active, neither button is shown.
        m_btnCall->SetActive(!Partners::HasActivePartner());
        m_btnCallBack->SetActive(Partners::PartnerActiveStatus(partner->ResID));
    }

    void ShowIntroduction(const PartnerData& partner) {
        const DREntity* entity = Tables().GetEntity(partner.PartnerTypeID);
        const DRPartnerBaseProperties* kind = Tables().GetPartnerBasePropertiesDataRow(partner.PartnerTypeID);
        // Both rows are dereferenced below, so a partner type missing from either table has to
        // stop here, before anything is drawn from it.
        if (!entity || !kind) Fail("The partner type {0} has no row.", partner.PartnerTypeID);

        m_imgPortrait->SetSprite(PartnerIcon(partner));
        m_txtName->SetText(Localize(entity->LanguageName) + StarsText(partner.StarLevel) +
                           Format("Lv.{0}", partner.Level));
        // The description's key is derived from the name's: a LanguageName of "Wolf" looks up
        // "Wolf_Description".
        m_txtPartnerDescription->SetText(Localize(entity->LanguageName + "_Description") + DescribeBuffs(*kind));
    }

    /// The talents' limits are advanced to the top of the star level, and then the star level is upgraded.
    void ShowNextStep(const PartnerData& partner) {
        // At most one of the two steps is on offer. While a talent's limit is below its cap, the
        // partner can only advance; with all of them at the cap it can upgrade, until it has the
        // highest star level. Then both are false and the price is hidden too.
        const bool advances = HasLimitBelowCap(partner);
        const bool upgrades = !advances && partner.StarLevel < Tables().PartnerMaxStarLevel;
        m_btnAdvance->SetActive(advances);
        m_btnUpgrade->SetActive(upgrades);
        m_goConsume->SetActive(advances || upgrades);
        // Both prices share one text. The steps exclude each other, so only one of these lines
        // writes it.
        if (advances) m_txtGold->SetText(GoldPriceText(Partners::GetPartnerAdvanceConsume(partner.ResID)));
        if (upgrades) m_txtGold->SetText(GoldPriceText(Partners::GetPartnerUpgradeConsume(partner.ResID)));
    }

    ScrollView* m_scrollBar{};
    std::vector<PartnerSelectItem*> m_allPartnerSelect;
    std::vector<PartnerTalentItem*> m_allPartnerTalentItem;
    Node *m_txtPartnerEmpty{}, *m_goPropertiesPanel{}, *m_goConsume{};
    Image *m_imgPortrait{}, *m_imgGrowValue{};
    Text *m_txtName{}, *m_txtPartnerDescription{}, *m_txtProperties{}, *m_txtGrowLabel{}, *m_txtGrowValue{},
        *m_txtGold{};
    Button *m_btnCall{}, *m_btnCallBack{}, *m_btnFeed{}, *m_btnAdvance{}, *m_btnUpgrade{};

    /// The changes of the list's position since opening.
    int m_count = 0;
};
REGISTER_BEHAVIOUR(PartnerWindow);

}  // namespace orv
