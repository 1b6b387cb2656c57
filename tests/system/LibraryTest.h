#pragma once

#include "host/loader/Library.h"
#include "tests/support/WrittenText.h"
#include "tools/typeset/PageFromText.h"

#include <gmock/gmock.h>

namespace Lumora {

/// The fixture of tests that load the library and drive it as a host does.
class CLibraryTest : public testing::Test {
protected:
    /// Runs the page operation on the whole page with `params`, and hands the page back.
    Tsl::CPtr<Host::CPage> Analyse(Tsl::CPtr<Host::CPage> page) const
    {
        library.ProcessPage(*page, *params);
        return page;
    }

    const Host::CLibrary library;
    const Tsl::CPtr<ILumoraParams> params = library.CreateParams();
};

} // namespace Lumora
