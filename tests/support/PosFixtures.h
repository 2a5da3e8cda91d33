#pragma once

// What the point-of-sale family's page tests share: a piece of equipment, and the fixtures
// that open the stock-line editors, the equipment pages and the details page's blocks on a
// fresh registry, the family's openers cleared and a navigator shown.

#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QtTest/QTest>

#include "blocs/BlocProvider.h"
#include "blocs/pos/InventoryBloc.h"
#include "blocs/pos/PlanogramBloc.h"
#include "models/UIEquipment.h"
#include "support/TestPlatform.h"
#include "ui/Navigator.h"
#include "ui/inputs/AppTextField.h"
#include "ui/shell/PageOpeners.h"
#include "ui/widgets/SmallControls.h"
#include "utils/Logger.h"

namespace olp::test {

// Piece 7 (code "VEQ-7") of that make and model, active and nowhere.
inline UIEquipment posEquipmentPiece(const QString& make, const QString& model)
{
    UIEquipment e;
    e.id = 7;
    e.code = QStringLiteral("VEQ-7");
    e.make = make;
    e.model = model;
    return e;
}

// Deletes the pages pushed on the navigator, before the registry whose blocs they hold goes.
inline void emptyPosNavigator(Navigator& nav)
{
    while (nav.count() > 0) {
        QWidget* w = nav.widget(0);
        nav.removeWidget(w);
        delete w;
    }
    QApplication::processEvents();
}

// The planogram's slot editor and the inventory builder's line editor, on a planogram that
// knows no products, in a phone-wide navigator.
class PosItemEditorsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        blocProvider().planogram()->inProductsBySkuId(std::make_shared<const OrderedMap<int, std::shared_ptr<UIProduct>>>());
        nav.resize(450, 800);
        nav.show();
    }
    void TearDown() override
    {
        emptyPosNavigator(nav);
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    // The line opened as a page opens it: the edit started, its errors checked and none.
    locations::InventoryV2 openLine() const
    {
        locations::InventoryV2 line;
        line.set_sku_id(11);
        line.set_position("A1");
        line.set_par(12);
        line.set_capacity(20);
        auto inventory = blocProvider().inventory();
        inventory->addInventoryItem();
        inventory->editInventoryItem(line);
        return line;
    }

    // Selects the field's whole text and types the keys one by one, with events between them.
    static void selectAllAndType(QWidget* page, const QString& field, const QString& keys)
    {
        auto* f = page->findChild<AppTextField*>(field);
        ASSERT_TRUE(f) << field.toStdString();
        QLineEdit* line = f->lineEdit();
        line->setFocus();
        QApplication::processEvents();
        line->selectAll();
        for (const QChar key : keys) {
            QWidget* focused = QApplication::focusWidget();
            ASSERT_TRUE(focused) << "nothing has the focus before " << QString(key).toStdString();
            QTest::keyClick(focused, key.toLatin1());
            QApplication::processEvents();
        }
    }

    static QString shownText(QWidget* page, const QString& field)
    {
        for (auto* f : page->findChildren<AppTextField*>(field))
            if (f->isVisible())
                return f->text();
        return QStringLiteral("(none shown)");
    }

    TestPlatformScope scope;
    Navigator nav;
};

// The equipment page and its cards in a phone-wide navigator.
class PosEquipmentPagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        nav.resize(400, 800);
        nav.show();
    }
    void TearDown() override
    {
        emptyPosNavigator(nav);
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }
    Navigator nav;
};

// The details page's blocks in a desktop-wide navigator; the openers a test sets are
// cleared again.
class PosDetailsLinksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setConsoleEnabled(false);
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        nav.resize(1280, 800);
        nav.show();
    }
    void TearDown() override
    {
        emptyPosNavigator(nav);
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
    }

    static LinkText* link(QWidget* in, const QString& cell)
    {
        auto* c = in->findChild<QWidget*>(cell);
        return c ? c->findChild<LinkText*>() : nullptr;
    }

    // The dialog's content of that kind, once open (none when no dialog shows it).
    template <typename T>
    T* openPicker() const
    {
        QApplication::processEvents();
        for (QWidget* top : QApplication::topLevelWidgets())
            for (T* p : top->findChildren<T*>())
                if (p->isVisible())
                    return p;
        return nullptr;
    }

    TestPlatformScope scope;
    Navigator nav;
};

} // namespace olp::test
