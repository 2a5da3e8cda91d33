// The vendor editor: both error texts keep it open, a failed save keeps what was typed,
// and a new editor starts without the old errors.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QTest>

#include "blocs/products/ProductsBloc.h"
#include "pages/vendors/EditVendorPage.h"
#include "pages/vendors/VendorsPage.h"
#include "support/EventWaits.h"
#include "support/VendorsFixtures.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/inputs/AppTextField.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class EditVendorPageTest : public VendorPagesTest {};

TEST_F(EditVendorPageTest, AddVendorShowsBothErrorsAndAFailedSaveKeepsTheDialog)
{
    auto* page = push(new VendorsPage(blocProvider().vendors(), blocProvider().products()));
    openVendorEditor(page, blocProvider().vendors(), nullptr);
    QApplication::processEvents();
    auto* editor = shownVendorEditor();
    ASSERT_TRUE(editor);
    const auto handle = EditDialogHandle::of(editor);
    auto* done = qobject_cast<QAbstractButton*>(handle.doneButton());
    ASSERT_TRUE(done);
    done->click();
    QApplication::processEvents();
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->codeField()->errorText(), QStringLiteral("Code must not be empty"));
    EXPECT_EQ(editor->titleField()->errorText(), QStringLiteral("Title must not be empty"));
    saveWidgetPng(&nav, QStringLiteral("vendor-editor-errors"));

    // The offline backend refuses the save: the dialog stays with what was typed.
    QTest::keyClicks(editor->codeField()->lineEdit(), QStringLiteral("V900"));
    QTest::keyClicks(editor->titleField()->lineEdit(), QStringLiteral("Harbor Supply"));
    done->click();
    olp::test::drainPast(50);
    EXPECT_TRUE(handle.isOpen());
    EXPECT_EQ(editor->codeField()->lineEdit()->text(), QStringLiteral("V900"));

    // A new editor starts without the old errors.
    handle.close();
    QApplication::processEvents();
    openVendorEditor(page, blocProvider().vendors(), nullptr);
    QApplication::processEvents();
    ASSERT_TRUE(shownVendorEditor());
    EXPECT_EQ(shownVendorEditor()->codeField()->errorText(), std::nullopt);
}

} // namespace OLP_TEST_FILE
