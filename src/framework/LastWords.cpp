#include "framework/LastWords.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <iostream>
#include <thread>

#include "engine/Containers.h"
#include "engine/Controls.h"
#include "engine/Display.h"
#include "engine/Stage.h"
#include "engine/Template.h"

namespace orv {

class LastWordsPage : public Behaviour {
public:
    bool Closed = false;

    void Say(std::string_view message) {
        // There is no dictionary without the game. These words are the same in both Chinese scripts.
        m_txtTitle->SetText("已停止");
        m_txtClose->SetText("退出");
        m_txtMessage->SetText(message);
        m_btnClose->Clicked.Add([this] { Closed = true; });
    }

private:
    BIND_MEMBERS(Behaviour, m_txtTitle, m_txtMessage, m_txtClose, m_btnClose)

    Text *m_txtTitle{}, *m_txtMessage{}, *m_txtClose{};
    Button* m_btnClose{};
};

REGISTER_BEHAVIOUR(LastWordsPage);

namespace {

constexpr unsigned LongestSeconds = 300;

bool IsStandardErrorRead() {
    struct stat stream {};
    return isatty(STDERR_FILENO) || (fstat(STDERR_FILENO, &stream) == 0 && S_ISFIFO(stream.st_mode));
}

std::string UnforeseenWords(std::string_view message) {
    return Format("游戏遇到了意外的问题，只好停下。\n\n以下是给开发者看的原因：\n{0}", message);
}

void ShowUntilClosed(const std::string& message) {
    constexpr std::chrono::duration<float> FrameTime(0.05f);
    const auto display = Display::OpenWindow("Orvanthe 已停止");
    Stage stage;
    auto& page = Instantiate("Assets/GameMain/UI/LastWords.xml", stage.Screen()).Require<LastWordsPage>();
    page.Say(message);
    while (!page.Closed && !Contains(display->PumpEvents(stage), Display::Notice::CloseRequested)) {
        stage.Step(FrameTime.count());
        display->Draw(stage);
        std::this_thread::sleep_for(FrameTime);
    }
}

}  // namespace

void SayLastWords(const std::string& message, const std::string& words) {
    std::cerr << message << '\n';
    if (IsStandardErrorRead() || fork() != 0) return;

    // The window must hold up nobody who waits for the program's output to end, or for a signal to take effect.
    const int nowhere = open("/dev/null", O_RDWR);
    for (const int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) dup2(nowhere, stream);
    for (const int number : {SIGINT, SIGTERM, SIGHUP}) std::signal(number, SIG_DFL);
    // Nobody may be there to close it.
    alarm(LongestSeconds);
    // A graphics driver that the game has used need not survive the fork.
    setenv("SDL_RENDER_DRIVER", "software", true);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", true);
    _exit(Guard([&] { ShowUntilClosed(words.empty() ? UnforeseenWords(message) : words); }) ? 0 : 1);
}

}  // namespace orv
