#include "blocs/customers/CustomersBloc.h"
#include "models/UIVisit.h"
#include "utils/Logger.h"

namespace olp {

rx::Future<std::optional<std::vector<std::shared_ptr<UIVisit>>>> CustomersBloc::getFullVisitsByIds(const std::vector<int>& ids) const
{
    using Result = std::optional<std::vector<std::shared_ptr<UIVisit>>>;
    if (!backend_.loadFullVisitsById)
        return rx::Future<Result>::ready(std::nullopt);
    auto products = productsBySkuId_;
    rx::Promise<Result> done;
    backend_.loadFullVisitsById(ids).then(
        [products, done](const std::optional<SharedList<visits::Visit>>& visits) {
            if (!visits || !*visits) {
                done.resolve(std::nullopt);
                return;
            }
            const auto bySku = products.valueOr(nullptr);
            std::vector<std::shared_ptr<UIVisit>> out;
            for (const auto& v : **visits) {
                if (!v)
                    continue;
                UIVisit::Sources sources;
                sources.productsBySkuId = bySku.get();
                out.push_back(std::make_shared<UIVisit>(UIVisit::from(*v, sources)));
            }
            done.resolve(out);
        },
        [done](const rx::Error& e) {
            QString text;
            try {
                if (e)
                    std::rethrow_exception(e);
            } catch (const std::exception& x) {
                text = QString::fromUtf8(x.what());
            } catch (...) {
            }
            Logger::instance().addToLog(QStringLiteral("getVistsByIds ") + text);
            done.resolve(std::nullopt);
        });
    return done.future();
}

} // namespace olp
