#pragma once

// The seam of the platform's code-scanning camera, beside the clipboard. No code decoder is
// part of this desktop build, so the desktop has no scanner and lists no camera; the key
// page then shows "Camera is not ready". Tests put a double in place that scans.

#include <functional>
#include <memory>

#include <QString>
#include <QStringList>

class QWidget;

namespace olp {

class CodeScanner {
public:
    virtual ~CodeScanner() = default;
    // The cameras that can scan (their descriptions); the scanner pages take the first.
    virtual QStringList cameras() = 0;
    // Starts scanning on the camera in the reader mode ("key", "machine", "cashbag"): the
    // next decoded text goes to onCode once, then scanning stops. False when the camera
    // cannot start. The preview widget, when there is one, is given to the caller to show.
    virtual bool start(const QString& camera, const QString& readerMode, std::function<void(const QString&)> onCode) = 0;
    virtual QWidget* preview() = 0;
    virtual void stop() = 0;
};

inline std::shared_ptr<CodeScanner>& codeScannerSlot()
{
    static std::shared_ptr<CodeScanner> scanner;
    return scanner;
}

} // namespace olp
