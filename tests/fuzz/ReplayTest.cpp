// Every input kept for a fuzzer, fed to its reader again: the seeds, and each finding once it has been mended.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/FuzzTarget.h"

namespace orv {
namespace {

const std::filesystem::path Folder(FUZZ_FOLDER);

/// The seeds and findings of the reader, and the shipped files that seeds/shipped.txt names for it.
std::vector<std::filesystem::path> KeptInputs(const std::string& entry) {
    std::vector<std::filesystem::path> files;
    for (const char* kind : {"seeds", "findings"}) {
        if (!exists(Folder / kind / entry)) continue;
        for (const auto& file : std::filesystem::directory_iterator(Folder / kind / entry))
            files.push_back(file.path());
    }
    std::ifstream shipped(Folder / "seeds/shipped.txt");
    for (std::string name, file; shipped >> name >> file;) {
        if (name == entry) files.push_back(Folder.parent_path().parent_path() / file);
    }
    std::ranges::sort(files);
    return files;
}

class KeptInput : public testing::TestWithParam<std::string> {};

TEST_P(KeptInput, IsReadWithoutFault) {
    const std::vector<std::filesystem::path> files = KeptInputs(GetParam());
    ASSERT_FALSE(files.empty()) << "Every reader has seeds under " << FUZZ_FOLDER << "/seeds/" << GetParam();
    for (const std::filesystem::path& file : files) {
        SCOPED_TRACE(file.string());
        std::stringstream bytes;
        bytes << std::ifstream(file, std::ios::binary).rdbuf();
        // A fault in the reader ends the process here, or escapes as an exception that is no refusal.
        EXPECT_NO_THROW(FuzzEntries().at(GetParam())(bytes.str()));
    }
}

std::vector<std::string> EntryNames() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : FuzzEntries()) names.push_back(name);
    return names;
}

INSTANTIATE_TEST_SUITE_P(Fuzzers, KeptInput, testing::ValuesIn(EntryNames()),
                         [](const testing::TestParamInfo<std::string>& info) { return info.param; });

TEST(Fuzzers, CoverEveryReaderOfOutsideBytes) {
    EXPECT_EQ(EntryNames(),
              (std::vector<std::string>{"AdFreeList", "Config", "GameMasterList", "GiftList", "MailList",
                                        "RestoreArchive", "SaveDocument", "VersionList", "VersionRecord"}));
}

}  // namespace
}  // namespace orv
