/*
 * Lists the reason codes held by the settings bloc and lets one be deleted after a confirmation.
 * Each list the bloc delivers replaces all the rows, so a row is never updated in place. A row is
 * known only by its position: the index that places it in the layout also finds its text and names
 * the code to delete. The phone page puts the same list widget under a titled bar with an "Add"
 * button.
 */
#include "pages/settings/ReasonCodesPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include "models/UICustomer.h"
#include "pages/settings/EditReasonCodePage.h"
#include "pages/settings/ReasonCodesRules.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/Alerts.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

using namespace Qt::StringLiterals;

ReasonCodesList::ReasonCodesList(std::shared_ptr<SettingsBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"reasonCodes"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    auto* scroll = new QScrollArea();
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto* list = new QWidget();
    rows_ = new QVBoxLayout(list);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(0);
    // This stretch keeps the rows at the top and stays the last item of the layout; the rebuild
    // below counts on it being there.
    rows_->addStretch(1);
    scroll->setWidget(list);
    col->addWidget(scroll);
    bloc_->reasonCodeEditor().reasonCodes().listen(this, [this](const std::vector<UIReasonCode>& codes) {
        // Stops at one item so that the trailing stretch survives. takeAt() gives up the layout
        // item but not its widget, so both are disposed of here; the widget goes through
        // deleteLater() because a click on one of its buttons may still be running.
        while (rows_->count() > 1) {
            QLayoutItem* item = rows_->takeAt(0);
            if (QWidget* w = item->widget())
                w->deleteLater();
            delete item;
        }
        texts_.clear();
        for (int i = 0; i < static_cast<int>(codes.size()); ++i) {
            const auto& code = codes[static_cast<std::size_t>(i)];
            auto* row = new QWidget();
            row->setObjectName(u"reasonCodeItem"_s);
            row->setAttribute(Qt::WA_StyledBackground);
            // A single code is both first and last, so its row gets all four corners rounded.
            const bool first = i == 0;
            const bool last = i + 1 == static_cast<int>(codes.size());
            row->setStyleSheet(u"#reasonCodeItem { background: white; border-bottom: 1px solid #EEEEEE; %1 %2 }"_s.arg(
                first ? u"border-top-left-radius: 8px; border-top-right-radius: 8px;"_s : QString(),
                last ? u"border-bottom-left-radius: 8px; border-bottom-right-radius: 8px;"_s : QString()));
            auto* line = new QHBoxLayout(row);
            line->setContentsMargins(12, 10, 12, 10);
            // The tags make the label show rich text, so the code's own text is escaped; a name
            // holding "<" would otherwise be read as markup. texts_ keeps the unescaped text.
            auto* text = new QLabel(u"<b>"_s + reasonCodeRowText(code).toHtmlEscaped() + u"</b>"_s);
            line->addWidget(text, 1);
            texts_ << reasonCodeRowText(code);
            const QString label = reasonCodeTypeLabel(code);
            if (!label.isEmpty()) {
                // Only a point of sale can get a colour of its own. A warehouse, a truck or a code
                // without a location type gets a grey tag, while a point of sale without a POS
                // type has an empty label and no tag.
                const auto colour = code.locationType == LocationType::pointOfSale ? UIPosType::posTypeToUiColor(code.posType) : std::nullopt;
                auto* tag = new QLabel(label);
                tag->setStyleSheet(u"QLabel { color: white; padding: 2px 8px; border-radius: 4px; background: %1; }"_s.arg(
                    colour ? QColor::fromRgba(*colour).name() : u"grey"_s));
                line->addWidget(tag);
            }
            auto* del = new QPushButton(u"Delete"_s);
            del->setCursor(Qt::PointingHandCursor);
            del->setStyleSheet(ZizidTheme::themed(u"QPushButton { border: none; color: white; background: $brand; padding: 4px 10px; border-radius: 4px; }"_s));
            connect(del, &QPushButton::clicked, this, [this, i]() { askDelete(i); });
            line->addWidget(del);
            // Index i is where the stretch stands at this moment, so the row goes in before it.
            rows_->insertWidget(i, row);
        }
    });
}

QStringList ReasonCodesList::rowTexts() const
{
    return texts_;
}

void ReasonCodesList::askDelete(int row)
{
    // A row outside the current list, or any row of an empty list, opens no dialog.
    if (row < 0 || row >= texts_.size())
        return;
    // The dialog's action holds its own reference to the bloc and does not use this widget.
    auto bloc = bloc_;
    showErrorDialogWithActions(u"Delete the reason code "_s + texts_[row] + u"?"_s, this, {}, [bloc, row]() { bloc->reasonCodeEditor().deleteReasonCode(row); },
                               u"Delete"_s);
}

QWidget* makeReasonCodesPage(std::shared_ptr<SettingsBloc> bloc)
{
    // The button is made before the page it sits on, so it starts with an empty callback; the real
    // handler is connected once the page exists to be passed to the editor.
    auto* add = settingsBarAction(u"Add"_s, {});
    auto* page = settingsPage(u"Reason codes"_s, new ReasonCodesList(bloc), add);
    QObject::connect(add, &QPushButton::clicked, page, [page, bloc]() { openReasonCodeEditor(page, bloc); });
    return page;
}

} // namespace olp
