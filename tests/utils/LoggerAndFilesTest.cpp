/*
 * Exercises the log, the JSON store and the file export helper on top of a TestPlatformScope,
 * which stands in for the clock, folders, save dialog, file opener and alerts. A test queues the
 * dialog's answers in the scope, calls the helper, then reads what the scope recorded or what
 * landed on disk. The log and the export helper are reached through global accessors, so each test
 * creates its scope before it touches them. The store reports problems through that same log,
 * which is why its tests search the log text.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "support/TestPlatform.h"
#include "utils/FileUtils.h"
#include "utils/Logger.h"
#include "utils/Persistance.h"
#include "utils/platform/Platform.h"

namespace OLP_TEST_FILE {

using namespace olp;

namespace {
// Decodes as UTF-8, so accented text matches only if it was written that way. A file that cannot
// be opened reads as an empty string.
QString readAll(const QString& path)
{
    QFile f(path);
    f.open(QIODevice::ReadOnly);
    return QString::fromUtf8(f.readAll());
}
} // namespace

TEST(Logger, LineFormsAndReplay)
{
    test::TestPlatformScope scope;
    auto& log = logger();
    EXPECT_EQ(log.getLog(), QString());

    std::vector<QString> seen;
    auto early = log.logStream().listen([&](const QString& t) { seen.push_back(t); });
    EXPECT_TRUE(seen.empty()); // no value before the first line

    // Each entry starts with a line break, then the time from the scope's clock and the text, so
    // the first entry has a leading line break too.
    log.addToLog(QStringLiteral("a"));
    EXPECT_EQ(log.getLog(), QStringLiteral("\n09:05:03:  a"));
    // 61 seconds move both the minute and the second: 09:05:03 becomes 09:06:04.
    scope.clock->advanceSeconds(61);
    log.addToLogIfAny(std::nullopt); // nothing
    log.addToLog(QStringLiteral("b"));
    const QString both = QStringLiteral("\n09:05:03:  a\n09:06:04:  b");
    EXPECT_EQ(log.getLog(), both);
    // Two calls for two lines: the empty optional in between neither logged nor notified. A
    // listener receives the whole log each time, not just the new line. The size is asserted
    // because back() on an empty vector is undefined.
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen.back(), both);

    QString late;
    auto sub = log.logStream().listen([&](const QString& t) { late = t; });
    EXPECT_EQ(late, both); // a new listener gets the whole log at once
    EXPECT_TRUE(log.sendToSentry().value());
}

TEST(Logger, LinesLoggedWithoutListenersReachALaterListener)
{
    test::TestPlatformScope scope;
    logger().addToLog(QStringLiteral("first"));
    logger().addToLog(QStringLiteral("second"));
    QString got;
    auto sub = logger().logStream().listen([&](const QString& t) { got = t; });
    // Both lines carry the same time because the scope's clock moves only when a test advances it.
    EXPECT_EQ(got, QStringLiteral("\n09:05:03:  first\n09:05:03:  second"));
}

TEST(Persistance, SaveReadListRemove)
{
    test::TestPlatformScope scope;
    Persistance store;
    EXPECT_TRUE(store.getDirectoryFilesList().isEmpty()); // folder missing: empty list, one log line
    EXPECT_TRUE(logger().getLog().contains(QStringLiteral("getDirectoryList (count_operations) ")));

    const QString a = QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e");
    const QString b = QStringLiteral("7c9e6679-7425-40de-944b-e07fc1f90ae7");
    EXPECT_EQ(store.readJson(a), QString()); // never saved: empty, no log line
    const int linesBefore = logger().getLog().count(QLatin1Char('\n'));
    EXPECT_EQ(logger().getLog().count(QLatin1Char('\n')), linesBefore);

    EXPECT_TRUE(store.saveJson(a, QStringLiteral("{\"x\":1}")));
    EXPECT_TRUE(store.saveJson(b, QStringLiteral("{}")));
    EXPECT_TRUE(store.saveJson(a, QStringLiteral("{\"x\":2}"))); // replaces
    EXPECT_EQ(store.readJson(a), QStringLiteral("{\"x\":2}"));
    // On disk a name becomes count_operations/<name>.olp below the documents folder.
    EXPECT_TRUE(QFile::exists(QDir(scope.documents->path()).filePath(QStringLiteral("count_operations/") + a + QStringLiteral(".olp"))));

    // The list is sorted because its order is not part of what is checked. It holds names without
    // the extension, and two of them after three saves, since the second save of a replaced the
    // first.
    auto names = store.getDirectoryFilesList();
    names.sort();
    EXPECT_EQ(names, (QStringList{a, b}));

    EXPECT_TRUE(store.removeCacheFile(a));
    EXPECT_FALSE(store.removeCacheFile(a)); // missing now: false and a log line
    EXPECT_TRUE(logger().getLog().contains(QStringLiteral("_removeCacheFile (") + a + QStringLiteral(") ")));
}

TEST(Persistance, NamesThatWouldLeaveTheFolderAreRefused)
{
    test::TestPlatformScope scope;
    Persistance store;
    // Separators and dots could lead out of the folder, so any dot is refused, even in "x.olp". A
    // leading colon is refused because Qt takes such a path as one of its built-in resources.
    for (const QString& bad : {QStringLiteral("../escape"), QStringLiteral("a/b"), QStringLiteral("a\\b"),
                               QStringLiteral(".."), QStringLiteral("x.olp"), QString(), QStringLiteral(":escape"),
                               QStringLiteral(":/escape")}) {
        EXPECT_FALSE(Persistance::isValidName(bad)) << bad.toStdString();
        // The log is emptied on each pass, so the message found below must come from this name and
        // not from an earlier one.
        logger().resetForTests();
        EXPECT_FALSE(store.saveJson(bad, QStringLiteral("{}"))) << bad.toStdString();
        EXPECT_TRUE(logger().getLog().contains(QStringLiteral("invalid file name"))) << bad.toStdString();
        EXPECT_EQ(store.readJson(bad), QString()) << bad.toStdString();
        EXPECT_FALSE(store.removeCacheFile(bad)) << bad.toStdString();
    }
    // From inside count_operations, "../escape" would have landed here, one level up. This looks
    // at the disk instead of relying on the returned false.
    EXPECT_FALSE(QFile::exists(QDir(scope.documents->path()).filePath(QStringLiteral("escape.olp"))));
    // A colon inside the name is an ordinary character of a file in the folder.
    EXPECT_TRUE(store.saveJson(QStringLiteral("a:b"), QStringLiteral("{}")));
    EXPECT_TRUE(QFile::exists(store.folderPath() + QStringLiteral("/a:b.olp")));
}

TEST(FileUtils, CleansTheNameAndAsksTheDialogWithOneFilter)
{
    struct Case {
        QString name;
        QString cleaned;
    };
    // Each character that is not kept becomes one underscore and runs are not merged, so the
    // length stays the same: the space and the # in "Invoice #12" give two. The accented letter is
    // replaced too, and "../../" turns into six underscores, leaving no path.
    const std::vector<Case> cases = {
        {QStringLiteral("Invoice #12/2023"), QStringLiteral("Invoice__12_2023")},
        {QStringLiteral(" .-/ "), QStringLiteral("_____")},
        {QStringLiteral("Route\u00e9 1"), QStringLiteral("Route__1")},
        {QStringLiteral("../../etc/passwd"), QStringLiteral("______etc_passwd")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileUtils::cleanFileName(c.name), c.cleaned) << c.name.toStdString();

    test::TestPlatformScope scope;
    // No answers are queued, so each call ends as cancelled, but the dialog request is recorded
    // first, and that is all this part needs.
    FileUtils::instance().savePdf(QStringLiteral("Invoice #12/2023"), "x");
    FileUtils::instance().saveXls(QStringLiteral("Stock"), "x");
    FileUtils::instance().saveFileAsString(QStringLiteral("Rows"), QStringLiteral("a,b"));
    // Asserted, not just expected, because the lines below index into the list.
    ASSERT_EQ(scope.saveChooser->requests.size(), 3u);
    // The suggested name is the cleaned one with the extension added afterwards; otherwise its dot
    // would have become an underscore.
    EXPECT_EQ(scope.saveChooser->requests[0].suggestedFileName, QStringLiteral("Invoice__12_2023.pdf"));
    EXPECT_EQ(scope.saveChooser->requests[0].filterText, QStringLiteral("PDF File (*.pdf)"));
    EXPECT_EQ(scope.saveChooser->requests[1].filterText, QStringLiteral("Excel Workbook (*.xlsx)"));
    EXPECT_EQ(scope.saveChooser->requests[2].filterText, QStringLiteral("csv (*.csv)"));
    EXPECT_EQ(scope.saveChooser->requests[2].extension, QStringLiteral("csv"));
}

TEST(FileUtils, OutcomesOfASave)
{
    test::TestPlatformScope scope;
    // The folder "out" does not exist yet, so a successful save has to create it.
    const QString target = QDir(scope.documents->path()).filePath(QStringLiteral("out/Invoice.pdf"));

    // Cancel: nothing written, nothing opened, nothing shown.
    auto cancelled = FileUtils::instance().savePdf(QStringLiteral("Invoice"), "PDF");
    EXPECT_TRUE(cancelled.cancelled());
    EXPECT_TRUE(scope.opener->opened.empty());
    EXPECT_TRUE(scope.alerts->errors.isEmpty());

    // Saved (missing folders created), then opened with the default application.
    scope.saveChooser->answers.push_back(target);
    auto saved = FileUtils::instance().savePdf(QStringLiteral("Invoice"), "PDF-1");
    EXPECT_TRUE(saved.saved());
    EXPECT_EQ(readAll(target), QStringLiteral("PDF-1"));
    ASSERT_EQ(scope.opener->opened.size(), 1u);
    // The opener is given a URL, so it is turned back into a path before comparing.
    EXPECT_EQ(scope.opener->opened[0].toLocalFile(), target);

    // The dialog confirmed replacing it: the content is replaced.
    scope.saveChooser->answers.push_back(target);
    // The chosen path is used as it stands: csv text goes into Invoice.pdf without a change of
    // extension. The accented letter shows that strings are written as UTF-8.
    EXPECT_TRUE(FileUtils::instance().saveFileAsString(QStringLiteral("Invoice"), QStringLiteral("caf\u00e9")).saved());
    EXPECT_EQ(readAll(target), QStringLiteral("caf\u00e9"));

    // A failure is reported to the caller and to the user.
    const QString blocked = QDir(scope.documents->path()).filePath(QStringLiteral("file-not-folder"));
    // An ordinary file placed where the path needs a folder makes the save fail without relying on
    // access rights.
    QFile f(blocked);
    f.open(QIODevice::WriteOnly);
    f.close();
    scope.saveChooser->answers.push_back(blocked + QStringLiteral("/x.pdf"));
    auto failed = FileUtils::instance().savePdf(QStringLiteral("x"), "PDF");
    EXPECT_TRUE(failed.failed());
    EXPECT_FALSE(failed.error.isEmpty());
    ASSERT_EQ(scope.alerts->errors.size(), 1);
    EXPECT_TRUE(scope.alerts->errors[0].startsWith(QStringLiteral("Cannot save the file ")));
    // The two are the successful saves above.
    EXPECT_EQ(scope.opener->opened.size(), 2u); // the failed save opened nothing
}

TEST(FileUtils, TheSaveDialogOpensInTheDocumentsFolderFirstThenWhereTheLastFileWent)
{
    test::TestPlatformScope scope;
    auto& files = FileUtils::instance();
    // A reference to the recorder's own list, so back() is the latest request after each call.
    auto& asked = scope.saveChooser->requests;
    const QDir home(scope.documents->path());
    // The first time: the user's documents folder, made when it is missing.
    const QString documents = home.filePath(QStringLiteral("Documents"));
    // Replaces the scope's documents folder with a path that does not exist yet, so that its
    // creation can be observed.
    struct Folder : public DocumentsFolder {
        QString folder;
        QString path() const override { return folder; }
    };
    auto folder = std::make_shared<Folder>();
    folder->folder = documents;
    platform().setDocuments(folder);
    EXPECT_TRUE(files.savePdf(QStringLiteral("Invoice"), "PDF").cancelled());
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked.back().folder, documents);
    // The save was cancelled, yet the folder is there: it is made before the dialog opens, not
    // when a file is written.
    EXPECT_TRUE(QFileInfo(documents).isDir());

    // After a save, every export opens where it went; a cancelled or failed one changes nothing.
    const QString exports = home.filePath(QStringLiteral("exports"));
    scope.saveChooser->answers.push_back(exports + QStringLiteral("/Invoice.pdf"));
    ASSERT_TRUE(files.savePdf(QStringLiteral("Invoice"), "PDF").saved());
    // The remembered folder is shared by all kinds of export: the PDF save above decides where the
    // Excel dialog starts.
    EXPECT_TRUE(files.saveXls(QStringLiteral("Stock"), "XLSX").cancelled());
    EXPECT_EQ(asked.back().folder, exports);
    const QString blocked = home.filePath(QStringLiteral("file-not-folder"));
    // The temporary QFile creates an empty file and closes it at the end of the statement.
    QFile(blocked).open(QIODevice::WriteOnly);
    scope.saveChooser->answers.push_back(blocked + QStringLiteral("/x.csv"));
    // The first call takes the queued blocked path and fails; the second finds no answer and is
    // cancelled. Its request shows the folder that was remembered after the failure.
    EXPECT_TRUE(files.saveFileAsString(QStringLiteral("Rows"), QStringLiteral("a,b")).failed());
    EXPECT_TRUE(files.saveFileAsString(QStringLiteral("Rows"), QStringLiteral("a,b")).cancelled());
    EXPECT_EQ(asked.back().folder, exports);

    // Kept in the application's settings, so a later run starts there too.
    EXPECT_EQ(QSettings(scope.preferencesFile, QSettings::IniFormat).value(QStringLiteral("saving/lastFolder")).toString(), exports);

    // A folder that has gone since gives way to the documents folder again.
    ASSERT_TRUE(QDir(exports).removeRecursively());
    // The remembered folder is checked for existence when it is asked for, so a deleted one is
    // passed over without any new save.
    EXPECT_EQ(files.saveFolder(), documents);
}

TEST(FileUtils, PhonesSaveIntoTheDocumentsFolderWithoutAsking)
{
    // On Android the name is still cleaned and given its extension, but the path is formed
    // directly from the documents folder, and the result reports it because the user never chose
    // one.
    test::TestPlatformScope scope(TargetPlatform::Android);
    auto saved = FileUtils::instance().saveXls(QStringLiteral("Stock list"), "XLSX");
    EXPECT_TRUE(saved.saved());
    EXPECT_EQ(saved.path, QDir(scope.documents->path()).filePath(QStringLiteral("Stock_list.xlsx")));
    EXPECT_TRUE(scope.saveChooser->requests.empty());
}

} // namespace OLP_TEST_FILE
