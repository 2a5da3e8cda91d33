/*
 * Keeps the last snapshot list the bloc delivered and turns it into cards. A new list and a change
 * of the search text both end in rebuild(), which throws the old cards away and makes new ones
 * from the stored list and the current text. The bloc is dereferenced in the constructor, so it
 * must not be null.
 */
#include "pages/reports/EditedReportsPicker.h"

#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/reports/ReportsBloc.h"
#include "pages/reports/ReportCard.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

EditedReportsPicker::EditedReportsPicker(std::shared_ptr<ReportsBloc> bloc, std::function<void(const UIReportSnapshot&)> onSelect, QWidget* parent)
    : QWidget(parent), onSelect_(std::move(onSelect))
{
    setObjectName(QStringLiteral("editedReportsPicker"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#editedReportsPicker { background: #EEEEEE; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(8, 8, 8, 8);
    search_ = new QLineEdit(this);
    search_->setPlaceholderText(QStringLiteral("Search"));
    search_->setClearButtonEnabled(true);
    column->addWidget(search_);
    auto* scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* content = new QWidget(scroll);
    list_ = new QVBoxLayout(content);
    list_->setContentsMargins(8, 8, 8, 8);
    list_->setSpacing(8);
    scroll->setWidget(content);
    column->addWidget(scroll, 1);
    noData_ = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(13, 400, Qt::black), this);
    noData_->setAlignment(Qt::AlignCenter);
    column->addWidget(noData_);
    connect(search_, &QLineEdit::textChanged, this, [this]() { rebuild(); });
    bloc->preset().outPrevTableData().listen(this, [this](const std::optional<std::vector<UIReportSnapshot>>& list) {
        snapshots_ = list;
        rebuild();
    });
    // Gives the page a defined state before any list has arrived: no cards and the label visible.
    rebuild();
}

std::vector<ReportCard*> EditedReportsPicker::cards() const
{
    std::vector<ReportCard*> out;
    // The layout also holds the closing stretch, whose widget() is null; the cast keeps it out of
    // the result.
    for (int i = 0; i < list_->count(); ++i)
        if (auto* card = qobject_cast<ReportCard*>(list_->itemAt(i)->widget()))
            out.push_back(card);
    return out;
}

void EditedReportsPicker::rebuild()
{
    while (auto* item = list_->takeAt(0)) {
        // takeAt() gives up the layout item but leaves its widget alive, so each is disposed of
        // separately. deleteLater() lets a card finish its own tap handler if that tap led here.
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QString text = search_->text().trimmed();
    int shown = 0;
    // No list yet and an empty list look the same: nothing is added and the label shows.
    if (snapshots_)
        for (const auto& s : *snapshots_) {
            if (!text.isEmpty() && s.returnCategories(text).isEmpty())
                continue;
            list_->addWidget(new ReportCard(s, onSelect_));
            ++shown;
        }
    // The loop above took the old stretch out too, so it is added again to keep the cards at the
    // top.
    list_->addStretch(1);
    noData_->setVisible(shown == 0);
}

} // namespace olp
