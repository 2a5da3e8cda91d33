#pragma once

#include <QWidget>

#include "models/UIPos.h"
#include "ui/pickers/TagSelect.h"

class QVBoxLayout;

namespace olp {

class AppTextField;

// The form of a point of sale being created (no point of sale) or edited: it shows the
// copy the point-of-sale bloc edits with its errors and writes every change straight back;
// the host's Done validates and uploads.
class EditPosPage : public QWidget {
    Q_OBJECT
public:
    explicit EditPosPage(UIPosPtr pos = nullptr, QWidget* parent = nullptr);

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
