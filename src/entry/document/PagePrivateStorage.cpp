#include "entry/document/PagePrivateStorage.h"

#include "tessil/Archive.h"

namespace Lumora {

namespace {

constexpr int CurrentVersion = 16;
constexpr int OldestVersion = 15;
// The plain-stream colours came with this version.
constexpr int PlainStreamColorsVersion = 16;

} // namespace

void CPagePrivateStorage::Serialize(Tsl::CArchive& archive)
{
    const int version = archive.SerializeVersion(CurrentVersion, OldestVersion);
    archive.Serialize(pageId);
    archive.Serialize(hasStructure);
    preFontSummary.Serialize(archive);
    archive.Serialize(textColors);
    archive.Serialize(elementColors);
    if (version >= PlainStreamColorsVersion) {
        archive.Serialize(plainStreamTextColors);
    } else {
        plainStreamTextColors.DeleteAll();
    }
    archive.Serialize(bodyTextValue);
}

} // namespace Lumora
