// The actions log's list: the days of lists shown one after another, and the rounded day
// cards drawn in parts.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPainter>
#include <QPainterPath>

#include "models/UIAuditLog.h"
#include "pages/settings/AuditLogsCard.h"
#include "pages/settings/AuditLogsList.h"

namespace OLP_TEST_FILE {

using namespace olp;

TEST(AuditLogsListTest, ListsShownOneAfterAnotherAreGroupedAsEachOneAlone)
{
    // The list keeps the entries' days per data and groups a list that only grew for its
    // new entries: after every step its days are those of the shown entries grouped afresh.
    auto entryAt = [](const QDateTime& at) {
        auto e = std::make_shared<UIAuditLog>();
        e->createdAt = at;
        return e;
    };
    const QDateTime noon(QDate(2024, 12, 9), QTime(12, 0), Qt::LocalTime);
    std::vector<UIAuditLogPtr> data;
    for (int i = 0; i < 12; ++i)
        data.push_back(entryAt(noon.addSecs(-3600 * 7 * i)));
    // The same times in other objects, and a list whose days come back.
    std::vector<UIAuditLogPtr> other;
    for (const auto& e : data)
        other.push_back(entryAt(e->createdAt));
    std::vector<UIAuditLogPtr> mixed = {entryAt(noon), entryAt(noon.addDays(-1)), entryAt(noon.addSecs(60)), entryAt(noon.addDays(-2)),
                                        entryAt(noon.addDays(-1).addSecs(5))};
    struct Step {
        const std::vector<UIAuditLogPtr>* data;
        std::vector<int> shown;
    };
    const std::vector<Step> steps = {
        {&data, {}},
        {&data, {0, 1, 2}},
        {&data, {0, 1, 2, 3, 4, 5, 6}},
        {&data, {0, 1, 2, 3, 4, 5, 6}},
        {&data, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {&data, {0, 2, 5, 11}},
        {&data, {0, 2, 5, 11, 1}},
        {&other, {0, 2, 5, 11, 1}},
        {&other, {3, 4}},
        {&mixed, {0, 1}},
        {&mixed, {0, 1, 2}},
        {&mixed, {0, 1, 2, 3, 4}},
        {&data, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {&data, {}},
    };
    AuditLogsList list;
    list.resize(800, 1400);
    list.show();
    for (std::size_t s = 0; s < steps.size(); ++s) {
        const Step& step = steps[s];
        list.setEntries(*step.data, step.shown);
        std::vector<UIAuditLogPtr> picked;
        for (int i : step.shown)
            picked.push_back((*step.data)[static_cast<std::size_t>(i)]);
        const auto fresh = groupAuditLogsByDay(picked);
        ASSERT_EQ(list.days().size(), fresh.size()) << "step " << s;
        for (std::size_t d = 0; d < fresh.size(); ++d) {
            EXPECT_EQ(list.days()[d].day, fresh[d].day) << "step " << s;
            EXPECT_EQ(list.days()[d].entries, fresh[d].entries) << "step " << s;
        }
        // A heading per day and then its tiles, in the days' order.
        std::vector<UIAuditLogPtr> items;
        for (const auto& day : fresh) {
            items.push_back(nullptr);
            items.insert(items.end(), day.entries.begin(), day.entries.end());
        }
        ASSERT_EQ(list.itemCount(), static_cast<int>(items.size())) << "step " << s;
        int bound = 0;
        for (int k = 0; k < list.itemCount(); ++k) {
            if (auto* card = static_cast<AuditLogsCard*>(list.widgetAt(k))) {
                ++bound;
                EXPECT_EQ(card->entry(), items[static_cast<std::size_t>(k)]) << "step " << s << " item " << k;
            }
        }
        EXPECT_EQ(bound > 0, !items.empty()) << "step " << s;
    }
}

TEST(AuditLogsListTest, ATallRoundedCardHasThePixelsOfItsWholeOutline)
{
    for (const QRectF r : {QRectF(8, 8, 400, 300), QRectF(0, 0, 60, 41), QRectF(3, 5, 120, 780), QRectF(10, 10, 200, 30)}) {
        QImage whole(QSize(440, 800), QImage::Format_ARGB32_Premultiplied);
        whole.fill(Qt::transparent);
        QImage parts = whole;
        {
            QPainter p(&whole);
            p.setRenderHint(QPainter::Antialiasing);
            QPainterPath path;
            path.addRoundedRect(r, 10, 10);
            p.fillPath(path, QColor(0xEE, 0xEE, 0xEE));
        }
        {
            QPainter p(&parts);
            p.setRenderHint(QPainter::Antialiasing);
            auditFillRounded(p, r, 10, QColor(0xEE, 0xEE, 0xEE));
        }
        EXPECT_EQ(whole, parts) << r.height();
    }
}

} // namespace OLP_TEST_FILE
