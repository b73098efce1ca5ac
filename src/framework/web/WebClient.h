#pragma once

#include <chrono>
#include <memory>
#include <vector>

#include "engine/Routine.h"
#include "framework/web/LocalServer.h"
#include "framework/web/WebMessage.h"

namespace orv {

class HttpSession;

/// A request under way. Destroying the call cancels it, so one held by a routine ends with the routine:
///
///     const WebCall call = MyGameEntry::WebRequest->Send({.Url = address});
///     co_await call.Done();
///     if (call.Response().Succeeded()) ...
class WebCall {
public:
    bool IsDone() const;
    Routine Done() const;
    /// Meaningful once the call is done.
    const WebResponse& Response() const;

private:
    friend class WebClient;
    struct State;
    explicit WebCall(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    std::shared_ptr<State> m_state;
};

/// Carries requests of every kind of address. An answer never arrives inside `Send`, always in a later `Update`.
class WebClient {
public:
    /// An empty address sends nothing and ends as a connection error.
    [[nodiscard]] WebCall Send(WebRequest request);

    /// `now` dates the local answers. While the network is in use, waits up to `patience` for it.
    void Update(std::chrono::sys_seconds now, std::chrono::milliseconds patience = {});
    /// Whether an Update has anything to do: a request waits, or the network is in use.
    bool Busy() const { return m_usesNetwork || !m_pending.empty(); }

    LocalServer& Local() { return m_local; }

private:
    LocalServer m_local;
    std::shared_ptr<HttpSession> m_session;
    std::vector<std::weak_ptr<WebCall::State>> m_pending;
    bool m_usesNetwork = false;
};

}  // namespace orv
