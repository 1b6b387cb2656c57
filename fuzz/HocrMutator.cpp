// Changes at random bytes nearly always end in the XML parser. These keep a document well-formed, provided that each
// of its rows is a whole element or a lone tag, as in the seeds.

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

// libFuzzer's own changes, which draw on the dictionary. Absent when seeds are only replayed.
extern "C" [[gnu::weak]] std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

constexpr const char* Digits = "0123456789";

class CHocrMutator {
public:
    CHocrMutator(std::string& hocr, unsigned seed) : hocr(hocr), random(seed) {}

    // False when it leaves the change to libFuzzer.
    bool Mutate()
    {
        using Change = void (CHocrMutator::*)();
        static constexpr Change Changes[] = {&CHocrMutator::ChangeNumber, &CHocrMutator::ChangeNumber,
                                             &CHocrMutator::ChangeText,   &CHocrMutator::ChangeText,
                                             &CHocrMutator::MoveBoxes,    &CHocrMutator::CopyRow,
                                             &CHocrMutator::DeleteRow,    nullptr};
        const Change change = Changes[Below(std::size(Changes))];
        if (change == nullptr || hocr.empty()) {
            return false;
        }
        (this->*change)();
        return true;
    }

private:
    struct CPart {
        std::size_t start;
        std::size_t length;
    };

    std::string& hocr;
    std::minstd_rand random;

    std::size_t Below(std::size_t limit) { return random() % limit; }
    // As likely to be a few pixels as a few hundred.
    long Step() { return static_cast<long>(Below(std::size_t{2} << Below(11))) * (Below(2) == 0 ? 1 : -1); }

    CPart PickRow()
    {
        const std::size_t start = hocr.rfind('\n', Below(hocr.size())) + 1;
        return {start, std::min(hocr.find('\n', start), hocr.size() - 1) + 1 - start};
    }

    // Adds to the first number from a position on, and returns the position behind it.
    std::size_t AddToNumber(std::size_t from, long step)
    {
        constexpr std::size_t MaxDigits = 10;
        const std::size_t start = hocr.find_first_of(Digits, from);
        if (start == std::string::npos) {
            return hocr.size();
        }
        const std::string digits =
            hocr.substr(start, std::min(hocr.find_first_not_of(Digits, start) - start, MaxDigits));
        const std::string changed = std::to_string(std::max(std::stol(digits) + step, 0L));
        hocr.replace(start, digits.size(), changed);
        return start + changed.size();
    }

    void ChangeNumber()
    {
        const std::size_t from = hocr.find_first_not_of(Digits, Below(hocr.size()));
        AddToNumber(from, Step());
    }

    // Moves the boxes of a row together: all of them, or those from some word on.
    void MoveBoxes()
    {
        const CPart row = PickRow();
        const long steps[] = {Below(2) == 0 ? Step() : 0, Below(2) == 0 ? Step() : 0};
        std::size_t position = row.start + (Below(2) == 0 ? Below(row.length + 1) : 0);
        while (hocr.find("box", position) < hocr.find('\n', position)) {
            position = hocr.find("box", position);
            for (const long step : {steps[0], steps[1], steps[0], steps[1]}) {
                position = AddToNumber(position, step);
            }
        }
    }

    void ChangeText()
    {
        constexpr std::size_t MaxGrowth = 24;
        std::vector<CPart> texts;
        for (std::size_t end = hocr.find("</"); end != std::string::npos; end = hocr.find("</", end + 1)) {
            if (const std::size_t start = hocr.rfind('>', end) + 1; start + 1 <= end && hocr[start] != '\n') {
                texts.push_back({start, end - start});
            }
        }
        if (texts.empty()) {
            return;
        }
        const auto [start, length] = texts[Below(texts.size())];
        std::string text = hocr.substr(start, Below(2) == 0 ? length : 1) + std::string(MaxGrowth, ' ');
        text.resize(
            LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(text.data()), text.size() - MaxGrowth, text.size()));
        hocr.replace(start, length, text);
    }

    void CopyRow()
    {
        const CPart row = PickRow();
        hocr.insert(PickRow().start, hocr.substr(row.start, row.length));
    }

    void DeleteRow()
    {
        const CPart row = PickRow();
        hocr.erase(row.start, row.length);
    }
};

} // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize, unsigned seed)
{
    std::uint8_t* imageStart = std::find(data, data + size, '\f');
    std::string hocr(data, imageStart);
    if (!CHocrMutator(hocr, seed).Mutate()) {
        return LLVMFuzzerMutate(data, size, maxSize);
    }
    hocr.append(imageStart, data + size);
    return hocr.copy(reinterpret_cast<char*>(data), maxSize);
}
