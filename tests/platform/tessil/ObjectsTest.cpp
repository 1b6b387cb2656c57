/*
 * Checks reference counting, creation of objects by class name, and the storing of objects and
 * property sets. A class can be created by name while its registrar lives, and archives put that
 * name before an object's data. Property sets keep values in order and carry data of unknown
 * classes along as raw bytes, so that storing gives back what was loaded. Archives are put
 * together by hand, which fixes the byte format independently of the storing code.
 */
#include "tessil/Archive.h"
#include "tessil/PropertySetImpl.h"
#include "tessil/Registry.h"
#include "tests/support/Errors.h"
#include "tests/support/HandMadeArchive.h"
#include "tests/support/HeapBytes.h"

#include <vector>

namespace Tsl {
namespace {

using testing::ElementsAre;
using TestSupport::CHandMadeArchive;
using TestSupport::Raises;

struct CNumber : virtual IObject {
    explicit CNumber(int value = 0) : value(value) {}
    // One method serves both directions: the archive decides whether `value` is read or written.
    void Serialize(CArchive& archive) override { archive.Serialize(value); }

    int value;
};

// Has no registrar of its own, so a test can choose when, or whether, its name is known.
struct CUnregistered : virtual IObject {};

class Objects : public testing::Test {
protected:
    static int NumberOf(const IPropertySet& set, std::u16string_view name)
    {
        return CheckCast<CNumber>(set.GetValue(name))->value;
    }

    // Registers "Number" for the duration of each test, as the fixture is built anew every time.
    CClassRegistrar<CNumber> registrar{u"Number"};
    CPropertySetImpl properties;
};

TEST(Ptr, DeletesTheObjectWithItsLastReference)
{
    struct CNode : CFastObject {
        CPtr<CNode> next;
        CPtr<CNumber> number;
    };
    const auto number = MakeObject<CNumber>();
    auto node = MakeObject<CNode>();
    node->next = MakeObject<CNode>();
    // The three references are the local pointer and one in each node.
    node->number = node->next->number = number;
    EXPECT_EQ(number->RefCount(), 3);

    // The new target is kept alive only by the object that is being let go.
    node = node->next;
    EXPECT_EQ(number->RefCount(), 2);
    node = nullptr;
    EXPECT_EQ(number->RefCount(), 1);
    EXPECT_THROW(*node, CInternalError);
}

TEST_F(Objects, AreCreatedByNameOnlyWhileRegistered)
{
    {
        const CClassRegistrar<CUnregistered> brieflyRegistered(u"Brief");
        // The returned pointer is the only owner of the new object.
        EXPECT_EQ(DoCreateObject(u"Brief")->RefCount(), 1);
        // The object is created, but it is no CNumber, so the typed function refuses it.
        EXPECT_THAT([] { CreateObject<CNumber>(u"Brief"); }, Raises(ERR_BAD_CAST));
    }
    EXPECT_THAT([] { DoCreateObject(u"Brief"); }, Raises(ERR_UNKNOWN_CLASS));
    EXPECT_THROW(CClassRegistrar<CUnregistered>(u"Number"), CInternalError);
    EXPECT_EQ(DuplicateObject(CNumber(5))->value, 5);
}

TEST_F(Objects, AreStoredBehindTheirClassName)
{
    const CMemoryFile file = CHandMadeArchive().Narrow("Number").Ints({5}).Narrow("").Narrow("Other").File();
    CArchive loading = CArchive::ForLoading(file);
    CPtr<IObject> number;
    // Starts out non-null, so that loading the empty class name has to reset it.
    CPtr<IObject> none = MakeObject<CNumber>();
    SerializeObject(loading, number);
    SerializeObject(loading, none);
    EXPECT_THAT([&] { SerializeObject(loading, none); }, Raises(ERR_BAD_ARCHIVE));

    CMemoryFile stored;
    CArchive storing = CArchive::ForStoring(stored);
    SerializeObject(storing, number);
    SerializeObject(storing, none);
    EXPECT_EQ(stored.bytes, CHandMadeArchive().Narrow("Number").Ints({5}).Narrow("").File().bytes);
}

TEST_F(Objects, PropertiesKeepTheirOrderThroughReplacingAndRemoving)
{
    for (const char16_t* name : {u"a", u"b", u"c"}) {
        properties.SetValue(name, MakeObject<CNumber>(1));
    }
    // Replacing keeps the place of the name: "a" stays first. A null value removes the name, and
    // does nothing if it isn't there.
    properties.SetValue(u"a", MakeObject<CNumber>(2));
    properties.SetValue(u"b", nullptr);
    properties.SetValue(u"never set", nullptr);

    EXPECT_THAT(properties.GetNames(), ElementsAre(u"a", u"c"));
    EXPECT_EQ(NumberOf(properties, u"a"), 2);
    EXPECT_EQ(properties.GetValue(u"A"), nullptr);
    // An empty name can't be a key because it marks the end of a stored set.
    EXPECT_THROW(properties.SetValue(u"", nullptr), CInternalError);
}

// Every page of a document keeps a set of its named objects, most of which hold one or two.
TEST_F(Objects, ASetOfPropertiesSetsAsideNoRoomForMoreValues)
{
    constexpr int SetCount = 200;
    constexpr std::size_t MaxBytesOfASetWithOneValue = 160;
    const auto value = MakeObject<CNumber>(1);
    std::vector<CPtr<CPropertySetImpl>> sets;
    // The room is reserved before the first measurement, so the vector's own storage isn't
    // counted. The value is shared by all sets and was made earlier, so it isn't counted either.
    sets.reserve(SetCount);
    const std::size_t before = TestSupport::BytesOnHeap();
    for (int i = 0; i < SetCount; ++i) {
        sets.push_back(MakeObject<CPropertySetImpl>());
        sets.back()->SetValue(u"a", value);
    }
    EXPECT_LE((TestSupport::BytesOnHeap() - before) / SetCount, MaxBytesOfASetWithOneValue);

    sets[0]->SetValue(u"b", MakeObject<CNumber>(2));
    sets[0]->SetValue(u"c", MakeObject<CNumber>(3));
    EXPECT_THAT(sets[0]->GetNames(), ElementsAre(u"a", u"b", u"c"));
}

TEST_F(Objects, PropertiesOfUnknownClassesSurviveLoadingCopyingAndStoring)
{
    CHandMadeArchive stored;
    // The layout is a leading byte, then for each property its name, class name, data length and
    // data; an empty name ends the set. Here "Other" has the three bytes 7, 8 and 9, and "Number"
    // the four bytes of an int.
    stored.Bytes({1}).Wide(u"foreign").Narrow("Other").Bytes({3, 7, 8, 9});
    stored.Wide(u"number").Narrow("Number").Bytes({4}).Ints({5}).Wide(u"");
    LoadFromMemory(stored.File(), properties);
    // Its class has no registered name, so both copying and storing leave this property out.
    properties.SetValue(u"transient", MakeObject<CUnregistered>());

    CPropertySetImpl copy;
    copy.CopyFrom(properties);
    EXPECT_THAT(copy.GetNames(), ElementsAre(u"foreign", u"number"));
    EXPECT_EQ(NumberOf(copy, u"number"), 5);
    // Copying makes new objects rather than sharing the old ones.
    EXPECT_NE(copy.GetValue(u"number"), properties.GetValue(u"number"));
    // A value of an unknown class reads as null here and is reached through GetAbsentClassValue
    // instead.
    EXPECT_EQ(copy.GetValue(u"foreign"), nullptr);
    EXPECT_THAT(copy.GetAbsentClassValue(u"foreign")->data, ElementsAre(7, 8, 9));
    EXPECT_EQ(StoreToMemory(copy).bytes, stored.File().bytes);
    EXPECT_EQ(StoreToMemory(properties).bytes, stored.File().bytes);
}

TEST_F(Objects, TheOldestPropertyArchivesNameClassesByCodeOrGuid)
{
    CHandMadeArchive stored;
    // With a leading byte of 0 the class is given by a code, whose hexadecimal digits end the
    // class name: 0x1A gives "1A".
    stored.Bytes({0}).Wide(u"coded").Bytes({0x1A, 0});
    // A code of 255 announces a GUID. Its first three fields are stored low byte first, so 4, 3,
    // 2, 1 reads as 01020304, while the last eight bytes keep their order.
    stored.Wide(u"guid").Bytes({255, 4, 3, 2, 1, 6, 5, 8, 7, 9, 10, 11, 12, 13, 14, 15, 16, 0}).Wide(u"");
    LoadFromMemory(stored.File(), properties);

    EXPECT_EQ(ToUtf8(properties.GetAbsentClassValue(u"coded")->className), "Vell5StdPropertyClass1A");
    EXPECT_EQ(ToUtf8(properties.GetAbsentClassValue(u"guid")->className), "{01020304-0506-0708-090A-0B0C0D0E0F10}");
}

TEST_F(Objects, PropertiesWithImpossibleLengthsOrEndlessNestingAreRefused)
{
    for (const char* className : {"Number", "Other"}) {
        for (const int length : {-1, 6, INT_MAX}) {
            CHandMadeArchive stored;
            // A length byte of 255 means that the real length follows as an int. The data holds
            // four bytes, so neither 6 nor INT_MAX can be right, whether the class is known or
            // not.
            stored.Bytes({1}).Wide(u"a").Narrow(className).Bytes({255}).Ints({length, 5}).Wide(u"");
            EXPECT_THAT([&] { LoadFromMemory(stored.File(), properties); }, Raises(ERR_BAD_ARCHIVE)) << length;
        }
    }

    const CClassRegistrar<CPropertySetImpl> nestable(u"Set");
    auto nested = MakeObject<CPropertySetImpl>();
    for (int depth = 0; depth < 100; ++depth) {
        const auto outer = MakeObject<CPropertySetImpl>();
        // Each round wraps the previous set in a new one, giving a hundred levels. Registration
        // above is needed for a set to be stored as a value inside another.
        outer->SetValue(u"inner", std::exchange(nested, outer));
    }
    EXPECT_THAT([&] { CopyObject(*nested, properties); }, Raises(ERR_BAD_ARCHIVE));
}

} // namespace
} // namespace Tsl
