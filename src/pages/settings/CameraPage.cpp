/*
 * Starts the scanner from the code scanner slot on the first camera and passes one read code to
 * the callback. The constructor ends early, leaving the "not ready" text up, when there is no
 * scanner, no camera or the start fails. ready_ records a successful start and decides whether the
 * destructor stops the scanner.
 */
#include "pages/settings/CameraPage.h"

#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QVBoxLayout>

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
    // A missing scanner also ends here, since its camera list is taken as empty; below this line
    // scanner is not null.
    if (cameras.isEmpty())
        return;
    QPointer<CameraPage> self = this;
    // The scanner is not owned by the page, so its callback checks that the page still exists.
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
    // A page whose start failed must not stop a scanner that it did not start.
    if (ready_)
        if (const auto scanner = codeScannerSlot())
            scanner->stop();
}

void CameraPage::onCode(const QString& code)
{
    // A null code is dropped without using up the single delivery.
    if (code.isNull() || delivered_ || !onScanned_)
        return;
    // Set before the call, so a code read while the callback runs is ignored. The callback is
    // copied because it may close the page and destroy onScanned_ with it.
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
    // dx and dy point from each corner into the square. On a 200 x 200 page the top left corner is
    // (50, 50), with lines to (74, 50) and (50, 74).
    for (const auto& [corner, dx, dy] : {std::tuple{r.topLeft(), 1, 1}, std::tuple{r.topRight(), -1, 1}, std::tuple{r.bottomLeft(), 1, -1},
                                         std::tuple{r.bottomRight(), -1, -1}}) {
        p.drawLine(corner, corner + QPoint(dx * c, 0));
        p.drawLine(corner, corner + QPoint(0, dy * c));
    }
}

} // namespace olp
