/*
 * Lays out a tax as a heading block above a table of its rules. The table has one column per sale
 * type and one row per entry of taxmatrix::rows, and taxmatrix also decides which rule belongs in
 * a cell and how it reads. Everything is copied into labels during construction, so the tax is not
 * needed afterwards, and a changed tax needs a new widget.
 */
#include "pages/taxes/TaxInfoWidget.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pages/taxes/TaxRuleMatrixRules.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

TaxInfoWidget::TaxInfoWidget(const UITax& tax, QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("taxInfo"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#taxInfo { background: white; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 8);
    col->setSpacing(0);

    auto* head = new QWidget();
    auto* headCol = new QVBoxLayout(head);
    headCol->setContentsMargins(16, 12, 16, 12);
    headCol->setSpacing(2);
    auto* code = ZizidTheme::label(tax.code, ZizidTheme::bodyText(16, 700, Qt::black));
    code->setObjectName(QStringLiteral("taxInfoCode"));
    headCol->addWidget(code);
    // An empty description gets no label, so it leaves no blank line in the heading.
    if (!tax.description.isEmpty())
        headCol->addWidget(ZizidTheme::label(tax.description, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey))));
    auto* includes = ZizidTheme::label(tax.priceIncludesTax ? QStringLiteral("Price Includes Tax") : QStringLiteral("Price Does Not Include Tax"),
                                       ZizidTheme::bodyText(14, 400, Qt::black));
    includes->setObjectName(QStringLiteral("taxInfoIncludes"));
    headCol->addWidget(includes);
    col->addWidget(head);

    auto* matrix = new QWidget();
    auto* grid = new QGridLayout(matrix);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setSpacing(0);
    // Header, row label and value cells all come from here, so they share the same padding and the
    // grid lines up without spacing of its own.
    auto cell = [](const QString& text, int weight, const QString& background) {
        auto* l = ZizidTheme::label(text, ZizidTheme::bodyText(14, weight, Qt::black));
        l->setContentsMargins(12, 6, 12, 6);
        l->setAutoFillBackground(false);
        l->setStyleSheet(QStringLiteral("background: %1;").arg(background));
        return l;
    };
    const QString band = QStringLiteral("#EEEEEE");
    // The empty corner cell carries the header shade over the column of row labels.
    grid->addWidget(cell(QString(), 600, band), 0, 0);
    const auto& columns = taxmatrix::saleTypes();
    // Grid column 0 belongs to the row labels, so sale type c sits in column c + 1.
    for (int c = 0; c < columns.size(); ++c)
        grid->addWidget(cell(columns[c], 600, band), 0, c + 1);
    const auto rows = taxmatrix::rows(tax);
    for (std::size_t r = 0; r < rows.size(); ++r) {
        const QString shade = r % 2 ? QStringLiteral("#F5F5F5") : QStringLiteral("white");
        const int line = static_cast<int>(r) + 1;
        auto* label = cell(rows[r].label, 500, shade);
        label->setObjectName(QStringLiteral("taxInfoRow"));
        grid->addWidget(label, line, 0);
        for (int c = 0; c < columns.size(); ++c) {
            const auto rule = taxmatrix::cellRule(tax, rows[r], columns[c]);
            // A row without a rule for this sale type still gets an empty cell, since the row's
            // shade is painted by its cells.
            auto* value = cell(rule ? taxmatrix::cellText(*rule) : QString(), 400, shade);
            value->setObjectName(QStringLiteral("taxInfoCell"));
            grid->addWidget(value, line, c + 1);
        }
    }
    // The bound is inclusive to take in the label column: three sale types make columns 0 to 3,
    // all with equal stretch.
    for (int c = 0; c <= columns.size(); ++c)
        grid->setColumnStretch(c, 1);
    col->addWidget(matrix);
}

} // namespace olp
