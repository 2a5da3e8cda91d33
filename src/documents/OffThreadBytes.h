#pragma once

// Documents whose bytes take long to make are made on a worker thread, so the window keeps
// painting: the rows are read on the caller's thread, the bytes made on the worker, and the
// save dialog opens back on the application's thread.

#include <functional>
#include <vector>

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "core/rx/Future.h"

namespace olp::offthread {

// Runs `build` on a worker thread; the future completes on the application's thread with
// the bytes, or fails with what `build` threw (or when it gave no bytes).
rx::Future<QByteArray> buildBytes(std::function<QByteArray()> build);

// The one-sheet summary workbook of the rows, made on a worker thread, then offered for
// saving under the name.
rx::Future<rx::Unit> saveSummaryWorkbook(const QString& fileName, const QString& summary, const QStringList& headers,
                                         std::vector<QStringList> rows);

} // namespace olp::offthread
