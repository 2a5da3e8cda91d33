#pragma once

#include <QObject>
#include <QString>

#include "clients/GrpcError.h"
#include "core/rx/Subject.h"

namespace olp {

// The backend client: the only component that calls the backend (sign-in aside). It owns
// the client-side caches, the upload flag and the two error streams that the root window
// turns into dialogs.
class Ridozudo : public QObject {
    Q_OBJECT
public:
    static Ridozudo& instance();

    // One text per failed write, naming the operation and the error. One listener only
    // (the root window); texts that come before it listens wait for it.
    const rx::StreamController<QString>& uploadingError() const { return uploadingError_; }
    // Errors shown in the collapsible "Uploading Error" dialog. One listener only.
    const rx::StreamController<GrpcError>& collapsedUploadingError() const { return collapsedUploadingError_; }
    // True when a write starts, false when it ends; not replayed to new listeners.
    const rx::PublishSubject<bool>& isUploading() const { return isUploading_; }

    // Tests only: fresh streams, as at start-up.
    void resetForTests();

private:
    Ridozudo() = default;

    rx::StreamController<QString> uploadingError_;
    rx::StreamController<GrpcError> collapsedUploadingError_;
    rx::PublishSubject<bool> isUploading_;
};

} // namespace olp
