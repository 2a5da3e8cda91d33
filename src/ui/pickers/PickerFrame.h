#pragma once

// The pieces every picker is built from: the grey panel, the three headers (a bar in the
// panel's grey, a row with a centred title, or none), the search field, the two selection
// marks, the card frame that reacts to a tap, the waiting and empty states, and the way a
// picker closes the page or dialog that holds it.
//
//     auto* panel = new PickerPanel(this);
//     panel->body()->addWidget(new PickerHeaderRow(QStringLiteral("Pick Product Family"), backButton));
//     auto* search = new PickerSearchField(panel);
//     connect(search, &QLineEdit::textChanged, this, [feed](const QString& t) { feed.changeTerm(t); });
//
//     closeTopmost(this);   // after a pick, in the pickers that close themselves
//
// A picker is a plain QWidget: its caller puts it into showEditDialog() or pushes it on a
// navigator.

#include <functional>

#include <QColor>
#include <QLineEdit>
#include <QList>
#include <QPushButton>
#include <QString>
#include <QWidget>

#include "ui/widgets/ZizidCard.h"

class QCheckBox;
class QLabel;
class QPainter;
class QVBoxLayout;

namespace olp {

namespace pickerColors {
constexpr QRgb kPanel = 0xFFEEEEEE;
constexpr QRgb kAccent = 0xFFDB2800;
constexpr QRgb kChipGrey = 0xFFBEBEBE;
constexpr QRgb kSecondary = 0xFF757575;
} // namespace pickerColors

// Closes the page or dialog that shows the picker: its page when it is one of several
// pages of its navigator, else the editor it is shown in. False when neither holds it any
// longer (a callback closed it already): then nothing else is closed.
bool closeTopmost(QWidget* picker);

// The light grey panel with rounded corners.
class PickerPanel : public QWidget {
    Q_OBJECT
public:
    explicit PickerPanel(QWidget* parent = nullptr);
    QVBoxLayout* body() const { return body_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVBoxLayout* body_ = nullptr;
};

// The back arrow of the headers: closes the picker's page or dialog (after its own
// action, when it has one).
class PickerBackButton : public QPushButton {
    Q_OBJECT
public:
    explicit PickerBackButton(QWidget* parent = nullptr, std::function<void()> beforeClosing = {});
};

// A text action of a header ("Done", "Add Truck", "Add", "Cencel").
class PickerTextAction : public QPushButton {
    Q_OBJECT
public:
    PickerTextAction(const QString& text, QColor color, std::function<void()> onTap, QWidget* parent = nullptr);
};

// A header bar in the panel's grey: the back arrow, an optional title and the actions at
// the right. A hidden bar takes no height.
class PickerHeaderBar : public QWidget {
    Q_OBJECT
public:
    PickerHeaderBar(const QString& title, QList<QWidget*> actions, bool backButton = true, QWidget* parent = nullptr);
    // The bar of zero height that stands in for a hidden one.
    static PickerHeaderBar* hidden(QWidget* parent = nullptr);

    QPushButton* backButton() const { return back_; }

private:
    QPushButton* back_ = nullptr;
};

// A header row on the panel: the back arrow where the picker has one, the title centred
// and an optional action at the right.
class PickerHeaderRow : public QWidget {
    Q_OBJECT
public:
    PickerHeaderRow(const QString& title, bool backButton, QWidget* action = nullptr, QWidget* parent = nullptr);
    QPushButton* backButton() const { return back_; }
    QLabel* titleLabel() const { return title_; }

private:
    QPushButton* back_ = nullptr;
    QLabel* title_ = nullptr;
};

// The filled, rounded search field with the hint "Search" and a search icon.
class PickerSearchField : public QLineEdit {
    Q_OBJECT
public:
    explicit PickerSearchField(QWidget* parent = nullptr);
};

// The selection marks: in list cards a filled check circle of 24 (an empty space when not
// picked); in tiles a check of 50 at the top right corner.
class PickerCheckMark : public QWidget {
    Q_OBJECT
public:
    enum Kind { ListCircle, TileCheck };
    explicit PickerCheckMark(Kind kind = ListCircle, QWidget* parent = nullptr);
    void setChecked(bool checked);
    bool isChecked() const { return checked_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    bool checked_ = false;
};

// Paints the filled check circle (the accent red, a white check) into the square.
void paintPickerCheckCircle(QPainter& painter, const QRectF& square, QColor color = QColor(pickerColors::kAccent));

// A card of a picker: the card frame with its shadow; a tap anywhere on it emits tapped().
class PickerCard : public ZizidCard {
    Q_OBJECT
public:
    explicit PickerCard(QWidget* parent = nullptr, ZizidCardStyle style = shadowStyle());
    static ZizidCardStyle shadowStyle();

Q_SIGNALS:
    void tapped();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
};

// A chip of the pickers: white text on the accent red when chosen, on grey otherwise.
class PickerChip : public QPushButton {
    Q_OBJECT
public:
    PickerChip(const QString& text, bool chosen, QWidget* parent = nullptr, int fontSize = 16);
    void setChosen(bool chosen);
    bool isChosen() const { return chosen_; }

private:
    int fontSize_;
    bool chosen_ = false;
};

// A checkbox followed by its label ("Only selected", "Select All").
class PickerCheckRow : public QWidget {
    Q_OBJECT
public:
    PickerCheckRow(const QString& label, std::function<void(bool)> onToggled, QWidget* parent = nullptr);
    void setChecked(bool checked);
    bool isChecked() const;
    QCheckBox* checkBox() const { return box_; }

private:
    QCheckBox* box_ = nullptr;
};

// The centred text of an empty list ("No Data") and the centred progress indicator of a
// list that has not arrived.
QLabel* pickerMessage(const QString& text, QWidget* parent = nullptr, int fontSize = 16);
QWidget* pickerLoading(QWidget* parent = nullptr);

} // namespace olp
