#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/Enum.h"
#include "framework/Component.h"

namespace orv {

/// One scrolling notice. Times are game seconds.
struct MessageContent {
    /// Of notices that are due together, the higher rank comes first.
    int Rank = 0;
    std::string Message;
    float FirstDalayTime = 0;
    bool LoopShow = false;
    float LoopTime = 0;
};
BOOST_DESCRIBE_STRUCT(MessageContent, (), (Rank, Message, FirstDalayTime, LoopShow, LoopTime))

/// The notices in the version record, by the name of a system language.
struct MessageData {
    std::map<std::string, std::vector<MessageContent>> MessageSet;
};
BOOST_DESCRIBE_STRUCT(MessageData, (), (MessageSet))

/// Fetches the notices when the script asks, and announces each with ShowMessageBarEventArgs when it is due.
class MessageComponent : public Component<MessageComponent> {
public:
    std::optional<MessageData> MyMessageData;

    void InitAllData() { RequestMessage(); }
    /// Does nothing when the version record has no address.
    void RequestMessage();
    /// The notices for the machine's language, which need not be the game's; or null.
    const std::vector<MessageContent>* GetCurrentLanguageTypeMessage() const;
    /// Starts those notices, beside any that are running.
    void ExcuteMessage();

private:
    Routine ExcuteMessage(MessageContent mc);
};

}  // namespace orv
