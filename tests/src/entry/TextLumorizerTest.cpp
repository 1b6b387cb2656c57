/*
 * Checks that processing a page throws an internal error when the page or the parameters are null.
 */
#include "entry/TextLumorizer.h"
#include "entry/params/LumoraParams.h"
#include "host/objects/Page.h"

#include <gtest/gtest.h>

namespace Lumora {
namespace {

TEST(TextLumorizer, RequiresAPageAndParameters)
{
    const auto page = Tsl::MakeObject<Host::CPage>(Tsl::CSize(100, 100), 300);
    const auto params = Tsl::MakeObject<CLumoraParams>();
    const CTextLumorizer lumorizer;
    EXPECT_THROW(lumorizer.ProcessPage(nullptr, {}, params.Get(), nullptr, nullptr), Tsl::CInternalError);
    EXPECT_THROW(lumorizer.ProcessPage(page.Get(), {}, nullptr, nullptr, nullptr), Tsl::CInternalError);
    // Only the local pointer is left, so the calls that threw haven't kept a reference to the
    // parameters.
    EXPECT_EQ(params->RefCount(), 1);
}

} // namespace
} // namespace Lumora
