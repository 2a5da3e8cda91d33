/*
 * Shows a small panel that generates one day's pick orders for a set of routes and can go on to
 * write them to a PDF. Pressing the button leads to create(), which locks it and chooses runPdf()
 * or runGeneration() by the checkbox. Both work through the functions in steps_, whose futures may
 * finish after the panel is gone, so the continuations hold QPointers and copies instead of using
 * the members directly. The PDF path runs in a fixed order: generate, list the day's orders, load
 * the full ones, close the panel, write the document.
 */
#include "pages/visits/CreatePickOrdersDialog.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/warehouses/PickOrderEditingRules.h"
#include "blocs/warehouses/PickOrdersBloc.h"
#include "documents/PickOrderPdf.h"
#include "ui/Alerts.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/BarrierDialog.h"
#include "utils/DateText.h"
#include "utils/Logger.h"

namespace olp {

namespace {

const QString kGenerateError = QStringLiteral("Generate Pick Orders on day error");

// Null routes and routes without an id are left out, so the result can be shorter than the input.
// It can also be empty, and the callers pass an empty list on to generate as it is.
std::vector<int> createPickOrdersRouteIds(const UIRouteList& routes)
{
    std::vector<int> ids;
    for (const auto& route : routes)
        if (route && route->id)
            ids.push_back(*route->id);
    return ids;
}

} // namespace

CreatePickOrdersSteps CreatePickOrdersSteps::fromBloc(std::shared_ptr<PickOrdersBloc> pickOrders)
{
    CreatePickOrdersSteps s;
    // Each of the three bloc lambdas holds its own shared_ptr, so the bloc stays alive as long as
    // some copy of the steps does, including the copy runPdf() keeps for a pending chain.
    s.generate = [pickOrders](const std::vector<int>& routeIds, const QDateTime& date) {
        return pickOrders->generateRoutePickOrders(routeIds, date);
    };
    s.dayOrders = [pickOrders](const QDateTime& date) { return pickOrders->getListPickOrders(date); };
    s.fullOrders = [pickOrders](const std::vector<int>& ids) { return pickOrders->getListFullPickOrdersByIds(ids); };
    s.writePdf = [](const std::vector<UIPickOrderPtr>& orders) { return createPickOrdersPdf(orders); };
    return s;
}

QString CreatePickOrdersDialog::dateText(const QDateTime& date)
{
    return datetext::formatMmDdYyyy(date);
}

CreatePickOrdersDialog::CreatePickOrdersDialog(const QDateTime& date, UIRouteList routes, std::vector<int> pointOfSaleIds,
                                               CreatePickOrdersSteps steps, QWidget* parent)
    : QWidget(parent), date_(date), routes_(std::move(routes)), pointOfSaleIds_(std::move(pointOfSaleIds)), steps_(std::move(steps)),
      context_(parent)
{
    setObjectName(QStringLiteral("createPickOrdersDialog"));
    setFixedSize(kWidth, kHeight);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(16, 12, 16, 12);
    column->setSpacing(8);

    auto* title = new QLabel(QStringLiteral("Generate Missing Pick Orders on ") + dateText(date_), this);
    title->setObjectName(QStringLiteral("createPickOrdersTitle"));
    ZizidTheme::appText(15, Qt::black, 600).applyTo(title);
    title->setWordWrap(true);
    column->addWidget(title);

    createPdfBox_ = new QCheckBox(QStringLiteral("Create Pick Orders PDF on ") + dateText(date_), this);
    createPdfBox_->setChecked(true);
    ZizidTheme::appText(14, Qt::black, 400).applyTo(createPdfBox_);
    column->addWidget(createPdfBox_);

    auto* rule = new QFrame(this);
    rule->setFrameShape(QFrame::HLine);
    rule->setFixedHeight(1);
    rule->setStyleSheet(ZizidTheme::themed(QStringLiteral("background: $grey300; border: none;")));
    column->addWidget(rule);

    createButton_ = new QPushButton(QStringLiteral("Create"), this);
    createButton_->setFlat(true);
    createButton_->setCursor(Qt::PointingHandCursor);
    ZizidTheme::appText(17, ZizidTheme::brand(), 600).applyTo(createButton_);
    connect(createButton_, &QPushButton::clicked, this, [this] { create(); });
    column->addWidget(createButton_, 0, Qt::AlignHCenter);
}

BarrierDialog* CreatePickOrdersDialog::open(QWidget* context, const QDateTime& date, const UIRouteList& routes,
                                            const std::vector<int>& pointOfSaleIds, CreatePickOrdersSteps steps)
{
    auto* content = new CreatePickOrdersDialog(date, routes, pointOfSaleIds, std::move(steps));
    // The constructor got no parent here, so context_ is still null at this point. It has to be
    // set before the user can press Create, because both runs copy it when they start.
    content->context_ = context;
    auto* dialog = new BarrierDialog(context, content, QSize(kWidth, kHeight));
    dialog->setObjectName(QStringLiteral("createPickOrdersBarrier"));
    dialog->present();
    return dialog;
}

bool CreatePickOrdersDialog::createPdf() const
{
    return createPdfBox_->isChecked();
}

void CreatePickOrdersDialog::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath box;
    // Only the rounded shape is filled; the corners outside the 10-pixel radius are left unpainted
    // by this widget.
    box.addRoundedRect(QRectF(rect()), 10, 10);
    p.fillPath(box, Qt::white);
}

void CreatePickOrdersDialog::closeDialog()
{
    // The barrier may be any ancestor, not just the direct parent, so the whole chain is searched.
    // Accepting the barrier ends the dialog as a unit; a panel used without one closes itself
    // instead.
    for (QWidget* w = parentWidget(); w; w = w->parentWidget()) {
        if (auto* barrier = qobject_cast<BarrierDialog*>(w)) {
            barrier->accept();
            return;
        }
    }
    close();
}

void CreatePickOrdersDialog::alert(const QString& text)
{
    // context_ becomes null by itself when that widget is destroyed, and only then, or when none
    // was given, does the panel serve as the alert's parent.
    showPdfErrorDialog(context_ ? context_.data() : this, text);
}

void CreatePickOrdersDialog::create()
{
    // The button's enabled state doubles as the busy flag. It is set back only when generation in
    // runPdf() answers false; the other outcomes close the panel.
    if (!createButton_->isEnabled())
        return;
    createButton_->setEnabled(false);
    if (createPdf())
        runPdf();
    else
        runGeneration();
}

void CreatePickOrdersDialog::runGeneration()
{
    QPointer<CreatePickOrdersDialog> self(this);
    // Copied apart from self because an alert may still be due on the page after the panel, and
    // context_ with it, has been destroyed.
    QPointer<QWidget> context = context_;
    // Logs even if both widgets are gone, then closes the panel before raising the alert, so the
    // alert belongs to the page underneath.
    auto fail = [self, context](const QString& detail) {
        consolePrint(QStringLiteral("createPickOrdersOnDayReport error ") + detail);
        if (self)
            self->closeDialog();
        if (context)
            showPdfErrorDialog(context, kGenerateError);
    };
    // Calling an empty std::function would throw, so an absent step is handled as an ordinary
    // failure.
    if (!steps_.generate) {
        fail(QStringLiteral("no generation"));
        return;
    }
    steps_.generate(createPickOrdersRouteIds(routes_), date_)
        .then(
            [self, context](bool generated) {
                if (self)
                    self->closeDialog();
                // A false answer is not an error in the future, so it skips the log line but shows
                // the same alert. A true answer just closes the panel.
                if (!generated && context)
                    showPdfErrorDialog(context, kGenerateError);
            },
            [fail](const rx::Error& e) { fail(rx::errorMessage(e)); });
}

void CreatePickOrdersDialog::runPdf()
{
    QPointer<CreatePickOrdersDialog> self(this);
    QPointer<QWidget> context = context_;
    auto fail = [self, context](const rx::Error& e) {
        consolePrint(QStringLiteral("createPickOrdersOnDayReport error ") + rx::errorMessage(e));
        if (self)
            self->closeDialog();
        if (context)
            showPdfErrorDialog(context, kGenerateError);
    };
    // All four steps are checked before the first one runs; otherwise orders could be generated
    // and the chain then break at a later step.
    if (!steps_.generate || !steps_.dayOrders || !steps_.fullOrders || !steps_.writePdf) {
        fail(std::make_exception_ptr(std::runtime_error("the pick-order steps are missing")));
        return;
    }
    // The date, the ids and the steps are copied into the chain, so once generation has succeeded
    // the loading and writing go on even if the panel is destroyed meanwhile.
    const QDateTime date = date_;
    const std::vector<int> posIds = pointOfSaleIds_;
    auto steps = steps_;
    steps_.generate(createPickOrdersRouteIds(routes_), date)
        .then(
            [self, context, steps, date, posIds, fail](bool generated) {
                if (!generated) {
                    // The dialog stays open for another try.
                    if (self) {
                        // create() returns early while the button is disabled, so another try
                        // depends on this line.
                        self->createButton_->setEnabled(true);
                        self->alert(QStringLiteral("Pick Orders PDF File creating error"));
                    }
                    return;
                }
                // The day's list is not limited to the chosen points of sale, so it is narrowed to
                // their order ids before the full orders are loaded. The map callback itself
                // returns a future, and the next step receives the loaded orders, not that future.
                steps.dayOrders(date)
                    .map([steps, posIds](const std::vector<pick_orders::PickOrder>& day) {
                        return steps.fullOrders(pickOrderIdsOfPointsOfSale(day, posIds));
                    })
                    .then(
                        [self, context, steps](const std::vector<UIPickOrderPtr>& orders) {
                            // The panel closes before the document is written, so from here on
                            // messages can only go to the context widget.
                            if (self)
                                self->closeDialog();
                            // With no matching orders no document is written, but the generation
                            // that came before stays done.
                            if (orders.empty()) {
                                if (context)
                                    showPdfErrorDialog(context, QStringLiteral("No Pick Orders on selected routes"));
                                return;
                            }
                            // This future is not returned to the outer chain, so the outer fail
                            // handler would not see a writing error; it needs a handler of its
                            // own.
                            steps.writePdf(orders).then([](const rx::Unit&) {},
                                                        [context](const rx::Error& e) {
                                                            consolePrint(QStringLiteral("createPickOrdersOnDayReport error ") +
                                                                         rx::errorMessage(e));
                                                            if (context)
                                                                showPdfErrorDialog(context, kGenerateError);
                                                        });
                        },
                        fail);
            },
            fail);
}

} // namespace olp
