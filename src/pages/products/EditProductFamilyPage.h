#pragma once

// EditProductFamilyPage: one product family: name, code, the round amount behind its
// switch, tags and "Archive". Every edit goes into the products bloc's edited family; the
// caller saves from its Done (validateProductFamily, then uploadProductFamily).

#include <memory>
#include <optional>

#include <QWidget>

#include "blocs/products/ProductCatalogueRules.h"

class QCheckBox;
class QHBoxLayout;

namespace olp {

class AppTextField;
class ArchiveButton;
class ProductsBloc;
class UIProductFamily;

class EditProductFamilyPage : public QWidget {
    Q_OBJECT
public:
    EditProductFamilyPage(std::shared_ptr<ProductsBloc> bloc, const std::shared_ptr<UIProductFamily>& family, QWidget* parent = nullptr);

    AppTextField* nameField() const { return name_; }
    AppTextField* codeField() const { return code_; }
    AppTextField* roundAmountField() const { return round_; }
    QCheckBox* roundAmountSwitch() const { return switch_; }
    ArchiveButton* archiveButton() const { return archive_; }

private:
    void rebuildTags();

    std::shared_ptr<ProductsBloc> bloc_;
    AppTextField* name_ = nullptr;
    AppTextField* code_ = nullptr;
    AppTextField* round_ = nullptr;
    QCheckBox* switch_ = nullptr;
    QWidget* tagsHost_ = nullptr;
    QHBoxLayout* tagsLayout_ = nullptr;
    ArchiveButton* archive_ = nullptr;
    std::optional<OfferedTagChoices> offered_;
};

} // namespace olp
