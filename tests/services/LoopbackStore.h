/*
 * Runs a small web server inside the test process, which stores what is put or posted and gives it
 * back under the same path, or answers 404. The server's threads and the test share the objects,
 * the recorded requests and the fault, and one mutex guards all three. The constructor returns
 * once the server is running and the destructor stops it, so an object can be used for as long as
 * it exists.
 */
#pragma once

#include <httplib.h>

#include <map>
#include <mutex>
#include <thread>

namespace orv {

/// A web server on the loopback address that keeps what is put to it, by path.
class LoopbackStore {
public:
    struct Request {
        std::string Method, Path, Authorization;
    };
    /// Answers in place of the store when it returns true.
    using Fault = std::function<bool(const httplib::Request&, httplib::Response&)>;

    LoopbackStore() {
        const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
            Answer(request, response);
        };
        // The handler for GET receives HEAD requests as well. With one request per connection, no
        // idle connection is left for stop to wait on.
        m_server.Get(".*", handle).Put(".*", handle).Post(".*", handle).set_keep_alive_max_count(1);
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~LoopbackStore() {
        // Without the stop, the thread would go on listening and the join would not return.
        m_server.stop();
        m_thread.join();
    }

    std::string Address() const { return "http://127.0.0.1:" + std::to_string(m_port); }

    void Put(const std::string& path, std::string content) {
        const std::lock_guard lock(m_mutex);
        m_objects[path] = std::move(content);
    }
    void SetFault(Fault fault) {
        const std::lock_guard lock(m_mutex);
        m_fault = std::move(fault);
    }
    std::vector<Request> TakeRequests() {
        const std::lock_guard lock(m_mutex);
        return std::exchange(m_requests, {});
    }

private:
    void Answer(const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(m_mutex);
        m_requests.push_back({request.method, request.path, request.get_header_value("Authorization")});
        // The fault runs with the mutex held, so it must not call Put, SetFault or TakeRequests.
        // The request is recorded before, so those that a fault answers are counted too.
        if (m_fault && m_fault(request, response)) return;
        if (request.method == "PUT" || request.method == "POST") m_objects[request.path] = request.body;
        if (m_objects.contains(request.path)) {
            response.set_content(m_objects[request.path], "application/octet-stream");
        } else {
            response.status = 404;
        }
    }

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    std::mutex m_mutex;
    std::map<std::string, std::string> m_objects;
    std::vector<Request> m_requests;
    Fault m_fault;
};

}  // namespace orv
