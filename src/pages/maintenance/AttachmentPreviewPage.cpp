/*
 * Builds a black page with a white app bar and, under it, either a zoomable view of the photo or a
 * centred notice, chosen once from the address when the page is made.
 */
#include "pages/maintenance/AttachmentPreviewPage.h"

#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "ui/ZizidAppBar.h"
#include "ui/photo_page_view/ZoomableImageView.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

QWidget* makeAttachmentPreviewPage(const QString& address)
{
    auto* page = new QWidget();
    page->setObjectName(QStringLiteral("attachmentPreview"));
    page->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the black on the page itself; a bare rule would cascade to the child
    // widgets.
    page->setStyleSheet(QStringLiteral("#attachmentPreview { background: black; }"));
    auto* col = new QVBoxLayout(page);
    col->setContentsMargins(0, 0, 0, 0);
    AppBarOptions options = AppBarOptions::oldDesign();
    options.backgroundColor = Qt::white;
    options.title = ZizidTheme::label(QStringLiteral("Photo Preview"), ZizidTheme::bodyText(20, 500, Qt::black));
    col->addWidget(new ZizidAppBar(options, page));
    auto* body = new QVBoxLayout;
    body->setContentsMargins(8, 8, 8, 8);
    // An address of spaces alone counts as none, but the image view gets the address untrimmed.
    if (address.trimmed().isEmpty()) {
        auto* none = ZizidTheme::label(QStringLiteral("There is no photo"), ZizidTheme::bodyText(16, 500, Qt::white), page);
        none->setAlignment(Qt::AlignCenter);
        body->addWidget(none, 1);
    } else {
        body->addWidget(new ZoomableImageView(address, page), 1);
    }
    col->addLayout(body, 1);
    return page;
}

} // namespace olp
