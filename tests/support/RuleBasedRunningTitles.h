#pragma once

#include "tessil/SettingsStore.h"
#include "tests/support/DrawnDocument.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Lumora {

/// For tests that find running titles by the rules: the settings, which choose the search for the whole process, are
/// set to the rules before each test and reset after it.
class CRuleBasedRunningTitlesTest : public testing::Test {
protected:
    void SetUp() override
    {
        Tsl::ResetSettings();
        Tsl::SetSettingText(u"Lumora\\DebugOptions_Final", u"UseOldRunningTitleFinder", u"true");
    }
    void TearDown() override { Tsl::ResetSettings(); }
};

/// A drawn page of a report, between a header that repeats on every page and a footer of the page's number.
inline std::vector<std::string> NumberedReportPage(int number)
{
    return {"H|Annual report of the harbour",
            "",
            ".|The harbour master keeps a record of every vessel",
            ".|that comes into the port or leaves it, with the",
            ".|name of its master, its cargo and the hour of its",
            ".|arrival. The record is kept in a bound book, and",
            ".|each page is signed at the end of the day by the",
            ".|clerk on duty. Readings of the tide are taken at",
            "",
            "H|" + std::to_string(number)};
}

/// Four such pages, numbered 1 to 4.
inline CDrawnDocument FourReportPages()
{
    return DocumentFromText(
        {NumberedReportPage(1), NumberedReportPage(2), NumberedReportPage(3), NumberedReportPage(4)});
}

} // namespace Lumora
