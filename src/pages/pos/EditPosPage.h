#pragma once

#include <memory>
#include <QWidget>

#include "models/UIPos.h"
#include "ui/pickers/TagSelect.h"

class QVBoxLayout;

namespace olp {

class EquipmentBloc;
class PointOfSalesBloc;

class AppTextField;

// The form of a point of sale being created (no point of sale) or edited: it shows the
// copy the point-of-sale bloc edits with its errors and writes every change straight back;
// the host's Done validates and uploads.
class EditPosPage : public QWidget {
    Q_OBJECT
public:
    EditPosPage(std::shared_ptr<PointOfSalesBloc> poses, std::shared_ptr<EquipmentBloc> equipment, UIPosPtr pos = nullptr,
                QWidget* parent = nullptr);

    AppTextField* codeField() const { return code_; }
    AppTextField* titleField() const { return title_; }
    AppTextField* telemeterField() const { return telemeter_; }
    AppTextField* vdiProviderField() const { return vdiProvider_; }
    AppTextField* vdiMarketIdField() const { return vdiMarketId_; }
    // The error texts shown (tests).
    QStringList shownErrors() const;

private:
    struct SectionBuilder;
    void rebuildSections();
    void copyVdiMarketId();

    std::shared_ptr<PointOfSalesBloc> poses_;
    // Offers a piece from a warehouse or truck to a new point of sale.
    std::shared_ptr<EquipmentBloc> equipment_;
    bool creating_ = false;
    AppTextField* code_ = nullptr;
    AppTextField* title_ = nullptr;
    AppTextField* telemeter_ = nullptr;
    AppTextField* canteen_ = nullptr;
    AppTextField* vdiProvider_ = nullptr;
    AppTextField* vdiMarketId_ = nullptr;
    std::optional<OfferedTags> allTags_;
    // Location to work days, then the tags below the provider id.
    QWidget* sections_ = nullptr;
    QWidget* lowerSections_ = nullptr;
    QVBoxLayout* column_ = nullptr;
};

} // namespace olp
