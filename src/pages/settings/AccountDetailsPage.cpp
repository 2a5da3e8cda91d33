/*
 * Shows an account as a read-only table with its logo, behind a loading indicator until the bloc
 * delivers the first account. Labels and values come from two parallel lists of the rules module:
 * the constructor makes one row per label, and a delivered account writes its values into those
 * rows by position. The widgets are built once and only refilled. The page function sets the panel
 * in a frame whose bar button opens the editor on the same bloc.
 */
#include "pages/settings/AccountDetailsPage.h"

#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include "documents/DocumentCommon.h"
#include "models/ProtoStrings.h"
#include "pages/settings/AccountDetailsEditor.h"
#include "pages/settings/AccountDetailsRules.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/widgets/NetworkImage.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

using namespace Qt::StringLiterals;

namespace {

QWidget* loadingBox()
{
    auto* box = new QWidget();
    auto* col = new QVBoxLayout(box);
    auto* bar = new QProgressBar();
    bar->setObjectName(u"settingsLoading"_s);
    // An empty range of 0 to 0 turns QProgressBar into a busy indicator with no percentage.
    bar->setRange(0, 0);
    bar->setMaximumWidth(160);
    bar->setTextVisible(false);
    col->addStretch(1);
    col->addWidget(bar, 0, Qt::AlignCenter);
    col->addStretch(1);
    return box;
}

} // namespace

AccountDetailsPanel::AccountDetailsPanel(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"accountDetailsPanel"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    stack_ = new QStackedWidget();
    // The order of the addWidget calls fixes the indexes: 0 is the loading box and 1 the details.
    // isLoading() and showAccount() count on these numbers.
    stack_->addWidget(loadingBox());

    auto* details = new QWidget();
    auto* detailsColumn = new QVBoxLayout(details);
    detailsColumn->setContentsMargins(16, 16, 16, 16);
    detailsColumn->setSpacing(12);
    logo_ = new QLabel();
    logo_->setObjectName(u"accountLogo"_s);
    logo_->setFixedSize(100, 100);
    logo_->setScaledContents(false);
    logo_->setAlignment(Qt::AlignCenter);
    auto* logoCard = new ZizidCard(logo_);
    detailsColumn->addWidget(logoCard, 0, Qt::AlignHCenter);

    auto* table = new QWidget();
    auto* grid = new QVBoxLayout(table);
    grid->setContentsMargins(16, 8, 16, 8);
    grid->setSpacing(0);
    const QStringList& labels = accountDetailsLabels();
    for (int i = 0; i < labels.size(); ++i) {
        auto* row = new QWidget();
        auto* line = new QHBoxLayout(row);
        line->setContentsMargins(0, 12, 0, 12);
        auto* name = new QLabel(labels[i]);
        name->setStyleSheet(u"font-size: 15px;"_s);
        auto* value = new QLabel();
        value->setObjectName(u"accountValue"_s);
        value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        value->setWordWrap(true);
        value->setTextInteractionFlags(Qt::TextSelectableByMouse);
        value->setStyleSheet(u"color: grey; font-size: 15px;"_s);
        // Name and value share the row 2 to 5: of 350 free pixels about 100 go to the name and 250
        // to the value.
        line->addWidget(name, 2);
        line->addWidget(value, 5);
        grid->addWidget(row);
        // Lines stand only between rows, so six labels get five dividers.
        if (i + 1 < labels.size()) {
            auto* divider = new QWidget();
            divider->setFixedHeight(1);
            divider->setStyleSheet(u"background: #E0E0E0;"_s);
            grid->addWidget(divider);
        }
        rows_.push_back({labels[i], value});
    }
    grid->addStretch(1);
    detailsColumn->addWidget(new ZizidCard(table), 1);
    stack_->addWidget(details);
    col->addWidget(stack_);

    // A null account is skipped: the loading box, or the account shown last, stays in place.
    bloc_->accountEditor().account().listen(this, [this](const Shared<accounts::Account>& account) {
        if (account)
            showAccount(*account);
    });
}

bool AccountDetailsPanel::isLoading() const
{
    return stack_->currentIndex() == 0;
}

// Reads the text back from the row's widget. An unknown label gives an empty string, and so does a
// known row that has no text yet.
QString AccountDetailsPanel::value(const QString& label) const
{
    for (const auto& [name, l] : rows_)
        if (name == label)
            return l->text();
    return QString();
}

void AccountDetailsPanel::showAccount(const accounts::Account& account)
{
    // The values are matched to rows_ by index alone, so a label added to the rules needs its
    // value at the same position, or values[i] runs past the end.
    const QStringList values = accountDetailsValues(account);
    for (int i = 0; i < rows_.size(); ++i)
        rows_[i].second->setText(values[i]);
    const QString logo = qs(account.contacts().logo());
    // An empty logo name is passed on as an empty address and does not go through
    // storedImageAddress().
    networkimage::showOn(logo_, logo.isEmpty() ? QString() : storedImageAddress(logo));
    stack_->setCurrentIndex(1);
}

QWidget* makeAccountDetailsPage(std::shared_ptr<SettingsBloc> bloc)
{
    // The button is made without an action because its handler needs the frame, and the frame is
    // built with the button.
    auto* edit = settingsBarAction(u"Edit"_s, {});
    auto* frame = settingsPage(u"Account Details"_s, new AccountDetailsPanel(bloc), edit);
    // With the frame as context object the connection ends when the frame is destroyed, so the
    // handler cannot run with a dangling parent.
    QObject::connect(edit, &QPushButton::clicked, frame, [frame, bloc]() { openAccountEditor(frame, bloc, u"Edit Account Details"_s); });
    return frame;
}

} // namespace olp
