/*
 * Shows the route held by the bloc and sends edits straight back to it; the page keeps no copy of
 * its own. When editingRoute delivers a route, showRoute syncs the code field and builds the
 * truck, warehouse and tags parts anew. routeErrors drives showErrors separately, so the
 * validation texts change without touching the inputs. Truck and warehouse are chosen on picker
 * pages pushed on the Navigator, whose callbacks first set the bloc's value and then pop the
 * picker.
 */
#include "pages/routes/EditRoutePage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "blocs/routes/RoutesBloc.h"
#include "models/UIRoute.h"
#include "models/UITruck.h"
#include "models/UIWarehouse.h"
#include "pages/routes/RouteCardRules.h"
#include "ui/Navigator.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/pickers/TrucksPicker.h"
#include "ui/pickers/WarehousePicker.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/ZizidCard.h"

namespace olp {

namespace {

// Starts hidden, because layouts skip hidden widgets: without an error the label takes no room
// under its field.
QLabel* errorLabel(const QString& name)
{
    auto* label = ZizidTheme::label(QString(), ZizidTheme::bodyText(13, 400, QColor(0xFFDB2800)));
    label->setObjectName(name);
    label->setVisible(false);
    return label;
}

// An empty text means no error, so the same call both shows and clears a message.
void setError(QLabel* label, const QString& text)
{
    label->setText(text);
    label->setVisible(!text.isEmpty());
}

// A grey card: "+ <add text>" while empty, else the value with a remove button.
QWidget* choiceCard(const QString& objectName, const QString& value, const QString& addText, std::function<void()> onAdd,
                    std::function<void()> onRemove)
{
    auto* content = new QWidget();
    auto* row = new QHBoxLayout(content);
    row->setContentsMargins(0, 0, 0, 0);
    // The text alone decides the form, and child names derive from objectName: routeTruck gives
    // routeTruckAdd, or routeTruckValue and routeTruckRemove.
    if (value.isEmpty()) {
        auto* add = new QPushButton(QStringLiteral("+  ") + addText);
        add->setObjectName(objectName + QStringLiteral("Add"));
        add->setCursor(Qt::PointingHandCursor);
        add->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 16px; color: black; text-align: left; }"));
        // The button is also the connection's context, so the handler and the callback it copied
        // go away with the button.
        QObject::connect(add, &QPushButton::clicked, add, [onAdd]() { onAdd(); });
        row->addWidget(add, 1);
    } else {
        auto* label = ZizidTheme::label(value, ZizidTheme::bodyText(16, 500, Qt::black));
        label->setObjectName(objectName + QStringLiteral("Value"));
        row->addWidget(label, 1);
        auto* remove = new QPushButton(QStringLiteral("✕"));
        remove->setObjectName(objectName + QStringLiteral("Remove"));
        remove->setCursor(Qt::PointingHandCursor);
        remove->setStyleSheet(QStringLiteral("QPushButton { border: none; font-size: 16px; color: #DB2800; }"));
        QObject::connect(remove, &QPushButton::clicked, remove, [onRemove]() { onRemove(); });
        row->addWidget(remove);
    }
    ZizidCardStyle s;
    s.color = QColor(ZizidTheme::kGrey300);
    s.padding = QMargins(12, 10, 12, 10);
    auto* card = new ZizidCard(content, s);
    card->setObjectName(objectName);
    return card;
}

// Expects the box to have a layout already; the constructor installs one on both boxes. takeAt
// hands over the layout item but leaves its widget alive, so the two are disposed of separately.
void replaceContent(QWidget* box, QWidget* content)
{
    auto* layout = box->layout();
    while (auto* item = layout->takeAt(0)) {
        if (auto* w = item->widget()) {
            // Detaching removes the old card from the box at once, so a search by object name
            // finds the new one. The delete itself is deferred because this can run from a click
            // on a button inside that very card.
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    layout->addWidget(content);
}

} // namespace

EditRoutePage::EditRoutePage(std::shared_ptr<RoutesBloc> routes, QWidget* parent) : QWidget(parent), routes_(std::move(routes))
{
    setObjectName(QStringLiteral("editRoutePage"));
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* body = new QWidget();
    auto* col = new QVBoxLayout(body);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(8);

    col->addWidget(ZizidTheme::label(QStringLiteral("Code"), ZizidTheme::bodyText(17, 500, Qt::black)));
    code_ = new QLineEdit();
    code_->setObjectName(QStringLiteral("routeCode"));
    code_->setPlaceholderText(QStringLiteral("Code"));
    code_->setStyleSheet(QStringLiteral("QLineEdit { border: 1px solid #9E9E9E; border-radius: 4px; padding: 8px; font-size: 16px; }"));
    col->addWidget(code_);
    codeError_ = errorLabel(QStringLiteral("routeCodeError"));
    col->addWidget(codeError_);
    // textEdited reports typing but not setText, so the text showRoute writes into the field does
    // not come back to the bloc as an edit.
    connect(code_, &QLineEdit::textEdited, this, [bloc = routes_](const QString& text) { bloc->changeRouteCode(text); });

    col->addSpacing(8);
    col->addWidget(ZizidTheme::label(QStringLiteral("Truck"), ZizidTheme::bodyText(17, 500, Qt::black)));
    truckBox_ = new QWidget();
    // Constructing the layout with the box as parent installs it there, which is what
    // replaceContent later fetches through layout().
    new QVBoxLayout(truckBox_);
    truckBox_->layout()->setContentsMargins(0, 0, 0, 0);
    col->addWidget(truckBox_);
    truckError_ = errorLabel(QStringLiteral("routeTruckError"));
    col->addWidget(truckError_);

    col->addSpacing(8);
    col->addWidget(ZizidTheme::label(QStringLiteral("Warehouse"), ZizidTheme::bodyText(17, 500, Qt::black)));
    warehouseBox_ = new QWidget();
    new QVBoxLayout(warehouseBox_);
    warehouseBox_->layout()->setContentsMargins(0, 0, 0, 0);
    col->addWidget(warehouseBox_);
    warehouseError_ = errorLabel(QStringLiteral("routeWarehouseError"));
    col->addWidget(warehouseError_);

    col->addSpacing(8);
    auto* tagsContent = new QWidget();
    tagsBox_ = new QVBoxLayout(tagsContent);
    tagsBox_->setContentsMargins(0, 0, 0, 0);
    ZizidCardStyle tagsStyle;
    tagsStyle.shadow = true;
    auto* tagsCard = new ZizidCard(tagsContent, tagsStyle);
    tagsCard->setObjectName(QStringLiteral("routeTagsCard"));
    col->addWidget(tagsCard);
    col->addStretch(1);
    scroll->setWidget(body);
    outer->addWidget(scroll);

    // Listening starts last, when the fields, boxes and labels that showRoute and showErrors write
    // to exist; a value delivered during listen would already find them.
    auto bloc = routes_;
    bloc->editingRoute().listen(this, [this](const std::shared_ptr<UIRoute>&) { showRoute(); });
    bloc->routeErrors().listen(this, [this](const std::optional<std::vector<EditRouteError>>&) { showErrors(); });
}

// Runs for each route the bloc delivers. The code field is kept and updated in place, since it may
// have the focus, while the cards and the tags editor are thrown away and built again.
void EditRoutePage::showRoute()
{
    auto bloc = routes_;
    const auto route = bloc->editingRoute().valueOr(nullptr);
    // Without a route the page is greyed out and keeps its last contents; the lines below may then
    // rely on a non-null route.
    setEnabled(static_cast<bool>(route));
    if (!route)
        return;
    // setText moves the cursor to the end and clears the undo history. Skipping it for equal text
    // lets the user type in the middle: turning AB into AXB leaves the cursor after X when the
    // route comes back with AXB.
    if (code_->text() != route->code) {
        code_->setText(route->code);
        code_->setCursorPosition(static_cast<int>(route->code.size()));
    }
    // The card callbacks hold the page weakly and the bloc by shared pointer, so they can tell
    // when the page is gone.
    QPointer<EditRoutePage> self(this);
    replaceContent(truckBox_, choiceCard(
                                  QStringLiteral("routeTruck"), route->truck ? route->truck->code : QString(), QStringLiteral("Add"),
                                  [self, bloc]() {
                                      Navigator* nav = self ? Navigator::of(self) : nullptr;
                                      if (!nav)
                                          return;
                                      // The picker answers later, when this navigator may no
                                      // longer exist. The truck is set in either case; the pop is
                                      // skipped if the navigator is gone.
                                      QPointer<Navigator> at(nav);
                                      nav->push(new TrucksPicker(TrucksPicker::sync([at, bloc](const std::shared_ptr<UITruck>& truck) {
                                          bloc->setTruck(truck);
                                          if (at)
                                              at->pop();
                                      })));
                                  },
                                  [bloc]() { bloc->clearTruck(); }));
    // Trimming drops the separator when one part is missing: an empty description with code W1
    // gives W1 without leading blanks. With no warehouse the text is empty, which makes the card
    // offer Set Warehouse.
    const QString warehouseText =
        route->warehouse ? (route->warehouse->description + QStringLiteral("  ") + route->warehouse->code).trimmed() : QString();
    replaceContent(warehouseBox_, choiceCard(
                                      QStringLiteral("routeWarehouse"), warehouseText, QStringLiteral("Set Warehouse"),
                                      [self, bloc]() {
                                          Navigator* nav = self ? Navigator::of(self) : nullptr;
                                          if (!nav)
                                              return;
                                          QPointer<Navigator> at(nav);
                                          WarehousePickerOptions options;
                                          options.backButton = true;
                                          nav->push(new WarehousePicker(
                                              [at, bloc](const locations::Location& location) {
                                                  bloc->setWarehouse(
                                                      std::make_shared<UIWarehouse>(UIWarehouse::fromGrpc(location)));
                                                  if (at)
                                                      at->pop();
                                              },
                                              options));
                                      },
                                      [bloc]() { bloc->setWarehouse(nullptr); }));
    // The tags card: the route's tags and the account's route categories.
    while (auto* item = tagsBox_->takeAt(0)) {
        // Same disposal as in replaceContent, written out because this layout takes two widgets,
        // the heading and the editor.
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    tagsBox_->addWidget(ZizidTheme::label(QStringLiteral("Tags"), ZizidTheme::bodyText(17, 500, Qt::black)));
    std::optional<OfferedTags> offered;
    // Until the account's tags have arrived, an empty list goes in here, and the choices are
    // worked out again on the next showRoute.
    const auto choices = routerules::routeTagChoices(bloc->routeTags().valueOr({}), *route);
    offered = choices;
    tagsBox_->addWidget(new TagsEditor(route->tags, offered, [bloc](const TagMap& tags) { bloc->setTags(tags); }));
}

void EditRoutePage::showErrors()
{
    // Two kinds of absence end up as an empty list: a stream with no value yet and a delivered
    // nullopt.
    const auto errors = routes_->routeErrors().valueOr(std::nullopt).value_or(std::vector<EditRouteError>());
    const auto texts = routecard::editorErrorTexts(errors);
    // All three labels are written every time, so a message whose error is gone disappears with
    // the next delivery.
    setError(codeError_, texts.code);
    setError(truckError_, texts.truck);
    setError(warehouseError_, texts.warehouse);
}

} // namespace olp
