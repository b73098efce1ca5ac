#pragma once

#include "framework/Application.h"

namespace orv {

/// Runs the application in a window on the real clock, until it quits, the window is closed, or SIGINT, SIGTERM or
/// SIGHUP arrives. Throws one message for the user when it cannot start or is aborted.
void RunInWindow(const LaunchOptions& options, Application::Boot boot);

}  // namespace orv
