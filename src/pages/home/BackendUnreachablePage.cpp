#include "pages/home/BackendUnreachablePage.h"

#include "blocs/LoginBloc.h"
#include "ui/widgets/RoundButton.h"

namespace olp {

BackendUnreachablePage::BackendUnreachablePage(std::shared_ptr<LoginBloc> login, QWidget* parent)
    : ModalCardPage(messageText(), QStringLiteral("Try Again"), {}, parent)
{
    setObjectName(QStringLiteral("backendUnreachablePage"));
    button()->setAction([login = std::move(login)]() { login->retryStoredSession(); });
}

} // namespace olp
