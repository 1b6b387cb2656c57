#pragma once

#include "pagemodel/results/FSLine.h"
#include "pagemodel/results/FSTextRanges.h"
#include "tessil/Array.h"
#include "tessil/Flags.h"
#include "tessil/Geometry.h"
#include "tessil/Map.h"
#include "tessil/PointerArray.h"

#include <cstdint>

namespace Lumora {

class CBriefDaBlock;
class CBriefLine;
class CBriefPage;
class CBriefParagraph;
class CBriefText;
class CFSBlock;
class CFSBlockText;
class CFSParagraph;
class CFSText;
class CFSTextsBatch;

class CFSParagraph {
public:
    CFSBlockText* blockText = nullptr;
    /// That of its brief paragraph, which is also that of its host paragraph.
    int index = 0;
    const CBriefParagraph* briefParagraph = nullptr;
    Tsl::CPointerArray<CFSLine> lines;
    /// The symbols of its lines.
    int length = 0;
};

/// The text of a text block or of one table cell.
class CFSBlockText {
public:
    CFSBlock* block = nullptr;
    int index = 0;
    CBriefText* briefText = nullptr;
    /// The text is laid out in columns, which the style key of its clusters tells.
    bool isColumnsBased = false;
    Tsl::CPointerArray<CFSParagraph> paragraphs;
};

class CFSBlock {
public:
    /// The page's block kinds that hold texts.
    enum class Kind { Text = 0, Table = 1 };

    CFSText* text = nullptr;
    int index = 0;
    const CBriefDaBlock* briefBlock = nullptr;
    Kind kind = Kind::Text;
    Tsl::CPointerArray<CFSBlockText> texts;
};

/// The font-style text of one page: a read-only view of its page-model texts, with the measures of each
/// character, built once when the document pass reaches the page. The batch owns it; it owns its blocks.
class CFSText {
public:
    CFSText(CFSTextsBatch& batch, int pageIndex, int pageValue);
    CFSText(const CFSText&) = delete;
    CFSText& operator=(const CFSText&) = delete;

    /// Reads the texts of a brief page whose texts are attached to their host texts.
    void Build(const CBriefPage& page);
    bool IsBuilt() const { return briefPage != nullptr; }

    CFSTextsBatch* batch;
    int pageIndex;
    /// The host's identifier of the page, by which the stored clusters count their symbols.
    int pageValue;
    /// Null until built; a text that is not built has no symbols.
    const CBriefPage* briefPage = nullptr;
    Tsl::CPointerArray<CFSBlock> blocks;
    /// Every line, in the order of blocks, texts, paragraphs and lines.
    Tsl::CArray<CFSLine*> lines;
    int symbolCount = 0;
    Tsl::CHashTable<std::uint16_t> languages;

private:
    void BuildBlock(const CBriefDaBlock& block);
    void BuildBlockText(CFSBlock& block, CBriefText& text);
    void CollectLines();
};

/// Space, tab, line feed and line separator: the white space that font-style runs keep apart from text.
bool IsFSWhiteSpace(char16_t code);

} // namespace Lumora
