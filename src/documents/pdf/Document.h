#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

#include <QByteArray>
#include <QString>

#include "documents/pdf/Blocks.h"
#include "documents/pdf/DisplayList.h"

// A document: sections that flow over as many pages as they need, and fixed pages.
//
//   PdfDocument doc;
//   Section s{PageFormat::a4().withMarginBottom(cm(1.5)), {heading, table}, pageNumberFooter(theme)};
//   doc.addSection(s);              // broken into pages now; throws LayoutError
//   QByteArray bytes = doc.save();  // footers numbered through the whole document
//
// Sizes are points.

namespace olp::pdf {

// Centimetres in points (1 cm = 72 / 2.54 pt).
constexpr double cm(double v) { return v * 72.0 / 2.54; }
constexpr double mm(double v) { return cm(v / 10.0); }

struct PageFormat {
    double width = 0;
    double height = 0;
    EdgeInsets margin;

    static PageFormat letter(); // 612 x 792, 72 pt margins
    static PageFormat a4();     // 595.28 x 841.89, 2 cm margins
    static PageFormat a3();     // 841.89 x 1190.55, 2 cm margins

    // Width and height swapped; every margin stays on its side.
    PageFormat landscape() const;
    PageFormat withMarginBottom(double bottom) const;
    PageFormat withMargins(const EdgeInsets& m) const;
    double contentWidth() const { return width - margin.horizontal(); }
    double contentHeight() const { return height - margin.vertical(); }
};

// The text styles of the theme, all derived from the default one.
struct DocumentTheme {
    TextStyle base;       // 12 pt, black, regular
    TextStyle paragraph;  // 12 pt, 5 pt between lines
    TextStyle tableHeader; // 9.6 pt bold
    TextStyle tableCell;  // 9.6 pt regular

    // The four Roboto faces; registers them at first use.
    static DocumentTheme standard();
};

// A page's footer for its number and the page count of the whole document.
using FooterBuilder = std::function<BlockPtr(int pageNumber, int pageCount)>;

struct Section {
    PageFormat format;
    std::vector<BlockPtr> body;
    FooterBuilder footer;
};

// A block that cannot stand on any page, or a page without room.
class LayoutError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class PdfDocument {
public:
    PdfDocument();
    ~PdfDocument();
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;
    PdfDocument(PdfDocument&&) noexcept;
    PdfDocument& operator=(PdfDocument&&) noexcept;

    // Lays the body out from top to bottom, aligned at the start, on as many pages as it
    // needs, starting on a new page; a table or paragraph breaks between its rows or
    // lines. Throws LayoutError when a block is taller than a page.
    void addSection(const Section& section);
    // One page whose content fills the page's content area; laid out when the document
    // is laid out. A quarter-turned page is laid out in the format's size and drawn turned
    // on a sheet of the swapped size.
    void addFixedPage(const PageFormat& format, BlockPtr content, bool quarterTurn = false);

    int pageCount() const;
    // Every page with its footer, numbered through the whole document.
    DisplayDocument layout() const;
    // The PDF bytes (zlib-compressed streams, the faces embedded, no metadata).
    QByteArray save() const;

private:
    struct Page;
    std::vector<std::unique_ptr<Page>> pages_;
};

} // namespace olp::pdf
