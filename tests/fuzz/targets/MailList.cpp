// The mail list that the mail box downloads.
#include "fuzz/FuzzTarget.h"
#include "services/MailBoxComponent.h"

FUZZ_ENTRY(MailList) {
    orv::Refusable([&] { orv::MailBoxComponent::ReadMailList(std::string(bytes)); });
}
