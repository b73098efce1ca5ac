/*
 * Holds what the service components share: log lines whose severity depends on the player, file
 * paths made from patterns, and the fetching of pictures. LogFailure writes at once, while the two
 * queueing functions wrap their line in an event.
 */
#include "services/ServiceSupport.h"

#include "common/MyGameEntry.h"
#include "engine/Log.h"
#include "events/FlowEvents.h"
#include "framework/Application.h"
#include "framework/BaseComponent.h"
#include "framework/WebRequestComponent.h"
#include "shell/GameManagerComponent.h"

namespace orv::Services {
namespace {

void Queue(LogType type, std::string line) { FireQueued<RequestPrintLogEventArgs>(type, std::vector{std::move(line)}); }

}  // namespace

bool InEditor() { return MyGameEntry::Base->IsEditor(); }

std::filesystem::path DataFolder() { return Application::Instance().Options().DataFolder; }

void LogFailure(const std::string& line) {
    WriteLog(LogChannel::Engine, MyGameEntry::MyGameManager->IsGM() ? LogLevel::Error : LogLevel::Warning, line);
}

void QueueLog(std::string line) { Queue(LogType::Info, std::move(line)); }

void QueueFailureLog(std::string line) {
    Queue(MyGameEntry::MyGameManager->IsGM() ? LogType::Error : LogType::Warning, std::move(line));
}

std::string StackTraceOf(const std::exception& failure) {
    const auto* error = dynamic_cast<const Error*>(&failure);
    return error ? error->StackTrace() : "";
}

std::string ToLower(std::string_view text) {
    std::string lower(text);
    for (char& letter : lower) {
        // Other bytes stay as they are, so UTF-8 text is not damaged and the result does not
        // depend on the locale.
        if (letter >= 'A' && letter <= 'Z') letter += 'a' - 'A';
    }
    return lower;
}

std::string FormatPath(std::string_view pattern, const std::string& fileName) {
    const GameManagerComponent& manager = *MyGameEntry::MyGameManager;
    return Format(pattern, manager.Publisher, manager.PlatformChannel, manager.CurrentSystemPlatForm(), fileName);
}

Routine FetchPicture(std::string address, Picture& picture, std::optional<Vec2> fit) {
    const std::string scheme = ToLower(address.substr(0, address.find(':') + 1));
    if (scheme != "http:" && scheme != "https:" && scheme != "local:") co_return;
    WebRequest request{.Url = address, .MaxResponseBytes = MostPictureBytes};
    const WebCall call = MyGameEntry::WebRequest->Send(std::move(request));
    // The routine is suspended here while it holds a reference to `picture`, so the caller must
    // keep that object alive until the end.
    co_await call.Done();
    // After a refused address or a failed request `picture` keeps its old content, so callers
    // should pass in an empty one.
    if (call.Response().Succeeded())
        picture = {Sprite::FromImageBytes(call.Response().Body, fit), call.Response().Body};
}

}  // namespace orv::Services
