#pragma once

#include "tests/support/TemporaryFolder.h"

#include <string>

namespace TestSupport {

/// While it lives, the library takes its models from a folder that links to the installed model files, but for the
/// one that the test writes there in their place. The library must be loaded, and must not have read that file in
/// this process before.
class CStandInModelFolder {
public:
    explicit CStandInModelFolder(const std::string& ownFile);
    CStandInModelFolder(const CStandInModelFolder&) = delete;
    CStandInModelFolder& operator=(const CStandInModelFolder&) = delete;
    ~CStandInModelFolder();

    /// Where the test writes its own file.
    std::string OwnFilePath() const { return folder.PathOf(ownFile); }

private:
    CTemporaryFolder folder;
    std::string ownFile;
};

} // namespace TestSupport
