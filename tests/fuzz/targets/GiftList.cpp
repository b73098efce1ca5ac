// The gift-code list, and each listed code as the field reads it when a player types it.
#include "fuzz/FuzzTarget.h"
#include "services/GiftCode.h"
#include "services/MailBoxComponent.h"

FUZZ_ENTRY(GiftList) {
    using namespace orv;
    Refusable([&] {
        for (const std::string& code : MailBoxComponent::ReadGiftList(std::string(bytes)).GiftList) {
            GiftCode::Parse(code, "Ada");
        }
    });
}
