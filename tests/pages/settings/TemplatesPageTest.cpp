// The document templates.
#include <gtest/gtest.h>

#include <QPushButton>

#include "pages/settings/TemplatesPage.h"
#include "support/SettingsFixtures.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test;

// Builds the templates grid directly, without opening the settings hub, and checks that it has a
// row under each of two template titles.
class TemplatesPageTest : public SettingsHubTest {};

TEST_F(TemplatesPageTest, TemplatesOffersTheCommissionCheck)
{
    TemplatesGrid grid;
    ASSERT_TRUE(grid.row(QStringLiteral("Commission check")));
    ASSERT_TRUE(grid.row(QStringLiteral("Empty report")));
}

} // namespace OLP_TEST_FILE
