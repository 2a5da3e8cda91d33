/*
 * Edits a product family's name, code, round amount and tags. The fields are filled once from the
 * family passed in, and from then on each change goes straight to the bloc's family editing state,
 * so there is no save step here. Validation errors and the offered tags come back through two
 * listeners. Tags and archiving work on the family the bloc is editing at that moment, not on the
 * one given to the constructor.
 */
#include "pages/products/EditProductFamilyPage.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

#include "blocs/products/ProductFamilyEditingState.h"
#include "blocs/products/ProductsBloc.h"
#include "models/UIProductFamily.h"
#include "ui/inputs/AppTextField.h"
#include "ui/pickers/TagsEditor.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/SmallControls.h"

namespace olp {

namespace {

bool familyPageHas(const ProductFamilyErrorList& errors, ProductFamilyErrors e)
{
    return std::find(errors.begin(), errors.end(), e) != errors.end();
}

} // namespace

EditProductFamilyPage::EditProductFamilyPage(std::shared_ptr<ProductsBloc> bloc, const std::shared_ptr<UIProductFamily>& family,
                                             QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(QStringLiteral("editProductFamilyPage"));
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    col->setSpacing(16);

    AppTextFieldOptions n;
    n.labelText = QStringLiteral("Name");
    n.textInputAction = AppTextInputAction::next;
    n.onChanged = [this](const QString& text) { bloc_->familyEditing().changeProductFamilyName(text); };
    name_ = new AppTextField(n);
    AppTextFieldOptions c;
    c.labelText = QStringLiteral("Code");
    c.textInputAction = AppTextInputAction::next;
    c.onChanged = [this](const QString& text) { bloc_->familyEditing().changeProductFamilyCode(text); };
    code_ = new AppTextField(c);
    col->addWidget(name_);
    col->addWidget(code_);

    switch_ = new QCheckBox(QStringLiteral("Use Round Amount"));
    switch_->setObjectName(QStringLiteral("useRoundAmount"));
    col->addWidget(switch_);
    AppTextFieldOptions r;
    r.labelText = QStringLiteral("Round Amount");
    r.keyboardType = AppKeyboardType::number;
    r.onChanged = [this](const QString& text) { bloc_->familyEditing().changeProductFamilyRoundAmount(text); };
    round_ = new AppTextField(r);
    col->addWidget(round_);

    if (family) {
        name_->setText(family->name);
        code_->setText(family->code);
        // A family without a round amount leaves the field empty, not at "0".
        if (family->roundAmount)
            round_->setText(QString::number(*family->roundAmount));
    }
    // A stored amount of 0 counts as not rounding: 5 checks the box and shows the field, while 0
    // or no amount leaves the box unchecked and the field hidden.
    const bool on = family && family->roundAmount && *family->roundAmount != 0;
    // The starting state is set before the toggled handler is connected; the other way round,
    // merely opening the page could run that handler.
    switch_->setChecked(on);
    round_->setVisible(on);
    connect(switch_, &QCheckBox::toggled, this, [this](bool checked) {
        if (!checked) {
            // Switching off removes the amount from the edited family and empties the field, so
            // switching on again starts blank. Switching on writes nothing by itself; it just
            // reveals the field.
            bloc_->familyEditing().changeProductFamilyRoundAmount(std::nullopt);
            round_->setText(QString());
        }
        round_->setVisible(checked);
    });

    tagsHost_ = new QWidget();
    tagsLayout_ = new QHBoxLayout(tagsHost_);
    tagsLayout_->setContentsMargins(0, 0, 0, 0);
    col->addWidget(tagsHost_);
    col->addSpacing(45);

    ArchiveButton::Inputs inputs;
    inputs.title = family ? family->name : QString();
    QPointer<EditProductFamilyPage> self(this);
    // The button's callback holds the bloc weakly, so it does not keep the bloc alive, and it does
    // nothing once the bloc is gone.
    auto weakBloc = std::weak_ptr<ProductsBloc>(bloc_);
    inputs.onConfirm = [weakBloc]() {
        auto b = weakBloc.lock();
        if (!b)
            return;
        // The id is read at the moment of confirmation. If no family is being edited then, nothing
        // is archived.
        if (auto edited = b->familyEditing().editedProductFamily().valueOr(nullptr))
            (void)b->familyEditing().archiveProductFamily(edited->id);
    };
    archive_ = new ArchiveButton(inputs);
    archive_->setObjectName(QStringLiteral("archiveFamily"));
    // A family not saved yet has nothing to archive.
    archive_->setVisible(family && family->id != 0);
    col->addWidget(archive_, 0, Qt::AlignLeft);
    col->addStretch(1);

    bloc_->familyEditing().productFamilyErrors().listen(this, [this](const ProductFamilyErrorList& errors) {
        // Every emission sets both fields: an error in the list shows its text, and one no longer
        // listed is cleared by nullopt. With only wrongCode in the list, the name's error
        // disappears and the code's appears.
        name_->setErrorText(familyPageHas(errors, ProductFamilyErrors::wrongTitle)
                                ? std::optional<QString>(QStringLiteral("Input product family name"))
                                : std::nullopt);
        code_->setErrorText(familyPageHas(errors, ProductFamilyErrors::wrongCode)
                                ? std::optional<QString>(QStringLiteral("Input product family code"))
                                : std::nullopt);
    });
    bloc_->familyEditing().allProductFamilyUITags().listen(this, [this](const OfferedTagChoices& tags) {
        // The offered tags are kept in a member because rebuildTags() is also called without a new
        // list.
        offered_ = tags;
        rebuildTags();
    });
    // Draws the tags row even if the stream has not emitted yet.
    rebuildTags();
}

// Replaces the whole row, caption included, and builds a new editor from the bloc's current tags
// and the last offered ones. A choice made in the editor goes to the bloc and does not itself call
// this method.
void EditProductFamilyPage::rebuildTags()
{
    while (auto* item = tagsLayout_->takeAt(0)) {
        if (auto* w = item->widget()) {
            w->setParent(nullptr);
            w->deleteLater();
        }
        delete item;
    }
    auto label = ZizidTheme::label(QStringLiteral("Tags: "), ZizidTheme::bodyText(14, 500, QColor(ZizidTheme::kGrey700)));
    label->setFixedWidth(80);
    tagsLayout_->addWidget(label, 0, Qt::AlignTop);
    auto family = bloc_->familyEditing().editedProductFamily().valueOr(nullptr);
    // No edited family is passed on as nullopt, which stays distinct from a family whose tag map
    // is empty.
    std::optional<TagMap> tags = family ? std::optional<TagMap>(family->tags) : std::nullopt;
    tagsLayout_->addWidget(new TagsEditor(tags, offered_, [this](const TagMap& chosen) { bloc_->familyEditing().changeProductFamilyTags(chosen); }), 1);
}

} // namespace olp
