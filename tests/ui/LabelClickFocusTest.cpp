// A press on a field's label puts the caret in the field: its buddy, or the field beside or
// below it; links and labels inside buttons are left alone.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFormLayout>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "ui/LabelClickFocus.h"

namespace OLP_TEST_FILE {

using namespace olp;

void pressOn(QLabel* label)
{
    QTest::mouseClick(label, Qt::LeftButton, {}, QPoint(4, label->height() / 2));
    QApplication::processEvents();
}

TEST(LabelClickFocus, ALabelBesideOrAboveItsFieldPutsTheCaretThere)
{
    QWidget form;
    form.resize(600, 400);
    auto* grid = new QGridLayout(&form);
    // Beside: "Purchase Price" and its field on one line.
    auto* price = new QLabel(QStringLiteral("Purchase Price"));
    auto* priceField = new QLineEdit();
    grid->addWidget(price, 0, 0);
    grid->addWidget(priceField, 0, 1);
    // Above: "Issue" over its text box.
    auto* issue = new QLabel(QStringLiteral("Issue"));
    auto* issueField = new QPlainTextEdit();
    grid->addWidget(issue, 1, 0, 1, 2);
    grid->addWidget(issueField, 2, 0, 1, 2);
    // A buddy wins over what lies nearest.
    auto* named = new QLabel(QStringLiteral("Min"));
    auto* buddy = new QLineEdit();
    named->setBuddy(buddy);
    grid->addWidget(named, 3, 0);
    grid->addWidget(new QLineEdit(), 3, 1);
    grid->addWidget(buddy, 4, 1);
    // A link is a control of its own.
    auto* link = new QLabel(QStringLiteral("<a href=\"x\">Details</a>"));
    link->setTextInteractionFlags(Qt::LinksAccessibleByMouse);
    grid->addWidget(link, 5, 0);
    auto* linkNeighbour = new QLineEdit();
    grid->addWidget(linkNeighbour, 5, 1);
    form.show();
    QApplication::setActiveWindow(&form);
    QApplication::processEvents();

    EXPECT_EQ(fieldOfLabel(price), priceField);
    EXPECT_EQ(fieldOfLabel(issue), issueField);
    EXPECT_EQ(fieldOfLabel(named), buddy);
    EXPECT_EQ(fieldOfLabel(link), nullptr);

    installLabelClickFocus();
    pressOn(price);
    EXPECT_EQ(QApplication::focusWidget(), priceField);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("12"));
    EXPECT_EQ(priceField->text(), QStringLiteral("12")) << "typed keys land in the field";
    pressOn(issue);
    EXPECT_EQ(QApplication::focusWidget(), issueField);
    pressOn(named);
    EXPECT_EQ(QApplication::focusWidget(), buddy);
}

TEST(LabelClickFocus, AFormLayoutsRowsAndFarAwayLabels)
{
    QWidget form;
    form.resize(600, 400);
    auto* column = new QVBoxLayout(&form);
    auto* rows = new QFormLayout();
    auto* quantity = new QLineEdit();
    rows->addRow(QStringLiteral("Quantity"), quantity);
    column->addLayout(rows);
    // A heading far above any field names none.
    auto* heading = new QLabel(QStringLiteral("Items"));
    column->insertWidget(0, heading);
    column->insertSpacing(1, 120);
    auto* button = new QPushButton();
    auto* inButton = new QLabel(QStringLiteral("Add"), button);
    column->addWidget(button);
    column->addStretch(1);
    form.show();
    QApplication::processEvents();
    auto* label = qobject_cast<QLabel*>(rows->labelForField(quantity));
    ASSERT_TRUE(label);
    EXPECT_EQ(fieldOfLabel(label), quantity);
    EXPECT_EQ(fieldOfLabel(heading), nullptr);
    EXPECT_EQ(fieldOfLabel(inButton), nullptr);
}

} // namespace OLP_TEST_FILE
