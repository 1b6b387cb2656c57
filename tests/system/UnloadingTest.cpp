#include "host/loader/Library.h"
#include "lumora/TextLumorizer.h"
#include "tessil/Registry.h"
#include "tools/typeset/PageFromText.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

// A thread-local object with a destructor, anywhere in the analyses, would keep the library in memory.
TEST(Unloading, IsCompleteAfterAPageHasBeenAnalysed)
{
    for (int round = 0; round < 2; ++round) {
        {
            const Host::CLibrary library;
            const auto page = Typeset::PageFromText({"1. The page goes before", "   the library does."});
            library.ProcessPage(*page, *library.CreateParams());
        }
        EXPECT_FALSE(Tsl::IsRegisteredClassName(ITextLumorizer::ClassName));
    }
}

} // namespace
} // namespace Lumora
