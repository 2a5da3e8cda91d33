#pragma once

#include <functional>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <QDateTime>
#include <QString>

#include "core/rx/Future.h"
#include "documents/pdf/Document.h"
#include "documents/pdf/Table.h"

// What the document writers share: the file-name date, the address line of a location,
// the download address of a stored image name, the image cell, the page footers and
// heading frame, the error of a document without pages and that of a file not written.

namespace olp {

class UILocation;

// A writer with nothing to put on a page.
class NothingToPrint : public std::runtime_error {
public:
    NothingToPrint() : std::runtime_error("There is nothing to print") {}
};

// A document whose file could not be written (the folder is gone, the disk is full...);
// the text says why.
class DocumentSaveFailed : public std::runtime_error {
public:
    explicit DocumentSaveFailed(const QString& why) : std::runtime_error(why.toStdString()) {}
};

// "yyyy_MM_d" (5 March 2024 gives 2024_03_5).
QString fileNameDate(const QDateTime& dt);
// The day a visit's sheet is for: a planned day (a midnight-UTC day value) read by its
// calendar date, whatever the local zone; without one, the moment given instead (the
// visit's creation or start) read as a local date-time (the epoch when it has none either).
QDateTime visitSheetDate(std::int64_t plannedDate, const std::optional<std::int64_t>& otherwise);
// Every "-" of the text turned into "_".
QString underscoredDashes(const QString& text);
// The name of a table export or report: "report_", the title with every "-", blank, "("
// and ")" turned into "_", "_" and today's local date as "yyyy_MM_d".
QString reportFileName(const QString& title);

// One line: the address, then ", " and each of city, state and zip that is not empty;
// the empty text for no location.
QString locationAdress(const UILocation* location);

// The download address of a stored image name (the account logo): the text itself when
// it contains "static/", the storage host or "https"; otherwise the storage base address,
// "static/", the name and ".jpeg".
QString storedImageAddress(const QString& stored, const QString& storageBaseUrl, const QString& storageHost);
// The same with the deployment's image storage.
QString storedImageAddress(const QString& stored);

// The picture of the reference in a 100 x 100 pt box, scaled down to fit and centred; an
// empty box of no size for an empty reference (nothing is downloaded) or when the
// picture cannot be had, which prints "_imageCell " and the reason. Never fails.
rx::Future<pdf::BlockPtr> imageCell(const QString& reference);

// "Page " and the number, grey, right-aligned, 1 cm below the content.
pdf::FooterBuilder pageNumberFooter(const pdf::DocumentTheme& theme);
// "Page " and the number, grey, at the left, with no gap above it.
pdf::FooterBuilder leftPageNumberFooter(const pdf::DocumentTheme& theme);
// A first-level heading: the blocks in a left-aligned column over a black 1 pt rule,
// 1 mm below them, with 5 mm of space after the rule.
pdf::BlockPtr headingFrame(std::vector<pdf::BlockPtr> children, pdf::FlexSpec spec = {pdf::MainAxisAlignment::start,
                                                                                     pdf::CrossAxisAlignment::start,
                                                                                     pdf::MainAxisSize::min});

// The grey of the page numbers and the visit dates.
QColor documentGrey();

// Runs the steps one after the other, each once the previous one has completed; fails
// with the first error.
template <class T>
rx::Future<std::vector<T>> sequentially(std::vector<std::function<rx::Future<T>()>> steps)
{
    struct State {
        std::vector<std::function<rx::Future<T>()>> steps;
        std::vector<T> results;
        rx::Promise<std::vector<T>> promise;
        std::function<void(std::size_t)> next;
    };
    auto st = std::make_shared<State>();
    st->steps = std::move(steps);
    st->next = [weak = std::weak_ptr<State>(st)](std::size_t i) {
        auto s = weak.lock();
        if (!s)
            return;
        if (i >= s->steps.size()) {
            s->promise.resolve(std::move(s->results));
            s->next = nullptr;
            return;
        }
        rx::Future<T> f;
        try {
            f = s->steps[i]();
        } catch (...) {
            s->promise.reject(std::current_exception());
            s->next = nullptr;
            return;
        }
        f.then(
            [s, i](const T& v) {
                s->results.push_back(v);
                if (s->next)
                    s->next(i + 1);
            },
            [s](const rx::Error& e) {
                s->promise.reject(e);
                s->next = nullptr;
            });
    };
    auto future = st->promise.future();
    st->next(0);
    return future;
}

} // namespace olp
