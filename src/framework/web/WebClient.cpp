#include "framework/web/WebClient.h"

#include <utility>

#include "framework/web/HttpTransfer.h"

namespace orv {

struct WebCall::State {
    WebRequest Request{};
    // Shared, so that a call may outlive its client.
    std::shared_ptr<HttpSession> Session{};
    std::unique_ptr<HttpTransfer> Transfer{};
    std::size_t ReportedBytes = 0;
    bool Done = false;
    WebResponse Response{};

    void Report(std::size_t done, std::size_t total) {
        if (Request.OnProgress && std::exchange(ReportedBytes, done) != done) Request.OnProgress(done, total);
    }

    void Finish(WebResponse response) {
        Transfer.reset();
        Response = std::move(response);
        Done = true;
        const std::size_t size = Request.Body.empty() ? Response.Body.size() : Request.Body.size();
        if (Response.Succeeded()) Report(size, size);
    }
};

bool WebCall::IsDone() const { return m_state->Done; }

Routine WebCall::Done() const {
    while (!IsDone()) co_await NextFrame();
}

const WebResponse& WebCall::Response() const { return m_state->Response; }

WebCall WebClient::Send(WebRequest request) {
    auto state = std::make_shared<WebCall::State>();
    state->Request = std::move(request);
    if (!state->Request.Url.empty() && !LocalServer::Serves(state->Request.Url)) {
        const Curl* curl = m_session ? nullptr : Curl::Load();
        if (!m_session && !curl) {
            state->Finish(WebResponse::Failed(Curl::LoadError()));
            return WebCall(std::move(state));
        }
        if (!m_session) m_session = std::make_shared<HttpSession>(*curl);
        state->Session = m_session;
        state->Transfer = std::make_unique<HttpTransfer>(*m_session, state->Request);
        m_usesNetwork = true;
    }
    m_pending.push_back(state);
    return WebCall(std::move(state));
}

void WebClient::Update(std::chrono::sys_seconds now, std::chrono::milliseconds patience) {
    if (std::exchange(m_usesNetwork, false)) m_session->Advance(static_cast<int>(patience.count()));

    // By index: a progress callback may send another request.
    for (std::size_t index = 0, count = m_pending.size(); index < count; ++index) {
        const auto call = m_pending[index].lock();
        if (!call || call->Done) continue;
        if (call->Request.Url.empty()) {
            call->Finish(WebResponse::Failed("The address is empty."));
        } else if (!call->Transfer) {
            call->Finish(m_local.Answer(call->Request, now));
        } else if (auto response = call->Transfer->TakeResponse()) {
            call->Finish(std::move(*response));
        } else {
            m_usesNetwork = true;
            const auto [done, total] = call->Transfer->Progress();
            call->Report(done, total);
        }
    }
    std::erase_if(m_pending, [](const auto& pending) { return pending.expired() || pending.lock()->Done; });
}

}  // namespace orv
