/*
 * Small shared parts for the tax pages: a header with a back button and a title, and the round
 * remove and outlined add buttons. Each function returns a new widget without a parent, which the
 * caller has to place in a layout or otherwise own.
 */
#include "pages/taxes/TaxPanelHeader.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

#include "ui/Icons.h"
#include "ui/ZizidAppBar.h"
#include "ui/theme/ZizidTheme.h"

namespace olp {

// titleLabel may be null; otherwise it receives the label so that the caller can change the title
// later. The label belongs to the header and must not be used after the header is gone.
QWidget* taxPanelHeader(QWidget* page, const QString& title, QLabel** titleLabel)
{
    auto* header = new QWidget();
    header->setObjectName(QStringLiteral("taxPanelHeader"));
    auto* row = new QHBoxLayout(header);
    row->setContentsMargins(4, 4, 8, 4);
    auto* back = new QPushButton();
    back->setObjectName(QStringLiteral("taxPanelBack"));
    back->setIcon(icons::icon(QStringLiteral("arrow_back")));
    back->setFlat(true);
    // With the page as the connection's context, Qt drops the connection when the page is
    // destroyed, so the captured pointer is not used after that.
    back->setCursor(Qt::PointingHandCursor);
    // The page is left as the system back leaves it: through its leave guard.
    QObject::connect(back, &QPushButton::clicked, page, [page]() { ZizidAppBar::leavePageOf(page); });
    row->addWidget(back);
    auto* label = ZizidTheme::label(title, ZizidTheme::appText(18, Qt::black, 500));
    label->setObjectName(QStringLiteral("taxPanelTitle"));
    row->addWidget(label, 1);
    if (titleLabel)
        *titleLabel = label;
    return header;
}

// onTap must hold a function, as calling an empty std::function throws. It runs while the button's
// click is still being delivered, so a callback that removes the button should use deleteLater
// rather than delete.
QWidget* taxRemoveButton(std::function<void()> onTap)
{
    auto* b = new QPushButton(QStringLiteral("\u2212"));
    b->setObjectName(QStringLiteral("taxRemove"));
    // The radius of 12 in the style is half this size, which makes the button a circle; change
    // both together.
    b->setFixedSize(24, 24);
    b->setCursor(Qt::PointingHandCursor);
    b->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: $brand; color: white; border: none; border-radius: 12px; font-size: 16px; font-weight: 700; }")));
    QObject::connect(b, &QPushButton::clicked, b, [onTap = std::move(onTap)]() { onTap(); });
    return b;
}

// The callback is moved into the connection and lives as long as the button. It must not be empty
// here either.
QWidget* taxAddButton(const QString& text, std::function<void()> onTap)
{
    auto* b = new QPushButton(icons::icon(QStringLiteral("add")), text);
    b->setObjectName(QStringLiteral("taxAdd"));
    b->setCursor(Qt::PointingHandCursor);
    b->setMinimumHeight(40);
    b->setStyleSheet(ZizidTheme::themed(
        QStringLiteral("QPushButton { background: white; color: $brand; border: 1px solid $brand; border-radius: 6px; font-size: 15px; }")));
    QObject::connect(b, &QPushButton::clicked, b, [onTap = std::move(onTap)]() { onTap(); });
    return b;
}

} // namespace olp
