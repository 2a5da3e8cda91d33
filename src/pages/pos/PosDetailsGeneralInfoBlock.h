#pragma once

#include <memory>

#include <QWidget>

#include "models/UIPos.h"
#include "pages/pos/PosPageBlocs.h"

class QLayout;

namespace olp {

class UIVisit;

// The facts of a point of sale on its page: where it stands, what identifies it, its tax
// area and commission, its last visit, media and DEX data. Links open the pages they name
// (grey text while a page cannot be opened yet).
class PosDetailsGeneralInfoBlock : public QWidget {
    Q_OBJECT
public:
    PosDetailsGeneralInfoBlock(PosPageBlocs blocs, UIPosPtr pos, QWidget* parent = nullptr);

private:
    void rebuild();
    void follow(int link);

    PosPageBlocs blocs_;
    UIPosPtr pos_;
    std::shared_ptr<UIVisit> lastVisit_;
    int mediaCount_ = 0;
    QWidget* content_ = nullptr;
};

} // namespace olp
