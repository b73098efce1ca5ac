/*
 * Builds the game's templates and searches its source text on behalf of the shipped content tests.
 * BuildEveryTemplate takes names from the tables, from folders and from a short list, and passes
 * each to Build, which turns exceptions into test failures. The source search reads the files once
 * into a map, and CallsOf, LiteralsIn and AllLiterals cut that text into tokens with PopToken.
 * Tokens keep brackets, commas and quotes inside literals and line comments from being taken for
 * code.
 */
#include "data/ShippedContent.h"

#include <cctype>

#include "data/AssetUtility.h"
#include "data/EntityExtension.h"
#include "engine/Assets.h"
#include "engine/Stage.h"
#include "engine/Template.h"
#include "framework/DataTableComponent.h"
#include "framework/EntityLogic.h"
#include "framework/UIFormLogic.h"

namespace orv {
namespace {

namespace fs = std::filesystem;

template <class Root = Behaviour>
void Build(const std::string& asset, std::string_view rootClass = {}) {
    try {
        // The node is built inactive under the current screen, so a Stage must exist. The catch
        // below reports a broken template and lets the caller go on to the next one.
        Node& root = Instantiate(asset, Stage::Current().Screen(), {.RootClass = rootClass, .Active = false});
        if constexpr (!std::same_as<Root, Behaviour>) {
            EXPECT_TRUE(root.Get<Root>()) << asset << " has a root of the wrong kind";
        }
        root.Destroy();
    } catch (const std::exception& error) {
        ADD_FAILURE() << asset << ": " << error.what();
    }
}

/// The code of each source file, by its name.
const std::map<std::string, std::string>& Sources() {
    // The files are read on the first call and kept until the program ends, so views into the text
    // stay valid.
    static const auto sources = [] {
        std::map<std::string, std::string> all;
        for (const auto& entry : fs::recursive_directory_iterator(SOURCE_FOLDER)) {
            if (entry.is_regular_file()) all[entry.path()] = ReadFile(entry.path()).value();
        }
        return all;
    }();
    return sources;
}

/// The length of the comment or literal that `code` begins with, else 1.
std::size_t TokenLength(std::string_view code) {
    if (code.starts_with("//")) return std::min(code.find('\n'), code.size());
    // This covers a one-letter escape such as '\n'. The next line covers '"' and '(', which would
    // otherwise open a string or a bracket.
    if (code.starts_with("'\\")) return 4;
    if (code.size() > 2 && code[0] == '\'' && code[2] == '\'') return 3;
    if (!code.starts_with('"')) return 1;
    // A backslash takes the following character with it, so an escaped quote does not end the
    // literal. For "a\"b" the end moves 1, 2, 4, 5 and the length is 6.
    std::size_t end = 1;
    while (end < code.size() && code[end] != '"') end += code[end] == '\\' ? 2 : 1;
    return end + 1;
}

std::string_view PopToken(std::string_view& code) {
    // A length past the end is cut by substr. At least one character goes while any are left, so
    // the loops that call this come to an end.
    const std::string_view token = code.substr(0, TokenLength(code));
    code.remove_prefix(token.size());
    return token;
}

/// `code` begins after the opening parenthesis.
std::vector<std::string> ReadArguments(std::string_view code) {
    // There is one argument from the start, so Arguments[0] exists even for an empty call.
    std::vector<std::string> arguments(1);
    for (int depth = 0; !code.empty();) {
        const std::string_view token = PopToken(code);
        if (token == "(" || token == "{") ++depth;
        // The closing parenthesis of the call itself takes depth below zero and ends the reading.
        // From f(x, y), 2) come two arguments, "f(x, y)" and " 2", with the space kept.
        if ((token == ")" || token == "}") && --depth < 0) break;
        if (token == "," && depth == 0) {
            arguments.emplace_back();
        } else {
            arguments.back() += token;
        }
    }
    return arguments;
}

}  // namespace

void ShippedContent::BuildEveryTemplate() {
    const DataTableComponent& tables = DataTableComponent::Instance();
    for (const DRUIForm& form : tables.GetDataTable<DRUIForm>()->GetAllDataRows()) {
        Build<UIFormLogic>(AssetUtility::GetUIFormAsset(form.AssetName));
    }
    for (const DRScene& scene : tables.GetDataTable<DRScene>()->GetAllDataRows()) {
        Build(AssetUtility::GetSceneAsset(scene.AssetName));
    }
    for (const auto& [id, entity] : Tables().AllEntitiesSet) {
        // The templates of the Player camp are kept under Hero; other camps use their own name as
        // the folder.
        const std::string group = entity->Camp == CampType::Player ? "Hero" : ToText(entity->Camp);
        Build<EntityLogic>(AssetUtility::GetEntityAsset(group + "/" + entity->AssetName),
                           EntityExtension::GetLogicName(id));
    }
    for (const char* folder : {"Items", "UI/UIItems"}) {
        // An item's root class is named after its file, so X.xml is built with the class X.
        for (const std::string& item : XmlAssetsIn(folder)) Build(item, fs::path(item).stem().string());
    }
    for (const char* screen : {"Debugger", "HouseAdScreen", "PrivacyUIForm", "StoryPanel"}) {
        Build(Format("Assets/GameMain/UI/{0}.xml", screen));
    }
}

std::vector<std::string> XmlAssetsIn(std::string_view folder) {
    const fs::path root = Assets::PackageRoot();
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root / "Assets/GameMain" / folder)) {
        // The path is made relative to the package root, which is the form that Build takes.
        if (entry.path().extension() == ".xml") names.push_back(entry.path().lexically_relative(root));
    }
    return names;
}

std::vector<SourceCall> CallsOf(std::string_view function) {
    const std::string opening = Format("{0}(", function);
    std::vector<SourceCall> calls;
    for (const auto& [file, code] : Sources()) {
        // The search resumes one character on, so a call inside another call's arguments is found
        // too.
        for (std::size_t at = code.find(opening); at != code.npos; at = code.find(opening, at + 1)) {
            // A letter or digit in front means a longer name: MySprite::Load( is dropped, but
            // orv::Sprite::Load( counts.
            if (std::isalnum(static_cast<unsigned char>(code[at - 1]))) continue;
            calls.push_back({file, ReadArguments(std::string_view(code).substr(at + opening.size()))});
        }
    }
    // Without this, a renamed function would leave the caller's loop empty and its test would pass
    // unnoticed.
    EXPECT_FALSE(calls.empty()) << "nobody calls " << function;
    return calls;
}

std::vector<std::string> LiteralsIn(std::string_view code) {
    std::vector<std::string> literals;
    while (!code.empty()) {
        const std::string_view token = PopToken(code);
        // The quotes are taken off, but escapes stay as they are written in the source.
        if (token.starts_with('"')) literals.emplace_back(token.substr(1, token.size() - 2));
    }
    return literals;
}

std::vector<std::string> AllLiterals() {
    std::vector<std::string> literals;
    for (const auto& [file, code] : Sources()) std::ranges::move(LiteralsIn(code), std::back_inserter(literals));
    return literals;
}

}  // namespace orv
