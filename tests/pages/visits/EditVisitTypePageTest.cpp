/*
 * Checks the rule that a collect needs a cash bag number, first on the state alone and then
 * through the page's buttons and bag field. Two lists gather the reported types and bags, which
 * shows what a change of type does to the bag.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "pages/visits/EditVisitTypePage.h"
#include "support/WidgetSnapshot.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(VisitUpdateEditors, TypeEditorAsksForABagOnlyForACollect)
{
    struct Case {
        const char* type;
        std::optional<QString> bag;
        bool collect;
        bool bagValid;
    };
    // The type is compared without regard to case, and a missing bag number is an error only for a
    // collect.
    const Case cases[] = {{"Collect", QString(), true, false},
                          {"COLLECT", QStringLiteral("12"), true, true},
                          {"pog_verify", std::nullopt, false, true},
                          {"service", std::nullopt, false, true}};
    for (const auto& c : cases) {
        const auto s = VisitTypeEditorState::start(QString::fromUtf8(c.type), c.bag);
        EXPECT_EQ(s.isCollect(), c.collect) << c.type;
        EXPECT_EQ(s.bagValid, c.bagValid) << c.type;
    }

    QStringList types, bags;
    EditVisitTypePage page(QStringLiteral("Collect"), QString(), [&types](const QString& t) { types << t; },
                           [&bags](const QString& b) { bags << b; });
    page.resize(400, 200);
    // The page has to be shown, as isVisible() is false for a child of a hidden window.
    page.show();
    EXPECT_TRUE(page.collectButton()->isChecked());
    EXPECT_TRUE(page.bagField()->isVisible());
    EXPECT_EQ(page.bagField()->errorText(), std::optional<QString>(QStringLiteral("Provide Cash Bag Number")));
    test::saveWidgetPng(&page, QStringLiteral("visit_type_editor_collect"));
    // Building the page with a type already set reports nothing.
    EXPECT_TRUE(types.isEmpty());

    QTest::keyClicks(page.bagField()->lineEdit(), QStringLiteral("77"));
    EXPECT_EQ(bags.last(), QStringLiteral("77"));
    EXPECT_EQ(page.bagField()->errorText(), std::nullopt);

    QTest::mouseClick(page.serviceButton(), Qt::LeftButton);
    EXPECT_EQ(types.last(), QStringLiteral("service"));
    // Leaving collect reports an empty bag number, so 77 does not stay with a service visit.
    EXPECT_EQ(bags.last(), QString());
    EXPECT_FALSE(page.bagField()->isVisible());
    QTest::mouseClick(page.collectButton(), Qt::LeftButton);
    EXPECT_EQ(types.last(), QStringLiteral("collect"));
    // Going back to collect does not restore 77: the field starts blank and the bag is invalid
    // again.
    EXPECT_EQ(page.bagField()->text(), QString());
    EXPECT_TRUE(page.state().isCollect());
    EXPECT_FALSE(page.state().bagValid);
}

} // namespace OLP_TEST_FILE
