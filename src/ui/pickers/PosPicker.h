#pragma once

// PosPicker: one point of sale, optionally of one type; the picker stays open and the
// caller's callback decides.

#include <functional>
#include <optional>

#include <QList>
#include <QStringList>
#include <QWidget>

#include "models/UIPos.h"
#include "ui/pickers/PickerFeeds.h"
#include "ui/pickers/PickerFrame.h"

namespace olp {

class PickerItemsView;
class ShrinkToFitLabel;
template <class T>
class CategorySearchBuilder;

// The active points of sale (also when the search shows inactive ones), of the type when
// one is given, in the order given.
UIPosList posPickerOffered(const UIPosList& poses, const std::optional<PosType>& posType);

// The card's lines: code, title, customer title, customer location title, each only when
// it is not blank after trimming.
QStringList posPickerLines(const UIPos& pos);

// A point of sale: code, title, customer and customer location, each when not blank.
class PosPickerCard : public PickerCard {
    Q_OBJECT
public:
    explicit PosPickerCard(QWidget* parent = nullptr);
    void bind(const UIPosPtr& pos);
    const UIPosPtr& pos() const { return pos_; }
    QStringList shownLines() const;

private:
    UIPosPtr pos_;
    QList<ShrinkToFitLabel*> lines_;
};

struct PosPickerOptions {
    std::optional<PosType> posType;
    bool backButton = false;
    std::optional<PosesPickerFeed> feed;
};

class PosPicker : public QWidget {
    Q_OBJECT
public:
    using OnPicked = std::function<void(const UIPosPtr&)>;
    explicit PosPicker(OnPicked onPicked, PosPickerOptions options = {}, QWidget* parent = nullptr);

    const UIPosList& shown() const { return shown_; }
    PickerItemsView* items() const { return items_; }

private:
    OnPicked onPicked_;
    PosPickerOptions options_;
    UIPosList shown_;
    PickerItemsView* items_ = nullptr;
    CategorySearchBuilder<UIPos>* search_ = nullptr;
};

} // namespace olp
