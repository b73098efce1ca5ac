#pragma once

#include "framework/Application.h"
#include "framework/Json.h"

namespace orv {

/// Ends the application with a message that names the configuration file, the section and what is wrong with it.
void RefuseConfigSection(std::string_view name, std::string_view reason);

/// One section of the file given with --config, read over `defaults`. Each owner describes and reads its own, when it
/// is created. A section that does not fit is refused.
template <class Section>
Section ReadConfigSection(std::string_view name, const Section& defaults = {}) {
    try {
        const JsonDocument document(Application::Instance().ConfigText());
        Section section = defaults;
        if (const auto member = document.Root().Member(name)) ReadJson(*member, section);
        return section;
    } catch (const Error& problem) {
        RefuseConfigSection(name, problem.what());
        return defaults;
    }
}

}  // namespace orv
