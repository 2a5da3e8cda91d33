/*
 * In-memory doubles for the platform services, and a scope that holds one of each. Most either
 * answer from public members that a test sets beforehand or keep what they were given in public
 * members that it reads afterwards. Nothing resets them between steps, so records pile up for as
 * long as the double lives.
 */
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>

#include <QDateTime>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

#include "utils/platform/Platform.h"

namespace olp::test {

class FakeClock : public Clock {
public:
    QDateTime now() const override { return now_; }
    void set(const QDateTime& now) { now_ = now; }
    // Time moves only when told to: 60 takes 09:05:03 to 09:06:03, and a negative count goes back.
    void advanceSeconds(qint64 s) { now_ = now_.addSecs(s); }

private:
    QDateTime now_ = QDateTime(QDate(2023, 3, 7), QTime(9, 5, 3), Qt::LocalTime);
};

class SequenceUuids : public UuidSource {
public:
    QUuid next() override;
    int issued = 0;
};

class FakePackageInfo : public PackageInfoSource {
public:
    // Reads the member at call time, so a test can change it midway or set it to none.
    std::optional<PackageInfo> read() const override { return info; }
    std::optional<PackageInfo> info = PackageInfo{QStringLiteral("Olp"), QStringLiteral("2.4.1"), QStringLiteral("118")};
};

class TempDocuments : public DocumentsFolder {
public:
    QString path() const override { return dir.path(); }
    // QTemporaryDir deletes the folder and its contents when destroyed, so files saved there must
    // be checked while this double is alive.
    QTemporaryDir dir;
};

// Answers the save dialog with the queued paths (none = cancel) and records each request.
class FakeSaveChooser : public SaveTargetChooser {
public:
    struct Request {
        QString suggestedFileName, filterText, extension, folder;
    };
    std::optional<QString> chooseSaveTarget(const QString& folder, const QString& name, const QString& filter, const QString& ext) override
    {
        // Recorded before the answer is looked up, so cancelled requests count too. The values
        // follow the field order of Request, where the folder comes last, not the parameter order.
        requests.push_back({name, filter, ext, folder});
        if (answers.empty())
            return std::nullopt;
        std::optional<QString> a;
        // Takes the front answer out before its slot is popped. A queued none is used up as one
        // cancel, while an empty queue cancels without limit.
        a.swap(answers.front());
        answers.pop_front();
        return a;
    }
    std::deque<std::optional<QString>> answers;
    std::vector<Request> requests;
};

// Records what would have been opened; never launches anything.
class RecordingOpener : public ExternalOpener {
public:
    bool open(const QUrl& url) override
    {
        opened.push_back(url);
        // Reports success for any URL, so callers never take their failure path here.
        return true;
    }
    std::vector<QUrl> opened;
};

class TestClipboard : public Clipboard {
public:
    void setText(const QString& t) override { text_ = t; }
    QString text() const override { return text_; }

private:
    QString text_;
};

class RecordingAlerts : public UserAlerts {
public:
    void showError(const QString& message) override { errors.append(message); }
    QStringList errors;
};

class MemoryCredentialStore : public CredentialStore {
public:
    rx::Future<std::optional<QString>> read(const QString& key) override;
    rx::Future<bool> write(const QString& key, const QString& secret) override;
    rx::Future<bool> remove(const QString& key) override;
    std::map<QString, QString> secrets;
    bool failWrites = false;
};

// Installs a double for every platform service for the life of a test, then puts the
// real ones back. The clock starts at 2023-03-07 09:05:03 local time.
class TestPlatformScope {
public:
    explicit TestPlatformScope(TargetPlatform target = TargetPlatform::Windows);
    ~TestPlatformScope();

    // These initializers run before the constructor's body, so all the doubles exist by the time
    // it starts.
    std::shared_ptr<FakeClock> clock = std::make_shared<FakeClock>();
    std::shared_ptr<SequenceUuids> uuids = std::make_shared<SequenceUuids>();
    std::shared_ptr<FakePackageInfo> packageInfo = std::make_shared<FakePackageInfo>();
    std::shared_ptr<TempDocuments> documents = std::make_shared<TempDocuments>();
    std::shared_ptr<FakeSaveChooser> saveChooser = std::make_shared<FakeSaveChooser>();
    std::shared_ptr<RecordingOpener> opener = std::make_shared<RecordingOpener>();
    std::shared_ptr<TestClipboard> clipboard = std::make_shared<TestClipboard>();
    std::shared_ptr<RecordingAlerts> alerts = std::make_shared<RecordingAlerts>();
    std::shared_ptr<MemoryCredentialStore> credentials = std::make_shared<MemoryCredentialStore>();
    QString preferencesFile;
};

} // namespace olp::test
