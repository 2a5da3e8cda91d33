// The sample commission check.
#include <gtest/gtest.h>

#include "documents/CommissionCheckTemplatePdf.h"
#include "documents/WriterFixture.h"
#include "documents/pdf/Document.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

class CommissionCheckTemplateTest : public WriterTest {};

TEST_F(CommissionCheckTemplateTest, OneLandscapePageSavedAsTemplateTheSameEachDay)
{
    // Fixes the date printed on the check. The second run is later on the same day, so equal texts
    // show that the time of day does not get into the document.
    platformScope.clock->set(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    // The answer to the save dialog has to be in place before the document is created; the path is
    // kept to read the written file below.
    const QString path = acceptSave(QStringLiteral("template.pdf"));
    ASSERT_TRUE(waitFor(createCommossionCeckPdf()));
    acceptSave(QStringLiteral("template2.pdf"));
    platformScope.clock->set(QDateTime(QDate(2024, 3, 5), QTime(17, 0)));
    ASSERT_TRUE(waitFor(createCommossionCeckPdf()));
    ASSERT_EQ(saved.size(), 2u);
    EXPECT_EQ(saved[0].fileName, QStringLiteral("template"));
    ASSERT_EQ(saved[0].pages.pages.size(), 1u);
    const pdf::DisplayPage& page = saved[0].pages.pages[0];
    // In points: 420 by 297 mm, A3 laid on its side.
    EXPECT_EQ(page.size, QSizeF(1190.55, 841.89));
    EXPECT_EQ(page.texts(), saved[1].pages.pages[0].texts());
    // Two lines at most in its narrow part.
    EXPECT_TRUE(page.run(QStringLiteral("PAY TO")));
    EXPECT_TRUE(page.run(QStringLiteral("THE ORDER")));
    for (const char* t : {"03-05-2024", "payeeLine", "dollarBox", "amountOfTheCheck", "DOLLARS", "MEMO", "memoLine",
                          "signatureLine", "|: 000000000 |:", "0000000000 ||`", "0-000/0000"})
        EXPECT_TRUE(page.run(QString::fromLatin1(t))) << t;
    // Matching is on the whole text of a run: the longer numbers above also contain 000 and are
    // not counted.
    EXPECT_EQ(page.runs(QStringLiteral("000")).size(), 2u);
    // The face: 500 pt high between the side margins; the bottom margin is the smaller one.
    const auto boxes = page.boxes();
    ASSERT_FALSE(boxes.empty());
    // The first box is the face of the check. Two centimetres are about 56.69 pt, so it runs from
    // 56.69 to 1133.86.
    EXPECT_NEAR(boxes[0]->rect.height(), 500, 0.01);
    EXPECT_NEAR(boxes[0]->rect.left(), pdf::cm(2), 0.01);
    EXPECT_NEAR(boxes[0]->rect.right(), 1190.55 - pdf::cm(2), 0.01);
    // Nothing stands outside the face.
    for (const auto& item : page.items) {
        if (const auto* run = std::get_if<pdf::TextRun>(&item)) {
            EXPECT_TRUE(boxes[0]->rect.contains(run->bounds())) << run->text.toStdString();
        }
    }

    // The checks so far read the recorded page; these read the PDF on disk, including that its
    // fonts are embedded.
    const PdfCheck check = checkPdf(readFile(path), QStringLiteral("commission-check-template"));
    EXPECT_TRUE(check.qpdfOk);
    EXPECT_TRUE(check.notEmbedded.isEmpty());
    EXPECT_TRUE(check.text.contains(QStringLiteral("amountOfTheCheck")));
}

} // namespace OLP_TEST_FILE
