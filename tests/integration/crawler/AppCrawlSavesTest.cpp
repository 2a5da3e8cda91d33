// The crawler's check of a save with every write failing, on a small window of its own: a
// page whose buttons open an editor on its navigator, and a count of "writes" the test keeps
// in place of the backend's. Only a write the save itself started is the editor's.
#include <memory>

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "integration/crawler/AppCrawler.h"
#include "support/EventWaits.h"
#include "ui/Navigator.h"

namespace OLP_TEST_FILE {

using namespace olp;
using namespace olp::test::crawl;

class AppCrawlSaves : public ::testing::Test {
protected:
    void SetUp() override
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(800, 600);
        auto* layout = new QVBoxLayout(window_.get());
        nav_ = new Navigator(window_.get());
        layout->addWidget(nav_);
        page_ = new QWidget;
        auto* pageLayout = new QVBoxLayout(page_);
        open_ = new QPushButton(QStringLiteral("Open Editor"), page_);
        pageLayout->addWidget(open_);
        pageLayout->addStretch();
        nav_->push(page_);
        window_->show();
        QApplication::setActiveWindow(window_.get());
        olp::test::drainEvents();
    }
    void TearDown() override
    {
        window_.reset();
        olp::test::drainEvents();
    }

    // An editor route with one field and "Done"; `done` runs on its press.
    void editorOnPress(std::function<void(QWidget* route)> done)
    {
        QObject::connect(open_, &QPushButton::clicked, open_, [this, done] {
            auto* route = new QWidget;
            route->setAutoFillBackground(true);
            auto* layout = new QVBoxLayout(route);
            layout->addWidget(new QLineEdit(route));
            auto* cancel = new QPushButton(QStringLiteral("Cancel"), route);
            auto* save = new QPushButton(QStringLiteral("Done"), route);
            layout->addWidget(cancel);
            layout->addWidget(save);
            QPointer<QWidget> guard(route);
            QObject::connect(cancel, &QPushButton::clicked, route, [this, guard] {
                if (guard)
                    nav_->removeRoute(guard);
            });
            QObject::connect(save, &QPushButton::clicked, route, [done, guard] {
                if (guard)
                    done(guard);
            });
            nav_->pushModal(route);
            if (onOpen_)
                onOpen_();
        });
    }

    CrawlReport crawl()
    {
        CrawlHooks hooks;
        hooks.window = window_.get();
        hooks.calls = [this] { return calls_; };
        hooks.writes = [this] { return writes_; };
        hooks.drainCalls = [this] { olp::test::waitUntil([this] { return !writeInFlight_; }); };
        hooks.uploadErrors = [] { return 0; };
        CrawlReport report;
        AppCrawler crawler(hooks, report);
        crawler.setFailingWrites(true);
        crawler.setMaxDepth(0);
        crawler.crawlScope(page_, QStringLiteral("EditorsPage"), [this]() -> QWidget* { return page_; });
        return report;
    }

    std::unique_ptr<QWidget> window_;
    Navigator* nav_ = nullptr;
    QWidget* page_ = nullptr;
    QPushButton* open_ = nullptr;
    std::function<void()> onOpen_;
    std::size_t calls_ = 0;
    std::size_t writes_ = 0;
    bool writeInFlight_ = false;
};

bool hasFinding(const CrawlReport& report, const QString& kind)
{
    for (const Finding& f : report.findings())
        if (f.kind == kind)
            return true;
    return false;
}

QString findingsOf(const CrawlReport& report)
{
    QStringList out;
    for (const Finding& f : report.findings())
        out << f.text();
    return out.join(QLatin1Char('\n'));
}

TEST_F(AppCrawlSaves, AnEditorWhoseFailedSaveShowsNothingIsFound)
{
    // "Done" writes (and the write fails), but the editor shows no error.
    editorOnPress([this](QWidget*) {
        ++calls_;
        ++writes_;
    });
    const CrawlReport report = crawl();
    EXPECT_EQ(report.failedSaves, 1) << findingsOf(report).toStdString();
    EXPECT_TRUE(hasFinding(report, finding::failedSaveSilent)) << findingsOf(report).toStdString();
}

TEST_F(AppCrawlSaves, AWriteStartedBeforeTheSaveIsNotTheEditors)
{
    // The editor hands its value back on "Done" and writes nothing. A write of what the page
    // did before is still on its way as it opens; the page reloads once the editor closes.
    onOpen_ = [this] {
        writeInFlight_ = true;
        QTimer::singleShot(800, window_.get(), [this] {
            if (!writeInFlight_)
                return;
            writeInFlight_ = false;
            ++calls_;
            ++writes_;
        });
    };
    editorOnPress([this](QWidget* route) {
        nav_->removeRoute(route);
        for (int tick = 1; tick <= 240; ++tick)
            QTimer::singleShot(tick * 5, window_.get(), [this] { ++calls_; });
    });
    const CrawlReport report = crawl();
    EXPECT_EQ(report.failedSaves, 0) << "no save of its own was seen";
    EXPECT_TRUE(report.findings().isEmpty()) << findingsOf(report).toStdString();
}

} // namespace OLP_TEST_FILE
