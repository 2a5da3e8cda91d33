#pragma once

// The picker gallery: a root window with its navigator that opens a picker in an editor,
// as the pages do, and the taps the tests need.

#include <functional>
#include <memory>

#include <QAbstractButton>
#include <QCheckBox>
#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QVBoxLayout>

#include "core/rx/Subject.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/PickerItemsView.h"
#include "ui/widgets/ShrinkToFitLabel.h"

namespace olp::test {

// The window of the gallery: 600 wide opens the dialog form, 599 the page form.
struct PickerHostWindow {
    QWidget window;
    Navigator* nav = nullptr;
    QWidget* page = nullptr;
    EditDialogHandle editor;

    PickerHostWindow(int width, int height = 800)
    {
        window.resize(width, height);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        nav = new Navigator(&window);
        layout->addWidget(nav);
        page = new QLabel(QStringLiteral("The page that opens the picker"));
        nav->push(page);
        window.show();
        QApplication::processEvents();
    }

    // Opens the picker as the callers do; the editor takes it.
    EditDialogHandle open(QWidget* picker, EditDialogOptions options = {})
    {
        editor = showEditDialog(picker, page, std::move(options));
        settle();
        return editor;
    }
    // Pushes the picker as a page of its own.
    void push(QWidget* picker)
    {
        nav->push(picker);
        settle();
    }
    static void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
    }
    QString png(const QString& name) { return saveWidgetPng(&window, name); }
};

inline void pickerClick(QWidget* widget)
{
    if (!widget) {
        ADD_FAILURE() << "nothing to click";
        return;
    }
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    PickerHostWindow::settle();
}

// The card in view at the index, as its type.
template <class Card>
Card* pickerCardAt(PickerItemsView* items, int index)
{
    return items ? dynamic_cast<Card*>(items->widgetAt(index)) : nullptr;
}

// The first button under the root whose text is the text.
inline QAbstractButton* pickerButton(QWidget* root, const QString& text)
{
    for (auto* b : root->findChildren<QAbstractButton*>())
        if (b->text() == text && b->isVisible())
            return b;
    return nullptr;
}

// Every visible text of labels under the root, in creation order.
inline QStringList pickerTexts(QWidget* root)
{
    QStringList out;
    for (auto* l : root->findChildren<QLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            out << l->text();
    for (auto* l : root->findChildren<ShrinkToFitLabel*>())
        if (l->isVisible() && !l->text().isEmpty())
            out << l->text();
    return out;
}

} // namespace olp::test
