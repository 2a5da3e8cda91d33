/*
 * Breaks sections into pages and turns the stored pages into a display list or PDF bytes. Section
 * bodies are painted into page items as soon as they are added, while fixed content and footers
 * wait for layout(), because a footer needs the page count of the finished document. Each section
 * therefore reserves its footer's height beforehand. save() runs layout() afresh and hands the
 * result to the painter.
 */
#include "documents/pdf/Document.h"

#include <algorithm>
#include <cmath>

#include "documents/pdf/PdfPainter.h"

namespace olp::pdf {

namespace pagination {
// Absorbs rounding in summed heights: with 100 pt left, a block of 100.005 still fits and one of
// 100.02 does not.
constexpr double kFitTolerance = 0.01;
}

PageFormat PageFormat::letter()
{
    return PageFormat{612, 792, EdgeInsets::all(72)};
}

PageFormat PageFormat::a4()
{
    return PageFormat{595.28, 841.89, EdgeInsets::all(cm(2))};
}

PageFormat PageFormat::a3()
{
    return PageFormat{841.89, 1190.55, EdgeInsets::all(cm(2))};
}

PageFormat PageFormat::landscape() const
{
    PageFormat f = *this;
    // A format that is already wider than high stays as it is, so a second call changes nothing.
    if (f.height > f.width)
        std::swap(f.width, f.height);
    return f;
}

PageFormat PageFormat::withMarginBottom(double bottom) const
{
    PageFormat f = *this;
    f.margin.bottom = bottom;
    return f;
}

PageFormat PageFormat::withMargins(const EdgeInsets& m) const
{
    PageFormat f = *this;
    f.margin = m;
    return f;
}

DocumentTheme DocumentTheme::standard()
{
    Fonts::ensureRegistered();
    DocumentTheme t;
    t.base = TextStyle{};
    t.paragraph = t.base.withLineSpacing(5);
    t.tableHeader = t.base.withSize(12 * 0.8).withBold();
    t.tableCell = t.base.withSize(12 * 0.8);
    return t;
}

// A section page carries finished items and perhaps a footer; a fixed page carries only
// fixedContent, with its items left empty until layout().
struct PdfDocument::Page {
    PageFormat format;
    std::vector<DisplayItem> items;
    FooterBuilder footer;
    double footerHeight = 0;
    BlockPtr fixedContent;
    bool quarterTurn = false;
};

// These are defaulted here because unique_ptr needs the complete Page to destroy it, and the
// header only declares that type.
PdfDocument::PdfDocument() = default;
PdfDocument::~PdfDocument() = default;
PdfDocument::PdfDocument(PdfDocument&&) noexcept = default;
PdfDocument& PdfDocument::operator=(PdfDocument&&) noexcept = default;

void PdfDocument::addSection(const Section& section)
{
    using pagination::kFitTolerance;
    const PageFormat& f = section.format;
    const double contentWidth = f.contentWidth();
    double footerHeight = 0;
    if (section.footer) {
        // The real page numbers are not known yet, so a trial footer for page 1 of 1 gives the
        // height to reserve. A builder may return null, which reserves nothing.
        if (BlockPtr probe = section.footer(1, 1))
            footerHeight = probe->layout(Constraints::loose(contentWidth, kUnbounded)).height();
    }
    // Letter has 792 - 144 = 648 pt between its margins; a footer of 14 pt leaves 634 for the
    // body.
    const double room = f.contentHeight() - footerHeight;
    if (room <= 0 || contentWidth <= 0)
        throw LayoutError("The page has no room for its content");

    // Pages are gathered here and joined to the document only at the end, so a LayoutError halfway
    // leaves no partial section behind.
    std::vector<std::unique_ptr<Page>> pages;
    auto newPage = [&] {
        auto p = std::make_unique<Page>();
        p->format = f;
        p->footer = section.footer;
        p->footerHeight = footerHeight;
        pages.push_back(std::move(p));
    };
    newPage();
    double y = 0;
    bool pageEmpty = true;
    const Constraints c = Constraints::loose(contentWidth, kUnbounded);
    // The block must have been laid out already, since its size moves y down for the next one.
    auto place = [&](Block& b) {
        Canvas canvas(&pages.back()->items);
        b.paint(canvas, QPointF(f.margin.left, f.margin.top + y));
        y += b.size().height();
        pageEmpty = false;
    };
    // Nothing but room is left (this block and all after it paint nothing): no page is
    // started for it.
    auto onlyRoomLeft = [&](const Block& current, std::size_t next) {
        // The block in hand is tested first, then the rest of the body from next on; null entries
        // count as blank.
        if (!current.blank())
            return false;
        return std::all_of(section.body.begin() + static_cast<std::ptrdiff_t>(next), section.body.end(),
                           [](const BlockPtr& b) { return !b || b->blank(); });
    };
    for (std::size_t index = 0; index < section.body.size(); ++index) {
        BlockPtr block = section.body[index];
        if (!block)
            continue;
        QSizeF s = block->layout(c);
        bool finished = false;
        while (true) {
            const double left = room - y;
            if (s.height() <= left + kFitTolerance) {
                place(*block);
                break;
            }
            if (block->canSpan()) {
                // Three outcomes follow: a head without a tail finishes the block, a head with a
                // tail fills this page and carries the tail to a new one, and no head moves the
                // whole block on.
                SpanSplit sp = block->split(left, c);
                if (sp.head) {
                    sp.head->layout(c);
                    place(*sp.head);
                    if (!sp.tail)
                        break;
                    if (onlyRoomLeft(*sp.tail, index + 1)) {
                        finished = true;
                        break;
                    }
                    newPage();
                    y = 0;
                    pageEmpty = true;
                    block = sp.tail;
                    s = block->layout(c);
                    continue;
                }
                if (!sp.head && !sp.tail && s.height() <= left + kFitTolerance) {
                    place(*block);
                    break;
                }
            }
            // Even a fresh page could not take the block or a first piece of it; another page
            // would be no taller and the loop would never end.
            if (pageEmpty)
                throw LayoutError("A block of the document is taller than a page");
            if (onlyRoomLeft(*block, index + 1)) {
                finished = true;
                break;
            }
            // The same block is tried again with the height already measured, as the content width
            // is equal on every page of the section.
            newPage();
            y = 0;
            pageEmpty = true;
        }
        if (finished)
            break;
    }
    for (auto& p : pages)
        pages_.push_back(std::move(p));
}

void PdfDocument::addFixedPage(const PageFormat& format, BlockPtr content, bool quarterTurn)
{
    auto p = std::make_unique<Page>();
    p->format = format;
    // Nothing is measured here, so content that does not fit is not reported by this call. The
    // page gets no footer but still counts in the numbering.
    p->fixedContent = std::move(content);
    p->quarterTurn = quarterTurn;
    pages_.push_back(std::move(p));
}

int PdfDocument::pageCount() const
{
    return static_cast<int>(pages_.size());
}

DisplayDocument PdfDocument::layout() const
{
    DisplayDocument doc;
    const int count = pageCount();
    for (int i = 0; i < count; ++i) {
        const Page& p = *pages_[static_cast<std::size_t>(i)];
        DisplayPage out;
        out.size = QSizeF(p.format.width, p.format.height);
        out.quarterTurn = p.quarterTurn;
        // Copying the items keeps the stored page unchanged, so repeated calls do not pile up
        // footers.
        out.items = p.items;
        Canvas canvas(&out.items);
        const PageFormat& f = p.format;
        if (p.fixedContent) {
            // Tight constraints make the content take exactly the content area, unlike the loose
            // ones used for section bodies.
            p.fixedContent->layout(Constraints::tight(f.contentWidth(), f.contentHeight()));
            p.fixedContent->paint(canvas, QPointF(f.margin.left, f.margin.top));
        }
        if (p.footer) {
            if (BlockPtr footer = p.footer(i + 1, count)) {
                footer->layout(Constraints::loose(f.contentWidth(), kUnbounded));
                // The footer starts at the top of the strip reserved by the trial footer, just
                // above the bottom margin.
                footer->paint(canvas, QPointF(f.margin.left, f.height - f.margin.bottom - p.footerHeight));
            }
        }
        doc.pages.push_back(std::move(out));
    }
    return doc;
}

QByteArray PdfDocument::save() const
{
    return renderPdf(layout());
}

} // namespace olp::pdf
