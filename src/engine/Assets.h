#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orv {

/// The whole file, or none when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// Whether `name` is a relative path that stays inside whatever folder it is joined to.
bool IsConfinedName(std::string_view name);

/// Finds assets by their full names, such as "Assets/GameMain/Music/Town.mp3". No name leaves the roots.
namespace Assets {

/// The folder of the running program, which holds the installed "Assets".
std::filesystem::path PackageRoot();
/// The folders to search, in order. At the start, only the package's.
void SetRoots(std::vector<std::filesystem::path> roots);
const std::vector<std::filesystem::path>& GetRoots();

std::optional<std::filesystem::path> Locate(std::string_view name);
/// Throws, naming the asset, when it is missing or unreadable.
std::string Read(std::string_view name);

}  // namespace Assets
}  // namespace orv
