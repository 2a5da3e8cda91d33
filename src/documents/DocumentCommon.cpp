/*
 * Helpers shared by the documents: texts for file names and addresses, pictures as table cells,
 * page footers and the framed heading. Pictures load asynchronously, so imageCell returns a
 * future, while the others return their result at once. The file name and image address helpers
 * also read the platform clock and the deployment settings.
 */
#include "documents/DocumentCommon.h"

#include <QUrl>

#include "clients/DeploymentSettings.h"
#include "documents/DocumentImages.h"
#include "models/ModelText.h"
#include "models/Timestamps.h"
#include "models/Uuids.h"
#include "models/UICustomer.h"
#include "utils/DateText.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

// The day is not padded: 5 March 2024 gives "2024_03_5".
QString fileNameDate(const QDateTime& dt)
{
    return formatDatePattern(dt, QStringLiteral("yyyy_MM_d"));
}

// Zero means no planned date. A planned date is read as a UTC calendar day and set to local
// midnight, so the day doesn't shift with the time zone: 1709596800 is 5 March 2024 west of UTC
// too. The other value is a moment and is converted to local time; when missing it counts as
// second zero.
QDateTime visitSheetDate(std::int64_t plannedDate, const std::optional<std::int64_t>& otherwise)
{
    if (plannedDate != 0)
        return QDateTime(utcFromSeconds(plannedDate).date(), QTime(0, 0));
    return localFromSeconds(otherwise.value_or(0));
}

QString underscoredDashes(const QString& text)
{
    QString out = text;
    out.replace(QLatin1Char('-'), QLatin1Char('_'));
    return out;
}

// Each listed character becomes its own underscore, and runs are not merged: "Stop-4 (A)" on 5
// March 2024 gives "report_Stop_4__A__2024_03_5".
QString reportFileName(const QString& title)
{
    QString t = title;
    for (const QChar c : {QLatin1Char('-'), QLatin1Char(' '), QLatin1Char('('), QLatin1Char(')')})
        t.replace(c, QLatin1Char('_'));
    return QStringLiteral("report_") + t + QLatin1Char('_') + fileNameDate(platform().clock().now());
}

QString locationAdress(const UILocation* location)
{
    if (!location)
        return {};
    QString line = location->address;
    // Skipping empty parts avoids doubled commas.
    for (const QString* part : {&location->city, &location->state, &location->zip})
        if (!part->isEmpty())
            line += QStringLiteral(", ") + *part;
    return line;
}

QString storedImageAddress(const QString& stored, const QString& storageBaseUrl, const QString& storageHost)
{
    if (stored.contains(QStringLiteral("static/")))
        return stored;
    // The test for an empty host is needed because contains() is true for an empty text, which
    // would return every reference unchanged.
    if (!storageHost.isEmpty() && stored.contains(storageHost))
        return stored;
    if (stored.contains(QStringLiteral("https")))
        return stored;
    // A bare name "abc" becomes the base, one slash and "static/abc.jpeg"; an empty base gets no
    // slash, which leaves the path relative.
    QString base = storageBaseUrl;
    if (!base.isEmpty() && !base.endsWith(QLatin1Char('/')))
        base += QLatin1Char('/');
    return base + QStringLiteral("static/") + stored + QStringLiteral(".jpeg");
}

QString storedImageAddress(const QString& stored)
{
    const QString base = DeploymentSettings::current().imageStorageBaseUrl;
    return storedImageAddress(stored, base, QUrl(base).host());
}

rx::Future<pdf::BlockPtr> imageCell(const QString& reference)
{
    if (reference.isEmpty())
        return rx::Future<pdf::BlockPtr>::ready(pdf::emptyBox());
    // The reference is captured by value because the callback may run after the caller's text is
    // gone. Missing or undecodable bytes are logged and give an empty box, so one bad picture
    // doesn't stop the document.
    return getImage(reference).map([reference](const std::optional<QByteArray>& bytes) -> pdf::BlockPtr {
        if (!bytes) {
            consolePrint(QStringLiteral("_imageCell ") + QStringLiteral("no picture at ") + reference);
            return pdf::emptyBox();
        }
        auto picture = decodeImage(*bytes);
        if (!picture) {
            consolePrint(QStringLiteral("_imageCell ") + QStringLiteral("the bytes of ") + reference + QStringLiteral(" are no picture"));
            return pdf::emptyBox();
        }
        return pdf::image(picture, pdf::ImageSpec{100.0, 100.0, pdf::ImageFit::scaleDown});
    });
}

QColor documentGrey()
{
    return QColor(158, 158, 158);
}

pdf::FooterBuilder pageNumberFooter(const pdf::DocumentTheme& theme)
{
    // The builder runs later, for each page, so it keeps its own copy of the style instead of a
    // reference to the theme. The second argument is not used.
    const pdf::TextStyle style = theme.base.withColor(documentGrey());
    return [style](int page, int) {
        return pdf::box(pdf::BoxSpec().withMargin(pdf::EdgeInsets::only(0, pdf::cm(1), 0, 0)).withAlignment(pdf::Alignment::centerRight()),
                        pdf::text(QStringLiteral("Page ") + QString::number(page), style));
    };
}

pdf::FooterBuilder leftPageNumberFooter(const pdf::DocumentTheme& theme)
{
    const pdf::TextStyle style = theme.base.withColor(documentGrey());
    return [style](int page, int) { return pdf::text(QStringLiteral("Page ") + QString::number(page), style); };
}

// The padding keeps 1 mm between the content and the bottom line, and the margin 5 mm between the
// line and what follows.
pdf::BlockPtr headingFrame(std::vector<pdf::BlockPtr> children, pdf::FlexSpec spec)
{
    return pdf::box(pdf::BoxSpec()
                        .withPadding(pdf::EdgeInsets::only(0, 0, 0, pdf::mm(1)))
                        .withMargin(pdf::EdgeInsets::only(0, 0, 0, pdf::mm(5)))
                        .withBorder(pdf::Border::bottomOnly(1))
                        .withAlignment(pdf::Alignment::topLeft()),
                    pdf::column(std::move(children), spec));
}

} // namespace olp
