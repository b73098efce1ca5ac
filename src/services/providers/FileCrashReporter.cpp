#include "services/providers/FileCrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <csignal>
#include <cstring>

#include "engine/Time.h"

namespace orv {
namespace {

constexpr std::size_t TrailLength = 24;
constexpr int MaxFrames = 64;

struct FatalSignal {
    int number;
    const char* name;
    struct sigaction previous {};
};

// A signal handler may not allocate, so all that it writes is prepared beforehand.
FatalSignal fatalSignals[] = {
    {SIGSEGV, "SIGSEGV"}, {SIGABRT, "SIGABRT"}, {SIGBUS, "SIGBUS"}, {SIGFPE, "SIGFPE"}, {SIGILL, "SIGILL"}};
char reportPath[4096];
char reportContext[8192];
char handlerStack[64 << 10];

template <std::size_t Size>
void CopyInto(char (&buffer)[Size], std::string_view text) {
    buffer[text.copy(buffer, Size - 1)] = '\0';
}

void WriteText(int file, const char* text) {
    [[maybe_unused]] const ssize_t written = write(file, text, std::strlen(text));
}

void RestoreHandlers() {
    for (const FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &fatal.previous, nullptr);
}

void OnFatalSignal(int number) {
    RestoreHandlers();
    // Without blocking, as a pipe in the report's place would hold the crash open.
    if (const int file = open(reportPath, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600); file >= 0) {
        WriteText(file, "=== Fatal signal ");
        for (const FatalSignal& fatal : fatalSignals) {
            if (fatal.number == number) WriteText(file, fatal.name);
        }
        WriteText(file, "\nStack trace:\n");
        void* frames[MaxFrames];
        backtrace_symbols_fd(frames, backtrace(frames, MaxFrames), file);
        WriteText(file, reportContext);
        close(file);
    }
    raise(number);
}

void InstallHandlers() {
    // The first backtrace loads a library, which must not happen inside the handler.
    void* frame;
    backtrace(&frame, 1);

    // With a stack of its own the handler also survives a stack overflow.
    if (stack_t stack; sigaltstack(nullptr, &stack) == 0 && (stack.ss_flags & SS_DISABLE)) {
        stack = {.ss_sp = handlerStack, .ss_flags = 0, .ss_size = sizeof handlerStack};
        sigaltstack(&stack, nullptr);
    }
    struct sigaction action {};
    action.sa_handler = OnFatalSignal;
    action.sa_flags = SA_ONSTACK;
    for (FatalSignal& fatal : fatalSignals) sigaction(fatal.number, &action, &fatal.previous);
}

}  // namespace

FileCrashReporter::~FileCrashReporter() {
    if (m_capturing) RestoreHandlers();
}

void FileCrashReporter::PrintLog(CrashLogLevel level, const std::string& line) {
    const std::lock_guard lock(m_mutex);
    const std::string entry = (level == CrashLogLevel::Error ? "! " : "- ") + line;
    // Keeping only the latest of equal lines stops a repeated one from pushing the milestones out.
    std::erase(m_trail, entry);
    m_trail.push_back(entry);
    if (m_trail.size() > TrailLength) m_trail.pop_front();
    PrepareCrashReport();
}

void FileCrashReporter::EnableCrashCapture() {
    const std::lock_guard lock(m_mutex);
    if (std::exchange(m_capturing, true)) return;
    // The handler cannot start a new file, so a full one is put aside now.
    if (std::error_code error; std::filesystem::exists(m_file.File(), error)) m_file.Append({});
    CopyInto(reportPath, m_file.File().native());
    PrepareCrashReport();
    InstallHandlers();
}

void FileCrashReporter::SetDefaults(const std::string& channel, const std::string& version, const std::string& user,
                                    int) {
    SetTag("Channel", channel);
    SetTag("Version", version);
    SetTag("User", user);
}

void FileCrashReporter::SetAutoReportLevel(LogLevel level) {
    m_logListener.emplace([this, level](LogLevel lineLevel, std::string_view line) {
        if (lineLevel >= level) Report(lineLevel, line);
    });
}

void FileCrashReporter::SetLogListener(LogListener::Callback listener) {
    const std::lock_guard lock(m_mutex);
    m_extraListener = std::move(listener);
}

void FileCrashReporter::SetDetailsProvider(std::function<CrashDetails()> provider) {
    const std::lock_guard lock(m_mutex);
    m_detailsProvider = std::move(provider);
    if (m_detailsProvider) m_details = m_detailsProvider();
    PrepareCrashReport();
}

void FileCrashReporter::SetTag(const std::string& name, const std::string& value) {
    const std::lock_guard lock(m_mutex);
    m_tags[name] = value;
    PrepareCrashReport();
}

void FileCrashReporter::Report(LogLevel level, std::string_view line) {
    const std::lock_guard lock(m_mutex);
    // A fault in a frame callback repeats every frame.
    if (std::exchange(m_lastReported, std::string(line)) == line) return;
    if (m_extraListener) m_extraListener(level, line);
    if (m_detailsProvider) m_details = m_detailsProvider();
    m_file.Append(Format("=== Error at {0}\n{1}\n{2}", WallClock::ToIso(WallClock::Now()), line, Context()));
}

std::string FileCrashReporter::Context() const {
    std::string text;
    for (const CrashDetails* facts : {&m_tags, &m_details}) {
        for (const auto& [name, value] : *facts) text += Format("{0}: {1}\n", name, value);
    }
    for (const std::string& line : m_trail) text += line + "\n";
    return text + "\n";
}

void FileCrashReporter::PrepareCrashReport() const {
    if (m_capturing) CopyInto(reportContext, Context());
}

}  // namespace orv
