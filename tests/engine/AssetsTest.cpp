/*
 * Checks which names IsConfinedName accepts as staying inside a folder.
 */
#include <gmock/gmock.h>

#include "engine/Assets.h"

namespace orv {
namespace {

TEST(Assets, ANameStaysInsideTheFolderItIsJoinedTo) {
    for (const char* inside : {"a", "Assets/Sound/hit.ogg", "a/b/", "a//b", "..a/b..", "a/.../b", "./a"})
        EXPECT_TRUE(IsConfinedName(inside)) << inside;
    // "a/.." is refused although it only leads back to the folder. The last name needs its
    // explicit length, or it would end at the zero byte and read as "a".
    for (const std::string_view outside :
         {std::string_view{}, std::string_view{"/a"}, std::string_view{".."}, std::string_view{"../a"},
          std::string_view{"a/.."}, std::string_view{"a/../b"}, std::string_view{"a/b/../../.."},
          std::string_view{"a\0b", 3}})
        EXPECT_FALSE(IsConfinedName(outside)) << outside;
}

}  // namespace
}  // namespace orv
