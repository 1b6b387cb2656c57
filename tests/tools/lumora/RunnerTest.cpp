#include "tools/lumora/Runner.h"

#include "host/json/Json.h"
#include "tessil/SettingsStore.h"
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

std::vector<std::string> Texts(const std::string& output)
{
    const Json document = Json::parse(output);
    std::vector<std::string> texts;
    for (const Json& page : document["pages"]) {
        for (const Json& element : page["elements"]) {
            for (const Json& paragraph : element["paragraphs"]) {
                texts.push_back(paragraph["text"]);
            }
        }
    }
    return texts;
}

TEST(Runner, AnalysesTheExampleAlikeOnAnyNumberOfThreads)
{
    const std::string first = "examples/beekeeping/page-1.hocr";
    const std::string second = "examples/beekeeping/page-2.hocr";
    const COutcome alone = RunWith({"--jobs", "1", first, second, first, second});
    ASSERT_EQ(alone.errors, "");
    EXPECT_THAT(Texts(alone.output), IsSupersetOf({"A Year with the Bees", "3. Autumn and winter"}));

    const CTemporaryFolder folder;
    const std::string output = folder.Write("out.json", "earlier result");
    EXPECT_THAT(RunWith({first, second, first, second, "--jobs", "4", "-o", output}),
                FieldsAre(ExitStatus::Done, "", ""));
    EXPECT_EQ(folder.Read("out.json"), alone.output);
}

TEST(Runner, KeepsThePagesOfAllFilesInOrderWithEveryCharacter)
{
    const CTemporaryFolder folder;
    const std::string two = folder.Write("two.hocr", HocrDocument(OneWordPage("a𝒳b") + HocrPage("")));
    const std::string one = folder.Write("one.hocr", HocrDocument(OneWordPage("𠮷田")));
    const std::string output = RunWith({two, one}).output;
    EXPECT_THAT(Texts(output), ElementsAre("a𝒳b", "𠮷田"));
    EXPECT_EQ(Json::parse(output)["pages"][1]["elements"], Json::array());
}

TEST(Runner, TakesParametersFromTheSettingsFile)
{
    const CTemporaryFolder folder;
    const std::string page = folder.Write("page.hocr", HocrDocument(OneWordPage("word")));
    const std::string settings = folder.Write("lumora.ini", "[Lumora\\LumoraParams_Final]\n"
                                                            "ReplaceLumoraParams = True\n"
                                                            "FontDetectionMode = Fast\n");
    EXPECT_THAT(RunWith({page}).output, Not(HasSubstr("\"font\"")));
    EXPECT_THAT(RunWith({page, "--settings", settings}).output, HasSubstr("\"font\""));
    Tsl::ResetSettings();
}

TEST(Runner, ExplainsItsUsage)
{
    EXPECT_THAT(RunWith({"--help"}), FieldsAre(ExitStatus::Done, HasSubstr("--jobs"), ""));
    for (const std::vector<std::string>& arguments : {std::vector<std::string>{},
                                                      {"--bogus", "a.hocr"},
                                                      {"--jobs", "0", "a.hocr"},
                                                      {"a.hocr", "-o"},
                                                      {"-o", "", "a.hocr"}}) {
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
        EXPECT_THAT(RunWith({page, option, nowhere + "\xE9"}), FieldsAre(ExitStatus::Failed, "", HasSubstr(nowhere)));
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
