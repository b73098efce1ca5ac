/*
 * Switches between four log pages and fills them from the game's state. The chosen page is kept in
 * State() and not in the window, and UpdateChildUIForm turns it into a marked tab, a visible page
 * and its content. Message lines are pooled objects held by handles: they are rebuilt when their
 * page is chosen, and events add or remove single ones. The other pages are refilled as a whole by
 * their update methods, which can be called at any time because they check for themselves whether
 * they are showing.
 */
#include "common/MyGameEntry.h"
#include "data/DataTableCacheComponent.h"
#include "engine/controls/ScrollView.h"
#include "events/FlowEvents.h"
#include "events/MapEvents.h"
#include "events/WindowEvents.h"
#include "presentation/ItemObjectPoolComponent.h"
#include "presentation/items/Markers.h"
#include "state/Access.h"
#include "state/GameDataComponent.h"
#include "state/Tasks.h"
#include "ui/ChildWindowBase.h"
#include "ui/FormTools.h"
#include "ui/windows/LogItems.h"

namespace orv {
namespace {

/// The values of LogWindowIndex.
enum Page { Messages, Statistics, Collection, Records };

/// The log follows new messages while it stands this near its bottom, or while it has no more lines than fit.
constexpr float BottomZone = 0.05f;
constexpr int LinesThatFit = 13;

// The index is cast straight to the enum, so the part buttons must stand in the enum's order. The
// result is the table's own list, and a caller that wants to change it must copy it.
const RowList<DREquipment>& EquipmentOfPart(int part) {
    return Tables().GetPartEquipmentSet(static_cast<EquipPartType>(part));
}

}  // namespace

/// The log tab: messages, statistics, the equipment collection and the challenge records. The last three are only
/// drawn while they can be seen.
class LogWindow : public ChildWindowBase {
    BIND_MEMBERS(ChildWindowBase, m_tabSet, m_goChildUIFormSet, m_goRedPointEquipmentCollect, m_scrollSystemMessage,
                 m_tfSystemMessageParent, m_btnClearMessage, m_scrollBarStatistics, m_allStatisticsSet,
                 m_allEquipMentCollectPartButton, m_allEquipmentCollectItemSet, m_txtChallengeRecordDifficultyLevelSet,
                 m_allChallengeRecordItemSet, m_goChallengeRecordEmpty)

    static int LogWindowIndex() { return State().LogWindowIndex(); }

    void Initia() override {
        OnChoose(m_tabSet, UISoundID::Select, [this](int page) {
            // Saved first, because UpdateChildUIForm reads the page from the state.
            State().SetLogWindowIndex(page);
            UpdateChildUIForm();
        });
        OnChoose(m_allEquipMentCollectPartButton, UISoundID::Select, [this](int part) {
            State().SetEquipmentCollectPart(static_cast<EquipPartType>(part));
            UpdateEquipmentCollect();
        });
        OnClickWithSound(*m_btnClearMessage, [this] {
            // The request has to go out before UpdateMessage, which rebuilds the lines from the
            // cached messages.
            Fire<RequestClearMessageCachedEventArgs>();
            UpdateMessage();
        });
        // Saved from the top down, so that a new save starts at the first line.
        m_scrollBarStatistics->ValueChanged.Add(
            [](float value) { State().SetStatisticsWindowScrollBarValue(1 - value); });
        // The index is later used to pick a page, so a saved value outside the range is pulled in:
        // with four pages, 7 becomes 3 and -1 becomes 0.
        State().SetLogWindowIndex(Clamp(LogWindowIndex(), 0, Count(m_goChildUIFormSet) - 1));
    }

    void OnOpen(const UserData& userData) override {
        ChildWindowBase::OnOpen(userData);
        Subscribe(&LogWindow::OnAddSystemMessageSuccessEvent);
        Subscribe<RemoveSystemMessageSuccessEventArgs>(&LogWindow::UnspawnOldestMessage);
        Subscribe<StatisticsDataChangedEventArgs>(&LogWindow::UpdateStatistics);
        Subscribe<AddEquipmentCollectSuccessEventArgs, ClaimEquipmentCollectRewardSuccessEventArgs>(
            &LogWindow::UpdateEquipmentCollect);
        Subscribe<HeroMapChallengeRecordChangedEventArgs>(&LogWindow::UpdateChallengeRecordData);

        UpdateChildUIForm();
        // Turns the saved value back into the control's direction: 0 gives 1, the top, and 0.25
        // gives 0.75. The page is filled before its position is set.
        m_scrollBarStatistics->SetValue(1 - State().StatisticsWindowScrollBarValue());
    }

    // Hands the lines back to the pool. The messages themselves stay cached in the state, and
    // opening the page builds new lines from them.
    void OnClose(const UserData&) override { UnspawnAllSystemMessage(); }

    // Messages need no refresh here, since their events go on adding and removing lines while the
    // tab is hidden.
    void SetStatus(bool status) override {
        if (status) UpdateSavedPages();
    }

    bool IsShowing(Page page) const { return At(m_goChildUIFormSet, page)->IsActive(); }

    void UpdateChildUIForm() {
        MarkChosen(m_tabSet, LogWindowIndex());
        ShowOnly(m_goChildUIFormSet, LogWindowIndex());
        if (LogWindowIndex() == Messages) UpdateMessage();
        UpdateSavedPages();
    }

    // At most one of these pages is visible, and the others return early. The collection still
    // brings its red point up to date when its page is not the visible one.
    void UpdateSavedPages() {
        UpdateStatistics();
        UpdateEquipmentCollect();
        UpdateChallengeRecordData();
    }

    void UpdateMessage() {
        // Without this, messages that already have a line would appear twice.
        UnspawnAllSystemMessage();
        for (const std::string& message : State().CachedSystemMessageSet()) AddMessageLine(message);
        m_scrollSystemMessage->SetValue(0);
    }

    void OnAddSystemMessageSuccessEvent(const AddSystemMessageSuccessEventArgs& e) {
        // Asked before the line is added, because longer content changes what the value means. At
        // 0.04 the log follows the new line; at 0.3 it stays where the player is reading, unless
        // at most 13 lines exist.
        const bool wasAtBottom = m_scrollSystemMessage->Value() <= BottomZone;
        AddMessageLine(e.Message);
        // A value that was set holds through later layouts, and while the tab is hidden.
        if (wasAtBottom || Count(m_allSystemMessageSet) <= LinesThatFit) m_scrollSystemMessage->SetValue(0);
    }

    void AddMessageLine(const std::string& message) {
        MessageItem* line = MyGameEntry::MyItemObjectPool->Create<MessageItem>();
        // If the pool yields no line, the message is left out of the view, while the rest go on as
        // usual.
        if (!line) return;
        line->GetNode().SetParent(*m_tfSystemMessageParent);
        // Entered before SetData hands over the callback, so that the callback finds the line in
        // the list whenever it runs.
        m_allSystemMessageSet.emplace_back(line);
        line->SetData(message, Guarded([this](ItemBase& gone) { OnUnspawnSystemMessageItemCallBack(gone); }));
    }

    void OnUnspawnSystemMessageItemCallBack(const ItemBase& gone) {
        // Takes out the line that has gone, and with it any handle whose object no longer exists.
        std::erase_if(m_allSystemMessageSet, [&](const auto& kept) { return !kept || kept.Get() == &gone; });
    }

    void UnspawnOldestMessage() {
        // Nothing is erased here: unspawning runs the line's callback, which takes it out of the
        // list.
        if (!m_allSystemMessageSet.empty() && m_allSystemMessageSet.front()) m_allSystemMessageSet.front()->Unspawn();
    }

    void UnspawnAllSystemMessage() { UnspawnAll(m_allSystemMessageSet); }

    void UpdateStatistics() {
        if (!IsShowing(Statistics)) return;
        // The enum's first value gets no line, so the list starts with the second.
        FillList(m_allStatisticsSet, std::span(Enumerators<StatisticsType>).subspan(1),
                 [](StatisticsItem& line, const auto& counter) { line.SetData(counter.value); });
    }

    void UpdateEquipmentCollect() {
        // The red point belongs to the tab and matters on every page, so it needs only an active
        // window. The cells below it also need their page to be showing.
        if (!IsActive()) return;
        m_goRedPointEquipmentCollect->SetActive(Tasks::HasClaimableEquipmentCollectReward());
        if (!IsShowing(Collection)) return;

        const int chosen = static_cast<int>(State().EquipmentCollectPart());
        MarkChosen(m_allEquipMentCollectPartButton, chosen);
        // A copy, since the rows that can't be collected are erased from it and the table's own
        // list must stay whole.
        RowList<DREquipment> rows = EquipmentOfPart(chosen);
        std::erase_if(rows, [](const DREquipment* row) { return !row->AllowCollect; });
        FillList(m_allEquipmentCollectItemSet, rows, &EquipmentCollectItem::SetData);

        // Every part gets its own red point, so that a reward in a part that isn't chosen can be
        // found.
        for (int part = 0; part < Count(m_allEquipMentCollectPartButton); ++part) {
            const bool isDue =
                std::ranges::any_of(EquipmentOfPart(part), [](const auto* row) { return HasCollectReward(*row); });
            m_allEquipMentCollectPartButton[part]->GetNode().Child("RedPointCommon").SetActive(isDue);
        }
    }

    void UpdateChallengeRecordData() {
        if (!IsShowing(Records)) return;
        GameDataComponent& state = State();
        for (int level = 0; level < Count(m_txtChallengeRecordDifficultyLevelSet); ++level) {
            // Levels count from 0 and the highest is included, so a maximum of 2 shows three
            // headings.
            m_txtChallengeRecordDifficultyLevelSet[level]->SetActive(level <= state.CurrentHeroMaxDifficultyLevel());
        }
        FillList(m_allChallengeRecordItemSet, state.GetAllChallengeDataSet(),
                 [](ChallengeRecordItem& line, const auto& map) { line.SetData(map.first); });
        m_goChallengeRecordEmpty->SetActive(state.GetAllChallengeDataSet().empty());
    }

    std::vector<Button*> m_tabSet, m_allEquipMentCollectPartButton;
    std::vector<Node*> m_goChildUIFormSet, m_txtChallengeRecordDifficultyLevelSet;
    Node *m_goRedPointEquipmentCollect{}, *m_tfSystemMessageParent{}, *m_goChallengeRecordEmpty{};
    ScrollView *m_scrollSystemMessage{}, *m_scrollBarStatistics{};
    Button* m_btnClearMessage{};
    std::vector<StatisticsItem*> m_allStatisticsSet;
    std::vector<EquipmentCollectItem*> m_allEquipmentCollectItemSet;
    std::vector<ChallengeRecordItem*> m_allChallengeRecordItemSet;

    /// Oldest first.
    std::vector<Handle<MessageItem>> m_allSystemMessageSet;
};
REGISTER_BEHAVIOUR(LogWindow);

}  // namespace orv
