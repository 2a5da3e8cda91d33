/*
 * Shows the paired key and lets the user add or remove it. The bloc's serial stream is the one
 * source of what is shown: adding and removing call the bloc, and the listener then updates the
 * label, the button text and paired_. Adding opens the camera in a dialog, whose scanned text
 * comes back through takeScanned.
 */
#include "pages/settings/ZizidKeyPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "blocs/shell/BleBloc.h"
#include "pages/settings/CameraPage.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"
#include "utils/platform/CodeScanner.h"

namespace olp {

using namespace Qt::StringLiterals;

ZizidKeyPanel::ZizidKeyPanel(std::shared_ptr<BleBloc> bloc, QWidget* parent) : QWidget(parent), bloc_(std::move(bloc))
{
    setObjectName(u"zizidKeyPanel"_s);
    auto* col = new QVBoxLayout(this);
    col->setContentsMargins(16, 16, 16, 16);
    auto* group = new QWidget();
    group->setObjectName(u"zizidKeyGroup"_s);
    group->setStyleSheet(u"#zizidKeyGroup { background: white; border-radius: 8px; }"_s);
    auto* rows = new QVBoxLayout(group);
    rows->setContentsMargins(0, 0, 0, 0);
    rows->setSpacing(0);
    auto* first = new QWidget();
    auto* line = new QHBoxLayout(first);
    line->setContentsMargins(16, 14, 16, 14);
    line->addWidget(new QLabel(u"Zizid Key"_s));
    line->addStretch(1);
    serial_ = new QLabel(u"Not Linked"_s);
    serial_->setObjectName(u"zizidKeySerial"_s);
    serial_->setStyleSheet(u"color: grey;"_s);
    line->addWidget(serial_);
    rows->addWidget(first);
    auto* divider = new QWidget();
    divider->setFixedHeight(1);
    divider->setStyleSheet(u"background: #E0E0E0;"_s);
    rows->addWidget(divider);
    action_ = new QPushButton(u"Add Zizid Key"_s);
    action_->setObjectName(u"zizidKeyAction"_s);
    action_->setCursor(Qt::PointingHandCursor);
    action_->setStyleSheet(u"QPushButton { border: none; text-align: left; padding: 14px 16px; font-size: 16px; color: black; }"_s);
    rows->addWidget(action_);
    col->addWidget(group);
    col->addStretch(1);
    // One button serves both actions; paired_ decides at the moment of the click.
    connect(action_, &QPushButton::clicked, this, [this]() {
        if (!paired_) {
            addKey();
            return;
        }
        // Removing the pairing asks first.
        auto bloc = bloc_;
        // The question quotes the serial shown right now. The confirm handler holds the bloc
        // itself, so it does not need the panel.
        showErrorDialogWithActions(u"Remove the Zizid Key "_s + serial_->text() + u"?"_s, this, {}, [bloc]() { bloc->removeZizidKeySerial(); },
                                   u"Remove"_s);
    });
    bloc_->zizidKeySerial().listen(this, [this](const std::optional<QString>& serial) {
        // An empty serial counts as not paired, the same as no serial.
        paired_ = serial && !serial->isEmpty();
        serial_->setText(paired_ ? *serial : u"Not Linked"_s);
        action_->setText(paired_ ? u"Remove Zizid Key"_s : u"Add Zizid Key"_s);
    });
}

// If the bloc refuses the text, the method returns early and the scanner stays open for another
// try.
void ZizidKeyPanel::takeScanned(const QString& text)
{
    // The key bloc stores and publishes the serial as scanned; a blank one pairs nothing.
    if (!bloc_->addZizidKeySerial(text))
        return;
    // scanner_ turns null by itself when the camera page is destroyed, so a text that arrives
    // after that closes nothing.
    if (scanner_)
        EditDialogHandle::of(scanner_).close();
}

void ZizidKeyPanel::addKey()
{
    // The camera can call back after the panel is gone, hence the guarded pointer.
    QPointer<ZizidKeyPanel> self = this;
    auto* camera = new CameraPage(CameraMode::keyScanner, [self](const QString& text) {
        if (self)
            self->takeScanned(text);
    });
    scanner_ = camera;
    const QScreen* screen = this->screen();
    // A square or unknown screen counts as landscape. A 1920 by 1080 screen gets a dialog of 680
    // by 390, a 1080 by 1920 one 390 by 680.
    const bool landscape = !screen || screen->size().width() >= screen->size().height();
    EditDialogOptions options;
    options.width = landscape ? 680 : 390;
    options.height = landscape ? 390 : 680;
    showEditDialog(camera, this, std::move(options));
}

QWidget* makeZizidKeyPage(std::shared_ptr<BleBloc> bloc)
{
    return settingsPage(u"Zizid Key"_s, new ZizidKeyPanel(std::move(bloc)));
}

} // namespace olp
