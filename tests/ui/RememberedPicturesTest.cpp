#include <gtest/gtest.h>

#include "ui/Icons.h"
#include "ui/RememberedPictures.h"
#include "ui/ShellIcons.h"

namespace OLP_TEST_FILE {

using namespace olp;

// Every page built asks for its icons again: each ask must hand out the same picture, or
// Qt's pixmap cache keeps one more scaled copy of it for every page ever opened.
TEST(RememberedPictures, AnIconAskedForAgainIsTheSamePicture)
{
    EXPECT_EQ(icons::icon(QStringLiteral("folder")).cacheKey(), icons::icon(QStringLiteral("folder")).cacheKey());
    EXPECT_EQ(icons::icon(QStringLiteral("close"), Qt::red).cacheKey(), icons::icon(QStringLiteral("close"), Qt::red).cacheKey());
    EXPECT_EQ(shellIcons::icon(QStringLiteral("menu")).cacheKey(), shellIcons::icon(QStringLiteral("menu")).cacheKey());
    EXPECT_EQ(icons::pixmap(QStringLiteral("folder"), 24).cacheKey(), icons::pixmap(QStringLiteral("folder"), 24).cacheKey());
    EXPECT_EQ(shellIcons::pixmap(QStringLiteral("search"), 20, Qt::gray).cacheKey(),
              shellIcons::pixmap(QStringLiteral("search"), 20, Qt::gray).cacheKey());
}

TEST(RememberedPictures, WhatAPictureWasDrawnFromTellsPicturesApart)
{
    const QPixmap black = icons::pixmap(QStringLiteral("close"), 24);
    const QPixmap red = icons::pixmap(QStringLiteral("close"), 24, Qt::red);
    const QPixmap bigger = icons::pixmap(QStringLiteral("close"), 48);
    EXPECT_NE(black.cacheKey(), red.cacheKey());
    EXPECT_EQ(bigger.size(), QSize(48, 48));
    EXPECT_EQ(black.size(), QSize(24, 24));
    // The tint is the asked colour, in both kinds of icon.
    const QImage tinted = red.toImage();
    bool sawRed = false;
    for (int y = 0; y < tinted.height() && !sawRed; ++y)
        for (int x = 0; x < tinted.width() && !sawRed; ++x)
            sawRed = qAlpha(tinted.pixel(x, y)) == 255 && QColor(tinted.pixel(x, y)) == QColor(Qt::red);
    EXPECT_TRUE(sawRed);
    EXPECT_NE(shellIcons::pixmap(QStringLiteral("clear"), 20, Qt::black).cacheKey(),
              shellIcons::pixmap(QStringLiteral("clear"), 20, Qt::white).cacheKey());
    EXPECT_NE(icons::icon(QStringLiteral("close")).cacheKey(), icons::icon(QStringLiteral("arrow_back")).cacheKey());
}

// A picture drawn on after it was handed out is the caller's own copy.
TEST(RememberedPictures, DrawingOnAPictureHandedOutLeavesTheRememberedOneAlone)
{
    QPixmap mine = icons::pixmap(QStringLiteral("folder"), 24);
    mine.fill(Qt::green);
    const QImage again = icons::pixmap(QStringLiteral("folder"), 24).toImage();
    EXPECT_NE(again.pixel(0, 0), QColor(Qt::green).rgba());
}

} // namespace OLP_TEST_FILE
