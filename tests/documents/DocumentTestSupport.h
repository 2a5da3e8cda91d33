#pragma once

#include <chrono>
#include <functional>
#include <optional>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QString>
#include <QStringList>

#include "core/rx/Future.h"
#include "core/rx/Scheduler.h"
#include "support/EventWaits.h"

// Checks of written documents with the command-line tools of the machine (qpdf, pdffonts,
// pdftotext, pdftoppm, python3 with openpyxl), and waiting for writers.

namespace olp::test {

// The test output folder ($OLP_TEST_OUTPUT, else the temporary folder), created.
QString documentOutputDir();
// Writes the bytes to "<name>" in the output folder and returns the path.
QString writeOutput(const QString& name, const QByteArray& bytes);

struct ToolResult {
    int exitCode = -1;
    QString out;
    QString err;
};
ToolResult runTool(const QString& program, const QStringList& arguments, const QByteArray& input = {});

// What the PDF checks found: empty when the file passes qpdf --check, every font is
// embedded, and (with a name) a PNG of its first pages was made.
struct PdfCheck {
    bool qpdfOk = false;
    QString qpdfOutput;
    QStringList fonts;        // the font names pdffonts lists
    QStringList notEmbedded;  // those not embedded
    QString text;             // pdftotext -layout
    QStringList pngs;         // the PNGs made
    int pages = 0;
};
// Saves the PDF as "<name>.pdf", checks it and renders its pages (at most maxPages) to
// "<name>-<n>.png".
PdfCheck checkPdf(const QByteArray& pdf, const QString& name, int maxPages = 3);

// Runs the event loop until the future completes (or the time is up).
template <class T>
bool waitFor(const rx::Future<T>& future, int timeoutMs = 10000)
{
    QElapsedTimer t;
    t.start();
    while (!future.isReady() && t.elapsed() < timeoutMs) {
        rx::Scheduler::flush();
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    rx::Scheduler::flush();
    return future.isReady();
}

} // namespace olp::test

namespace olp::test {

// One cell of a workbook as openpyxl reads it.
struct XlsxCell {
    int row = 0;    // 1-based
    int column = 0; // 1-based
    QString type;   // openpyxl's data type: "s" text, "n" number
    QString value;  // the text, or the number's text
};
struct XlsxRead {
    bool ok = false;
    QString error;
    QStringList sheets;
    std::vector<XlsxCell> cells;
    // The cell at a 1-based place, or none.
    const XlsxCell* at(int row, int column) const;
};
// Reads the sheet of a workbook file with openpyxl.
XlsxRead readXlsx(const QString& path);

} // namespace olp::test
