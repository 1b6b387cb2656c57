/*
 * Checks the making of private folders, first in a given parent and then in the system's folder of
 * temporary files. A new folder must be a directory directly in its parent, start with the given
 * prefix and be open to its owner alone. Where the parent is missing, the error must give the path
 * and the system's reason. The second test changes an environment variable of the whole process
 * and puts it back at the end.
 */
#include "tessil/FileSystem.h"
#include "tessil/Errors.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace Tsl {
namespace {

TEST(FileSystem, MakesANewFolderOnlyItsOwnerMayEnterAtEveryCallOrSaysWhyItCannot)
{
    const TestSupport::CTemporaryFolder parent;
    const CUnicodeString first = FileSystem::MakePrivateFolder(FromUtf8(parent.PathOf("")), u"pages-");
    const CUnicodeString second = FileSystem::MakePrivateFolder(FromUtf8(parent.PathOf("")), u"pages-");
    EXPECT_NE(first, second);
    for (const CUnicodeString& folder : {first, second}) {
        const std::filesystem::path path = ToUtf8(folder);
        // Taking the parent path of the second operand drops its final separator, so that the two
        // compare as equal.
        EXPECT_EQ(path.parent_path(), std::filesystem::path(parent.PathOf("")).parent_path());
        EXPECT_TRUE(path.filename().native().starts_with("pages-")) << path;
        const std::filesystem::file_status status = std::filesystem::status(path);
        EXPECT_EQ(status.type(), std::filesystem::file_type::directory);
        // The comparison is exact: a single right for the group or for others would fail it.
        EXPECT_EQ(status.permissions(), std::filesystem::perms::owner_all);
    }
    EXPECT_THAT([&] { FileSystem::MakePrivateFolder(FromUtf8(parent.PathOf("missing")), u"pages-"); },
                testing::ThrowsMessage<CFileException>(
                    testing::AllOf(testing::HasSubstr("missing/pages-"), testing::HasSubstr("No such file"))));
}

// The system names its folder of temporary files in the environment, where a setting may name one that is gone.
TEST(FileSystem, MakesAPrivateFolderInTheSystemsFolderOfTemporaryFilesOrSaysWhyItCannot)
{
    const TestSupport::CTemporaryFolder parent;
    const char* const systemFolder = std::getenv("TMPDIR");
    // The text is copied because a later setenv may invalidate the pointer from getenv. An unset
    // variable stays distinct from an empty one.
    const std::optional<std::string> kept = systemFolder != nullptr ? std::optional(systemFolder) : std::nullopt;
    const auto makeIn = [](const std::string& folder) {
        setenv("TMPDIR", folder.c_str(), 1);
        return FileSystem::MakePrivateTemporaryFolder(u"pages-");
    };

    const std::filesystem::path made = ToUtf8(makeIn(parent.PathOf("")));
    EXPECT_EQ(made.parent_path(), std::filesystem::path(parent.PathOf("")).parent_path());
    EXPECT_TRUE(made.filename().native().starts_with("pages-")) << made;
    EXPECT_EQ(std::filesystem::status(made).permissions(), std::filesystem::perms::owner_all);
    EXPECT_THAT([&] { makeIn(parent.PathOf("gone")); },
                testing::ThrowsMessage<CFileException>(
                    testing::AllOf(testing::HasSubstr(parent.PathOf("gone")), testing::HasSubstr("No such file"))));

    // Later tests in the same process see this variable, so one that was unset must be removed
    // again and not left empty.
    if (kept) {
        setenv("TMPDIR", kept->c_str(), 1);
    } else {
        unsetenv("TMPDIR");
    }
}

} // namespace
} // namespace Tsl
