/*
 * Turns documents into PDF bytes and passes them to the file saver, either at once or through a
 * queue run by the event loop. The immediate path gives the saver's outcome to its caller; the
 * queued paths complete earlier and leave the outcome in a shared list. A counter of pending saves
 * and a list of waiting promises tell when the queue has drained. This state has no lock of its
 * own, so it belongs to the application's thread.
 */
#include "documents/DocumentSave.h"

#include <memory>
#include <vector>

#include <QCoreApplication>
#include <QMutexLocker>
#include <QRecursiveMutex>
#include <QTimer>

#include "documents/DocumentCommon.h"
#include "documents/OffThreadBytes.h"
#include "documents/pdf/Document.h"
#include "documents/pdf/Fonts.h"
#include "documents/pdf/PdfPainter.h"

namespace olp {

namespace documentsaves {

SavedDocumentObserver& observer()
{
    static SavedDocumentObserver o;
    return o;
}

// Layout and rendering happen under one hold of the fonts lock, so a worker's document cannot use
// the fonts in between. The observer is called under that lock too, with the very pages that are
// then rendered.
QByteArray bytesOf(const QString& fileName, const pdf::PdfDocument& document)
{
    if (document.pageCount() == 0)
        throw NothingToPrint();
    const QMutexLocker hold(&pdf::Fonts::lock());
    const pdf::DisplayDocument pages = document.layout();
    if (observer())
        observer()(fileName, pages);
    return pdf::renderPdf(pages);
}

struct QueueState {
    int pending = 0;
    std::vector<rx::Promise<rx::Unit>> idle;
    std::vector<SaveOutcome> outcomes;
};

QueueState& queue()
{
    static QueueState q;
    return q;
}

void endPending()
{
    auto& q = queue();
    if (--q.pending > 0)
        return;
    // The list is taken out before any promise is resolved: a callback may call whenIdle() again,
    // and adding to the list being walked would invalidate the loop.
    auto waiting = std::move(q.idle);
    q.idle.clear();
    for (auto& p : waiting)
        p.resolve(rx::Unit{});
}

// Errors of the layout and of the write both come back through the future, so callers need no try
// block for them.
rx::Future<SaveOutcome> saveNow(const QString& fileName, const pdf::PdfDocument& document)
{
    try {
        const QByteArray bytes = bytesOf(fileName, document);
        SaveOutcome outcome = FileUtils::instance().savePdf(fileName, bytes);
        // A file that was not written is the writer's failure, so the page shows its error
        // instead of carrying on as if the document were saved. A cancelled dialog is not.
        if (outcome.kind == SaveOutcome::Failed)
            throw DocumentSaveFailed(outcome.error.isEmpty() ? QStringLiteral("The file could not be saved") : outcome.error);
        return rx::Future<SaveOutcome>::ready(std::move(outcome));
    } catch (...) {
        return rx::Future<SaveOutcome>::failed(std::current_exception());
    }
}

rx::Future<rx::Unit> saveLater(const QString& fileName, const pdf::PdfDocument& document)
{
    try {
        DocumentSaveQueue::queuePdf(fileName, bytesOf(fileName, document));
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

rx::Future<rx::Unit> saveLaterOffThread(const QString& fileName, std::function<pdf::PdfDocument()> make)
{
    try {
        // The faces are registered on this thread before any worker measures with them.
        pdf::Fonts::ensureRegistered();
    } catch (...) {
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
    // The save counts as queued from now, so whenIdle() waits for the worker too.
    ++queue().pending;
    // The worker fills these pages and the completion callback shows them to the observer, so both
    // share one object.
    auto pages = std::make_shared<pdf::DisplayDocument>();
    rx::Promise<rx::Unit> done;
    auto result = done.future();
    offthread::buildBytes([make = std::move(make), pages]() {
        // Making, layout and rendering all run under the lock; a save started meanwhile on the
        // application's thread waits in bytesOf() until the worker is done.
        const QMutexLocker hold(&pdf::Fonts::lock());
        const pdf::PdfDocument document = make();
        if (document.pageCount() == 0)
            throw NothingToPrint();
        *pages = document.layout();
        return pdf::renderPdf(*pages);
    }).then(
        [fileName, pages, done](const QByteArray& bytes) {
            if (observer())
                observer()(fileName, *pages);
            // The order matters: queuePdf() counts its save before endPending() drops the worker's
            // count. With nothing else queued the counter goes 1, 2, 1 and whenIdle() keeps
            // waiting; the other way round it would reach 0 and release the waiters before the
            // file is saved.
            DocumentSaveQueue::queuePdf(fileName, bytes);
            endPending();
            done.resolve(rx::Unit{});
        },
        [done](const rx::Error& error) {
            // No save follows a failed build, so the count taken above is given back here;
            // otherwise whenIdle() would wait forever.
            endPending();
            done.reject(error);
        });
    return result;
}

} // namespace documentsaves

namespace invoicefile {
rx::Future<SaveOutcome> writeNewData(const QString& fileName, const pdf::PdfDocument& document)
{
    return documentsaves::saveNow(fileName, document);
}
} // namespace invoicefile

namespace invoicesreport {
rx::Future<SaveOutcome> writeNewData(const pdf::PdfDocument& document, const QString& fileName)
{
    return documentsaves::saveNow(fileName, document);
}
} // namespace invoicesreport

namespace pdftemplates {
rx::Future<SaveOutcome> writeNewData(const pdf::PdfDocument& document)
{
    return documentsaves::saveNow(QStringLiteral("template"), document);
}
} // namespace pdftemplates

namespace visitsreport {
rx::Future<rx::Unit> writeNewData(const QString& fileName, const pdf::PdfDocument& document)
{
    return documentsaves::saveLater(fileName, document);
}
rx::Future<rx::Unit> writeNewDataOffThread(const QString& fileName, std::function<pdf::PdfDocument()> make)
{
    return documentsaves::saveLaterOffThread(fileName, std::move(make));
}
} // namespace visitsreport

namespace pdffiles {
rx::Future<rx::Unit> writeReportData(const pdf::PdfDocument& document, const QString& fileName)
{
    return documentsaves::saveLater(fileName, document);
}
} // namespace pdffiles

void setSavedDocumentObserver(SavedDocumentObserver o)
{
    documentsaves::observer() = std::move(o);
}

void DocumentSaveQueue::queuePdf(const QString& fileName, const QByteArray& bytes)
{
    ++documentsaves::queue().pending;
    // The zero timer leaves the save to the event loop, so the caller has returned before the
    // saver runs. The bytes are captured by value because the caller's array may be gone by then.
    QTimer::singleShot(0, QCoreApplication::instance(), [fileName, bytes] {
        auto& q = documentsaves::queue();
        SaveOutcome outcome = FileUtils::instance().savePdf(fileName, bytes);
        // The outcome is stored before endPending(), so code woken by whenIdle() already finds it
        // in takeOutcomes().
        q.outcomes.push_back(std::move(outcome));
        documentsaves::endPending();
    });
}

int DocumentSaveQueue::pending()
{
    return documentsaves::queue().pending;
}

rx::Future<rx::Unit> DocumentSaveQueue::whenIdle()
{
    auto& q = documentsaves::queue();
    if (q.pending == 0)
        return rx::Future<rx::Unit>::ready(rx::Unit{});
    rx::Promise<rx::Unit> p;
    q.idle.push_back(p);
    return p.future();
}

std::vector<SaveOutcome> DocumentSaveQueue::takeOutcomes()
{
    auto& q = documentsaves::queue();
    std::vector<SaveOutcome> out = std::move(q.outcomes);
    q.outcomes.clear();
    return out;
}

} // namespace olp
