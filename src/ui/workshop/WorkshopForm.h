// The frame of the seven workshop forms. They show and ask; the game state alone checks and changes a piece.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/MiddleUIFormBase.h"
#include "ui/workshop/EquipmentCard.h"

namespace orv {

class WorkshopForm;

/// The records and the words by which one workshop form is known.
struct WorkshopStation {
    UIFormId Form{};
    std::string_view SelectTipKey;
    void (*RequestTakeIn)(std::int64_t equipmentResID){};
    void (*SubscribeTakeIn)(WorkshopForm& form){};
    void (*AnnounceOpen)(){};
    /// Null for a form that closes without a notice.
    void (*AnnounceClose)(){};

    /// The open form that a piece from the bag goes to, or null.
    static const WorkshopStation* FirstOpen();
};

/// Takes pieces from the bag and from the body, and keeps the bag told which they are.
class WorkshopForm : public MiddleUIFormBase {
public:
    /// Answers the form's take-in request.
    virtual void TakeIn(std::int64_t equipmentResID) = 0;
    /// Everything is read afresh, since the form also redraws in the middle of its own request.
    virtual void UpdateUIData() = 0;

    BIND_MEMBERS(MiddleUIFormBase, m_btnClose, m_btnAdd)

protected:
    void OnInit(const UserData& userData) override;
    void OnOpen(const UserData& userData) override;
    void OnClose(bool isShutdown, const UserData& userData) override;

    /// Sets the slots up for this opening and subscribes to the form's results. The first refresh follows.
    virtual void Begin(const UserData& userData) = 0;

    /// Replaces the bag's marks. Ids of empty slots are left out.
    static void MarkInBag(std::vector<std::int64_t> resIDs);
    static void ShowGold(Text& label, std::int64_t cost);

private:
    const WorkshopStation& Station() const;
    void OnClickedReplaceButton() const;

    Button* m_btnClose{};
    /// Each offers the worn pieces: the add button of an empty slot, and the replace button of a filled one.
    std::vector<Button*> m_btnAdd;
};

/// A workshop form that works on one piece. See the widget WorkshopBench.
class SingleSlotForm : public WorkshopForm {
public:
    void TakeIn(std::int64_t equipmentResID) override;
    void UpdateUIData() final;

    BIND_MEMBERS(WorkshopForm, m_card, m_btnConfirm, m_btnTakeDown, m_txtConsumeCount, m_goSet, m_goEmptyTip)

protected:
    void OnInit(const UserData& userData) override;
    void Begin(const UserData& userData) override;

    /// Puts a piece in the slot, or empties it with 0, without a refresh.
    virtual void SetPiece(std::int64_t equipmentResID) { m_equipmentResID = equipmentResID; }
    virtual void ShowPiece(const ResEquipmentData& piece) = 0;
    virtual void OnClickedConfirmButton() = 0;

    /// Null when the slot is empty, or its piece no longer exists.
    const ResEquipmentData* Piece() const;

    EquipmentCard* m_card{};
    Button* m_btnConfirm{};
    Text* m_txtConsumeCount{};
    std::int64_t m_equipmentResID{};

private:
    void TakeDown();

    Button* m_btnTakeDown{};
    Node *m_goSet{}, *m_goEmptyTip{};
};

}  // namespace orv
