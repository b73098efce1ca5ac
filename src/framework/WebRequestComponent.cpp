#include "framework/WebRequestComponent.h"

#include "engine/Assets.h"
#include "engine/Math.h"
#include "engine/Time.h"
#include "framework/Application.h"

namespace orv {

WebRequestComponent::WebRequestComponent() {
    const LaunchOptions& options = Application::Instance().Options();
    // Found as every other asset is: in an installed update first, then in the package.
    m_client.Local().Mount(
        "assets",
        [] {
            std::vector<std::filesystem::path> folders;
            for (const auto& root : Assets::GetRoots()) folders.push_back(root / "Assets/GameMain");
            return folders;
        },
        LocalServer::Access::ReadOnly);
    Mount("data", options.DataFolder / "Local", LocalServer::Access::ReadWrite);
}

void WebRequestComponent::AddWebRequest(std::string webRequestUri, UserData userData) {
    m_announced.push_back({webRequestUri, std::move(userData), Send({.Url = webRequestUri})});
}

void WebRequestComponent::Mount(std::string name, std::filesystem::path folder, LocalServer::Access access) {
    m_client.Local().Mount(std::move(name), std::move(folder), access);
}

void WebRequestComponent::UpdateModule(float, float realElapseSeconds) {
    // Most frames send nothing, and then need not read the clock.
    if (m_client.Busy()) {
        // A virtual clock would outrun any server, so it keeps to real time while one is being waited for.
        const bool isVirtual = Application::Instance().Options().Headless;
        const std::chrono::milliseconds patience(isVirtual ? ToInt(realElapseSeconds * 1000) : 0);
        m_client.Update(floor<std::chrono::seconds>(WallClock::Now()), patience);
    }

    for (auto request = m_announced.begin(); request != m_announced.end();) {
        if (!request->call.IsDone()) {
            ++request;
            continue;
        }
        const WebResponse& response = request->call.Response();
        if (response.Succeeded()) {
            Fire(WebRequestSuccessEventArgs::Create(request->userData, request->uri, response));
        } else {
            Fire(WebRequestFailureEventArgs::Create(request->userData, request->uri, response.Error));
        }
        request = m_announced.erase(request);
    }
}

}  // namespace orv
