/*
 * Implements the doubles and hooks shared by the document tests. SetUp installs the fake picture
 * source and an observer that copies each saved document into the test, and TearDown takes both
 * out again.
 */
#include "documents/WriterFixture.h"

#include <QBuffer>
#include <QFile>
#include <QImage>

#include "utils/Logger.h"

namespace olp::test {

rx::Future<std::optional<QByteArray>> FakeDocumentImages::get(const QString& address)
{
    requests.append(address);
    auto it = answers.find(address);
    // An unknown address is answered with no picture, not with an error.
    const std::optional<QByteArray> answer = it == answers.end() ? std::nullopt : it->second;
    if (hold) {
        rx::Promise<std::optional<QByteArray>> p;
        held_.emplace_back(address, p);
        return p.future();
    }
    return rx::Future<std::optional<QByteArray>>::ready(answer);
}

void FakeDocumentImages::release()
{
    // The list is moved out first, so a request made while a promise resolves joins a fresh list
    // and does not disturb this loop. Answers are looked up again here, so one added after the
    // request still counts.
    auto held = std::move(held_);
    held_.clear();
    for (auto& [address, promise] : held) {
        auto it = answers.find(address);
        promise.resolve(it == answers.end() ? std::nullopt : it->second);
    }
}

QByteArray pngBytes(int width, int height, const QColor& color)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(color);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

void WriterTest::SetUp()
{
    setDocumentImageSource(images);
    setSavedDocumentObserver([this](const QString& name, const pdf::DisplayDocument& pages) { saved.push_back(Saved{name, pages}); });
    DocumentSaveQueue::takeOutcomes();
}

void WriterTest::TearDown()
{
    // Saves still queued must finish first, because the observer being removed below writes into
    // this test object.
    waitFor(DocumentSaveQueue::whenIdle());
    DocumentSaveQueue::takeOutcomes();
    setSavedDocumentObserver(nullptr);
    setDocumentImageSource(nullptr);
}

QString WriterTest::acceptSave(const QString& fileName)
{
    const QString path = platformScope.documents->dir.filePath(fileName);
    platformScope.saveChooser->answers.push_back(path);
    return path;
}

QByteArray WriterTest::readFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return f.readAll();
}

const WriterTest::Saved& WriterTest::lastSaved() const
{
    // Returned when nothing was saved, so the reference stays valid.
    static const Saved none;
    return saved.empty() ? none : saved.back();
}

} // namespace olp::test
