/*
 * Builds hOCR markup as strings from the inside out: words go into lines, lines into pages and
 * pages into a document.
 */
#pragma once

#include <string>

// Small hOCR documents, written as the nesting of their elements.

namespace TestSupport {

// Title and content are inserted as they are. Content may therefore be nested elements, while a
// title must not hold a single quote, which would end the attribute.
inline std::string HocrElement(const std::string& hocrClass, const std::string& title, const std::string& content = "")
{
    return "<div class='" + hocrClass + "' title='" + title + "'>" + content + "</div>";
}

// The box is "left top right bottom", as hOCR's bbox property has it.
inline std::string HocrWord(const std::string& box, const std::string& content)
{
    return HocrElement("ocrx_word", "bbox " + box, content);
}

inline std::string HocrLine(const std::string& box, const std::string& words)
{
    return HocrElement("ocr_line", "bbox " + box, words);
}

/// A line of one word.
inline std::string HocrWordLine(const std::string& content, const std::string& box = "100 100 300 140")
{
    return HocrLine(box, HocrWord(box, content));
}

inline std::string HocrPage(const std::string& content, const std::string& title = "bbox 0 0 1000 800")
{
    return HocrElement("ocr_page", title, content);
}

inline std::string HocrDocument(const std::string& pages)
{
    return "<?xml version='1.0' encoding='UTF-8'?><html><body>" + pages + "</body></html>";
}

} // namespace TestSupport
