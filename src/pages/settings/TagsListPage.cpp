/*
 * Puts a model's tags on a page with an app bar: read-only for ordinary users, and for
 * administrators with two segments, the tag list and the assign panel. One button serves both
 * segments, and save() looks at segmentIndex_ to decide between assigning and saving the edits.
 * The edits live in the bloc's tagEditor(), not in the page, so the leave guard, the save and the
 * discard all ask the bloc. The bloc's isSaving() stream drives the button's text and enabled
 * state.
 */
#include "pages/settings/TagsListPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

#include "models/ProtoStrings.h"
#include "pages/settings/TagsAssignPanel.h"
#include "pages/settings/TagsList.h"
#include "pages/settings/TagsRules.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/LeaveGuard.h"
#include "ui/Navigator.h"
#include "ui/SessionFeed.h"
#include "ui/ZizidAppBar.h"
#include "ui/inputs/AppTextField.h"
#include "ui/theme/ZizidTheme.h"
#include "ui/widgets/FlowLayout.h"
#include "utils/Logger.h"

namespace olp {

using namespace Qt::StringLiterals;

TagsListPage::TagsListPage(std::shared_ptr<SettingsBloc> bloc, const QString& model, QWidget* parent)
    : QWidget(parent), bloc_(std::move(bloc)), model_(model.isEmpty() ? u"Products"_s : model)
{
    setObjectName(u"tagsListPage"_s);
    consolePrint(u"[Build] TagsListPage"_s);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, QColor(0xF5F5F5));
    setPalette(palette);
    // Selected before the list and the assign panel are built, since both take their tags from the
    // bloc's tagCategories().
    bloc_->tagCategories().selectModel(model_);
    // The role is read once here; a change of role while the page is open does not alter its
    // layout.
    const bool admin = sessionFeed().hasRole(UserRoles::admin) || sessionFeed().hasRole(UserRoles::superadmin);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(0, 0, 0, 0);
    col->setSpacing(0);
    AppBarOptions bar = AppBarOptions::oldDesign();
    bar.showPinsDashboard = false;
    bar.backgroundColor = Qt::white;
    auto* title = new QLabel(admin ? tagsPageTitle(model_) : u"Tags"_s);
    ZizidTheme::appText(18, Qt::black, 500).applyTo(title);
    bar.title = title;
    // The back arrow, Escape and closing the window: leaving with changes no save kept
    // asks; "Discard" shows the account's tags again.
    if (admin) {
        // The guard's callbacks hold the bloc itself and do not reach it through the page.
        auto bloc = bloc_;
        setLeaveGuard(this, askIfUnsaved(this, [bloc]() { return bloc->tagEditor().hasTagEdits(); }, [bloc]() { bloc->tagEditor().discardTagEdits(); }));
    }
    bar.leading = ZizidAppBar::createBackButton(nullptr);
    save_ = new QPushButton(u"Save"_s);
    save_->setObjectName(u"tagsSave"_s);
    save_->setCursor(Qt::PointingHandCursor);
    save_->setStyleSheet(ZizidTheme::themed(u"QPushButton { border: none; color: $brand; font-size: 16px; padding: 8px; } QPushButton:disabled { color: grey; }"_s));
    connect(save_, &QPushButton::clicked, this, [this]() { save(); });
    // The button is made for read-only pages too, merely hidden, because the isSaving() listener
    // below writes to it without a check.
    save_->setVisible(admin);
    bar.notCombinedActions = {save_};
    col->addWidget(new ZizidAppBar(bar, this));
    list_ = new TagsList(bloc_, admin);
    if (!admin) {
        col->addWidget(list_, 1);
    } else {
        // "Edit Tags" and "Assign Tags": both stay built, one shows.
        auto* segments = new QWidget();
        segments->setObjectName(u"tagsSegments"_s);
        segments->setAttribute(Qt::WA_StyledBackground);
        segments->setStyleSheet(u"#tagsSegments { background: #E0E0E0; border-radius: 8px; }"_s);
        segments->setFixedHeight(40);
        auto* row = new QHBoxLayout(segments);
        row->setContentsMargins(3, 3, 3, 3);
        row->setSpacing(2);
        const QString names[2] = {u"Edit Tags"_s, u"Assign Tags"_s};
        for (int i = 0; i < 2; ++i) {
            segment_[i] = new QPushButton(names[i], segments);
            segment_[i]->setObjectName(i == 0 ? u"tagsEditSegment"_s : u"tagsAssignSegment"_s);
            segment_[i]->setCursor(Qt::PointingHandCursor);
            segment_[i]->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
            connect(segment_[i], &QPushButton::clicked, this, [this, i]() { setSegment(i); });
            row->addWidget(segment_[i]);
        }
        auto* holder = new QWidget();
        auto* holderRow = new QHBoxLayout(holder);
        holderRow->setContentsMargins(16, 8, 16, 8);
        holderRow->addWidget(segments);
        col->addWidget(holder);
        stack_ = new QStackedWidget();
        stack_->addWidget(list_);
        assign_ = new TagsAssignPanel(bloc_, model_);
        stack_->addWidget(assign_);
        col->addWidget(stack_, 1);
        // Needs the stack, both segment buttons and save_ to exist, so it comes last in this
        // branch.
        setSegment(0);
    }
    bloc_->isSaving().listen(this, [this](bool saving) {
        saving_ = saving;
        // The text follows segmentIndex_ when a save ends, so a user who switched to "Assign Tags"
        // during the save finds "Assign" and not "Save".
        save_->setText(saving ? u"Saving\u2026"_s : segmentIndex_ == 1 ? u"Assign"_s : u"Save"_s);
        save_->setEnabled(!saving);
    });
}

void TagsListPage::setSegment(int index)
{
    // A read-only page has no stack and its segment buttons are null. Returning here leaves
    // segmentIndex_ at 0.
    if (!stack_)
        return;
    segmentIndex_ = index;
    stack_->setCurrentIndex(index);
    for (int i = 0; i < 2; ++i)
        segment_[i]->setStyleSheet(
            u"QPushButton { border: none; border-radius: 6px; font-size: 15px; color: black; background: %1; }"_s.arg(
                i == index ? u"white"_s : u"transparent"_s));
    // During a save the button keeps "Saving…"; the listener in the constructor sets the right
    // text when the save is over.
    if (!saving_)
        save_->setText(index == 1 ? u"Assign"_s : u"Save"_s);
}

void TagsListPage::save()
{
    if (segmentIndex_ == 1) {
        // The selected model is state of the shared bloc, not of this page, so it is set again
        // before the bloc acts on it.
        bloc_->tagCategories().selectModel(model_);
        assign_->assign();
        return;
    }
    auto bloc = bloc_;
    const QString model = model_;
    // Captures copies of the bloc and the model, not the page, because the confirmation dialog may
    // run it after save() has returned.
    auto run = [bloc, model]() {
        // tagsSaveFor() maps the model to one of three saves; customers and points of sale have
        // their own.
        switch (tagsSaveFor(model)) {
        case TagsSave::customers: bloc->tagEditor().saveCustomerTags(); break;
        case TagsSave::pointsOfSale: bloc->tagEditor().savePOSTags(); break;
        case TagsSave::account: bloc->tagEditor().saveTags(); break;
        }
    };
    bloc_->tagCategories().selectModel(model_);
    // Must come after selectModel(), so that the question concerns this page's model. An empty
    // list saves at once; a single entry is enough to bring up the dialog.
    const QStringList lost = bloc_->tagEditor().valuesInUseToRemove();
    if (lost.isEmpty()) {
        run();
        return;
    }
    // Values in use leave their records: say which, and save only when confirmed.
    showErrorDialogWithActions(tagsRemovalQuestion(model_, lost), this, {}, run, u"Save"_s);
}

} // namespace olp
