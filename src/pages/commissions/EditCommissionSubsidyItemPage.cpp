/*
 * Edits the calculation basis and rate of one commission item. The working copy lives in the
 * bloc's ruleEdit: typed text and the chosen basis are sent there, and the page redraws its labels
 * and error from the two streams it listens to. Done asks the bloc to save and closes the page
 * just when that succeeds. The basis row pushes the rate type picker, whose choice comes back
 * through the bloc and not directly to the page.
 */
#include "pages/commissions/EditCommissionSubsidyItemPage.h"

#include <algorithm>

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "blocs/commissions/CommissionSubsidyBloc.h"
#include "pages/commissions/CommissionEditorWidgets.h"
#include "pages/commissions/CommissionRatesRules.h"
#include "pages/commissions/CommissionSubsidyRateTypePicker.h"
#include "ui/Icons.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// The item passed in serves just to fill the rate field. Basis, errors and saving go by the bloc's
// own edited item, which this constructor does not set, so the caller must see that both are the
// same.
EditCommissionSubsidyItemPage::EditCommissionSubsidyItemPage(std::shared_ptr<CommissionSubsidyBloc> bloc, const QString& title,
                                                             UICommissionSubsidyItemPtr item, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editCommissionSubsidyItemPage"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QStringLiteral("#editCommissionSubsidyItemPage { background: #EEEEEE; border-radius: 8px; }"));
    // The page itself owns a share of the bloc through bloc_; the field's callback gets a weak
    // pointer and so adds no owner.
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc_;
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 16);
    col->addWidget(commissionPanelHeader(this, title));
    auto* body = new QVBoxLayout();
    body->setContentsMargins(16, 8, 16, 0);
    body->setSpacing(12);

    auto* basis = new CommissionTappable([this]() { openRateTypes(); });
    basis->setObjectName(QStringLiteral("commissionRateTypeRow"));
    basis->setAttribute(Qt::WA_StyledBackground);
    basis->setStyleSheet(QStringLiteral("#commissionRateTypeRow { background: white; border-radius: 6px; }"));
    auto* basisRow = new QHBoxLayout(basis);
    basisRow->addWidget(ZizidTheme::label(QStringLiteral("Calculation basis"), ZizidTheme::bodyText(15, 400, Qt::black)), 1);
    rateType_ = ZizidTheme::label(QString(), ZizidTheme::bodyText(15, 400, Qt::black));
    rateType_->setObjectName(QStringLiteral("commissionRateTypeText"));
    basisRow->addWidget(rateType_);
    basisRow->addWidget(ZizidTheme::label(QStringLiteral("\u203A"), ZizidTheme::bodyText(18, 600, QColor(ZizidTheme::kGrey))));
    body->addWidget(basis);

    AppTextFieldOptions options;
    options.labelText = QStringLiteral("Rate");
    options.suffixText = QStringLiteral("%");
    options.keyboardType = AppKeyboardType::number;
    // The formatter replaces the new text with the part leadingRateText keeps. That may be
    // shorter, so both selection ends are pulled back to its length: with 4 characters kept and
    // the cursor at 6, the cursor moves to 4. Otherwise the selection would point past the end of
    // the text.
    options.inputFormatters.push_back([](const EditValue&, const EditValue& newValue) {
        EditValue kept = newValue;
        kept.text = commissionrates::leadingRateText(newValue.text);
        const int size = static_cast<int>(kept.text.size());
        kept.selectionStart = std::min(kept.selectionStart, size);
        kept.selectionEnd = std::min(kept.selectionEnd, size);
        return kept;
    });
    options.onChanged = [weak](const QString& text) {
        if (auto b = weak.lock())
            b->ruleEdit().changeCommissionSubsidyItemRate(text);
    };
    rate_ = new AppTextField(options);
    rate_->setObjectName(QStringLiteral("commissionRateField"));
    // A missing item or one without a rate leaves the field empty. A rate of 7.5 appears as "7.50"
    // with the cursor at 4, so typing goes on at the end; further decimals are rounded in the
    // display.
    if (item && item->rate) {
        const QString text = QString::number(*item->rate, 'f', 2);
        rate_->setText(text);
        if (rate_->lineEdit())
            rate_->lineEdit()->setCursorPosition(static_cast<int>(text.size()));
    }
    body->addWidget(rate_);

    auto* done = new QPushButton(icons::icon(QStringLiteral("check"), Qt::white), QStringLiteral("Done"));
    done->setObjectName(QStringLiteral("commissionItemDone"));
    done->setMinimumHeight(44);
    done->setCursor(Qt::PointingHandCursor);
    done->setStyleSheet(ZizidTheme::themed(QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 6px; font-size: 16px; }")));
    connect(done, &QPushButton::clicked, this, &EditCommissionSubsidyItemPage::done);
    body->addWidget(done);
    body->addStretch(1);
    col->addLayout(body, 1);

    // Sole place where current_ is set, so the row, the field's label and its suffix follow the
    // bloc. With no edited item the basis text is blank and the field falls back to "Rate" and
    // "%", since an empty optional does not equal perUnitAmount. The listener uses rate_ and
    // rateType_, so it is attached after both exist.
    bloc_->ruleEdit().editedCommissionSubsidyItem().listen(this, [this](const UICommissionSubsidyItemPtr& edited) {
        current_ = edited ? std::optional<CommissionSubsidyItemRateType>(edited->rateType) : std::nullopt;
        rateType_->setText(current_ ? commissionrates::rateTypeLabel(*current_) : QString());
        const bool amount = current_ == CommissionSubsidyItemRateType::perUnitAmount;
        rate_->setLabelText(amount ? QStringLiteral("Amount") : QStringLiteral("Rate"));
        rate_->setSuffixText(amount ? QStringLiteral("$") : QStringLiteral("%"));
    });
    // A missing list, or one without wrongRate, clears the error text again; other errors in the
    // list are not shown here.
    bloc_->ruleEdit().commissionSubsidyItemErrors().listen(this, [this](const std::optional<CommissionSubsidyItemErrorList>& errors) {
        const bool wrong = errors && std::find(errors->begin(), errors->end(), CommissionSubsidyItemErrors::wrongRate) != errors->end();
        rate_->setErrorText(wrong ? std::optional<QString>(QStringLiteral("Wrong rate or amount")) : std::nullopt);
    });
}

// A refused save leaves the page open with the typed text in place, so the user can correct it.
void EditCommissionSubsidyItemPage::done()
{
    if (!bloc_->ruleEdit().saveCommissionSubsidyItem())
        return;
    if (auto* nav = Navigator::of(this))
        nav->pop();
}

// The navigator is checked before the picker is created, as the picker gets no parent here and
// would otherwise have no owner.
void EditCommissionSubsidyItemPage::openRateTypes()
{
    auto* nav = Navigator::of(this);
    if (!nav)
        return;
    std::weak_ptr<CommissionSubsidyBloc> weak = bloc_;
    // The picker starts from current_, which may be empty, and closes itself after a choice. The
    // choice goes to the bloc; the labels change when the edited item is sent to the listener in
    // the constructor.
    nav->push(new CommissionSubsidyRateTypePicker(current_, [weak](CommissionSubsidyItemRateType type) {
        if (auto b = weak.lock())
            b->ruleEdit().changeCommissionSubsidyItemRateType(type);
    }));
}

} // namespace olp
