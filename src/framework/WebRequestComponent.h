#pragma once

#include <list>
#include <string>

#include "framework/Service.h"
#include "framework/web/WebClient.h"

namespace orv {

struct WebRequestSuccessEventArgs : Event<WebRequestSuccessEventArgs> {
    std::string WebRequestUri{};
    WebResponse Response{};
};

struct WebRequestFailureEventArgs : Event<WebRequestFailureEventArgs> {
    std::string WebRequestUri{};
    std::string ErrorMessage{};
};

/// The game's way to the web and to `local:` folders. No request blocks a frame or answers inside its call.
///
/// `local:assets/...` is Assets/GameMain of an installed update, else of the package, read only; `local:data/...` is
/// the folder "Local" in the data folder, which takes uploads; plain `local:` answers with only the Date header.
class WebRequestComponent : public Service<WebRequestComponent> {
public:
    WebRequestComponent();

    /// A GET whose end every subscriber hears of, by one of the two records above.
    void AddWebRequest(std::string webRequestUri, UserData userData = {});
    /// A request that only its holder hears of. See WebCall.
    [[nodiscard]] WebCall Send(WebRequest request) { return m_client.Send(std::move(request)); }

    /// Makes a further folder answer as `local:name/...`.
    void Mount(std::string name, std::filesystem::path folder, LocalServer::Access access);

private:
    struct Announced {
        std::string uri;
        UserData userData;
        WebCall call;
    };

    void UpdateModule(float, float realElapseSeconds) override;

    WebClient m_client;
    std::list<Announced> m_announced;
};

}  // namespace orv
