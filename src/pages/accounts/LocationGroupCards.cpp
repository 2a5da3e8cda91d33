/*
 * Draws a customer's location and its points of sale as cards. The compact card only lists codes,
 * while the details card builds one PosCard for each point of sale in its group. The cards take
 * their texts at construction and do not follow later changes. Clicks lead out in two ways: a
 * PosCard goes through the shared page openers, and "Edit Location" puts the customer and location
 * into the customers bloc and opens the editor on it. The dialog then closes only after a
 * successful upload.
 */
#include "pages/accounts/LocationGroupCards.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/BlocProvider.h"
#include "blocs/customers/CustomersBloc.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "pages/accounts/EditLocationPage.h"
#include "ui/EditDialog.h"
#include "ui/cards/LocationCards.h"
#include "ui/shell/PageOpeners.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "ui/widgets/NetworkImage.h"
#include "utils/platform/Platform.h"

namespace olp {

// pos must not be null: the constructor reads it throughout, and a click reads its id later.
PosCard::PosCard(std::shared_ptr<UIPos> pos, QWidget* parent) : QWidget(parent), pos_(std::move(pos))
{
    setObjectName(QStringLiteral("posCard"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#posCard { background: white; border-radius: 16px; border: 1px solid #E0E0E0; }"));
    setFixedWidth(220);
    setCursor(Qt::PointingHandCursor);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 8);
    col->setSpacing(4);
    auto* picture = new QLabel(this);
    picture->setFixedSize(220, 140);
    picture->setAlignment(Qt::AlignCenter);
    // Scaling applies to pictures only, stretching them to the 220 by 140 area; without a URL the
    // label shows text instead.
    picture->setScaledContents(!pos_->referenceImageUrl.isEmpty());
    if (pos_->referenceImageUrl.isEmpty()) {
        picture->setText(QStringLiteral("No Photo"));
        picture->setStyleSheet(QStringLiteral("color: #9E9E9E; font-size: 16px; font-weight: 500;"));
    } else {
        networkimage::showOn(picture, pos_->referenceImageUrl);
    }
    col->addWidget(picture);
    // An active point of sale shows its product level as a rounded percentage, so a level of 0.456
    // gives "46 %" after the code. An inactive one shows "Inactive" whatever its level.
    auto* code = ZizidTheme::label(pos_->code + (pos_->active ? QStringLiteral("  %1 %").arg(qRound(pos_->productLevel * 100))
                                                              : QStringLiteral("  Inactive")),
                                   ZizidTheme::bodyText(15, 500, Qt::black), this);
    code->setContentsMargins(8, 0, 8, 0);
    col->addWidget(code);
    auto* title = ZizidTheme::label(pos_->title, ZizidTheme::bodyText(16, 500, Qt::black), this);
    title->setContentsMargins(8, 0, 8, 0);
    col->addWidget(title);
    // The current time comes from the platform's clock, so the text is worked out against that
    // clock and stays as it was when the card was built.
    const QString activity = customersrules::lastActivityText(pos_->lastVisitDate, pos_->lastRemoteDexAt,
                                                              Platform::instance().clock().now().toLocalTime());
    // The label is made even when there is no activity and is then hidden, so activityText() can
    // read it without a null check.
    activity_ = ZizidTheme::label(activity, ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this);
    activity_->setContentsMargins(8, 0, 8, 0);
    activity_->setVisible(!activity.isEmpty());
    col->addWidget(activity_);
}

QString PosCard::activityText() const
{
    return activity_->text();
}

void PosCard::mouseReleaseEvent(QMouseEvent* event)
{
    // A left button released outside the card does nothing, which lets the user drag off to
    // cancel. A click also has no effect while no opener is set.
    if (event->button() == Qt::LeftButton && rect().contains(event->pos()))
        if (const auto& open = pageOpeners().openPointOfSale)
            open(this, pos_->id);
    QWidget::mouseReleaseEvent(event);
}

CompactLocationGroupCard::CompactLocationGroupCard(const LocationGroup& group, const std::vector<int>& filterPosIds, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("compactLocationCard"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#compactLocationCard { background: #F5F5F5; border-radius: 10px; }"));
    setFixedSize(230, 96);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(10, 8, 10, 8);
    col->setSpacing(2);
    col->addWidget(ZizidTheme::label(group.location ? qs(group.location->title()) : QString(), ZizidTheme::bodyText(15, 600, Qt::black),
                                     this));
    // An empty filter lets all points of sale through; otherwise only those whose id is in the
    // filter are listed, in the group's order.
    for (const auto& pos : group.poses)
        if (filterPosIds.empty() || std::find(filterPosIds.begin(), filterPosIds.end(), pos->id) != filterPosIds.end())
            codes_ << pos->code;
    // At most six codes are written out and the rest are counted: nine codes give the first six
    // followed by " +3", while exactly six get no suffix. codes_ itself keeps the full list.
    QString codes = codes_.mid(0, 6).join(QStringLiteral(", "));
    if (codes_.size() > 6)
        codes += QStringLiteral(" +") + QString::number(codes_.size() - 6);
    auto* list = ZizidTheme::label(codes, ZizidTheme::bodyText(13, 400, QColor(ZizidTheme::kGrey700)), this);
    list->setWordWrap(true);
    col->addWidget(list);
    col->addStretch();
}

// The group is copied, so the card does not depend on the caller's object afterwards. groupIndex
// is handed on to the bloc when the location is edited, so it has to be the group's place as the
// bloc counts it.
LocationGroupDetailsCard::LocationGroupDetailsCard(std::shared_ptr<UICustomer> customer, const LocationGroup& group, int groupIndex,
                                                   QWidget* parent)
    : QWidget(parent), customer_(std::move(customer)), group_(group), groupIndex_(groupIndex)
{
    setObjectName(QStringLiteral("locationDetailsCard"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#locationDetailsCard { background: white; border-radius: 16px; }"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 12, 16, 12);
    col->setSpacing(6);
    auto* top = new QHBoxLayout();
    auto* texts = new QVBoxLayout();
    const customers::Location location = group_.location.value_or(customers::Location());
    texts->addWidget(ZizidTheme::label(qs(location.title()), ZizidTheme::bodyText(18, 600, Qt::black), this));
    texts->addWidget(ZizidTheme::label(customerLocationAddressLine(location), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this));
    // The contact line appears when there is a name or an e-mail.
    if (location.has_contacts() && (!location.contacts().name().empty() || !location.contacts().email().empty())) {
        QStringList contact{qs(location.contacts().name()), qs(location.contacts().email())};
        // Dropping the empty part avoids a stray comma: with only an e-mail the line is "Contact:
        // " and that address.
        contact.removeAll(QString());
        texts->addWidget(ZizidTheme::label(QStringLiteral("Contact: ") + contact.join(QStringLiteral(", ")),
                                           ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey700)), this));
    }
    top->addLayout(texts, 1);
    col->addLayout(top);
    // A customer with id 0 gets no edit button, and edit_ is not set here.
    if (customer_->id != 0) {
        auto* edit = new QPushButton(QStringLiteral("Edit Location"), this);
        edit->setObjectName(QStringLiteral("editLocation"));
        edit->setCursor(Qt::PointingHandCursor);
        edit->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { color: $brand; border: 1px solid $grey300; border-radius: 8px; "
                                                              "padding: 4px 10px; font-size: 14px; font-weight: 500; background: white; }")));
        connect(edit, &QPushButton::clicked, this, [this]() { editLocation(); });
        top->addWidget(edit, 0, Qt::AlignTop);
        edit_ = edit;
    }
    auto* flowBox = new QWidget(this);
    auto* flow = new FlowLayout(flowBox, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    // The cards are children of flowBox, which owns them; cards_ only points to them.
    for (const auto& pos : group_.poses) {
        auto* card = new PosCard(pos, flowBox);
        flow->addWidget(card);
        cards_ << card;
    }
    if (group_.poses.empty())
        col->addWidget(ZizidTheme::label(QStringLiteral("No POS"), ZizidTheme::bodyText(14, 400, QColor(ZizidTheme::kGrey)), this));
    col->addWidget(flowBox);
}

void LocationGroupDetailsCard::editLocation()
{
    const auto bloc = blocProvider().customers();
    // Both selections come before the page is built, because EditLocationPage reads the edited
    // location in its constructor.
    bloc->selectCustomerToEdit(customer_);
    bloc->selectLocationToEdit(group_.location, groupIndex_);
    EditDialogOptions options;
    options.titleText = QStringLiteral("Edit Location");
    auto handle = std::make_shared<EditDialogHandle>();
    // The dialog stays open when saveLocation returns false, in which case nothing is uploaded,
    // and also when the upload reports failure, so the user can correct the entries and try again.
    // The handle is shared because it is filled only when showEditDialog returns, after this
    // callback has been made.
    options.onDone = [bloc, handle]() {
        if (!bloc->saveLocation(false))
            return;
        bloc->uploadLocation().then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    *handle = showEditDialog(new EditLocationPage(bloc, false), this, std::move(options));
}

} // namespace olp
