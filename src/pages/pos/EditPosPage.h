#pragma once

#include <QWidget>

#include "models/UIPos.h"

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
    // The error texts shown (tests).
    QStringList shownErrors() const;

private:
    void rebuildSections();

    bool creating_ = false;
    AppTextField* code_ = nullptr;
    AppTextField* title_ = nullptr;
    AppTextField* telemeter_ = nullptr;
    AppTextField* canteen_ = nullptr;
    AppTextField* vdiProvider_ = nullptr;
    QWidget* sections_ = nullptr;
    QVBoxLayout* column_ = nullptr;
};

} // namespace olp
