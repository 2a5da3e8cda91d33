#pragma once

#include <QWidget>

#include "pages/trucks/TrucksBlocs.h"

namespace olp {

class TrucksGrid;

// The trucks as a page (the settings hub pushes it on phones): title "Trucks" and "Add".
class TrucksPage : public QWidget {
    Q_OBJECT
public:
    explicit TrucksPage(TrucksBlocs blocs, QWidget* parent = nullptr);

    TrucksGrid* grid() const { return grid_; }

private:
    TrucksGrid* grid_ = nullptr;
};

} // namespace olp
