// Pages that go, however they go (popped, replaced, or with the window that holds them):
// each stops listening before its destructor runs, so a destructor that writes to a bloc
// it reads never rebuilds the page that is being torn down. A page popped is heard by the
// pages still standing; with the window, every page stops listening before the first goes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

#include "core/rx/Subject.h"
#include "ui/Navigator.h"

namespace olp {
namespace OLP_TEST_FILE {
namespace {

// What the pages of a test share: the subject they read (a bloc's state) and what each saw.
struct Shared {
    rx::BehaviorSubject<int> state = rx::BehaviorSubject<int>::seeded(0);
    int rebuiltWhileGoing = 0;
    int heardByStanding = 0;
};

// Reads the shared state and rebuilds its body on each value; its destructor writes to the
// state it reads, as a page that closes what it opened does.
class WritingPage : public QWidget {
public:
    explicit WritingPage(Shared& shared) : shared_(shared)
    {
        auto* column = new QVBoxLayout(this);
        column->addWidget(new QLabel(QStringLiteral("page"), this));
        shared_.state.stream().listen(this, [this](int) { rebuild(); });
    }
    ~WritingPage() override
    {
        going_ = true;
        shared_.state.add(shared_.state.value() + 1);
    }

private:
    void rebuild()
    {
        if (going_) {
            ++shared_.rebuiltWhileGoing;
            return;
        }
        delete body_;
        body_ = new QScrollArea(this);
        layout()->addWidget(body_);
    }

    Shared& shared_;
    bool going_ = false;
    QPointer<QScrollArea> body_;
};

// A page that only listens.
class StandingPage : public QWidget {
public:
    explicit StandingPage(Shared& shared)
    {
        bool first = true;
        shared.state.stream().listen(this, [&shared, first](int) mutable {
            if (!first)
                ++shared.heardByStanding;
            first = false;
        });
    }
};

TEST(NavigatorTeardown, APoppedPageStopsListeningBeforeItsDestructorWrites)
{
    Shared shared;
    Navigator nav;
    nav.push(new StandingPage(shared));
    QPointer<QWidget> page = new WritingPage(shared);
    nav.push(page);
    ASSERT_TRUE(nav.pop());
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(page.isNull());
    EXPECT_EQ(shared.rebuiltWhileGoing, 0);
    EXPECT_EQ(shared.heardByStanding, 1) << "the page beneath hears what the popped page wrote";
}

TEST(NavigatorTeardown, PagesAndModalRoutesGoTopmostFirstWithTheWindow)
{
    Shared shared;
    auto window = std::make_unique<QWidget>();
    auto* layout = new QVBoxLayout(window.get());
    auto* nav = new Navigator(window.get());
    layout->addWidget(nav);
    nav->push(new StandingPage(shared));
    nav->push(new WritingPage(shared));
    nav->push(new WritingPage(shared));
    nav->pushModal(new WritingPage(shared));
    window->show();
    QApplication::processEvents();
    window.reset();
    EXPECT_EQ(shared.rebuiltWhileGoing, 0) << "no route is rebuilt once its destructor has begun";
    EXPECT_EQ(shared.state.value(), 3) << "each of the three wrote";
    EXPECT_EQ(shared.heardByStanding, 0) << "nothing is rebuilt in a window that is going";
    EXPECT_FALSE(shared.state.hasListener());
}

TEST(NavigatorTeardown, AReplacedPageStopsListeningBeforeItsDestructorWrites)
{
    Shared shared;
    Navigator nav;
    nav.push(new WritingPage(shared));
    nav.replace(new StandingPage(shared));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(shared.rebuiltWhileGoing, 0);
    EXPECT_EQ(shared.heardByStanding, 1);
}

} // namespace
} // namespace OLP_TEST_FILE
} // namespace olp
