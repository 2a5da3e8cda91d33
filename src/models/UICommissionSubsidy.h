#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include <QDateTime>
#include <QString>
#include <QStringList>

#include "commissions_subsidies.pb.h"
#include "locations.pb.h"
#include "models/CategorySearchable.h"
#include "models/Uuids.h"
#include "products.pb.h"
#include "visits.pb.h"

// Commission and subsidy rules with their lines, the pay-to customers and statements the
// backend computes from them, and the tasks that recalculate sales. The amounts are the
// backend's, in currency units; these models only carry them.

namespace olp {

class UICustomer;
class UIPos;
class UIProduct;

// Whether a line is a commission or a subsidy.
enum class CommissionSubsidyType { commission, subsidy };
// Which sales a line applies to.
enum class CommissionSubsidyItemSaleType { vending, market, delivery, all };
// How a line's rate reads: a percentage of the basis or an amount per unit sold.
enum class CommissionSubsidyItemRateType { percentage, perUnitAmount };
// What a line is restricted to.
enum class CommissionSubsidyItemType { all, product, productFamily };
// unknown: a status this client does not know (a newer backend's); neither done nor failed.
enum class RecalculationTaskStatus { queued, inProgress, completed, failed, unknown };

// "CommissionSubsidyType.subsidy" and so on.
QString toString(CommissionSubsidyType v);
QString toString(CommissionSubsidyItemSaleType v);
QString toString(CommissionSubsidyItemRateType v);
QString toString(CommissionSubsidyItemType v);
QString toString(RecalculationTaskStatus v);

// The wire and display text of a sale type: "Vending", "Micromarket", "Delivery", "All".
QString saleTypeText(CommissionSubsidyItemSaleType v);
// The wire text of a rate type: "Percentage", "PerUnitAmount".
QString rateTypeWireText(CommissionSubsidyItemRateType v);
// The search text of a rate type: "Rate", "Value Per Item".
QString rateTypeSearchText(CommissionSubsidyItemRateType v);

// One line of a rule.
class UICommissionSubsidyItem : public CategorySearchable {
public:
    int id = 0;
    // The rule's id.
    int commissionSubsidyId = 0;
    // Identifies the line in the editor; not sent.
    QString uuid = newUuid();
    std::optional<CommissionSubsidyItemSaleType> saleType;
    CommissionSubsidyItemRateType rateType = CommissionSubsidyItemRateType::percentage;
    CommissionSubsidyItemType itemType = CommissionSubsidyItemType::all;
    // The percentage or the amount per unit; absent until the user enters one.
    std::optional<double> rate;
    bool active = true;
    // The product or product family the line is restricted to (id -1: all products).
    std::optional<products::Product> product;
    std::optional<products::ProductFamily> productFamily;
    // Absent for a line read with a kind text outside the known ones.
    std::optional<CommissionSubsidyType> type = CommissionSubsidyType::commission;

    UICommissionSubsidyItem() = default;

    // The caller resolves the product and family from the line's ids; a family wins over a
    // product for the item type. The message's itemType and ids are not read.
    static UICommissionSubsidyItem fromGrpc(const commissions_subsidies::CommissionSubsidyItem& item,
                                            const std::shared_ptr<UIProduct>& product,
                                            const std::optional<products::ProductFamily>& productFamily);

    // "" gives market; otherwise lower-cased "micromarket", "delivery", "vending", "all";
    // anything else none.
    static std::optional<CommissionSubsidyItemSaleType> saleTypeFromString(const QString& text);
    // "" gives commission; otherwise lower-cased "commission", "subsidy"; anything else none.
    static std::optional<CommissionSubsidyType> typeFromString(const QString& text);

    // active, createdAt and updatedAt are not written. A line read with a sale type or kind
    // text outside the known ones writes that text back unchanged.
    commissions_subsidies::CommissionSubsidyItem toGrpc() const;

    // "Rate type", then "Sale type" (isContain); the flag is not used.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    std::vector<DefaultCategory> defaultCategories() const override { return {DefaultCategory::archived()}; }
    bool isActive() const override { return active; }

private:
    // The wire texts of a line read with an unknown sale type or kind.
    std::optional<QString> unknownSaleTypeText_;
    std::optional<QString> unknownKindText_;
};

using UICommissionSubsidyItemPtr = std::shared_ptr<UICommissionSubsidyItem>;

// A commission and subsidy rule (an agreement of several lines).
class UICommissionSubsidy : public CategorySearchable {
public:
    int id = 0;
    QString name;
    QString code;
    QString description;
    QString notes;
    bool active = true;
    std::vector<UICommissionSubsidyItemPtr> items;
    // The points of sale the rule is assigned to.
    std::vector<locations::PointOfSale> pointsOfSale;
    // Whether sales tax, and product cost, are taken out of the basis.
    bool backoutTax = true;
    bool backoutCost = false;

    UICommissionSubsidy() = default;

    // The commission bloc makes the lines and passes the points of sale whose
    // commissionSubsidyId is the rule's id. A message without backoutTax or backoutCost
    // reads false for it.
    static UICommissionSubsidy fromGrpc(const commissions_subsidies::CommissionSubsidy& rule,
                                        std::vector<UICommissionSubsidyItemPtr> items,
                                        std::vector<locations::PointOfSale> pointsOfSale);

    // The lines with a rate, in order; active and the dates are never written (archiving
    // is a call of its own).
    commissions_subsidies::CommissionSubsidy toGrpc() const;

    // "Name", "Code", then "POS" once per assigned point of sale whose code or title
    // matches (isContain); the flag is not used.
    QStringList returnCategories(const QString& text, bool searchSubItems = false) const override;
    std::vector<DefaultCategory> defaultCategories() const override { return {DefaultCategory::archived()}; }
    bool isActive() const override { return active; }
};

using UICommissionSubsidyPtr = std::shared_ptr<UICommissionSubsidy>;

// A customer to whom commissions are paid.
struct UIPayToCustomer {
    int id = 0;
    // Number of points of sale.
    int numPos = 0;
    double totalCommission = 0.0;
    double lastPeriodTotalCommission = 0.0;
    QString commissionPeriod;
    QString paymentMethod;
    QString title;

    static UIPayToCustomer fromGrpc(const commissions_subsidies::PayToCustomer& customer);
};

// One rule line applied to one point of sale in a statement.
struct UICommissionStatementItem {
    std::optional<int> commissionItemId;
    std::optional<int> pointOfSaleId;
    // The amount owed for this line.
    double amountOwned = 0.0;
    int unitsSold = 0;
    double revenueBasis = 0.0;
    std::shared_ptr<UIPos> pos;
    double salesTax = 0.0;
    double commissionBasis = 0.0;
    double commissionBackout = 0.0;

    // The commission line is looked up by the caller; the statement line keeps no
    // reference to it.
    static UICommissionStatementItem fromGrpc(const commissions_subsidies::CommissionStatementItem& item,
                                              const commissions_subsidies::CommissionSubsidyItem* commissionLine,
                                              std::shared_ptr<UIPos> pos);
};

// The statement of one pay-to customer for one period.
class UICommissionStatement {
public:
    // Local midnight of the message's calendar dates; now until read.
    QDateTime periodStart = nowLocal();
    QDateTime periodEnd = nowLocal();
    std::optional<int> payToCustomerId;
    // The statement id.
    std::optional<int> id;
    // Added to the statement's total.
    double adjustment = 0.0;
    QString adjustmentNote;
    std::vector<UICommissionStatementItem> items;

    UICommissionStatement() = default;

    static UICommissionStatement fromGrpc(
        const commissions_subsidies::CommissionStatement& statement,
        const std::map<int, commissions_subsidies::CommissionSubsidyItem>& commissionLinesById,
        const std::map<int, std::shared_ptr<UIPos>>& posById);

    // Local midnight of a calendar date of the API. A day or month beyond its range rolls
    // over into the next (month 13 is January of the next year); none for a date without
    // a year.
    static std::optional<QDateTime> localDate(const commissions_subsidies::Date& date);

private:
    static QDateTime nowLocal();
};

// One sales recalculation requested from the backend.
class RecalculationTaskItem {
public:
    std::optional<int> id;
    // Local.
    QDateTime createdAt;
    RecalculationTaskStatus status = RecalculationTaskStatus::queued;
    // The points of sale recalculated, in the task's order; empty when the task names a
    // customer. Ids that the map lacks are left out.
    std::vector<std::shared_ptr<UIPos>> pos;
    // The customer whose points of sale were recalculated.
    std::shared_ptr<UICustomer> customer;

    RecalculationTaskItem() = default;

    static RecalculationTaskItem fromGrpc(const visits::RecalculateSalesTask& task,
                                          const std::map<int, std::shared_ptr<UIPos>>& posById,
                                          const std::map<int, std::shared_ptr<UICustomer>>& customersById);

    // Lower-cased "queued", "inprogress", "completed", "failed"; anything else is unknown,
    // and the first time a text is seen it is logged.
    static RecalculationTaskStatus statusFromString(const QString& text);
};

} // namespace olp
