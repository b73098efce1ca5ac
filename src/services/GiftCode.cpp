// The gift-code field: the grammar of codes, and the part of the MailBoxComponent that answers what is typed.
#include "services/GiftCode.h"

#include "common/MyGameEntry.h"
#include "common/Notices.h"
#include "engine/Device.h"
#include "services/GameMasterCommands.h"
#include "services/MailBoxComponent.h"
#include "services/ServiceSupport.h"
#include "services/TapSDKComponent.h"
#include "shell/DeviceIDComponent.h"
#include "shell/GameManagerComponent.h"
#include "state/Gifts.h"

namespace orv {
namespace {

// The bound prefix marks a code for one player, whose id follows it directly. The common one has
// no id, so the kind of the gift comes first.
constexpr std::string_view BoundPrefix = "Gift_UserID_";
constexpr std::string_view CommonPrefix = "Gift_Common_";

/// Reads the kind and its values from tokens that have lost the player id, or the closing mark.
std::optional<GiftCode> ReadGift(std::span<const std::string_view> tokens) {
    // A kind and one value are the least a gift needs, and the check keeps the reads of tokens[0]
    // and tokens[1] inside the span.
    if (tokens.size() < 2) return std::nullopt;
    if (tokens[0] == "Gold") {
        // Gold has no row, so Kind stays Null. Gold 500 gives a Count of 500, while zero, a
        // negative or an unreadable number gives no gift.
        const std::int64_t gold = ParseInt64(tokens[1]).value_or(0);
        return gold > 0 ? std::optional(GiftCode{.Count = gold}) : std::nullopt;
    }
    const ResType kind = ParseEnum<ResType>(tokens[0]).value_or(ResType::Null);
    const int row = ParseInt(tokens[1]).value_or(0);
    // Equipment comes as a single piece and needs no third token. For other kinds a missing count
    // becomes 0, which the next line refuses.
    const int count = kind == ResType::Equipment ? 1 : tokens.size() > 2 ? ParseInt(tokens[2]).value_or(0) : 0;
    if (kind == ResType::Null || row <= 0 || count <= 0) return std::nullopt;
    return GiftCode{kind, row, count};
}

void CopyToClipboard(std::string_view caption, const std::string& id) {
    Device::SetClipboard(id);
    ShowTipText(Format("{0}{1}已复制到系统剪贴板", caption, id));
}

}  // namespace

// For player 42, "Gift_UserID_42 Gold 100" splits into 42, Gold and 100, and ReadGift gets the
// last two. "Gift_Common_Gold 100 x" splits into Gold, 100 and x, and the last token is dropped
// whatever it says.
std::optional<GiftCode> GiftCode::Parse(std::string_view code, std::string_view userID) {
    const bool isBound = code.find(BoundPrefix) != code.npos;
    if (!isBound && code.find(CommonPrefix) == code.npos) return std::nullopt;
    const std::string rest = ReplaceAll(code, isBound ? BoundPrefix : CommonPrefix, "");
    const std::vector<std::string_view> tokens = Split(rest, ' ');
    if (!isBound) return ReadGift(std::span(tokens).first(tokens.size() - 1));
    return tokens[0] == userID ? ReadGift(std::span(tokens).subspan(1)) : std::nullopt;
}

bool MailBoxComponent::IsGift(const std::string& code) const { return GiftInfo && Contains(GiftInfo->GiftList, code); }

bool MailBoxComponent::IsClaimedGift(const std::string& code) const {
    return MyData && Contains(MyData->CalimedGiftSet, code);
}

void MailBoxComponent::ClaimGift(const std::string& code) {
    if (MyData) MyData->CalimedGiftSet.push_back(code);
}

void MailBoxComponent::ExcuteGift(const std::string& code) {
    try {
        // Until a gift list has arrived in this run IsGift is false, and the text goes on to the
        // commands below.
        if (IsGift(code)) return RedeemGift(code);
        const std::string command = Services::ToLower(code);
        if (command == "copyuserid") CopyToClipboard("用户ID:", MyGameEntry::MyTap->UserID());
        if (command == "copydeviceid") CopyToClipboard("设备ID:", MyGameEntry::MyDeviceID->DeviceID);
        if (MyGameEntry::MyGameManager->IsGM()) ExcuteCDK(code);
    } catch (const std::exception& failure) {
        Services::LogFailure(
            Format("处理礼包异常：{0}\n堆栈跟踪：\n{1}", failure.what(), Services::StackTraceOf(failure)));
    }
}

void MailBoxComponent::RedeemGift(const std::string& code) {
    if (IsClaimedGift(code)) return ShowTip("IsClaimedGift");
    const std::optional<GiftCode> gift = GiftCode::Parse(code, MyGameEntry::MyTap->UserID());
    if (!gift) return;
    Gifts::Redemption redeemed = Gifts::RedeemCode(gift->Kind, gift->DataRowID, gift->Count);
    // The code stays unclaimed, so it can be entered again once there is room.
    if (redeemed.Result == Gifts::Redeemed::NoRoom) return;
    if (redeemed.Result == Gifts::Redeemed::Failed) return ShowTip("ClaimGiftFail");
    // Recorded only after the redemption went through, since an earlier mark would use up the code
    // on a failure. It stays in memory until SaveGameData writes MyData.
    ClaimGift(code);
    ShowTip("ClaimGiftSuccess");
    Rewards::Show(std::move(redeemed.Shown));
}

}  // namespace orv
