/*
 * Aborts the application with a message built from the section, the path of the configuration file
 * and the given reason.
 */
#include "framework/ConfigFile.h"

namespace orv {

void RefuseConfigSection(std::string_view name, std::string_view reason) {
    Application& application = Application::Instance();
    application.Abort(Format("The section '{0}' of the configuration file '{1}' is not valid: {2}", name,
                             application.Options().ConfigFile.string(), reason));
}

}  // namespace orv
