#include "tools/lumora/Runner.h"

#include "host/json/Json.h"
#include "tests/support/HocrText.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Runner {
namespace {

using namespace testing;
using namespace TestSupport;
using Host::Json;

struct COutcome {
    ExitStatus status = ExitStatus::Done;
    std::string output;
    std::string errors;
};

COutcome RunWith(const std::vector<std::string>& arguments, bool isTerminal = false)
{
    std::ostringstream output;
    std::ostringstream errors;
    const ExitStatus status = Run(arguments, {output, errors, isTerminal});
    return {status, output.str(), errors.str()};
}

std::string OneWordPage(const std::string& word, const std::string& image = "none.png")
{
    return HocrPage(HocrWordLine(word), "image \"" + image + "\"; bbox 0 0 1000 800");
}

auto IsFailureWithOneLine(const std::string& file, const std::string& reason)
{
    return FieldsAre(ExitStatus::Failed, "",
                     AllOf(MatchesRegex("lumora: [^\n]*\n"), HasSubstr(file), HasSubstr(reason)));
}

TEST(Runner, ExplainsItsUsage)
{
    EXPECT_THAT(RunWith({"--help"}), FieldsAre(ExitStatus::Done, HasSubstr("--jobs"), ""));
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{}, {"--bogus", "a.hocr"}, {"--jobs", "0", "a.hocr"}, {"a.hocr", "-o"}}) {
        EXPECT_THAT(RunWith(arguments), FieldsAre(ExitStatus::WrongUsage, "", HasSubstr("--help")));
    }
}

TEST(Runner, NamesTheFirstBadFileAndLeavesTheOutputAsItWas)
{
    const CTemporaryFolder folder;
    const std::string good = folder.Write("good.hocr", HocrDocument(OneWordPage("fine")));
    const std::string output = folder.Write("out.json", "earlier result");
    folder.Write("damaged.png", "\x89PNG and no more");
    folder.Write("small.pgm", "P5 4 4 255\n" + std::string(16, ' '));
    const std::pair<std::string, std::string> cases[] = {
        {folder.PathOf("missing.hocr"), "No such file"},
        {folder.PathOf(""), "Is a directory"},
        {folder.Write("empty.hocr", ""), "empty"},
        {folder.Write("a.hocr", HocrDocument(OneWordPage("a", "damaged.png"))), "damaged.png: the image is damaged"},
        {folder.Write("b.hocr", HocrDocument(OneWordPage("a") + OneWordPage("b", "small.pgm"))),
         "page 2: small.pgm: the image is 4 by 4"}};
    for (const auto& [file, reason] : cases) {
        EXPECT_THAT(RunWith({good, file, good, file, "-o", output}), IsFailureWithOneLine(file, reason));
        EXPECT_EQ(folder.Read("out.json"), "earlier result");
    }
}

TEST(Runner, FailsOnAnOptionThatNamesNothingUsable)
{
    const CTemporaryFolder folder;
    const std::string page = folder.Write("page.hocr", HocrDocument(OneWordPage("fine")));
    const std::string nowhere = folder.PathOf("no/such");
    for (const char* option : {"-o", "--settings", "--models"}) {
        EXPECT_THAT(RunWith({page, option, nowhere}), IsFailureWithOneLine(nowhere, "such"));
    }
    EXPECT_THAT(RunWith({page, "-o", "/dev/full"}), IsFailureWithOneLine("/dev/full", "cannot be written"));
}

TEST(Runner, ShowsProgressOnlyOnATerminal)
{
    const CTemporaryFolder folder;
    const std::string pages = folder.Write("pages.hocr", HocrDocument(OneWordPage("one") + OneWordPage("two")));
    EXPECT_EQ(RunWith({pages}).errors, "");
    EXPECT_THAT(RunWith({pages}, true).errors, HasSubstr("Page 2 of 2"));
}

} // namespace
} // namespace Runner
