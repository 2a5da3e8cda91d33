/*
 * Logs pipe errors under the readable name of the target bloc's type.
 */
#include "blocs/BlocPipes.h"

#include <cstdlib>
#include <cxxabi.h>

#include "utils/Logger.h"

namespace olp {

void logPipeError(const std::type_info& target, const rx::Error& error)
{
    int status = 0;
    // With a null buffer the name is allocated by malloc, hence the free() below.
    char* readable = abi::__cxa_demangle(target.name(), nullptr, nullptr, &status);
    const QString name = QString::fromUtf8(status == 0 && readable ? readable : target.name());
    std::free(readable);
    logger().addToLog(QStringLiteral("[Pipes] An error on the way into ") + name + QStringLiteral(": ") + rx::errorMessage(error));
}

} // namespace olp
