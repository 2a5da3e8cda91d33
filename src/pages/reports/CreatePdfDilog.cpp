/*
 * Asks for the orientation and page breaks of a report's PDF and passes the answer to a callback.
 * Both buttons end in one function that reads the check box and calls it. The static open() wraps
 * the caller's callback in one that closes the dialog first, using a handle shared between the
 * two.
 */
#include "pages/reports/CreatePdfDilog.h"

#include <memory>

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/EditDialog.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

namespace {

QPushButton* pdfOptionButton(const QString& text, const QString& name)
{
    auto* b = new QPushButton(text);
    b->setObjectName(name);
    b->setFlat(true);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; padding: 8px; %1 }")
                         .arg(ZizidTheme::appText(18, Qt::black, 400).css()));
    return b;
}

QFrame* pdfOptionLine()
{
    auto* line = new QFrame();
    line->setFixedHeight(2);
    // The mask drops the alpha byte and the padding keeps leading zeros, so a colour of 0xFF00AB12
    // would be written as 00ab12, the six digits a style sheet expects.
    line->setStyleSheet(QStringLiteral("background: #%1; border: none;").arg(ZizidTheme::kGrey300 & 0xFFFFFF, 6, 16, QLatin1Char('0')));
    return line;
}

} // namespace

CreatePdfDilog::CreatePdfDilog(std::function<void(const QString& orientation, bool onePagePerGroup)> create, QWidget* parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("createPdfDialog"));
    // A QWidget subclass does not paint its style sheet background without this attribute. The id
    // selector below keeps the white, rounded box from applying to the child widgets.
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#createPdfDialog { background: white; border-radius: 16px; }"));
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 16, 0, 16);
    column->addStretch(1);
    portrait_ = pdfOptionButton(QStringLiteral("Create portrait PDF"), QStringLiteral("pdfPortrait"));
    column->addWidget(portrait_, 0, Qt::AlignHCenter);
    column->addWidget(pdfOptionLine());
    landscape_ = pdfOptionButton(QStringLiteral("Create landscape PDF"), QStringLiteral("pdfLandscape"));
    column->addWidget(landscape_, 0, Qt::AlignHCenter);
    column->addWidget(pdfOptionLine());
    auto* row = new QHBoxLayout();
    row->addStretch(1);
    perGroup_ = new QCheckBox();
    perGroup_->setObjectName(QStringLiteral("pdfPerGroup"));
    row->addWidget(perGroup_);
    auto* label = ZizidTheme::label(QStringLiteral("Break page per group"), ZizidTheme::appText(18, Qt::black, 400));
    label->setBuddy(perGroup_);
    row->addWidget(label);
    row->addStretch(1);
    column->addLayout(row);
    column->addStretch(1);
    // The check box is read as the argument is formed, before the callback runs, because the
    // callback from open() closes this dialog. An empty callback makes the buttons do nothing.
    auto choose = [this, create](const QString& orientation) {
        if (create)
            create(orientation, perGroup_->isChecked());
    };
    connect(portrait_, &QPushButton::clicked, this, [choose]() { choose(QStringLiteral("portrait")); });
    connect(landscape_, &QPushButton::clicked, this, [choose]() { choose(QStringLiteral("landscape")); });
}

void CreatePdfDilog::open(QWidget* from, std::function<void(const QString& orientation, bool onePagePerGroup)> create)
{
    // The content needs a handle to close the dialog, but the handle comes from showing the
    // content. The empty shared one breaks that circle and is filled on the last line, before a
    // button can be clicked.
    auto handle = std::make_shared<EditDialogHandle>();
    // The dialog closes before the PDF is started: the page's own progress layer covers
    // the window while it is written.
    auto* content = new CreatePdfDilog([handle, create](const QString& orientation, bool perGroup) {
        handle->close();
        if (create)
            create(orientation, perGroup);
    });
    EditDialogOptions dialog;
    dialog.hasAppBar = false;
    dialog.width = 400;
    dialog.height = 250;
    *handle = showEditDialog(content, from, dialog);
}

} // namespace olp
