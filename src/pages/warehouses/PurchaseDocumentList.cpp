/*
 * Lays out a search field and a button above a table, with an empty text in the table's place when
 * hasAny reports nothing. Typing and header taps both end in refresh(), which asks the inputs_
 * callbacks for rows matching the current search text, sort key and direction. The widget stores
 * no documents, so a change in them shows at the next refresh().
 */
#include "pages/warehouses/PurchaseDocumentList.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/inputs/AppSearchBar.h"
#include "ui/table/AppTable.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

PurchaseDocumentList::PurchaseDocumentList(Inputs inputs, QWidget* parent)
    : QWidget(parent), inputs_(std::move(inputs)), sortKey_(inputs_.firstSortKey)
{
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(12, 8, 12, 8);
    col->setSpacing(8);
    auto* top = new QHBoxLayout();
    search_ = new AppSearchBar();
    search_->setObjectName(QStringLiteral("documentSearch"));
    search_->setConstantWidth(300);
    top->addWidget(search_);
    top->addStretch(1);
    auto* add = new QPushButton(inputs_.newText);
    add->setObjectName(QStringLiteral("newDocument"));
    add->setFixedSize(200, 35);
    add->setCursor(Qt::PointingHandCursor);
    add->setStyleSheet(QStringLiteral("QPushButton { background: #02FF86; border: none; border-radius: 8px; color: black; font-size: 16px; }"));
    connect(add, &QPushButton::clicked, this, [this]() {
        if (inputs_.onNew)
            inputs_.onNew();
    });
    top->addWidget(add);
    col->addLayout(top);
    empty_ = ZizidTheme::label(inputs_.emptyText, ZizidTheme::bodyText(16, 400, QColor(ZizidTheme::kGrey)));
    empty_->setObjectName(QStringLiteral("documentsEmpty"));
    empty_->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    empty_->setContentsMargins(0, 150, 0, 0);
    col->addWidget(empty_, 1);
    // The header callback is handed away to the titles, so it holds a guarded pointer: a call
    // after this list is destroyed does nothing.
    QPointer<PurchaseDocumentList> self(this);
    table_ = new AppTable(inputs_.titles([self](int key) {
                              if (self)
                                  self->sortBy(key);
                          }),
                          {});
    table_->setObjectName(QStringLiteral("documentsTable"));
    col->addWidget(table_, 1);
    connect(search_->lineEdit(), &QLineEdit::textChanged, this, [this]() { refresh(); });
    refresh();
}

void PurchaseDocumentList::sortBy(int key)
{
    sortKey_ = key;
    // ascending_ starts false, so the first tap sorts ascending, and a tap on another header next
    // sorts that one descending.
    ascending_ = !ascending_;
    refresh();
}

void PurchaseDocumentList::refresh()
{
    // This asks about the documents as a whole, not the search result: a search without a match
    // leaves an empty table, not the empty text.
    const bool any = inputs_.hasAny && inputs_.hasAny();
    empty_->setVisible(!any);
    table_->setVisible(any);
    table_->setRows(any ? inputs_.rows(search_->lineEdit()->text(), sortKey_, ascending_) : AppTableRows());
}

} // namespace olp
