#include "pages/settings/ZizidKeyPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

#include "blocs/BleBloc.h"
#include "blocs/BlocProvider.h"
#include "pages/settings/SettingsFrame.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/theme/ZizidTheme.h"
#include "utils/Logger.h"
#include "utils/platform/CodeScanner.h"

namespace olp {

using namespace Qt::StringLiterals;

QString readerModeText(CameraMode mode)
{
    switch (mode) {
    case CameraMode::keyScanner: return u"key"_s;
    case CameraMode::machineScanner: return u"machine"_s;
    case CameraMode::cashBagScanner: return u"cashbag"_s;
    }
    return u"key"_s;
}

CameraPage::CameraPage(CameraMode mode, std::function<void(const QString&)> onScanned, QWidget* parent)
    : QWidget(parent), onScanned_(std::move(onScanned))
{
    setObjectName(u"cameraPage"_s);
    setMinimumSize(200, 200);
    auto* col = new QVBoxLayout(this);
    notReady_ = new QLabel(u"Camera is not ready"_s);
    notReady_->setAlignment(Qt::AlignCenter);
    notReady_->setStyleSheet(u"font-size: 22px; font-weight: bold; background: white;"_s);
    col->addWidget(notReady_, 1);
    const auto scanner = codeScannerSlot();
    const QStringList cameras = scanner ? scanner->cameras() : QStringList();
    if (cameras.isEmpty())
        return;
    QPointer<CameraPage> self = this;
    if (!scanner->start(cameras.first(), readerModeText(mode), [self](const QString& code) {
            if (self)
                self->onCode(code);
        })) {
        consolePrint(u"error on init camera"_s);
        return;
    }
    ready_ = true;
    if (QWidget* preview = scanner->preview()) {
        notReady_->hide();
        col->addWidget(preview, 1);
    }
}

CameraPage::~CameraPage()
{
    if (ready_)
        if (const auto scanner = codeScannerSlot())
            scanner->stop();
}

void CameraPage::onCode(const QString& code)
{
    if (code.isNull() || delivered_ || !onScanned_)
        return;
    delivered_ = true;
    auto onScanned = onScanned_;
    onScanned(code);
}

void CameraPage::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    // The frame to hold the code in: four corners of a 100 x 100 square in the middle.
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(ZizidTheme::brand(), 4));
    const QRect r(width() / 2 - 50, height() / 2 - 50, 100, 100);
    const int c = 24;
    for (const auto& [corner, dx, dy] : {std::tuple{r.topLeft(), 1, 1}, std::tuple{r.topRight(), -1, 1}, std::tuple{r.bottomLeft(), 1, -1},
                                         std::tuple{r.bottomRight(), -1, -1}}) {
        p.drawLine(corner, corner + QPoint(dx * c, 0));
        p.drawLine(corner, corner + QPoint(0, dy * c));
    }
}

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
    connect(action_, &QPushButton::clicked, this, [this]() {
        if (!paired_) {
            addKey();
            return;
        }
        // Removing the pairing asks first.
        auto bloc = bloc_;
        showErrorDialogWithActions(u"Remove the Zizid Key "_s + serial_->text() + u"?"_s, this, {}, [bloc]() { bloc->removeZizidKeySerial(); },
                                   u"Remove"_s);
    });
    subscriptions_ += bloc_->zizidKeySerial().listen([this](const std::optional<QString>& serial) {
        paired_ = serial && !serial->isEmpty();
        serial_->setText(paired_ ? *serial : u"Not Linked"_s);
        action_->setText(paired_ ? u"Remove Zizid Key"_s : u"Add Zizid Key"_s);
    });
}

void ZizidKeyPanel::takeScanned(const QString& text)
{
    // The key bloc stores and publishes the serial as scanned; a blank one pairs nothing.
    if (!bloc_->addZizidKeySerial(text))
        return;
    if (scanner_)
        EditDialogHandle::of(scanner_).close();
}

void ZizidKeyPanel::addKey()
{
    QPointer<ZizidKeyPanel> self = this;
    auto* camera = new CameraPage(CameraMode::keyScanner, [self](const QString& text) {
        if (self)
            self->takeScanned(text);
    });
    scanner_ = camera;
    const QScreen* screen = this->screen();
    const bool landscape = !screen || screen->size().width() >= screen->size().height();
    EditDialogOptions options;
    options.width = landscape ? 680 : 390;
    options.height = landscape ? 390 : 680;
    showEditDialog(camera, this, std::move(options));
}

QWidget* makeZizidKeyPage()
{
    return settingsPage(u"Zizid Key"_s, new ZizidKeyPanel(blocProvider().ble()));
}

} // namespace olp
