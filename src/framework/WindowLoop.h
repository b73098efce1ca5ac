#pragma once

#include <chrono>

#include "framework/Application.h"

namespace orv {

/// Waking costs more than a frame does, so a game that nobody sees wakes seldom and catches up.
inline constexpr std::chrono::milliseconds UnseenWakeInterval{125};

/// Lets that much real time pass in short frames, so that a slow or minimised game fights as fast as any other.
void Advance(Application& application, float realSeconds);

/// Runs the application in a window on the real clock, until it quits, the window is closed, or SIGINT, SIGTERM or
/// SIGHUP arrives. Throws one message for the user when it cannot start or is aborted.
void RunInWindow(const LaunchOptions& options, Application::Boot boot);

}  // namespace orv
