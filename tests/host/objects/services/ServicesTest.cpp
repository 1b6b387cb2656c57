/*
 * Checks that registered classes can be created and duplicated by name, and that the task options
 * object can be had by name only while a scope object lives. Registration has to come before
 * creation.
 */
#include "host/objects/HostClasses.h"
#include "host/objects/image/Region.h"
#include "host/objects/services/TaskOptionsScope.h"
#include "hostapi/services/PredefinedLanguages.h"

#include <gtest/gtest.h>

namespace Host {
namespace {

using Rk::ITaskOptionsHost;

TEST(HostClasses, AreCreatedAndDuplicatedByNameButOfferNoTaskOptions)
{
    RegisterHostClasses();
    // Registering a second time must do no harm.
    RegisterHostClasses();

    const auto region = Tsl::CreateObject<Image::IRegion>(u"Image.Region");
    region->Add(Tsl::CRect{0, 0, 20, 10});
    // Forms an L with the first rectangle, so the duplicate has to carry more than one.
    region->Add(Tsl::CRect{0, 0, 10, 20});
    EXPECT_EQ(Tsl::DuplicateObject(*region)->GetRects(), region->GetRects());
    EXPECT_NO_THROW(Tsl::CreateObject<DocumentProcessing::IPredefinedLanguages>(u"PredefinedLanguages"));
    EXPECT_FALSE(Tsl::IsRegisteredClassName(ITaskOptionsHost::ClassName));
}

TEST(TaskOptionsScope, OffersItsOptionsWhileItLives)
{
    {
        const CTaskOptionsScope scope(CTaskOptionsScope::Options{{u"MinCheckmarkIOU", u"0.7"}});
        EXPECT_THROW(CTaskOptionsScope{CTaskOptionsScope::Options()}, Tsl::CInternalError);

        // The failed second scope must not have withdrawn what the first one registered.
        const auto options = Tsl::CreateObject<ITaskOptionsHost>(u"Rk.TaskOptionsHost")->GetTaskOptions();
        EXPECT_EQ(options->GetOption(u"MinCheckmarkIOU"), u"0.7");
        // An option that was not given reads as an empty string.
        EXPECT_EQ(options->GetOption(u"ToleranceBetweenWords"), u"");
    }
    EXPECT_FALSE(Tsl::IsRegisteredClassName(ITaskOptionsHost::ClassName));
}

} // namespace
} // namespace Host
