#include "pages/commissions/CommisionSubsidyStatePage.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/commissions/RecalculateBloc.h"
#include "pages/commissions/CommissionsAndSubsidiesPage.h"
#include "pages/commissions/RecalculationCreationPage.h"
#include "pages/commissions/RecalculationsPage.h"
#include "ui/EditDialog.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

QString CommisionSubsidyStatePage::rangeText(const QDate& from, const QDate& to)
{
    return from.toString(QStringLiteral("MMM dd, yyyy")) + QLatin1Char('-') + to.toString(QStringLiteral("MMM dd, yyyy"));
}

CommisionSubsidyStatePage::CommisionSubsidyStatePage(QWidget* parent) : ShellPage(parent)
{
    setObjectName(QStringLiteral("commissionsMainPage"));
    newRecalculation_ = new QPushButton(QStringLiteral("New Recalculation"));
    newRecalculation_->setObjectName(QStringLiteral("newRecalculation"));
    newRecalculation_->setCursor(Qt::PointingHandCursor);
    newRecalculation_->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; }")));
    connect(newRecalculation_, &QPushButton::clicked, this, &CommisionSubsidyStatePage::newRecalculation);
    setBar(ZizidTheme::label(QStringLiteral("Commissions and Subsidies"), ZizidTheme::appText(20, Qt::black, 500)), {newRecalculation_});
    auto* content = new QWidget();
    content->setObjectName(QStringLiteral("commissionsBody"));
    content->setAttribute(Qt::WA_StyledBackground);
    content->setStyleSheet(QStringLiteral("#commissionsBody { background: #EEEEEE; }"));
    body_ = new QVBoxLayout(content);
    body_->setContentsMargins(0, 0, 0, 0);
    body_->setSpacing(0);
    auto* header = new QWidget();
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(16, 8, 16, 8);
    row->setSpacing(24);
    const QString labels[3] = {QStringLiteral("Commissions Pay-Tos"), QStringLiteral("Commission Rules"), QStringLiteral("Recalculations")};
    for (int i = 0; i < 3; ++i) {
        tabs_[i] = new QPushButton(labels[i]);
        tabs_[i]->setObjectName(QStringLiteral("commissionsTab"));
        tabs_[i]->setCursor(Qt::PointingHandCursor);
        connect(tabs_[i], &QPushButton::clicked, this, [this, i]() { selectTab(i); });
        row->addWidget(tabs_[i]);
    }
    row->addStretch();
    range_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(14, 500, Qt::white));
    range_->setObjectName(QStringLiteral("commissionsRange"));
    range_->setStyleSheet(ZizidTheme::themed(QStringLiteral("#commissionsRange { background: $brand; color: white; border-radius: 12px; padding: 4px 12px; }")));
    range_->setVisible(false);
    row->addWidget(range_);
    body_->addWidget(header);
    setBody(content);

    blocProvider().recalculateBloc()->recalculationDateRange().listen(this, [this](const std::pair<QDate, QDate>& range) {
        range_->setText(rangeText(range.first, range.second));
        range_->setVisible(selected_ == 2);
    });
    selectTab(0);
}

void CommisionSubsidyStatePage::selectTab(int index)
{
    selected_ = index;
    for (int i = 0; i < 3; ++i)
        tabs_[i]->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; font-size: 16px; color: %1; }")
                                    .arg(i == index ? QStringLiteral("black") : QStringLiteral("#1E88E5")));
    if (page_) {
        body_->removeWidget(page_);
        page_->deleteLater();
    }
    // Each tab's page is built anew.
    switch (index) {
    case 0: {
        auto* label = ZizidTheme::label(QStringLiteral("No Data"), ZizidTheme::bodyText(15, 400, QColor(ZizidTheme::kGrey)));
        label->setAlignment(Qt::AlignCenter);
        label->setObjectName(QStringLiteral("payTosPlaceholder"));
        page_ = label;
        break;
    }
    case 1:
        page_ = new CommissionsAndSubsidiesPage();
        break;
    default:
        page_ = new RecalculationsPage();
        break;
    }
    body_->addWidget(page_, 1);
    range_->setVisible(index == 2 && blocProvider().recalculateBloc()->recalculationDateRange().hasValue());
    newRecalculation_->setVisible(index == 2);
}

void CommisionSubsidyStatePage::newRecalculation()
{
    auto bloc = blocProvider().recalculateBloc();
    bloc->clearData();
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions options;
    options.width = 400;
    std::weak_ptr<RecalculateBloc> weak = bloc;
    options.onDone = [weak, handle]() {
        auto b = weak.lock();
        if (!b || !b->validate())
            return;
        b->upsertRecalculationTaskItem().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new RecalculationCreationPage(), this, std::move(options));
}

} // namespace olp
