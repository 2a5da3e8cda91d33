#pragma once

#include <functional>
#include <vector>

#include <QString>

#include "core/rx/Future.h"
#include "utils/FileUtils.h"

// The save forms of the writers. Each serialises the document and hands the bytes to the
// file saver; three wait for the save (the save dialog and the write), two queue it and
// complete at once, so their writers finish while the dialog may still be open. A
// document without pages is never saved: the forms fail with NothingToPrint. The waiting
// forms fail with DocumentSaveFailed when the file could not be written.

namespace olp {

namespace pdf {
class PdfDocument;
struct DisplayDocument;
}

// The invoices, driver sheets, route schedule and pick orders.
namespace invoicefile {
rx::Future<SaveOutcome> writeNewData(const QString& fileName, const pdf::PdfDocument& document);
}
// The customer statements.
namespace invoicesreport {
rx::Future<SaveOutcome> writeNewData(const pdf::PdfDocument& document, const QString& fileName);
}
// The templates, always saved as "template".
namespace pdftemplates {
rx::Future<SaveOutcome> writeNewData(const pdf::PdfDocument& document);
}
// The visits report, planograms, commission statements and warehouse documents: queued.
namespace visitsreport {
rx::Future<rx::Unit> writeNewData(const QString& fileName, const pdf::PdfDocument& document);
// The document is made, laid out and written on a worker thread, so the window keeps
// painting; the save is queued back on the application's thread. `make` must read only
// what it holds (copies of the texts). Fails with what making the document threw.
rx::Future<rx::Unit> writeNewDataOffThread(const QString& fileName, std::function<pdf::PdfDocument()> make);
}
// The report results: queued.
namespace pdffiles {
rx::Future<rx::Unit> writeReportData(const pdf::PdfDocument& document, const QString& fileName);
}

// Sees every document the save forms serialise, with the file name it is saved under
// (tests read the pages; none by default).
using SavedDocumentObserver = std::function<void(const QString& fileName, const pdf::DisplayDocument& pages)>;
void setSavedDocumentObserver(SavedDocumentObserver observer);

// The saves that were queued and have not ended yet.
class DocumentSaveQueue {
public:
    // Queues the save of the bytes under the name (through the save dialog).
    static void queuePdf(const QString& fileName, const QByteArray& bytes);
    static int pending();
    // Completes once no queued save is left (at once when none is).
    static rx::Future<rx::Unit> whenIdle();
    // What the queued saves ended with, oldest first, since the last call.
    static std::vector<SaveOutcome> takeOutcomes();
};

} // namespace olp
