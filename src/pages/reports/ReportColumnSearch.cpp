/*
 * Shows either chips for the columns of the view or a search field for the chosen column,
 * depending on whether the bloc's search title is empty. User actions go to the bloc, and its view
 * and title streams come back through listeners that store the value and rebuild the widget. The
 * search term travels one way, from the field to the bloc, so clearing has to empty both.
 */
#include "pages/reports/ReportColumnSearch.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "blocs/reports/ReportsBloc.h"
#include "ui/Icons.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"

namespace olp {

ReportColumnSearch::ReportColumnSearch(std::shared_ptr<ReportsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("reportColumnSearch"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 0, 12, 6);
    column->setSpacing(6);
    heading_ = ZizidTheme::label(QStringLiteral("Search By"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this);
    column->addWidget(heading_);
    chips_ = new QWidget(this);
    flow_ = new FlowLayout(chips_, 8);
    flow_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(chips_);
    fieldRow_ = new QWidget(this);
    auto* row = new QHBoxLayout(fieldRow_);
    row->setContentsMargins(0, 0, 0, 0);
    field_ = new QLineEdit(fieldRow_);
    field_->setObjectName(QStringLiteral("searchTerm"));
    field_->setFixedWidth(400);
    field_->addAction(icons::icon(QStringLiteral("search"), QColor(ZizidTheme::kGrey)), QLineEdit::LeadingPosition);
    field_->setStyleSheet(QStringLiteral("QLineEdit { background: #EEEEEE; border: none; border-radius: 16px; padding: 8px 16px; font-size: 14px; color: black; }"));
    auto* remove = new QToolButton(fieldRow_);
    remove->setText(QStringLiteral("✕"));
    remove->setAutoRaise(true);
    remove->setAccessibleName(QStringLiteral("Remove search"));
    row->addWidget(field_);
    row->addWidget(remove);
    row->addStretch(1);
    column->addWidget(fieldRow_);
    connect(field_, &QLineEdit::textChanged, this, [this](const QString& t) { bloc_->layout().changeColumnSearchTerm(t); });
    connect(remove, &QToolButton::clicked, this, &ReportColumnSearch::clear);

    bloc_->query().view().listen(this, [this](const std::vector<UIReportView>& v) {
        views_ = v;
        rebuild();
    });
    bloc_->layout().columnSearchTitle().listen(this, [this](const QString& t) {
        title_ = t;
        rebuild();
    });
    // Gives the widget a defined state before either stream has delivered: with no title and no
    // views, chips and field row are both hidden.
    rebuild();
}

QStringList ReportColumnSearch::chipLabels() const
{
    // Reads the layout rather than the children of chips_, because replaced chips remain children
    // until their deferred deletion runs.
    QStringList out;
    for (int i = 0; i < flow_->count(); ++i)
        if (auto* b = qobject_cast<QPushButton*>(flow_->itemAt(i)->widget()))
            out << b->text();
    return out;
}

void ReportColumnSearch::chooseColumn(const QString& grpcName)
{
    // Only the title is sent; the chips give way to the field in rebuild() once the title stream
    // delivers it.
    bloc_->layout().changeColumnSearchTitle(grpcName);
    field_->setFocus();
}

void ReportColumnSearch::clear()
{
    bloc_->layout().changeColumnSearchTerm(QString());
    bloc_->layout().changeColumnSearchTitle(QString());
    // The empty term has already been sent above; without the blocker, clearing the field would
    // send it again through textChanged.
    const QSignalBlocker quiet(field_);
    field_->clear();
    field_->clearFocus();
}

void ReportColumnSearch::rebuild()
{
    // takeAt() hands over the layout item but not its widget, so both are disposed of here. Hiding
    // comes first because deleteLater() leaves the chip alive until the event loop runs.
    while (auto* item = flow_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->hide();
            w->deleteLater();
        }
        delete item;
    }
    if (title_.isEmpty()) {
        heading_->setText(QStringLiteral("Search By"));
        for (const auto& view : views_) {
            auto* chip = new QPushButton(view.fieldName, chips_);
            chip->setCursor(Qt::PointingHandCursor);
            chip->setStyleSheet(QStringLiteral("QPushButton { background: #EEEEEE; color: black; border: none; border-radius: 14px; padding: 6px 12px; font-size: 12px; font-weight: 500; }"));
            const QString grpcName = view.grpcName;
            // Choosing a column leads to a rebuild that discards the clicked chip, so the call is
            // queued until the chip's click handling has returned. The name is captured by value
            // because views_ may be replaced meanwhile.
            connect(chip, &QPushButton::clicked, this, [this, grpcName]() {
                QMetaObject::invokeMethod(this, [this, grpcName]() { chooseColumn(grpcName); }, Qt::QueuedConnection);
            });
            flow_->addWidget(chip);
        }
        chips_->setVisible(!views_.empty());
        fieldRow_->hide();
        return;
    }
    // A column that left the view keeps its address as its name.
    QString name = title_;
    for (const auto& view : views_)
        if (view.grpcName == title_)
            name = view.fieldName;
    heading_->setText(QStringLiteral("Search By ") + name);
    chips_->hide();
    fieldRow_->show();
}

} // namespace olp
