#include "host/objects/structure/PageStructure.h"

#include "host/objects/image/Region.h"
#include "hostapi/textlayout/PageElement.h"

namespace Host {

using namespace TextLayout;
using DocumentProcessing::CTextOrientation;

namespace {

class CElementStream : public IElementStream {
public:
    std::span<const Tsl::CPtr<IPageElement>> GetElements() const override { return elements.Span(); }
    void AddElement(IPageElement& element) override { elements.Add(&element); }
    const Image::IRegion& GetRegion() const override { return *region; }
    void AddRegion(const Image::IRegion& part) override { region->Add(part); }
    CTextOrientation GetOrientation() const override { return orientation; }
    void SetOrientation(const CTextOrientation& newOrientation) override { orientation = newOrientation; }

private:
    Tsl::CObjectArray<IPageElement> elements;
    Tsl::CPtr<Image::IRegion> region = Tsl::MakeObject<CRegion>();
    CTextOrientation orientation;
};

class CPageSection : public IPageSection {
public:
    explicit CPageSection(const Tsl::CRect& sectionRect) : rect(sectionRect) {}

    Tsl::CRect GetRect() const override { return rect; }
    std::span<const Tsl::CRect> GetColumns() const override { return columns.Span(); }
    void AddColumn(const Tsl::CRect& columnRect) override { columns.Add(columnRect); }
    IElementStream& GetColumnStream() const override { return *columnStream; }

private:
    Tsl::CRect rect;
    Tsl::CArray<Tsl::CRect> columns;
    Tsl::CPtr<CElementStream> columnStream = Tsl::MakeObject<CElementStream>();
};

} // namespace

void CPageStructure::SetPageRect(const Tsl::CRect& rect, CPageFormat format)
{
    layout.pageRect = rect;
    layout.format = format;
}

IPageSection& CPageStructure::AddSection(const Tsl::CRect& rect)
{
    return *layout.sections.AddNew(Tsl::MakeObject<CPageSection>(rect));
}

} // namespace Host
