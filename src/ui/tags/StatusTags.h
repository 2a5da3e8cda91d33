#pragma once

#include <optional>

#include <QColor>
#include <QString>
#include <QWidget>

#include "models/UIEnums.h"

namespace olp {

// How a tag or label looks: its text, its colour (the tag's background, the label's text
// or box) and, where it sets one, its text colour (none: the surrounding text colour).
struct TagLook {
    QString label;
    QRgb color = 0;
    std::optional<QRgb> textColor;
    bool operator==(const TagLook&) const = default;
};

// The statuses compared in lower case; an unknown text falls to the last entry.
TagLook inventoryStatusLook(const QString& status);
TagLook orderStatusLook(const QString& status);
TagLook pickOrderStatusLook(const QString& status);
// "Completed" on green, "Ready To Transfer" on yellow; any other status as stored, on yellow.
TagLook transferStatusLook(const QString& status);

// A status tag: it takes the space its row or column leaves, painted in its colour, with
// the label centred at size 14.
class StatusTag : public QWidget {
    Q_OBJECT
public:
    StatusTag(TagLook look, QWidget* parent = nullptr);
    const TagLook& look() const { return look_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TagLook look_;
};

// The status of a warehouse inventory count.
class InventoryStatusTag : public StatusTag {
    Q_OBJECT
public:
    explicit InventoryStatusTag(const QString& status, QWidget* parent = nullptr) : StatusTag(inventoryStatusLook(status), parent) {}
};

// The status of a purchase order or a receipt.
class OrderStatusTag : public StatusTag {
    Q_OBJECT
public:
    explicit OrderStatusTag(const QString& status, QWidget* parent = nullptr) : StatusTag(orderStatusLook(status), parent) {}
};

// The status of an inventory transfer.
class TransferStatusTag : public StatusTag {
    Q_OBJECT
public:
    explicit TransferStatusTag(const QString& status, QWidget* parent = nullptr) : StatusTag(transferStatusLook(status), parent) {}
};

// The status of a pick order.
class PicKOrderStatusTag : public StatusTag {
    Q_OBJECT
public:
    explicit PicKOrderStatusTag(const QString& status, QWidget* parent = nullptr) : StatusTag(pickOrderStatusLook(status), parent) {}
};

// A point of sale's type ("Vending", ...), or "Warehouse" in red; none without a type.
std::optional<TagLook> posTypeLabelLook(std::optional<PosType> posType, bool isWarehouse);
// A visit's type of work ("Service", ...), or "Inventory" for a warehouse visit.
TagLook visitTypeOfWorkLook(UIVisitType visitType, bool isWarehouse);

// The type of a point of sale in its colour, 14 and weight 500, shrinking to fit down to
// 12; nothing without a type (unless it is a warehouse).
class PosTypeLabel : public QWidget {
    Q_OBJECT
public:
    PosTypeLabel(std::optional<PosType> posType, bool isWarehouse, QWidget* parent = nullptr);
    std::optional<TagLook> look() const { return look_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TagLook> look_;
};

// The type of a point of sale as a filled badge: a box 30 high, corner radius 15, in the
// type's colour, with the type in white at 16, shrinking to fit down to 12, centred on one
// line; nothing without a type.
class PosTypeBadge : public QWidget {
    Q_OBJECT
public:
    explicit PosTypeBadge(std::optional<PosType> posType, QWidget* parent = nullptr);
    std::optional<TagLook> look() const { return look_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<TagLook> look_;
};

// The type of work of a visit: a box 25 high, corner radius 5, in the type's colour, with
// the label in white at 14, shrinking to fit down to 12.
class VisitTypeOfWorkLabel : public QWidget {
    Q_OBJECT
public:
    VisitTypeOfWorkLabel(UIVisitType visitType, bool isWarehouse, QWidget* parent = nullptr);
    const TagLook& look() const { return look_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TagLook look_;
};

// A rounded label with a border in its colour: filled (white text) or outlined (text in
// the colour on a transparent ground).
class BorderedLabel : public QWidget {
    Q_OBJECT
public:
    BorderedLabel(const QString& text, QColor color, bool filled, double fontSize = 12, double padding = 6,
                  QWidget* parent = nullptr);
    QString text() const { return text_; }
    QColor textColor() const { return filled_ ? QColor(Qt::white) : color_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString text_;
    QColor color_;
    bool filled_;
    double fontSize_;
    double padding_;
};

} // namespace olp
