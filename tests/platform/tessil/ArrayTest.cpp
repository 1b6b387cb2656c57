/*
 * Runs the array classes beside standard containers or known results and checks their contents,
 * growth, range checks and ownership. The main check applies the same random edit to an array and
 * to a vector and compares them after each step, for numbers and strings and for both array
 * templates. The later tests cover what a vector cannot show: exact buffer sizes, counted
 * references and the order in which owned objects are deleted.
 */
#include "tessil/Array.h"
#include "tessil/Object.h"
#include "tessil/PointerArray.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <random>
#include <string>
#include <vector>

namespace Tsl {
namespace {

using testing::ElementsAre;

// The seed is fixed, so a reported step can be reached again. MakeValue turns the step into an
// element, and its default value is what DeleteIf looks for.
template<class Array, class MakeValue>
void CompareWithVector(MakeValue makeValue)
{
    std::mt19937 random(1);
    // The bound is included, so an index may equal the size, which is a valid place to insert at.
    const auto upTo = [&](int last) { return static_cast<int>(random() % (last + 1)); };
    Array array;
    std::vector<typename Array::value_type> expected;
    for (int step = 0; step < 20000; ++step) {
        const auto value = makeValue(step);
        const int index = upTo(array.Size());
        // The range ends within the array and has at most five elements; at the very end it is
        // empty, and the edits must accept that.
        const int count = upTo(std::min(array.Size() - index, 5));
        const auto place = expected.begin() + index;
        switch (upTo(8)) {
        case 0:
            array.Add(value);
            expected.push_back(value);
            break;
        case 1:
            array.InsertAt(value, index, count);
            expected.insert(place, count, value);
            break;
        case 2: {
            // The array's own elements, put anywhere, also inside the range that they come from.
            const int at = upTo(array.Size());
            array.InsertArrayAt(array.Span(index, count), at);
            // A vector may not insert a range of its own, so the model takes a copy first. The
            // copy also has to precede the insertion because that may invalidate place.
            const decltype(expected) copies(place, place + count);
            expected.insert(expected.begin() + at, copies.begin(), copies.end());
            break;
        }
        case 3:
            array.DeleteAt(index, count);
            expected.erase(place, place + count);
            break;
        case 4:
            // This shrinks the array or adds up to two elements, which must have the default value
            // as those of resize do.
            array.SetSize(index + 2);
            expected.resize(index + 2);
            break;
        case 5:
            // The buffer is now exactly full, so adding the array's own first element has to grow
            // it while the argument still refers to the old place.
            array.SetBufferSize(array.Size());
            if (!array.IsEmpty()) {
                array.Add(array.First());
                expected.push_back(expected.front());
            }
            break;
        case 6:
            // The array is moved out and then assigned to, so a moved-from array must take new
            // contents.
            array = Array(std::move(array));
            break;
        case 7:
            array.DeleteIf([](const auto& element) { return element == decltype(value){}; });
            std::erase(expected, decltype(value){});
            break;
        default:
            array = Array(array);
        }
        ASSERT_TRUE(std::ranges::equal(array, expected)) << "step " << step;
    }
}

TEST(Array, AgreesWithVectorOverRandomEdits)
{
    const auto number = [](int step) { return step; };
    // Lengths run from 0 to 39, and the empty string is the value that DeleteIf removes.
    const auto text = [](int step) { return std::string(step % 40, 'x'); };
    CompareWithVector<CArray<int>>(number);
    CompareWithVector<CArray<std::string>>(text);
    CompareWithVector<CFastArray<int, 3>>(number);
    CompareWithVector<CFastArray<std::string, 3>>(text);
}

template<class Array>
std::vector<int> CapacitiesWhileAdding(int count)
{
    Array array;
    std::vector<int> capacities;
    while (array.Size() < count) {
        array.Add(0);
        if (capacities.empty() || capacities.back() != array.BufferSize()) {
            capacities.push_back(array.BufferSize());
        }
    }
    return capacities;
}

TEST(Array, GrowsByHalf)
{
    // A buffer grows by half, rounded down, but by no less than its first size: 8 gives 16, while
    // 24 gives 36; 3 gives 6, while 9 gives 13.
    EXPECT_THAT(CapacitiesWhileAdding<CArray<int>>(60), ElementsAre(8, 16, 24, 36, 54, 81));
    EXPECT_THAT((CapacitiesWhileAdding<CFastArray<int, 3>>(15)), ElementsAre(3, 6, 9, 13, 19));
}

TEST(Array, RefusesIndexesOutOfRangeAndStaysAsItWas)
{
    CArray<int> array{1, 2, 3, 4};
    EXPECT_THROW(array[4], CInternalError);
    EXPECT_THROW(array[-1], CInternalError);
    EXPECT_THROW(array.DeleteAt(2, 3), CInternalError);
    // This would put 9 at index 5, while 4, the size, is the last place allowed.
    EXPECT_THROW(array.InsertAt(9, 5), CInternalError);
    EXPECT_THROW(CArray<int>().Last(), CInternalError);
    // An empty range at the end is in range and changes nothing.
    array.DeleteAt(4, 0);
    EXPECT_THAT(array, ElementsAre(1, 2, 3, 4));
}

TEST(ObjectArray, ReleasesARangeAndKeepsItsSlots)
{
    struct CItem : CFastObject {};
    const auto item = MakeObject<CItem>();
    CObjectArray<CItem> items(4, item);
    EXPECT_THROW(items.ReleaseRange(2, 5), CInternalError);
    // The end is not included: slots 1 and 2 become null and slot 3 keeps its object.
    items.ReleaseRange(1, 3);
    EXPECT_THAT(items, ElementsAre(item, nullptr, nullptr, item));
    items.RemoveNulls();
    EXPECT_EQ(items.Size(), 2);
    // The local pointer and the two slots left hold the object.
    EXPECT_EQ(item->RefCount(), 3);
}

TEST(PointerArray, DeletesWhatItHoldsInOrderUnlessItWasHandedOver)
{
    struct CItem {
        CItem(std::string& log, char name) : log(log), name(name) {}
        // An object writes its name when it dies, so the log shows both which were deleted and in
        // what order. The log must outlive them, hence its place outside the block.
        ~CItem() { log += name; }
        std::string& log;
        char name;
    };
    std::string deleted;
    {
        CPointerArray<CItem> items;
        for (const char name : std::string("abcdefgh")) {
            items.AddNew(deleted, name);
        }
        const CPtrOwner<CItem> kept = items.ExtractAt(1);
        EXPECT_THROW(items.DeleteAt(6, 3), CInternalError);
        items.DeleteAt(0, 3);
        EXPECT_EQ(deleted, "ac");
        items.ReplaceAt(MakeOwner<CItem>(deleted, 'x'), 0);
        items.DeleteIf([](const CItem* item) { return item->name == 'g'; });
        EXPECT_EQ(deleted, "acdg");
        // Assigning an empty array deletes what is still held. The extracted object belongs to
        // kept and lives until the block ends, which makes b the last letter.
        items = CPointerArray<CItem>();
    }
    EXPECT_EQ(deleted, "acdgxefhb");
}

} // namespace
} // namespace Tsl
