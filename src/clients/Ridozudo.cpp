#include "clients/Ridozudo.h"

namespace olp {

Ridozudo& Ridozudo::instance()
{
    static Ridozudo* client = new Ridozudo(); // lives for the process
    return *client;
}

void Ridozudo::resetForTests()
{
    uploadingError_ = rx::StreamController<QString>();
    collapsedUploadingError_ = rx::StreamController<GrpcError>();
    isUploading_ = rx::PublishSubject<bool>();
}

} // namespace olp
