/*
 * Paints and sizes the custom cells of one kind in a visit's items table, taking fonts, colours
 * and positions from a single hidden widget. Both paint and sizeHint first ask the table's own
 * delegate and then add their part for custom cells in loaded rows; they share the same margins,
 * so the measured width and the drawn content agree. Results gather in mutable caches that the
 * const methods fill on demand. measureAhead can have text widths worked out early on worker
 * threads, and contentWidth takes the title widths in when it meets a title it lacks, or else
 * measures by itself.
 */
#include "pages/visits/VisitItemCellsDelegate.h"

#include <QLabel>
#include <QLayout>
#include <QPainter>
#include <QPointer>
#include <QStyle>

#include <cmath>

#include "pages/visits/VisitItemsTableWidget.h"
#include "ui/ZizidDataTable.h"
#include "ui/table/ShapedTexts.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/NetworkImage.h"

namespace olp {

// The kept widget is built from a blank cell; its margins and text are set later, when something
// has to be measured or placed. title_ and image_ are found by object name and stay null for the
// spans kind, so paintProduct, untitledWidth and titleTexts may be called for the product kind
// only.
VisitItemCellsDelegate::VisitItemCellsDelegate(ZizidDataTable* table, Kind kind)
    : QStyledItemDelegate(table), table_(table), kind_(kind), tableText_(ZizidTheme::font(13, 400))
{
    const ZizidDataCell blank = ZizidDataCell::custom(QString());
    widget_ = kind_ == Kind::product ? visitItemProductCell(blank, table_->viewport()) : visitItemSpansCell(blank, table_->viewport());
    widget_->hide();
    if (kind_ == Kind::product) {
        title_ = widget_->findChild<QLabel*>(QStringLiteral("visitItemProductTitle"));
        image_ = widget_->findChild<QLabel*>(QStringLiteral("visitItemProductImage"));
    }
}

VisitItemCellsDelegate::~VisitItemCellsDelegate() = default;

QMargins VisitItemCellsDelegate::cellMargins(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // The padding of the column, as the table gives a cell's widget: the table's delegate
    // measures a custom cell as its padding and its text in the table's type.
    const auto* model = table_->tableModel();
    const int columns = model->columnCount();
    // The column count is part of the key because the last column is padded differently: when the
    // count changes, another column may be the last.
    const auto known = margins_.constFind(qMakePair(index.column(), columns));
    if (known != margins_.constEnd())
        return *known;
    const ZizidDataCell& cell = model->cellAt(index.row(), index.column());
    const int spacing = table_->options().columnSpacing;
    const int half = spacing / 2;
    // The two sides together come to at least 8: a spacing of 6 gives half 3 and trailing max(3,
    // 5) = 5, a spacing of 56 gives 28 and 28.
    const int trailing = std::max(half, 8 - half);
    // The table's hint contains the cell's own text, so its width is taken off in the same type
    // the table measured it in; what is left is padding alone.
    const int padding = table_->itemDelegate()->sizeHint(option, index).width() -
                        tableText_.horizontalAdvance(cell.text);
    int left = half;
    int right = trailing;
    // An outer side takes what the table's padding leaves after the inner side: with a padding of
    // 52 and a right side of 28, the first column gets 24 on the left.
    if (index.column() == 0)
        left = padding - right;
    if (index.column() == columns - 1)
        right = padding - left;
    return *margins_.insert(qMakePair(index.column(), columns), QMargins(left, 0, right, 0));
}

// An empty result makes paintProduct leave the picture's place unpainted; the callback given with
// the request repaints the viewport, and the next paint asks again.
std::optional<QPixmap> VisitItemCellsDelegate::productPicture(const ZizidDataCell& cell, QSize size, qreal ratio) const
{
    const QString address = cell.value.toString();
    std::optional<QPixmap> picture;
    if (address.isEmpty()) {
        picture = networkimage::placeholder();
    } else {
        // The picture may arrive after the table is gone, so the callback holds a guarded pointer
        // and not the viewport itself.
        QPointer<QWidget> viewport(table_->viewport());
        picture = networkimage::pixmap(address, table_->viewport(), [viewport]() {
            if (viewport)
                viewport->update();
        });
    }
    if (!picture || picture->isNull())
        return std::nullopt;
    // As the thumbnail scales its picture to its size, once per picture.
    const QSize scaledSize = size * ratio;
    const auto known = scaledPictures_.constFind(picture->cacheKey());
    // The key names the source picture, not its size, so size and ratio are compared too; a change
    // of either replaces the entry. A place of 40 by 40 at ratio 1.5 needs 60 by 60 pixels, and
    // the ratio set on the result makes it cover 40 by 40 again.
    if (known != scaledPictures_.constEnd() && known->size() == scaledSize && known->devicePixelRatio() == ratio)
        return *known;
    QPixmap scaled = QPixmap::fromImage(picture->toImage().scaled(scaledSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    scaled.setDevicePixelRatio(ratio);
    if (scaledPictures_.size() > 4000)
        scaledPictures_.clear();
    scaledPictures_.insert(picture->cacheKey(), scaled);
    return scaled;
}

void VisitItemCellsDelegate::paintProduct(QPainter* painter, const QRect& rect, const QMargins& margins, const ZizidDataCell& cell) const
{
    // The picture and the title where the kept widget's layout puts them in a cell of this
    // size (the title takes what the fixed-size picture leaves).
    const std::array<int, 4> key{rect.width(), rect.height(), margins.left(), margins.right()};
    // The title's text is not in the key, since the places follow from the cell's size and margins
    // alone. They are kept relative to the cell's corner, so one entry serves every row of that
    // height.
    auto places = productPlaces_.find(key);
    if (places == productPlaces_.end()) {
        widget_->setContentsMargins(margins);
        title_->setText(cell.text);
        widget_->setGeometry(QRect(QPoint(0, 0), rect.size()));
        // A hidden widget gets no resize event until it is shown, so the layout has to be run by
        // hand before the geometries are read.
        if (widget_->layout())
            widget_->layout()->activate();
        if (productPlaces_.size() > 400)
            productPlaces_.clear();
        places = productPlaces_.emplace(key, ProductPlaces{image_->geometry(), title_->geometry()}).first;
    }
    const QRect image = places->second.image.translated(rect.topLeft());
    const qreal ratio = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (const auto picture = productPicture(cell, image.size(), ratio))
        image_->style()->drawItemPixmap(painter, image, static_cast<int>(image_->alignment()), *picture);
    // As a label draws its plain text, within its own bounds.
    const QRect title = places->second.title.translated(rect.topLeft());
    painter->save();
    // Intersecting keeps the cell's clip that paint has set; a plain replacement would let a title
    // wider than its cell run into the next one.
    painter->setClipRect(title, Qt::IntersectClip);
    // Text that is a single run goes through the shaped texts; other text is left to the style,
    // with the direction forced left to right.
    if (ShapedTexts::isOneRun(cell.text)) {
        painter->setPen(title_->palette().color(title_->foregroundRole()));
        titleTexts().drawLine(painter, title, cell.text);
    } else {
        painter->setFont(title_->font());
        const int flags = static_cast<int>(QStyle::visualAlignment(Qt::LeftToRight, title_->alignment())) | Qt::TextForceLeftToRight;
        title_->style()->drawItemText(painter, title, flags, title_->palette(), title_->isEnabled(), cell.text, title_->foregroundRole());
    }
    painter->restore();
}

namespace {

constexpr qsizetype kTitlesKept = 20000;

int titleFlags(const QLabel* title)
{
    return static_cast<int>(title->alignment()) | Qt::TextExpandTabs;
}

// The width of a title's text as its label measures it.
int titleWidth(const QFontMetrics& metrics, int flags, const QString& text)
{
    return metrics.boundingRect(0, 0, 2000, 2000, flags, text).width();
}

// The texts of a spans cell and their colours: its spans, else its text in the label's colour.
VisitItemSpans shownSpans(const ZizidDataCell& cell, const QWidget* label)
{
    VisitItemSpans spans = visitItemSpansOf(cell);
    if (spans.empty() && !cell.text.isEmpty())
        spans.push_back({cell.text, label->palette().color(label->foregroundRole()).rgba()});
    return spans;
}

} // namespace

int VisitItemCellsDelegate::untitledWidth() const
{
    if (!untitledWidth_) {
        title_->clear();
        // Padding is left out here because sizeHint adds the margins itself. The cleared title and
        // margins stay on the widget; paintProduct sets both anew before it reads any place.
        widget_->setContentsMargins(QMargins());
        untitledWidth_ = widget_->sizeHint().width() - title_->sizeHint().width();
    }
    return *untitledWidth_;
}

void VisitItemCellsDelegate::measureAhead(const ZizidDataTableSource& rows, const std::vector<int>& columns) const
{
    QStringList texts;
    for (int r = 0; r < rows.rowCount(); ++r)
        for (const int c : columns) {
            const ZizidDataRow* row = rows.getRow(r);
            // Missing rows and column numbers outside the row are passed over, so rows may differ
            // in length.
            if (!row || c < 0 || c >= static_cast<int>(row->cells.size()))
                continue;
            const ZizidDataCell& cell = row->cells[static_cast<std::size_t>(c)];
            if (cell.kind != ZizidDataCell::Kind::Custom)
                continue;
            if (kind_ == Kind::product) {
                // Titles with a known width are left out, so showing the same rows again starts no
                // new work for them.
                if (!titleWidths_.contains(cell.text))
                    texts.push_back(cell.text);
            } else {
                for (const auto& span : shownSpans(cell, widget_))
                    texts.push_back(span.text);
            }
        }
    if (kind_ == Kind::spans) {
        spanTexts().measureAhead(texts);
        return;
    }
    // The titles' widths as the label measures them, and their shapes' widths for drawing.
    titleTexts().measureAhead(texts);
    const QString font = fontForWorkers(title_->font());
    // Without a font the workers can use, nothing is started, and contentWidth measures each title
    // when it is asked.
    if (font.isEmpty() || texts.isEmpty())
        return;
    const int flags = titleFlags(title_);
    // The worker gets copies only: the texts, the font as a string and the flags. It builds its
    // own font and metrics and touches neither the label nor the caches.
    titlesAhead_.start([texts, font, flags] {
        QFont titleFont;
        titleFont.fromString(font);
        const QFontMetrics metrics(titleFont);
        QHash<QString, int> widths;
        for (const QString& text : texts)
            widths.insert(text, titleWidth(metrics, flags, text));
        return widths;
    });
}

int VisitItemCellsDelegate::contentWidth(const ZizidDataCell& cell) const
{
    if (kind_ == Kind::product) {
        // The widget's width but for its title's text, and the text's: the picture has a
        // fixed size.
        const int untitled = untitledWidth();
        // As the label measures its plain text, once per title.
        auto known = titleWidths_.constFind(cell.text);
        if (known == titleWidths_.constEnd() && titlesAhead_.pending()) {
            titlesAhead_.takeIn([this](const QHash<QString, int>& widths) {
                // Widths that would push the cache over its limit are dropped as a whole: 15000
                // kept and 6000 new make 21000, so those titles are measured one by one below.
                if (titleWidths_.size() + widths.size() <= kTitlesKept)
                    titleWidths_.insert(widths);
            });
            // Looked up again because the insertion may have moved the hash's entries and made the
            // earlier iterator invalid.
            known = titleWidths_.constFind(cell.text);
        }
        if (known != titleWidths_.constEnd())
            return untitled + *known;
        if (titleWidths_.size() > kTitlesKept)
            titleWidths_.clear();
        return untitled + *titleWidths_.insert(cell.text, titleWidth(QFontMetrics(title_->font()), titleFlags(title_), cell.text));
    }
    // One line of the spans, a blank after each (the label counts the last one too).
    const ShapedTexts& texts = spanTexts();
    const qreal blank = texts.exactWidth(QStringLiteral(" "));
    qreal width = 0;
    for (const auto& span : shownSpans(cell, widget_))
        width += texts.exactWidth(span.text) + blank;
    // Rounded up once, after the sum, so that no fraction is cut off: spans of 20.4 and 30.3 with
    // a blank of 4 give 58.7, hence 59.
    return static_cast<int>(std::ceil(width));
}

void VisitItemCellsDelegate::paintSpans(QPainter* painter, const QRect& rect, const QMargins& margins, const ZizidDataCell& cell) const
{
    // As the label lays out its line: from the left, centred in the height.
    const ShapedTexts& texts = spanTexts();
    const QFontMetricsF metrics(texts.font());
    const QRect content = rect.marginsRemoved(margins);
    const qreal lineHeight = metrics.ascent() + metrics.descent();
    // With a content height of 40, an ascent of 14.5 and a descent of 4.2, the line counts as 19
    // high, starts at floor(10.5) = 10 and has its baseline at 24.5.
    const qreal baseline = content.top() + std::floor((content.height() - std::ceil(lineHeight)) / 2.0) + metrics.ascent();
    qreal x = content.left();
    const qreal blank = texts.exactWidth(QStringLiteral(" "));
    for (const auto& span : shownSpans(cell, widget_)) {
        painter->setPen(QColor(qRed(span.color), qGreen(span.color), qBlue(span.color)));
        texts.drawAt(painter, QPointF(x, baseline), span.text);
        // Must advance exactly as contentWidth adds up, or the last span would not fit the column
        // sized for it.
        x += texts.exactWidth(span.text) + blank;
    }
}

const ShapedTexts& VisitItemCellsDelegate::spanTexts() const
{
    // A changed font drops all shaped texts and starts anew, which ends the life of any reference
    // returned before. texts_ is shared with titleTexts, but a delegate has one kind and so uses
    // one of the two.
    if (!texts_ || texts_->font() != widget_->font())
        texts_ = std::make_unique<ShapedTexts>(widget_->font());
    return *texts_;
}

const ShapedTexts& VisitItemCellsDelegate::titleTexts() const
{
    if (!texts_ || texts_->font() != title_->font())
        texts_ = std::make_unique<ShapedTexts>(title_->font());
    return *texts_;
}

void VisitItemCellsDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // itemDelegate() is the table-wide delegate, not the one set for a column, so this call does
    // not come back here. It goes first because the content is drawn over its background.
    table_->itemDelegate()->paint(painter, option, index);
    const auto* model = table_->tableModel();
    // Checked before the cell is read, here and in sizeHint; for a loading row the table's
    // delegate does all the drawing and sizing.
    if (model->isLoadingRow(index.row()))
        return;
    const ZizidDataCell& cell = model->cellAt(index.row(), index.column());
    if (cell.kind != ZizidDataCell::Kind::Custom)
        return;
    const QMargins margins = cellMargins(option, index);
    painter->save();
    painter->setClipRect(option.rect, Qt::IntersectClip);
    if (kind_ == Kind::product)
        paintProduct(painter, option.rect, margins, cell);
    else
        paintSpans(painter, option.rect, margins, cell);
    painter->restore();
}

QSize VisitItemCellsDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QSize base = table_->itemDelegate()->sizeHint(option, index);
    const auto* model = table_->tableModel();
    if (model->isLoadingRow(index.row()))
        return base;
    const ZizidDataCell& cell = model->cellAt(index.row(), index.column());
    if (cell.kind != ZizidDataCell::Kind::Custom)
        return base;
    const QMargins margins = cellMargins(option, index);
    // The table's width is the lower bound and its height is kept: a base of 120 with content of
    // 150 and margins of 28 and 28 gives 206.
    return QSize(std::max(base.width(), contentWidth(cell) + margins.left() + margins.right()), base.height());
}

} // namespace olp
