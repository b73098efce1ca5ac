#pragma once

#include <map>
#include <optional>
#include <string>

#include "engine/Xml.h"

namespace orv {

/// Turns a template as written into plain elements: widgets, repeats, variables, styles and theme values resolved.
/// It keeps what it has read.
class TemplateExpander {
public:
    const XmlElement& Expanded(std::string_view assetName);
    /// Throws when the theme has no such value.
    const std::string& ThemeValue(std::string_view name);

private:
    struct Scope;
    struct Theme {
        std::map<std::string, std::string> values;
        std::map<std::string, XmlElement> styles;
    };

    const Theme& GetTheme();
    const XmlElement* FindWidget(const std::string& name);
    void ExpandRepeats(const XmlElement& written, const Scope& scope, std::vector<XmlElement>& out);
    void Expand(const XmlElement& written, const Scope& scope, std::vector<XmlElement>& out);
    XmlElement UseWidget(const XmlElement& widget, XmlElement use, const Scope& outer);
    void ApplyStyles(XmlElement& element);
    void ResolveThemeValues(XmlElement& element);

    std::optional<Theme> m_theme;
    std::map<std::string, std::optional<XmlElement>> m_widgets;
    std::map<std::string, XmlElement, std::less<>> m_templates;
};

}  // namespace orv
