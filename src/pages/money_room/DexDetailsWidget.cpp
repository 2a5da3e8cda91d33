/*
 * Shows one DEX record: a waiting ring until the stream gives the first one, then the serial
 * number, the audit groups, the products table, and the raw text and log that open and close. Each
 * new record and each toggle goes through the same rebuild, which works from the stored record and
 * the two open flags. While it adds labels it also stores the shown texts, and the group getters
 * answer from those.
 */
#include "pages/money_room/DexDetailsWidget.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

#include "core/Json.h"
#include "models/ProtoStrings.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/CircularProgressIndicator.h"
#include "utils/DexParser.h"

namespace olp {

namespace {

TextStyle headingStyle()
{
    return ZizidTheme::bodyText(18, 500, Qt::black);
}

TextStyle rowStyle()
{
    return ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey));
}

} // namespace

DexDetailsWidget::DexDetailsWidget(rx::Stream<dex::Dex> record, dexpages::MissingValues missing, QWidget* parent)
    : QWidget(parent), missing_(missing)
{
    setObjectName(QStringLiteral("dexDetails"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    waiting_ = new QWidget(this);
    auto* waitCol = new QVBoxLayout(waiting_);
    waitCol->addWidget(new CircularProgressIndicator(waiting_), 0, Qt::AlignCenter);
    col->addWidget(waiting_, 1);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    content_ = new QWidget();
    content_->setStyleSheet(QStringLiteral("background: white;"));
    contentCol_ = new QVBoxLayout(content_);
    contentCol_->setContentsMargins(12, 12, 12, 12);
    scroll->setWidget(content_);
    scroll->hide();
    col->addWidget(scroll, 1);
    // The views are swapped here, not in showRecord, which only stores and draws.
    record.listen(this, [this, scroll](const dex::Dex& r) {
        waiting_->hide();
        scroll->show();
        showRecord(r);
    });
}

// The record is stored so that the toggles can draw again without waiting for the stream.
void DexDetailsWidget::showRecord(const dex::Dex& record)
{
    record_ = record;
    hasRecord_ = true;
    rebuild();
}

// The flag lives in the widget, not in the record, so an opened text stays open when a new record
// comes.
void DexDetailsWidget::toggleRawText()
{
    rawTextOpen_ = !rawTextOpen_;
    rebuild();
}

void DexDetailsWidget::toggleLog()
{
    logOpen_ = !logOpen_;
    rebuild();
}

// Gives the rows as "key: value" texts from the last rebuild. An unknown title gives an empty
// list, and so does "Products", whose rows are kept apart.
QStringList DexDetailsWidget::groupRows(const QString& title) const
{
    for (const auto& [t, rows] : groups_)
        if (t == title)
            return rows;
    return {};
}

QStringList DexDetailsWidget::groupTitles() const
{
    QStringList out;
    for (const auto& g : groups_)
        out << g.first;
    return out;
}

// Reads only record_, missing_ and the open flags, so it can be run again at any time. groups_ and
// productRows_ are cleared first and refilled along with the labels, which keeps them equal to
// what was last drawn.
void DexDetailsWidget::rebuild()
{
    while (QLayoutItem* item = contentCol_->takeAt(0)) {
        if (item->widget())
            item->widget()->deleteLater();
        delete item;
    }
    groups_.clear();
    productRows_.clear();
    const QString text = qs(record_.data());
    contentCol_->addWidget(ZizidTheme::label(qs(record_.serial_number()), headingStyle()));

    // The audit data group by group; products come as their own table.
    const DexParser parser;
    for (const auto& [title, rows] : parser.parseDexToMap(text)) {
        if (title == QLatin1String("Products"))
            continue;
        auto* block = new QWidget();
        auto* blockRow = new QHBoxLayout(block);
        blockRow->setContentsMargins(0, 0, 0, 12);
        auto* heading = ZizidTheme::label(title, headingStyle());
        heading->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        blockRow->addWidget(heading, 1);
        auto* grid = new QGridLayout();
        QStringList shown;
        int r = 0;
        for (const auto& [key, value] : rows) {
            // Event values skip groupRowValue, so an event whose label holds "value of" is not
            // turned into money. The whole DEX text goes along for the other groups, because the
            // unit of a bills-in row depends on which elements the text carries.
            const QString v = title == QLatin1String("Events") ? (value.isEmpty() ? QStringLiteral(" - ") : value)
                                                                : dexpages::groupRowValue(text, key, value);
            auto* k = ZizidTheme::label(key, rowStyle());
            k->setWordWrap(true);
            grid->addWidget(k, r, 0);
            auto* val = ZizidTheme::label(v, rowStyle());
            // Each group has its own grid, so a fixed width keeps the value columns equally wide
            // from group to group.
            val->setFixedWidth(200);
            grid->addWidget(val, r, 1);
            shown << key + QStringLiteral(": ") + v;
            ++r;
        }
        blockRow->addLayout(grid, 3);
        groups_.emplace_back(title, shown);
        contentCol_->addWidget(block);
    }

    // The products table, when the document has products.
    const auto doc = Json::parse(parser.parseDex(text));
    if (doc && doc->contains(QStringLiteral("products"))) {
        auto* table = new QGridLayout();
        // These titles stand in the order of the cells from productCells; change both together.
        const QStringList headers{QStringLiteral("Product Number"),
                                  QStringLiteral("Product Price"),
                                  QStringLiteral("Number of Products Vended Since Initialisation"),
                                  QStringLiteral("Value Of Paid Product Sales Since Initialization"),
                                  QStringLiteral("Num. Of Products Vended Since Last Reset"),
                                  QStringLiteral("Value Of Paid Product Sales Since Last Reset")};
        for (int c = 0; c < headers.size(); ++c) {
            auto* h = ZizidTheme::label(headers[c], headingStyle());
            h->setWordWrap(true);
            h->setFixedHeight(80);
            h->setAlignment(Qt::AlignCenter);
            table->addWidget(h, 0, c);
            table->setColumnStretch(c, c < 2 ? 1 : 2);
        }
        // Row 0 holds the headers.
        int row = 1;
        const Json products = doc->toObject().value(QStringLiteral("products"));
        // A products member that is not an array leaves a table with headers only.
        for (const Json& product : products.isArray() ? products.toArray() : Json::Array{}) {
            // Entries that are not objects are skipped before the row counter moves on, so they
            // leave no gap in the table.
            if (!product.isObject())
                continue;
            const auto& o = product.toObject();
            QStringList present;
            // Returns the member's text and notes its name in present, which lets productCells
            // tell an absent member from an empty one.
            auto member = [&](const char* name) {
                const QString key = QString::fromLatin1(name);
                if (o.contains(key)) {
                    present << key;
                    return o.value(key).toString();
                }
                return QString();
            };
            // present is filled by the member() calls in this same argument list. It works because
            // productCells takes the list by reference and reads it only after all arguments are
            // evaluated; taken by value, it could be copied before the names are in it. The order
            // of those calls is not fixed, so the order of names in present must not matter.
            const QStringList cells = dexpages::productCells(member("number"), member("price"), member("vends_lifetime"),
                                                             member("value_lifetime"), member("vends"), member("value"), present, missing_);
            for (int c = 0; c < cells.size(); ++c) {
                auto* cell = ZizidTheme::label(cells[c], rowStyle());
                cell->setAlignment(Qt::AlignCenter);
                table->addWidget(cell, row, c);
            }
            productRows_.push_back(cells);
            ++row;
        }
        contentCol_->addLayout(table);
    }

    // Adds a heading with an arrow and, when open, the selectable body below it. A closed section
    // leaves closedBand pixels of space instead, or none for 0. The arrow shows the current flag
    // and its click runs toggle, which flips the flag and rebuilds.
    auto section = [this](const QString& title, bool open, void (DexDetailsWidget::*toggle)(), const QString& body, int closedBand) {
        auto* head = new QHBoxLayout();
        head->addWidget(ZizidTheme::label(title, headingStyle()));
        auto* arrow = new QToolButton();
        // The comparison includes the trailing space of "DEX: "; if the title passed below changes
        // without this one, both arrows get the log's object name.
        arrow->setObjectName(title == QLatin1String("DEX: ") ? QStringLiteral("dexRawToggle") : QStringLiteral("dexLogToggle"));
        arrow->setText(open ? QStringLiteral("▾") : QStringLiteral("▸"));
        arrow->setAutoRaise(true);
        connect(arrow, &QToolButton::clicked, this, toggle);
        head->addWidget(arrow);
        head->addStretch(1);
        contentCol_->addLayout(head);
        if (open) {
            auto* l = ZizidTheme::label(body, headingStyle());
            l->setWordWrap(true);
            l->setTextInteractionFlags(Qt::TextSelectableByMouse);
            contentCol_->addWidget(l);
        } else if (closedBand > 0) {
            contentCol_->addSpacing(closedBand);
        }
    };
    section(QStringLiteral("DEX: "), rawTextOpen_, &DexDetailsWidget::toggleRawText, text, 0);
    section(QStringLiteral("Log:"), logOpen_, &DexDetailsWidget::toggleLog, qs(record_.log()), 30);
    // Takes up the spare height, so that a short record stays at the top.
    contentCol_->addStretch(1);
}

} // namespace olp
