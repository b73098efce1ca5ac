/*
 * Rewrites a template into plain elements: variables filled in, repeats unrolled, styles merged
 * and widgets replaced by the contents of their files. Expansion works from the outside in for
 * variables, but the content put inside a widget is expanded before the widget itself, in its
 * user's scope. Values starting with "@" are resolved in one last pass over the finished tree, so
 * they may come from parameters and styles too. Templates, widgets and the theme are each read at
 * first need and kept for as long as the expander lives.
 */
#include "engine/TemplateExpander.h"

#include <algorithm>

#include "engine/Assets.h"

namespace orv {
namespace {

constexpr std::string_view ThemeAsset = "Assets/GameMain/UI/Theme.xml";
constexpr std::string_view WidgetAsset = "Assets/GameMain/UI/Widgets/{0}.xml";

std::optional<std::string> Take(XmlElement& element, std::string_view attribute) {
    const std::string* value = element.Attribute(attribute);
    if (!value) return std::nullopt;
    // Copied first, because the erasure below destroys the string pointed to.
    std::string taken = *value;
    std::erase_if(element.attributes, [&](const auto& entry) { return entry.first == attribute; });
    return taken;
}

// Replaces the attribute if it is there, so no name occurs twice; the new value goes to the end.
void Put(XmlElement& element, const std::string& attribute, std::string value) {
    Take(element, attribute);
    element.attributes.emplace_back(attribute, std::move(value));
}

/// Replaces each ${name}.
std::string Substitute(std::string_view text, const std::map<std::string, std::string>& variables,
                       const XmlElement& at) {
    std::string result;
    for (std::size_t open; (open = text.find("${")) != text.npos;) {
        const std::size_t close = text.find('}', open);
        const std::string* value =
            close == text.npos ? nullptr : Find(variables, std::string(text.substr(open + 2, close - open - 2)));
        if (!value) at.Reject(Format("unknown variable in '{0}'", text));
        // With n = 3, "row${n}" becomes "row3". The value goes straight to the result and is not
        // searched for variables again.
        result.append(text.substr(0, open)).append(*value);
        text.remove_prefix(close + 1);
    }
    return result.append(text);
}

}  // namespace

// What is known at one place of the expansion. It is copied for each turn of a repeat, so the
// variables of one turn do not reach the next, but the copies share `children`: what one turn
// takes is gone for the others.
struct TemplateExpander::Scope {
    std::map<std::string, std::string> variables;
    /// The widgets being expanded. Inside its own file, a widget's name means the behaviour of that name.
    std::vector<std::string> widgets;
    /// What the user of the innermost widget put inside it, until <Children/> takes it.
    std::vector<XmlElement>* children = nullptr;
};

const TemplateExpander::Theme& TemplateExpander::GetTheme() {
    if (m_theme) return *m_theme;
    Theme theme;
    for (XmlElement& entry : LoadXml(ThemeAsset).children) {
        const auto name = entry.Get<std::string>("name");
        if (entry.name == "Style") {
            // Removed so that ApplyStyles does not hand the style's name to elements as their own.
            Take(entry, "name");
            theme.styles[name] = std::move(entry);
        } else {
            theme.values[name] = entry.Get<std::string>("value");
        }
    }
    // Stored only when read to the end, so a theme that fails to load is tried again.
    return m_theme.emplace(std::move(theme));
}

const std::string& TemplateExpander::ThemeValue(std::string_view name) {
    const std::string* value = Find(GetTheme().values, std::string(name));
    if (!value) Fail("The theme has no value '{0}'.", name);
    return *value;
}

const XmlElement* TemplateExpander::FindWidget(const std::string& name) {
    if (!m_widgets.contains(name)) {
        const std::string asset = Format(WidgetAsset, name);
        // The lack of a file is remembered too, so that a tag that is no widget, such as Node, is
        // looked up once.
        m_widgets.emplace(name, Assets::Locate(asset) ? std::optional(LoadXml(asset)) : std::nullopt);
    }
    return m_widgets[name] ? &*m_widgets[name] : nullptr;
}

const XmlElement& TemplateExpander::Expanded(std::string_view assetName) {
    if (const auto known = m_templates.find(assetName); known != m_templates.end()) return known->second;
    const XmlElement written = LoadXml(assetName);
    const std::string stem = std::filesystem::path(assetName).stem();
    Scope scope;
    // When a widget's own file is the template, its name must be barred from the start, or an
    // element of that name inside it would be expanded into the file again without end.
    if (assetName == Format(WidgetAsset, stem)) scope.widgets.push_back(stem);
    // A file's root may declare parameters just as a widget's does; here they keep their defaults.
    XmlElement root = UseWidget(written, {.name = scope.widgets.empty() ? "" : stem, .place = written.place}, scope);
    if (!root.Attribute("name")) Put(root, "name", stem);
    // Must follow the expansion, since widgets and styles bring in "@" values of their own.
    ResolveThemeValues(root);
    return m_templates[std::string(assetName)] = std::move(root);
}

void TemplateExpander::ExpandRepeats(const XmlElement& written, const Scope& scope, std::vector<XmlElement>& out) {
    const std::string *repeat = written.Attribute("repeat"), *each = written.Attribute("each");
    if (!repeat && !each) return Expand(written, scope, out);

    // Substituted first, so the count or the list may itself be a parameter. The items are views
    // into this string, which has to outlive the loop.
    const std::string source = Substitute(repeat ? *repeat : *each, scope.variables, written);
    const std::vector<std::string_view> items = SplitWords(source);
    const std::optional<int> count = repeat ? ParseInt(source) : Count(items);
    if (!count) written.Reject("'repeat' is not a whole number");
    // A repeat of "2" gives i = 0, 1 and n = 1, 2; a count of 0 leaves the element out.
    for (int i = 0; i < *count; ++i) {
        Scope turn = scope;
        turn.variables["i"] = ToText(i);
        turn.variables["n"] = ToText(i + 1);
        if (each) {
            // For "gold:5 gem:2", the first turn has item = gold and item1 = 5, the second item =
            // gem and item1 = 2.
            const std::vector<std::string_view> fields = Split(items[i], ':');
            for (int f = 0; f < Count(fields); ++f) turn.variables[f ? Format("item{0}", f) : "item"] = fields[f];
        }
        Expand(written, turn, out);
    }
}

void TemplateExpander::Expand(const XmlElement& written, const Scope& scope, std::vector<XmlElement>& out) {
    if (written.name == "Children") {
        if (!scope.children) return;
        // Data stays behind for the widget's root, which has the user's class.
        for (XmlElement& child : std::exchange(*scope.children, {})) {
            (child.name == "Data" ? *scope.children : out).push_back(std::move(child));
        }
        return;
    }
    XmlElement element{.name = written.name, .place = written.place};
    for (const auto& [attribute, value] : written.attributes) {
        // These have been used by now; left in, they would be rejected as unknown when the node is
        // built.
        if (attribute == "repeat" || attribute == "each" || attribute == "params") continue;
        element.attributes.emplace_back(attribute, Substitute(value, scope.variables, written));
    }
    // An empty value or "false" leaves out the element and all inside it; any other text, "0"
    // included, keeps it. Tested after substitution, so a parameter can decide, and before the
    // children are expanded for nothing.
    if (const auto condition = Take(element, "if"); condition == "" || condition == "false") return;
    for (const XmlElement& child : written.children) ExpandRepeats(child, scope, element.children);
    // Done before the widget is used, so a style can supply the widget's parameters.
    ApplyStyles(element);

    const XmlElement* widget = Contains(scope.widgets, element.name) ? nullptr : FindWidget(element.name);
    out.push_back(widget ? UseWidget(*widget, std::move(element), scope) : std::move(element));
}

XmlElement TemplateExpander::UseWidget(const XmlElement& widget, XmlElement use, const Scope& outer) {
    // The variables start empty: a widget sees its own parameters and not those of the file that
    // uses it. The names of the enclosing widgets are handed on, to stop files that use each other
    // from expanding forever.
    Scope scope{.widgets = outer.widgets, .children = &use.children};
    scope.widgets.push_back(use.name);
    if (const std::string* parameters = widget.Attribute("params")) {
        for (const std::string_view parameter : SplitWords(*parameters)) {
            // With params "label size=40", a use must give label, while size falls back to 40. A
            // given one is taken off the use, so it does not reach the root as an attribute.
            const std::size_t equals = parameter.find('=');
            const std::string name(parameter.substr(0, equals));
            const std::optional<std::string> given = Take(use, name);
            if (!given && equals == parameter.npos) use.Reject(Format("'{0}' is missing", name));
            scope.variables[name] = given ? *given : std::string(parameter.substr(equals + 1));
        }
    }

    std::vector<XmlElement> expanded;
    Expand(widget, scope, expanded);
    if (expanded.empty()) widget.Reject("a root cannot be left out");
    XmlElement root = std::move(expanded.front());
    // What no Children element took, and any Data, goes after the root's own children.
    std::ranges::move(use.children, std::back_inserter(root.children));
    root.place = use.place;
    // Whoever places the widget does so afresh.
    if (use.Attribute("rect") || use.Attribute("stretch") || use.Attribute("anchor")) {
        // Without this, a root with a rect would ignore the anchor of its user, because the rect
        // is looked at first when the node is placed. A use with just "pos" keeps the rest of the
        // root's placing.
        for (const char* placing : {"rect", "stretch", "anchor", "pos"}) Take(root, placing);
    }
    for (auto& [attribute, value] : use.attributes) {
        // Classes and "as" names add up: "A" on the root and "B" on the use give "A B". Any other
        // attribute of the use replaces the root's.
        const std::string* own = attribute == "class" || attribute == "as" ? root.Attribute(attribute) : nullptr;
        Put(root, attribute, own ? *own + " " + value : value);
    }
    return root;
}

void TemplateExpander::ApplyStyles(XmlElement& element) {
    // The element's own attributes win, then its styles from last to first, then the style named after its tag.
    const std::string written = element.name + " " + Take(element, "style").value_or("");
    const std::vector<std::string_view> names = SplitWords(written);
    for (int i = Count(names) - 1; i >= 0; --i) {
        const XmlElement* style = Find(GetTheme().styles, std::string(names[i]));
        // Index 0 is the tag, which need not have a style; a style asked for by name must exist.
        if (!style && i > 0) element.Reject(Format("the theme has no style '{0}'", names[i]));
        if (!style) continue;
        for (const auto& attribute : style->attributes) {
            if (!element.Attribute(attribute.first)) element.attributes.push_back(attribute);
        }
    }
}

void TemplateExpander::ResolveThemeValues(XmlElement& element) {
    for (auto& [attribute, value] : element.attributes) {
        // Only a value that begins with "@" is looked into, but then word by word: with gap = 8,
        // "@gap 4" becomes "8 4", while "4 @gap" stays as written.
        if (!value.starts_with('@')) continue;
        std::vector<std::string> words;
        for (const std::string_view word : SplitWords(value)) {
            const std::string* known =
                word.starts_with('@') ? Find(GetTheme().values, std::string(word.substr(1))) : nullptr;
            if (!known && word.starts_with('@')) element.Reject(Format("the theme has no value '{0}'", word));
            words.emplace_back(known ? *known : word);
        }
        value = Join(words, " ");
    }
    for (XmlElement& child : element.children) ResolveThemeValues(child);
}

}  // namespace orv
