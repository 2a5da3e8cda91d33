#pragma once

// Signing in as a user does: the demo login of a role typed into the sign-in page's fields
// and "Login" pressed.
#include <string>

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "SimServer.h"
#include "integration/support/ClientFixture.h"

namespace olp::test {

// Waits for the sign-in page under root, types the demo login of the role into it and
// presses "Login"; a fatal failure when the page or one of its fields is missing.
inline void typeDemoSignIn(QWidget* root, const std::string& role = "admin")
{
    ASSERT_TRUE(waitUntil([&] { return root->findChild<QLineEdit*>(QStringLiteral("emailField")) != nullptr; }, 15000))
        << "the sign-in page shows";
    const sim::DemoLogin* login = nullptr;
    for (const auto& l : sim::demoLogins())
        if (l.role == role)
            login = &l;
    ASSERT_TRUE(login) << role;
    const auto fill = [&](const char* name, const std::string& text) {
        auto* field = root->findChild<QLineEdit*>(QLatin1String(name));
        ASSERT_TRUE(field) << name;
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Delete);
        QTest::keyClicks(field, QString::fromStdString(text));
    };
    ASSERT_NO_FATAL_FAILURE(fill("accountCodeField", login->accountCode));
    ASSERT_NO_FATAL_FAILURE(fill("emailField", login->email));
    ASSERT_NO_FATAL_FAILURE(fill("passwordField", login->password));
    auto* button = root->findChild<QPushButton*>(QStringLiteral("loginButton"));
    ASSERT_TRUE(button);
    QTest::mouseClick(button, Qt::LeftButton);
}

} // namespace olp::test
