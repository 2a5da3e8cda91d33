#pragma once

// The export of a finished count: the texts of its product rows as a one-sheet workbook
// (every cell a text: the title in A1, the column titles in row 2, the rows from row 3)
// or as an A4 PDF ("Date: " and the count's day, the table across the page's width, page
// numbers). The workbook is made on a worker thread; the save dialog opens once it is in.

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

#include "core/rx/Future.h"

namespace olp {

namespace pdf {
class PdfDocument;
}

class InventoryToXlsConverter {
public:
    static QByteArray workbook(const QString& title, const QStringList& titles, const std::vector<QStringList>& rows);
    // The PDF of the rows under "Date: " + dateText; the first column three shares wide.
    static pdf::PdfDocument document(const QString& dateText, const QStringList& titles, const std::vector<QStringList>& rows);

    // Makes the file off the UI thread and hands it to the save dialog under the name;
    // completes on the UI thread once it was handed over, or fails with the error.
    // dateText: the count's day, under "Date: " at the head of the PDF.
    static rx::Future<rx::Unit> convertDatatableToXls(const QStringList& titles, const std::vector<QStringList>& rows, const QString& title,
                                                      const QString& fileName, const QString& dateText, bool savePdf = false);
    // The same, with the rows made on the worker thread too (what they are made of must
    // not change meanwhile): a large count never holds up the UI thread.
    using MakeRows = std::function<std::vector<QStringList>()>;
    static rx::Future<rx::Unit> convertToXls(const QStringList& titles, MakeRows makeRows, const QString& title, const QString& fileName);
    // The workbook's bytes made on a worker thread; completes on the UI thread.
    static rx::Future<QByteArray> workbookOffThread(const QStringList& titles, MakeRows makeRows, const QString& title);
};

} // namespace olp
