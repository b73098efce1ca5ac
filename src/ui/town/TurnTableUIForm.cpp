#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "engine/Time.h"
#include "events/ShopEvents.h"
#include "state/Access.h"
#include "state/Bag.h"
#include "ui/FormTools.h"
#include "ui/UGuiForm.h"
#include "ui/town/PrizeCell.h"
#include "ui/town/TownTexts.h"

namespace orv {

namespace {

int FreeSpins() { return Config().TurnTableDailyFreeCount; }
int AdSpins() { return Config().TurnTableDailyADCount; }

}  // namespace

/// One prize of the wheel. It goes on glowing for a moment after the light has passed, which gives the light its tail.
class TurnTableItem : public PrizeCell {
public:
    BIND_MEMBERS(PrizeCell, m_goOn, m_goSelect, m_delayTime)

    void SetData(const DRTurnTable* prize) {
        ShowPrize(prize->RewardType, prize->RewardID, prize->RewardCount);
        Select(false);
        HighLight(false);
    }

    void Select(bool selected) {
        m_goSelect->SetActive(selected);
        if (selected) m_currentWaitTime = m_delayTime;
    }

    void HighLight(bool glowing) { m_goOn->SetActive(glowing); }

private:
    void OnFrame() override {
        if (m_currentWaitTime <= 0) return;
        m_currentWaitTime = Time::CountDown(m_currentWaitTime, Time::DeltaTime());
        HighLight(m_currentWaitTime > 0);
    }

    Node *m_goOn{}, *m_goSelect{};
    float m_delayTime = 0.2f;
    double m_currentWaitTime{};
};

/// The daily prize wheel. The prize is drawn first, and the light then runs to it. A spin that is cut short gives
/// nothing and is not counted.
class TurnTableUIForm : public UGuiForm {
    BIND_MEMBERS(UGuiForm, m_btnClose, m_turntableItemSet, m_btnFree, m_btnAD, m_txtRunCount, m_runCountStart,
                 m_runCount, m_runCountEnd, m_curve, m_runSpeedStart, m_runSpeed, m_runSpeedEnd)

    void OnInit(const UserData& userData) override {
        UGuiForm::OnInit(userData);
        m_btnClose->OnClick(this, &TurnTableUIForm::OnClickedCloseButton);
        OnClickWithSound(*m_btnFree, [this] { OnClickedFreeButton(); });
        m_btnAD->OnClick(this, &TurnTableUIForm::OnClickedADButton);
    }

    void OnOpen(const UserData& userData) override {
        UGuiForm::OnOpen(userData);
        m_prizes = Tables().GetRandomTurnTableSet(State().CurrentHeroDifficultyLevel());
        FillList(m_turntableItemSet, m_prizes, &TurnTableItem::SetData);
        UpdateRunStatus();
    }

    void UpdateRunStatus() {
        const int spins = State().TodayTurnTableCount();
        const bool isFree = spins < FreeSpins();
        m_btnFree->SetActive(isFree);
        m_btnAD->SetActive(!isFree);
        m_btnAD->SetInteractable(spins < FreeSpins() + AdSpins());
        m_txtRunCount->SetText(isFree ? DailyCountText(spins, FreeSpins())
                                      : DailyCountText(spins - FreeSpins(), AdSpins()));
    }

    void OnClickedCloseButton() {
        if (m_corRun.IsRunning()) return;
        SoundExtension::PlayUISound(UISoundID::CloseButton);
        Close(true);
    }

    void OnClickedFreeButton() {
        if (MaySpin(FreeSpins())) StartRun();
    }

    void OnClickedADButton() {
        if (!MaySpin(FreeSpins() + AdSpins())) return;
        OfferAd("TurnTable", Localize("TurnTableAdTitle"), Localize("TurnTableAdContent"),
                Guarded([this] { StartRun(); }));
        SoundExtension::PlayUISound(UISoundID::ButtonClick);
    }

    /// Tips when it is the bag that stands in the way.
    bool MaySpin(int dailyLimit) const {
        return State().TodayTurnTableCount() < dailyLimit && !m_corRun.IsRunning() && Bag::CheckBagRoom();
    }

    void StartRun() { StartRoutine(m_corRun, ExcuteRun()); }

    Routine ExcuteRun() {
        std::vector<float> weights;
        for (const DRTurnTable* prize : m_prizes) weights.push_back(prize->WeightValue);
        const int prizeIndex = RandomTool::GetRandomIndexByWeight(weights).value();

        // The three counts add up to whole rounds, so the extra steps at the start decide where the light stops.
        m_lightIndex = -1;
        co_await RunLight(m_runCountStart + prizeIndex + 1, m_runSpeedStart, m_runSpeed);
        co_await RunLight(m_runCount, m_runSpeed, m_runSpeed);
        co_await RunLight(m_runCountEnd, m_runSpeed, m_runSpeedEnd);

        for (TurnTableItem* cell : m_turntableItemSet) cell->HighLight(false);
        m_turntableItemSet[m_lightIndex]->Select(true);
        m_turntableItemSet[m_lightIndex]->HighLight(true);
        Fire<TurnTableRunFinishedEventArgs>(m_prizes[prizeIndex]->Id);
        UpdateRunStatus();
    }

    /// Moves the light on by `steps` cells, while the wait after each goes from the first time to the last.
    Routine RunLight(int steps, float firstWait, float lastWait) {
        for (int step = 0; step < steps; ++step) {
            m_lightIndex = (m_lightIndex + 1) % Count(m_turntableItemSet);
            for (int i = 0; i < Count(m_turntableItemSet); ++i) m_turntableItemSet[i]->Select(i == m_lightIndex);
            co_await WaitSeconds(Lerp(firstWait, lastWait, m_curve(Fraction(step, steps - 1))));
        }
    }

    Button *m_btnClose{}, *m_btnFree{}, *m_btnAD{};
    std::vector<TurnTableItem*> m_turntableItemSet;
    Text* m_txtRunCount{};
    /// Steps, and seconds for each, while speeding up, at full speed and slowing down.
    int m_runCountStart = 10, m_runCount = 30, m_runCountEnd = 10;
    float m_runSpeedStart = 0.2f, m_runSpeed = 0.05f, m_runSpeedEnd = 0.2f;
    Curve m_curve;
    /// One for each cell.
    RowList<DRTurnTable> m_prizes;
    int m_lightIndex{};
    RoutineHandle m_corRun;
};

REGISTER_BEHAVIOUR(TurnTableItem);
REGISTER_BEHAVIOUR(TurnTableUIForm);

}  // namespace orv
