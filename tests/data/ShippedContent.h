// The check over the shipped content. It finds what would hang or crash play, or show a raw key: ShippedTablesTest
// the tables, ShippedAssetsTest the templates, pictures and sounds, ShippedWordsTest the dictionaries.
#pragma once

#include <gmock/gmock.h>

#include <filesystem>
#include <ranges>
#include <string>
#include <vector>

#include "data/DataTableCacheComponent.h"
#include "driver/StartGame.h"
#include "support/GameTest.h"

namespace orv {

/// The game at its login screen, where every table, setting and dictionary has been read.
class ShippedContent : public GameTest {
protected:
    void SetUp() override { GoToLogin(Game()); }

    static const DataTableCacheComponent& Tables() { return DataTableCacheComponent::Instance(); }
    static int Difficulties() { return Tables().MaxDifficultyLevel + 1; }
    static int Lives() { return Tables().MaxSamsaraCount + 1; }

    /// Builds every template, hidden and with the class that the game would give it. A fault fails the test.
    static void BuildEveryTemplate();
};

/// From `first` to `last`, both included.
inline auto Ids(int first, int last) { return std::views::iota(first, last + 1); }

/// The members of an enumeration, without its Null.
template <NamedEnum E>
std::vector<E> Members() {
    std::vector<E> members;
    for (const auto& member : Enumerators<E>) {
        if (member.name != "Null") members.push_back(member.value);
    }
    return members;
}

/// The full names of the XML files in and below a folder of Assets/GameMain.
std::vector<std::string> XmlAssetsIn(std::string_view folder);

/// A call in the game's sources.
struct SourceCall {
    std::string File;
    std::vector<std::string> Arguments;
};

/// Every call of that function in src/.
std::vector<SourceCall> CallsOf(std::string_view function);
/// The string literals in a piece of code.
std::vector<std::string> LiteralsIn(std::string_view code);
/// Every string literal in src/.
std::vector<std::string> AllLiterals();

}  // namespace orv
