#include "pages/reports/EditedReportsPicker.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/ReportsBloc.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

QString reportCardTime(const UIReportSnapshot& snapshot)
{
    return snapshot.createdAt ? snapshot.createdAt->toLocalTime().toString(QStringLiteral("MM-dd-yyyy HH:mm")) : QString();
}

ReportCard::ReportCard(const UIReportSnapshot& snapshot, std::function<void(const UIReportSnapshot&)> onTap, QWidget* parent)
    : QWidget(parent), snapshot_(snapshot), onTap_(std::move(onTap))
{
    setObjectName(QStringLiteral("reportCard"));
    setAttribute(Qt::WA_StyledBackground);
    setCursor(Qt::PointingHandCursor);
    setFixedHeight(56);
    setStyleSheet(QStringLiteral("#reportCard { background: white; border-radius: 8px; border: 1px solid #E0E0E0; }"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(16, 0, 16, 0);
    row->addWidget(ZizidTheme::label(QStringLiteral("Report "), ZizidTheme::bodyText(14, 600, Qt::black), this));
    time_ = ZizidTheme::label(reportCardTime(snapshot), ZizidTheme::bodyText(14, 500, Qt::black), this);
    row->addWidget(time_);
    row->addStretch(1);
}

QString ReportCard::text() const
{
    return QStringLiteral("Report ") + time_->text();
}

void ReportCard::tap()
{
    auto onTap = onTap_; // the picker closes with the card
    if (onTap)
        onTap(snapshot_);
}

void ReportCard::mouseReleaseEvent(QMouseEvent* event)
{
    QWidget::mouseReleaseEvent(event);
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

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
    rebuild();
}

std::vector<ReportCard*> EditedReportsPicker::cards() const
{
    std::vector<ReportCard*> out;
    for (int i = 0; i < list_->count(); ++i)
        if (auto* card = qobject_cast<ReportCard*>(list_->itemAt(i)->widget()))
            out.push_back(card);
    return out;
}

void EditedReportsPicker::rebuild()
{
    while (auto* item = list_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    const QString text = search_->text().trimmed();
    int shown = 0;
    if (snapshots_)
        for (const auto& s : *snapshots_) {
            if (!text.isEmpty() && s.returnCategories(text).isEmpty())
                continue;
            list_->addWidget(new ReportCard(s, onSelect_));
            ++shown;
        }
    list_->addStretch(1);
    noData_->setVisible(shown == 0);
}

} // namespace olp
