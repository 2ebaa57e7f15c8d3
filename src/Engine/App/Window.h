#pragma once

#include <string>

namespace velmarsk {

class Application;

/// Opens a window, and runs the application in it until the user closes it. Throws when there is no display.
void RunInWindow(Application& application, const std::string& title);

}  // namespace velmarsk
