#include "clients/GrpcCall.h"

namespace olp {

GrpcError toGrpcError(const grpc::Status& status)
{
    return GrpcError(static_cast<int>(status.error_code()), QString::fromStdString(status.error_message()),
                     QString::fromStdString(status.error_details()));
}

} // namespace olp
