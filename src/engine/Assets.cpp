/*
 * Reads files and finds assets by name under a list of root folders. Read goes through Locate,
 * which checks the name with IsConfinedName before it joins it to a root, and then through
 * ReadFile. The roots are shared by the whole program, and SetRoots replaces them for all later
 * lookups.
 */
#include "engine/Assets.h"

#include <fstream>

#include "engine/Containers.h"

namespace orv {

namespace fs = std::filesystem;

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream stream(file, std::ios::binary);
    // An empty file gives an empty string, not none. A file that got shorter since its size was
    // taken fails here.
    if (!stream.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

bool IsConfinedName(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find('\0') != name.npos) return false;
    // No piece between slashes may be "..": looked at in place, for a sound is located each time that it plays.
    for (std::size_t start = 0;;) {
        const std::size_t end = name.find('/', start);
        // Only a whole piece counts: "a/../b" is refused, while "a/..b" passes.
        if (name.substr(start, end == name.npos ? name.npos : end - start) == "..") return false;
        if (end == name.npos) return true;
        start = end + 1;
    }
}

namespace Assets {
namespace {

std::vector<fs::path>& Roots() {
    // Built at the first call, so it is ready even for code that runs during static
    // initialisation.
    static std::vector<fs::path> roots{PackageRoot()};
    return roots;
}

}  // namespace

fs::path PackageRoot() { return fs::read_symlink("/proc/self/exe").parent_path(); }

void SetRoots(std::vector<fs::path> roots) { Roots() = std::move(roots); }

const std::vector<fs::path>& GetRoots() { return Roots(); }

std::optional<fs::path> Locate(std::string_view name) {
    if (!IsConfinedName(name)) return std::nullopt;
    for (const fs::path& root : Roots()) {
        std::error_code error;
        // The first root that has the file wins, so an earlier root overrides a later one.
        if (fs::path file = root / name; fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::string Read(std::string_view name) {
    const auto file = Locate(name);
    auto bytes = file ? ReadFile(*file) : std::nullopt;
    // Fail has to throw, as the next line takes the bytes unchecked.
    if (!bytes) Fail("The asset '{0}' is missing or cannot be read.", name);
    return std::move(*bytes);
}

}  // namespace Assets
}  // namespace orv
