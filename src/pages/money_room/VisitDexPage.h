#pragma once

// "Visit's DEX": the DEX record of the shown visit, over the whole window.

#include <functional>

#include <QWidget>

#include "core/rx/Stream.h"
#include "dex.pb.h"

namespace olp {

class DexDetailsWidget;

class VisitDexPage : public QWidget {
    Q_OBJECT
public:
    VisitDexPage(rx::Stream<dex::Dex> record, std::function<void()> onClose, QWidget* parent = nullptr);
    DexDetailsWidget* body() const { return body_; }

private:
    DexDetailsWidget* body_ = nullptr;
};

} // namespace olp
