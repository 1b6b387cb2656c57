#pragma once

namespace Lumora {

/// What a separator of a page is for, as the separator classification decides it. A class once given changes only
/// where a later pass of the classification says so.
enum SeparatorClass : int {
    SC_None = 0,
    /// It lies in a table element.
    SC_InTable = 1,
    /// It lies in a picture or a barcode, or in a raster picture of the background.
    SC_InPicture = 2,
    /// It underlines a text line.
    SC_Underline = 3,
    /// It parts a running title from the text of its page.
    SC_RunningTitle = 5,
    /// It stands above the footnotes of a page.
    SC_FootnoteSeparator = 6,
    /// It runs along one side of a frame element.
    SC_FrameBorder = 7,
    /// It stands in the gutter between two columns.
    SC_ColumnSeparator = 8,
    /// It parts two consecutive sections.
    SC_SectionSeparator = 9,
    /// A box drawn around paragraphs of a text element.
    SC_TextBox = 10,
    /// A box drawn around a frame element.
    SC_FrameBox = 11,
    /// A rule just under or over a paragraph: a border or an underline.
    SC_ParagraphRule = 12
};

} // namespace Lumora
