/*
 * Shows one visit line as a grid of number fields and switches the same grid between viewing and
 * editing. The page holds no typed values of its own: each editable field reports its text to the
 * editor state, whose copy and errors come back through a stream into showCopy. Entering and
 * leaving edit mode both reset the editor's copy from the unchanged item and rebuild the grid.
 * Saving hands over to the editor and reports success to the opener. The editor is held by
 * reference and must outlive the page.
 */
#include "pages/visits/VisitItemDetailsPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "models/Money.h"
#include "pages/visits/VisitItemsTableModel.h"
#include "ui/SessionFeed.h"
#include "ui/UploadIndicator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/widgets/NetworkImage.h"
#include "utils/Logger.h"

namespace olp {

namespace {

// Keeps an absent count apart from zero: no value gives an empty field, 0 gives "0".
QString itemDetailsNumber(const std::optional<int>& value)
{
    return value ? QString::number(*value) : QString();
}

} // namespace

VisitItemDetailsPage::VisitItemDetailsPage(VisitItemEditorState& editor, const UIVisitItem& item, std::optional<PosType> posType,
                                           Options options, QWidget* parent)
    : QWidget(parent), editor_(editor), item_(item), posType_(posType), options_(std::move(options))
{
    if (!options_.isUploading)
        options_.isUploading = []() { return sessionFeed().isUploadingNow(); };
    // Gives the editor its copy before the streams are listened to and before the first rebuild,
    // which fills the fields from kept_.
    kept_ = editor_.setUIVisitItemToEdit(item_, posType_);

    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    cancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    cancel_->setFlat(true);
    top->addWidget(cancel_);
    top->addWidget(new UploadIndicator(this));
    top->addStretch();
    edit_ = new QPushButton(QStringLiteral("Edit"), this);
    edit_->setFlat(true);
    // Hidden until the editor reports the line as editable.
    edit_->hide();
    top->addWidget(edit_);
    layout->addLayout(top);

    auto* header = new QVBoxLayout;
    auto* position = new QLabel(item_.position, this);
    QFont big = position->font();
    big.setPixelSize(22);
    position->setFont(big);
    header->addWidget(position, 0, Qt::AlignHCenter);
    auto* image = new QLabel(this);
    image->setFixedSize(100, 100);
    image->setScaledContents(true);
    networkimage::showOn(image, visitItemThumbnailUrl(item_));
    header->addWidget(image, 0, Qt::AlignHCenter);
    auto* title = new QLabel(item_.product ? QString::fromStdString(item_.product->title()) : QString(), this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(16);
    title->setFont(titleFont);
    header->addWidget(title, 0, Qt::AlignHCenter);
    layout->addLayout(header);

    fields_ = new QWidget(this);
    fields_->setLayout(new QGridLayout);
    layout->addWidget(fields_);
    layout->addStretch();

    connect(cancel_, &QPushButton::clicked, this, &VisitItemDetailsPage::cancel);
    // One button serves as "Edit" and "Save", told apart by editing_; during a running write a
    // click does neither.
    connect(edit_, &QPushButton::clicked, this, [this]() {
        if (options_.isUploading())
            return;
        if (editing_)
            save();
        else
            startEditing();
    });
    QPointer<VisitItemDetailsPage> self(this);
    editor_.isVisitItemEditable().listen(this, [self](bool editable) {
        if (!self)
            return;
        self->editable_ = editable;
        self->edit_->setVisible(editable);
    });
    // Copy and errors are joined so that showCopy gets both in one call. While viewing they are
    // ignored, as the fields then show kept_ and carry no errors.
    rx::combineLatest(editor_.uiVisitItemToEdit(), editor_.visitItemToEditErrors(),
                      [](const VisitItemToEdit& c, const std::vector<VisitItemToEditError>& e) { return std::make_pair(c, e); })
        .listen(this, [self](const std::pair<VisitItemToEdit, std::vector<VisitItemToEditError>>& v) {
            if (self && self->editing_)
                self->showCopy(v.first, v.second);
        });
    rebuild();
}

VisitItemDetailsPage::~VisitItemDetailsPage() = default;

// The pointer is good only until the next rebuild, which deletes the fields.
AppTextField* VisitItemDetailsPage::field(const QString& label) const
{
    for (const auto& [name, f] : shown_)
        if (name == label)
            return f;
    return nullptr;
}

void VisitItemDetailsPage::startEditing()
{
    // Must be set before rebuild, which picks the fields and enables them by this flag.
    editing_ = true;
    edit_->setText(QStringLiteral("Save"));
    kept_ = editor_.setUIVisitItemToEdit(item_, posType_);
    rebuild();
}

void VisitItemDetailsPage::cancel()
{
    if (!editing_) {
        if (options_.onClose)
            options_.onClose();
        return;
    }
    // Cleared before the editor is reset, so that the stream's listener ignores the reset copy.
    // The reset throws away what was typed, since item_ was never changed.
    editing_ = false;
    edit_->setText(QStringLiteral("Edit"));
    kept_ = editor_.setUIVisitItemToEdit(item_, posType_);
    rebuild();
}

void VisitItemDetailsPage::save()
{
    // The page may be closed before the write ends, hence the guarded pointer. On failure nothing
    // changes here: the page stays in edit mode with the typed values.
    QPointer<VisitItemDetailsPage> self(this);
    editor_.upsertEditedVisit().then([self](bool ok) {
        if (self && ok && self->options_.onSaved)
            self->options_.onSaved();
    });
}

// Deletes the fields at once, so it must not be called from a field's own change callback; during
// typing showCopy updates them in place instead.
void VisitItemDetailsPage::rebuild()
{
    consolePrint(QStringLiteral("[Build] VisitItemDetailsPage"));
    auto* grid = static_cast<QGridLayout*>(fields_->layout());
    for (auto& [name, f] : shown_)
        delete f;
    shown_.clear();
    auto add = [this, grid](const QString& label, const QString& text, std::function<void(const QString&)> onChanged,
                            bool price = false) {
        AppTextFieldOptions options;
        options.labelText = label;
        options.keyboardType = AppKeyboardType::number;
        if (price)
            options.prefixText = QStringLiteral("$");
        options.onChanged = std::move(onChanged);
        auto* f = new AppTextField(options, fields_);
        f->setText(text);
        f->setEnabled(editing_);
        // The count before this field is added gives its place, two to a row: the fourth field has
        // index 3 and goes to row 1, column 1.
        const int index = static_cast<int>(shown_.size());
        grid->addWidget(f, index / 2, index % 2);
        // A child added to a parent that is already visible stays hidden until it is shown, as
        // happens on each rebuild after the first.
        f->show();
        shown_.emplace_back(label, f);
    };
    const VisitItemToEdit& copy = kept_;
    // Viewing shows all ten values, disabled and without callbacks. Editing leaves out Prev,
    // Sales, Variance and End, which have no change method called here.
    if (!editing_) {
        add(QStringLiteral("Prev"), QString::number(copy.prev), {});
        add(QStringLiteral("Current"), itemDetailsNumber(copy.shownCurrent()), {});
        add(QStringLiteral("Add"), itemDetailsNumber(copy.shownAdd()), {});
        add(QStringLiteral("Sold"), itemDetailsNumber(copy.qtySold), {});
        add(QStringLiteral("Sales"), currencyText(copy.productSales), {});
        add(QStringLiteral("Spoiled"), itemDetailsNumber(copy.spoiled), {});
        add(QStringLiteral("Removed"), itemDetailsNumber(copy.removed), {});
        add(QStringLiteral("Variance"), QString::number(copy.variance), {});
        add(QStringLiteral("End"), QString::number(copy.end), {});
        add(QStringLiteral("Price"), copy.price ? currencyTextFromCents(*copy.price) : QString(), {});
        return;
    }
    VisitItemEditorState* editor = &editor_;
    add(QStringLiteral("Current"), itemDetailsNumber(copy.shownCurrent()),
        [editor](const QString& t) { editor->changeVisitItemToEditCurrent(t); });
    add(QStringLiteral("Add"), itemDetailsNumber(copy.shownAdd()), [editor](const QString& t) { editor->changeVisitItemToEditAdd(t); });
    add(QStringLiteral("Spoiled"), itemDetailsNumber(copy.spoiled), [editor](const QString& t) { editor->changeVisitItemToEditSpoiled(t); });
    add(QStringLiteral("Removed"), itemDetailsNumber(copy.removed), [editor](const QString& t) { editor->changeVisitItemToEditRemoved(t); });
    if (visitItemSoldAndPriceShown(posType_)) {
        add(QStringLiteral("Sold"), itemDetailsNumber(copy.qtySold), [editor](const QString& t) { editor->changeVisitItemToEditSold(t); });
        // The price is held in cents and edited as a decimal: 1250 becomes 12.50 behind the "$"
        // prefix.
        add(QStringLiteral("Price"), copy.price ? fixedText(*copy.price / 100.0, 2) : QString(),
            [editor](const QString& t) { editor->changeVisitItemToEditPrice(t); }, true);
    }
    // Puts the editor's present errors on the new fields now, without waiting for the stream's
    // next value; kept_ stands in when the editor has no item.
    showCopy(editor_.currentItem().value_or(copy), editor_.currentErrors());
}

void VisitItemDetailsPage::showCopy(const VisitItemToEdit& copy, const std::vector<VisitItemToEditError>& errors)
{
    auto hasError = [&errors](VisitItemToEditError e) { return std::find(errors.begin(), errors.end(), e) != errors.end(); };
    struct FieldRule {
        const char* label;
        VisitItemToEditError error;
        std::optional<int> value;
        bool rebuiltFromCopy;
    };
    // The labels must match those given to add in rebuild, as field() finds the fields by them.
    // Price is not rewritten from the copy: its value is in cents, so a typed 12.50 would turn
    // into 1250.
    const FieldRule rules[] = {
        {"Current", VisitItemToEditError::noCurrent, copy.shownCurrent(), true},
        {"Add", VisitItemToEditError::noAdd, copy.shownAdd(), true},
        {"Spoiled", VisitItemToEditError::noSpoil, copy.spoiled, true},
        {"Removed", VisitItemToEditError::noRemove, copy.removed, true},
        {"Sold", VisitItemToEditError::noSold, copy.qtySold, true},
        {"Price", VisitItemToEditError::noPrice, copy.price, false},
    };
    for (const auto& rule : rules) {
        AppTextField* f = field(QString::fromLatin1(rule.label));
        // Sold and Price are missing for some point-of-sale types, so a rule without a field is
        // skipped.
        if (!f)
            continue;
        if (rule.rebuiltFromCopy) {
            const QString text = itemDetailsNumber(rule.value);
            // Written only when different, so that ordinary typing does not move the cursor. If
            // the copy holds 7 while the field reads "07", the text becomes "7" with the cursor at
            // its end.
            if (f->text() != text) {
                f->setText(text);
                if (f->lineEdit())
                    f->lineEdit()->setCursorPosition(static_cast<int>(text.size()));
            }
        }
        // Set on every pass, also with no error, so that a message goes away once its error is
        // gone.
        f->setErrorText(hasError(rule.error) ? std::optional<QString>(visitItemToEditErrorText(rule.error)) : std::nullopt);
    }
}

} // namespace olp
