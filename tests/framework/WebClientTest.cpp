/*
 * Checks the web client against local folders and a real HTTP server on the loopback address,
 * along with the date and percent coding it relies on. Exchange sends a request and calls Update
 * until the call is done, so nothing moves between those updates on the test's side. The clock
 * handed to Update is a fixed time, which lets the date of a local answer be compared exactly.
 * Tests that need the server register their handlers first and then call StartServer, which runs
 * it on a second thread.
 */
#include "framework/web/WebClient.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <httplib.h>

#include <thread>

#include "framework/Files.h"
#include "framework/web/HttpDate.h"
#include "framework/web/WebMessage.h"
#include "support/TemporaryFolder.h"

namespace orv {
namespace {

using namespace std::chrono_literals;

// Equals 6 November 1994, 08:49:37 GMT, as the first date check below spells out.
constexpr std::chrono::sys_seconds SampleTime{784111777s};

class WebClientTest : public testing::Test {
protected:
    ~WebClientTest() override {
        // Stopping comes first because the thread stays inside its listening call until then. It
        // is joinable only if the test started the server.
        m_server.stop();
        if (m_serverThread.joinable()) m_serverThread.join();
    }

    std::string StartServer() {
        // One answer per connection, so no worker is left waiting on an idle connection when the
        // server stops.
        m_server.set_keep_alive_max_count(1);
        // Binding before the thread starts makes the port known here, and letting the system
        // choose it avoids clashes with ports already in use.
        const int port = m_server.bind_to_any_port("127.0.0.1");
        m_serverThread = std::thread([this] { m_server.listen_after_bind(); });
        while (!m_server.is_running()) std::this_thread::yield();
        return "http://127.0.0.1:" + std::to_string(port);
    }

    WebResponse Exchange(WebRequest request) {
        const WebCall call = m_client.Send(std::move(request));
        // Even a local address is not answered inside Send, but during a later Update.
        EXPECT_FALSE(call.IsDone());
        while (!call.IsDone()) m_client.Update(SampleTime, 10ms);
        return call.Response();
    }

    TemporaryFolder m_folder;
    httplib::Server m_server;
    std::thread m_serverThread;
    WebClient m_client;
};

TEST(HttpDateTest, ReadsAllThreeFormsAndRefusesTheRest) {
    EXPECT_EQ(FormatHttpDate(SampleTime), "Sun, 06 Nov 1994 08:49:37 GMT");
    // The same moment in the three forms that HTTP allows: the usual one, the older one with a
    // two-digit year, and that of asctime, which pads the day with a space and names no zone.
    for (const char* text :
         {"Sun, 06 Nov 1994 08:49:37 GMT", "Sunday, 06-Nov-94 08:49:37 GMT", "Sun Nov  6 08:49:37 1994"})
        EXPECT_TRUE(ParseHttpDate(text) == SampleTime) << text;
    // Most of these are a valid date with one thing wrong, such as hour 25, the 31st of November,
    // second 60, a zone other than GMT, an hour of one digit or a missing weekday.
    for (const char* text :
         {"", "soon", "Sun, 06 Nov 1994", "Sun, 06 Nov 1994 25:49:37 GMT", "Sun, 31 Nov 1994 08:49:37 GMT",
          "Sun, 06 Nov 1994 08:49:60 GMT", "Sun, 06 Nov 1994 08:49:37 PST", "Sun, 06 Nov 1994 8:49:37 GMT",
          "Sun, 06 Nov 94x 08:49:37 GMT", "Sun Nov  6 08:49:37 1994 GMT", "06 Nov 1994 08:49:37 GMT"})
        EXPECT_FALSE(ParseHttpDate(text)) << text;
    EXPECT_TRUE(ParseHttpDate("Thu, 01 Jan 1970 00:00:00 GMT") == std::chrono::sys_seconds{});
    // A leap day is accepted, and its last second is one before the first of March.
    EXPECT_TRUE(ParseHttpDate("Thu, 29 Feb 2024 23:59:59 GMT") ==
                std::chrono::sys_days{std::chrono::March / 1 / 2024} - 1s);
    EXPECT_TRUE(ParseHttpDate("Thursday, 01-Jan-70 00:00:00 GMT") == std::chrono::sys_seconds{});
    // Two-digit years turn at 70: 70 is read as 1970, and 69 as 2069.
    EXPECT_TRUE(ParseHttpDate("Tuesday, 01-Jan-69 00:00:00 GMT") ==
                std::chrono::sys_days{std::chrono::January / 1 / 2069});
}

TEST(PercentTest, EncodesAllButUnreservedAndDecodesOnlyWholeEscapes) {
    // The length 3 is given because the text starts with a zero byte, which would otherwise end
    // it. Characters beyond ASCII are escaped byte by byte, so one of three bytes becomes three
    // escapes.
    const std::pair<std::string, std::string> encoded[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b/c?d=e&f+g%", "a%20b%2Fc%3Fd%3De%26f%2Bg%25"},
        {std::string("\0\x7f\xff", 3), "%00%7F%FF"},
        {"\xe5\x9c\xb0", "%E5%9C%B0"},
    };
    for (const auto& [plain, escaped] : encoded) {
        EXPECT_EQ(PercentEncode(plain), escaped) << plain;
        EXPECT_EQ(PercentDecode(escaped), plain) << escaped;
    }
    // A plus stays a plus, and an escape without two hex digits is kept as it stands. In "%%41"
    // the first sign is left alone and the rest becomes A.
    const std::pair<std::string, std::string> decoded[] = {
        {"%2f%2F", "//"}, {"a+b", "a+b"}, {"%", "%"},     {"%4", "%4"},
        {"%4g", "%4g"},   {"%%41", "%A"}, {"50%", "50%"}, {"%41%4", "A%4"},
    };
    for (const auto& [escaped, plain] : decoded) EXPECT_EQ(PercentDecode(escaped), plain) << escaped;
}

// In a process of its own: a game that talks only to its own folder never maps the network library.
TEST(NetworkLibraryTest, IsNotLoadedForLocalAddresses) {
    // In this style the child process runs the test program afresh, so a library loaded by an
    // earlier test is not already there.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            TemporaryFolder folder;
            folder.Write("lists/a b.txt", "list");
            WebClient client;
            client.Local().Mount("lists", folder.Path() / "lists", LocalServer::Access::ReadOnly);
            const WebCall call = client.Send({.Url = "local:lists/a%20b.txt"});
            while (!call.IsDone()) client.Update(SampleTime, 10ms);
            // The game sets its clock from the date of the local answer.
            const auto* date = call.Response().Header("date");
            const bool dated = date && ParseHttpDate(*date) == SampleTime;
            const bool loaded = dlopen("libcurl.so.4", RTLD_LAZY | RTLD_NOLOAD) != nullptr;
            std::exit(call.Response().Body == "list" && dated && !loaded ? 0 : 1);
        },
        testing::ExitedWithCode(0), "");
}

TEST_F(WebClientTest, LocalAddressesAnswerLikeAServerAndStayInTheirFolder) {
    const auto secret = m_folder.Write("secret.txt", "secret");
    m_folder.Write("lists/a b.txt", "list");
    // The link lies inside the mounted folder but leads out of it.
    std::filesystem::create_symlink(secret, m_folder.Path() / "lists/link.txt");
    m_client.Local().Mount("lists", m_folder.Path() / "lists", LocalServer::Access::ReadOnly);

    // The escape is decoded to find the file, and the query plays no part in finding it.
    const WebResponse found = Exchange({.Url = "local:lists/a%20b.txt?fresh=1"});
    EXPECT_EQ(found.Body, "list");
    ASSERT_TRUE(found.Header("date"));
    EXPECT_TRUE(ParseHttpDate(*found.Header("date")) == SampleTime);

    // What is merely not there gives 404, a folder inside a mount included. A path that leads out
    // gives 403, whether it climbs plainly, through escapes, as an absolute path or over a link,
    // and so does one with a zero byte. A file address needs no mount, and an empty address gets
    // no status at all.
    const std::pair<std::string, int> cases[] = {
        {"local:", 200},
        {"local:lists/absent.txt", 404},
        {"local:lists/", 404},
        {"local:unknown/a.txt", 404},
        {"local:lists/../secret.txt", 403},
        {"local:lists/%2e%2e%2fsecret.txt", 403},
        {"local:lists/" + secret.string(), 403},
        {"local:lists/link.txt", 403},
        {"local:lists/a%20b.txt%00", 403},
        {"file://" + secret.string(), 200},
        {"", 0},
    };
    for (const auto& [url, status] : cases) EXPECT_EQ(Exchange({.Url = url}).Status, status) << url;
}

TEST_F(WebClientTest, AFolderListIsReadInTurnAndEachOfItsFoldersConfines) {
    const auto secret = m_folder.Write("secret.txt", "secret");
    m_folder.Write("update/both.txt", "update");
    m_folder.Write("package/both.txt", "package");
    m_folder.Write("package/only.txt", "only");
    // Both folders hold a link.txt, but the one found first leads outside. The answer below is
    // 403, so the search does not go on to the good file in the second folder.
    std::filesystem::create_symlink(secret, m_folder.Path() / "update/link.txt");
    m_folder.Write("package/link.txt", "package link");
    m_client.Local().Mount(
        "lists",
        [this] {
            return std::vector{m_folder.Path() / "update", m_folder.Path() / "package"};
        },
        LocalServer::Access::ReadOnly);

    EXPECT_EQ(Exchange({.Url = "local:lists/both.txt"}).Body, "update");
    EXPECT_EQ(Exchange({.Url = "local:lists/only.txt"}).Body, "only");
    // The path into the package folder is refused although that folder is on the list, since a
    // path must stay within the folder it is tried in.
    for (const auto& [url, status] : {std::pair<std::string, int>{"local:lists/absent.txt", 404},
                                      {"local:lists/../secret.txt", 403},
                                      {"local:lists/../package/only.txt", 403},
                                      {"local:lists/link.txt", 403}})
        EXPECT_EQ(Exchange({.Url = url}).Status, status) << url;
}

TEST_F(WebClientTest, OnlyAWritableFolderTakesAnUploadAndACancelledOneIsNotWritten) {
    m_client.Local().Mount("lists", m_folder.Path(), LocalServer::Access::ReadOnly);
    // The result of the upload sent next is discarded, which cancels it before any Update has run.
    m_client.Local().Mount("store", m_folder.Path() / "store", LocalServer::Access::ReadWrite);
    (void)m_client.Send({.Url = "local:store/cancelled", .Method = WebMethod::Put});

    EXPECT_EQ(Exchange({.Url = "local:lists/a", .Method = WebMethod::Put, .Body = "x"}).Status, 405);
    // The folder p does not exist yet and is made for the upload.
    EXPECT_EQ(Exchange({.Url = "local:store/p/a", .Method = WebMethod::Put, .Body = "x"}).Status, 200);
    EXPECT_EQ(ReadWholeFile(m_folder.Path() / "store/p/a"), "x");
    // The exchanges above have updated the client many times since, so an upload still pending
    // would have been written by now.
    EXPECT_EQ(Exchange({.Url = "local:store/cancelled", .Method = WebMethod::Head}).Status, 404);
}

TEST_F(WebClientTest, ABadServerEndsAsAFailureWithinTheLimits) {
    const auto secret = m_folder.Write("secret.txt", "secret");
    m_server.Get("/large", [](auto&, auto& answer) { answer.set_content(std::string(5000, 'x'), "text/plain"); });
    m_server.Get("/slow", [](auto&, auto&) { std::this_thread::sleep_for(300ms); });
    // A server must not be able to lead the client from a web address to a file on the player's
    // disk.
    m_server.Get("/escape", [&](auto&, auto& answer) { answer.set_redirect("file://" + secret.string()); });
    const std::string base = StartServer();

    EXPECT_EQ(Exchange({.Url = base + "/large"}).Body.size(), 5000u);
    // An answer with an error status is a ProtocolError, unlike the requests below, which end
    // without a usable answer.
    EXPECT_EQ(Exchange({.Url = base + "/absent"}).Result, WebResult::ProtocolError);
    // The limit of 4999 is one byte short of the 5000 sent, and 0.05 s is well below the server's
    // 300 ms. The other two are a redirect to a file and a scheme that is not supported.
    for (const WebRequest& request : {WebRequest{.Url = base + "/large", .MaxResponseBytes = 4999},
                                      WebRequest{.Url = base + "/slow", .TimeoutSeconds = 0.05f},
                                      WebRequest{.Url = base + "/escape"}, WebRequest{.Url = "ftp://127.0.0.1/"}}) {
        const WebResponse response = Exchange(request);
        EXPECT_EQ(response.Result, WebResult::ConnectionError) << request.Url;
        // What had arrived before the limit was reached is dropped.
        EXPECT_EQ(response.Body, "");
    }
}

TEST_F(WebClientTest, AnUploadIsSignedWithoutSendingTheSecret) {
    // The test sees just the response, so the server sends back the headers and the body that it
    // received.
    m_server.Put("/bucket/save", [](const httplib::Request& request, httplib::Response& answer) {
        answer.set_header("Seen-Authorization", request.get_header_value("Authorization"));
        answer.set_header("Seen-Hash", request.get_header_value("x-amz-content-sha256"));
        answer.set_content(request.body, "text/plain");
    });
    std::size_t sent = 0;
    const WebResponse response = Exchange({.Url = StartServer() + "/bucket/save",
                                           .Method = WebMethod::Put,
                                           .Body = "abc",
                                           .Signing = S3Credentials{"north", "key-id", "very-secret"},
                                           .OnProgress = [&](std::size_t done, std::size_t) { sent = done; }});

    // Asserted first, because the lines below dereference headers that exist only if the handler
    // has answered.
    ASSERT_EQ(response.Body, "abc");
    EXPECT_EQ(sent, 3u);
    // The server wrote this name with capitals; it is looked up here in lower case.
    const std::string authorization = *response.Header("seen-authorization");
    EXPECT_TRUE(authorization.starts_with("AWS4-HMAC-SHA256 Credential=key-id/")) << authorization;
    // The region from the credentials is part of the scope that is signed.
    EXPECT_NE(authorization.find("/north/s3/aws4_request"), std::string::npos);
    EXPECT_EQ(authorization.find("very-secret"), std::string::npos);
    EXPECT_EQ(*response.Header("seen-hash"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace orv
