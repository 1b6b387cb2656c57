#include "tessil/FileSystem.h"
#include "tessil/Errors.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <filesystem>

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
        EXPECT_EQ(path.parent_path(), std::filesystem::path(parent.PathOf("")).parent_path());
        EXPECT_TRUE(path.filename().native().starts_with("pages-")) << path;
        const std::filesystem::file_status status = std::filesystem::status(path);
        EXPECT_EQ(status.type(), std::filesystem::file_type::directory);
        EXPECT_EQ(status.permissions(), std::filesystem::perms::owner_all);
    }
    EXPECT_THAT([&] { FileSystem::MakePrivateFolder(FromUtf8(parent.PathOf("missing")), u"pages-"); },
                testing::ThrowsMessage<CFileException>(
                    testing::AllOf(testing::HasSubstr("missing/pages-"), testing::HasSubstr("No such file"))));
}

} // namespace
} // namespace Tsl
