/*
 * Supplies the opening, take-in and closing steps that the workshop forms share, with a table that
 * ties each form id to its events and tip. A piece travels as a request event: FirstOpen or
 * Station picks the entry, RequestTakeIn fires its event, and the subscription made in OnOpen
 * hands the id to TakeIn. SingleSlotForm adds one piece id and a refresh that shows either the
 * piece or the empty tip. Its changes set the id first, then redraw, then adjust the bag's marks.
 */
#include "ui/workshop/WorkshopForm.h"

#include "common/SoundExtension.h"
#include "common/Tools.h"
#include "common/UIExtension.h"
#include "data/UIFormId.h"
#include "events/BagEvents.h"
#include "events/WorkshopEvents.h"
#include "framework/Localize.h"
#include "shell/GameManagerComponent.h"
#include "state/Rules.h"
#include "ui/FormTools.h"

namespace orv {

namespace {

// Gives each notice type a plain function, whose address fits the table's function pointers.
template <class Notice>
void Announce() {
    Fire<Notice>();
}

// One TakeInRequest type serves both the sender and the subscriber, so the two cannot drift apart.
// The lambdas capture nothing and so convert to function pointers, which lets the table be
// constexpr.
template <class TakeInRequest, class OpenNotice>
constexpr WorkshopStation MakeStation(UIFormId form, std::string_view selectTipKey, void (*announceClose)() = nullptr) {
    return {.Form = form,
            .SelectTipKey = selectTipKey,
            .RequestTakeIn = [](std::int64_t resID) { Fire<TakeInRequest>(resID); },
            .SubscribeTakeIn =
                [](WorkshopForm& owner) {
                    // The form is held by reference and is itself the subscriber; TakeIn is
                    // virtual, so the concrete form decides what happens to the piece.
                    owner.Subscribe<TakeInRequest>([&owner](const auto& e) { owner.TakeIn(e.EquipmentResID); });
                },
            .AnnounceOpen = Announce<OpenNotice>,
            .AnnounceClose = announceClose};
}

/// Of several open forms, the first here gets a piece from the bag.
constexpr WorkshopStation Stations[] = {
    MakeStation<RequestTakeInResToMergeSlotEventArgs, OpenMergeEquipmentUIFormSuccessEventArgs>(
        UIFormId::MergeEquipmentUIForm, "SelectEquipmentToMerge", Announce<CloseMergeEquipmentUIFormSuccessEventArgs>),
    MakeStation<RequestTakeInResToInlaySlotEventArgs, OpenInlayEquipmentUIFormSuccessEventArgs>(
        UIFormId::InlayEquipmentUIForm, "SelectEquipmentToInlay", Announce<CloseInlayEquipmentUIFormSuccessEventArgs>),
    MakeStation<RequestTakeInResToStrengthenSlotEventArgs, OpenStrengthenEquipmentUIFormSuccessEventArgs>(
        UIFormId::StrengthenEquipmentUIForm, "SelectEquipmentToStrengthen",
        Announce<CloseStrengthenEquipmentUIFormSuccessEventArgs>),
    MakeStation<RequestTakeInResToAddSlotEventArgs, OpenAddSlotEquipmentUIFormSuccessEventArgs>(
        UIFormId::AddSlotEquipmentUIForm, "SelectEquipmentToAddSlot",
        Announce<CloseAddSlotEquipmentUIFormSuccessEventArgs>),
    MakeStation<RequestTakeInResToWashSlotEventArgs, OpenWashEquipmentUIFormSuccessEventArgs>(
        UIFormId::WashEquipmentUIForm, "SelectEquipmentToWash"),
    MakeStation<RequestTakeInResToForgeSlotEventArgs, OpenForgeEquipmentUIFormSuccessEventArgs>(
        UIFormId::ForgeEquipmentUIForm, "SelectEquipmentToForge"),
    MakeStation<RequestTakeInResToRecastSlotEventArgs, OpenRecastEquipmentUIFormSuccessEventArgs>(
        UIFormId::RecastEquipmentUIForm, "SelectEquipmentToRecast"),
};

}  // namespace

const WorkshopStation* WorkshopStation::FirstOpen() {
    // Table order settles ties: with the merge and inlay forms both open, the merge entry is
    // returned. The entry has static storage, so the pointer stays valid.
    for (const WorkshopStation& station : Stations) {
        if (MyGameEntry::MyGameManager->IsOpenedUIForm(station.Form)) return &station;
    }
    return nullptr;
}

const WorkshopStation& WorkshopForm::Station() const {
    const auto station = std::ranges::find(Stations, MyUIFormId, &WorkshopStation::Form);
    // A new workshop form needs an entry in Stations, or its opening ends here.
    if (station == std::end(Stations)) Fail("'{0}' is no workshop form.", UIFormAssetName());
    return *station;
}

void WorkshopForm::OnInit(const UserData& userData) {
    MiddleUIFormBase::OnInit(userData);
    CloseOnClick(*m_btnClose, *this);
    for (Button* button : m_btnAdd) button->Clicked.Add([this] { OnClickedReplaceButton(); });
}

void WorkshopForm::OnOpen(const UserData& userData) {
    MiddleUIFormBase::OnOpen(userData);
    // The order matters. Begin sets the slots that UpdateUIData reads, and the opening is
    // announced last, when the form is subscribed and drawn.
    Station().SubscribeTakeIn(*this);
    // A selected piece is sent on as the form's own take-in request, so it takes the same path as
    // one from the bag.
    Subscribe<AddSelectEquipmentEventArgs>([this](const auto& e) { Station().RequestTakeIn(e.ResID); });
    Subscribe<HeroGoldCountChangedEventArgs>(&WorkshopForm::UpdateUIData);
    Begin(userData);
    UpdateUIData();
    Station().AnnounceOpen();
}

void WorkshopForm::OnClose(bool isShutdown, const UserData& userData) {
    MiddleUIFormBase::OnClose(isShutdown, userData);
    // On shutdown only the base class cleans up; no event is sent.
    if (isShutdown) return;
    Fire<RequestDisableBagResIconMaskEventArgs>();
    if (Station().AnnounceClose) Station().AnnounceClose();
}

void WorkshopForm::OnClickedReplaceButton() const {
    SoundExtension::PlayUISound(UISoundID::ButtonClick);
    UIExtension::OpenUIForm(UIFormId::SelectEquipmentUIForm,
                            SelectEquipmentUIFormData{Localize(Station().SelectTipKey)});
}

void WorkshopForm::MarkInBag(std::vector<std::int64_t> resIDs) {
    // An id of 0 stands for an empty slot: {5, 0} becomes {5}. From {0, 0} an empty list is still
    // sent, so that the old marks are replaced.
    std::erase_if(resIDs, [](std::int64_t resID) { return resID <= 0; });
    Fire<RequestEnableBagResIconMaskEventArgs>(std::move(resIDs));
}

void WorkshopForm::ShowGold(Text& label, std::int64_t cost) {
    label.SetText(ExtendTool::GetFormatNumber(cost));
    label.SetColor(GoldPriceColor(cost));
}

void SingleSlotForm::OnInit(const UserData& userData) {
    WorkshopForm::OnInit(userData);
    OnClickWithSound(*m_btnConfirm, [this] { OnClickedConfirmButton(); });
    OnClickWithSound(*m_btnTakeDown, [this] { TakeDown(); });
}

void SingleSlotForm::Begin(const UserData& userData) {
    Subscribe<BagDataChangedEventArgs>(&WorkshopForm::UpdateUIData);
    // Opened with other data or none, the form starts with an empty slot. SetPiece is virtual, so
    // a derived form also resets what it keeps per piece.
    const auto* data = userData.As<WorkshopUIFormData>();
    SetPiece(data ? data->EquipmentResID : 0);
}

void SingleSlotForm::TakeIn(std::int64_t equipmentResID) {
    SetPiece(equipmentResID);
    UpdateUIData();
    MarkInBag({equipmentResID});
}

void SingleSlotForm::TakeDown() {
    SetPiece(0);
    UpdateUIData();
    // With the single slot empty nothing is left to mark, so the marks are switched off rather
    // than replaced.
    Fire<RequestDisableBagResIconMaskEventArgs>();
}

// Looked up at each call instead of keeping a pointer, so a piece that has gone is noticed at the
// next refresh.
const ResEquipmentData* SingleSlotForm::Piece() const { return Registry().GetEquipmentData(m_equipmentResID); }

void SingleSlotForm::UpdateUIData() {
    const ResEquipmentData* piece = Piece();
    m_goEmptyTip->SetActive(!piece);
    m_goSet->SetActive(piece);
    // ShowPiece is reached only with an existing piece, so derived forms need no null test there.
    if (piece) ShowPiece(*piece);
}

}  // namespace orv
