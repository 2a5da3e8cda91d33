/*
 * Shows a list of texts with optional marks and reports a tap by row index. The index matches the
 * order of the rows last given to setRows, so the caller has to keep its own data in that order.
 */
#include "pages/reports/ChoiceListPage.h"

#include <QListWidget>
#include <QPainter>

#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

// The percentage image, tinted grey.
QIcon percentIcon()
{
    QPixmap source(QStringLiteral(":/assets/percentage.png"));
    QPixmap tinted(16, 16);
    tinted.fill(Qt::transparent);
    QPainter p(&tinted);
    p.drawPixmap(tinted.rect(), source);
    // SourceIn keeps the transparency of the image just drawn and replaces its colour, so the fill
    // greys only the drawn shape.
    p.setCompositionMode(QPainter::CompositionMode_SourceIn);
    p.fillRect(tinted.rect(), QColor(ZizidTheme::kGrey));
    p.end();
    return QIcon(tinted);
}

} // namespace

ChoiceListPage::ChoiceListPage(const QString& title, std::vector<Row> rows, std::function<void(int)> onSelect, QWidget* parent)
    : PopoverPage(title, new QListWidget(), parent), onSelect_(std::move(onSelect))
{
    // The body is the QListWidget given to the base class above, which is why the static cast
    // holds.
    list_ = static_cast<QListWidget*>(body());
    list_->setFrameShape(QFrame::NoFrame);
    list_->setStyleSheet(QStringLiteral("QListWidget::item { padding: 12px 8px; border-bottom: 1px solid #EEEEEE; }"));
    setRows(rows);
    connect(list_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        if (onSelect_)
            onSelect_(list_->row(item));
    });
}

void ChoiceListPage::setRows(const std::vector<Row>& rows)
{
    list_->clear();
    for (const auto& row : rows) {
        auto* item = new QListWidgetItem(row.mark.isEmpty() ? row.text : row.mark + QStringLiteral("   ") + row.text, list_);
        // The bare text is stored apart from the label: a row shown as "#   Total" is still
        // "Total" for texts() and tapText().
        item->setData(Qt::UserRole, row.text);
        if (row.markImage == QLatin1String("percent"))
            item->setIcon(percentIcon());
        item->setFont(ZizidTheme::bodyText(16).font);
    }
}

QStringList ChoiceListPage::texts() const
{
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        out << list_->item(i)->data(Qt::UserRole).toString();
    return out;
}

bool ChoiceListPage::tapText(const QString& text)
{
    // With equal texts the first row is the one tapped.
    const int row = static_cast<int>(texts().indexOf(text));
    if (row < 0)
        return false;
    auto onSelect = onSelect_; // the page may close while it runs
    if (onSelect)
        onSelect(row);
    return true;
}

} // namespace olp
