#pragma once

// The full-screen photo of a service call: "Photo Preview" over the zoomable picture, or
// "There is no photo" without an address.

#include <QString>

class QWidget;

namespace olp {

QWidget* makeAttachmentPreviewPage(const QString& address);

} // namespace olp
