#include "pages/reports/CreatePdfDilog.h"

#include <memory>

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QPointer>

#include "ui/EditDialog.h"

namespace olp {

CreatePdfDilog::CreatePdfDilog(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("createPdfDialog"));
    auto* form = new QFormLayout(this);
    orientation_ = new QComboBox();
    orientation_->setObjectName(QStringLiteral("pdfOrientation"));
    orientation_->addItem(QStringLiteral("Landscape"), QStringLiteral("landscape"));
    orientation_->addItem(QStringLiteral("Portrait"), QStringLiteral("portrait"));
    form->addRow(QStringLiteral("Orientation"), orientation_);
    perGroup_ = new QCheckBox(QStringLiteral("One page per group"));
    perGroup_->setObjectName(QStringLiteral("pdfPerGroup"));
    form->addRow(QString(), perGroup_);
}

QString CreatePdfDilog::orientation() const
{
    return orientation_->currentData().toString();
}

bool CreatePdfDilog::onePagePerGroup() const
{
    return perGroup_->isChecked();
}

void CreatePdfDilog::open(QWidget* from, std::function<void(const QString& orientation, bool onePagePerGroup)> create)
{
    auto* content = new CreatePdfDilog();
    QPointer<CreatePdfDilog> options(content);
    auto handle = std::make_shared<EditDialogHandle>();
    EditDialogOptions dialog;
    dialog.titleText = QStringLiteral("Create PDF");
    dialog.height = 220;
    dialog.onDone = [options, handle, create]() {
        if (!options)
            return;
        const QString orientation = options->orientation();
        const bool perGroup = options->onePagePerGroup();
        handle->close();
        if (create)
            create(orientation, perGroup);
    };
    *handle = showEditDialog(content, from, dialog);
}

} // namespace olp
