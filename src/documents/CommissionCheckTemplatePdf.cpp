/*
 * Lays out one landscape A3 page that looks like a bank check and hands it to the template save.
 * createCommossionCeckPdf formats the clock's current time as the date, and checkBody stacks the
 * rows of the face from the sample texts and from field names printed as they stand, such as
 * "payeeLine". The date is the one text that is not fixed in the code.
 */
#include "documents/CommissionCheckTemplatePdf.h"

#include "documents/DocumentCommon.h"
#include "documents/DocumentSave.h"
#include "utils/DateText.h"
#include "utils/platform/Platform.h"

namespace olp {

namespace checktemplate {

using namespace olp::pdf;

// The sample texts printed on the check.
const QString& samplePayee()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid; the other sample functions work the same way.
    static const QString s = QStringLiteral("Jane Doe 1 Main St Sampletown US 00000");
    return s;
}
const QString& sampleBank()
{
    static const QString s = QStringLiteral("Any Bank 10 Main St Sampletown US 00000");
    return s;
}
const QString& sampleCheckNumber()
{
    static const QString s = QStringLiteral("000");
    return s;
}
const QString& sampleBankFraction()
{
    static const QString s = QStringLiteral("0-000/0000");
    return s;
}
const QString& sampleRouting()
{
    static const QString s = QStringLiteral("|: 000000000 |:");
    return s;
}
const QString& sampleAccount()
{
    static const QString s = QStringLiteral("0000000000 ||`");
    return s;
}

BlockPtr checkLine()
{
    return line(2, Qt::black, 2);
}

// Takes over the block and sets the ruled line directly under it, which makes the pair one unit
// that a row can align.
BlockPtr above(BlockPtr top)
{
    return column({std::move(top), checkLine()}, FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center, MainAxisSize::min});
}

BlockPtr checkBody(const DocumentTheme& t, const QString& date)
{
    const TextStyle s = t.base;
    const FlexSpec bottoms{MainAxisAlignment::start, CrossAxisAlignment::end};
    const FlexSpec middles{MainAxisAlignment::start, CrossAxisAlignment::center};
    // The numbers after the blocks are shares of the width. Here they are 1, 5, 2 and 1, so the
    // payee gets one ninth and the date two ninths.
    BlockPtr top = row({expanded(text(samplePayee(), s.withSize(18).withBold(), TextOptions{TextAlign::left, 3}), 1), spacer(5),
                        expanded(row({text(QStringLiteral("Date"), s.withSize(20)), expanded(above(text(date, s.withSize(20))))}, middles), 2),
                        expanded(column({text(sampleCheckNumber(), s.withSize(24).withBold()), vspace(20), text(sampleBankFraction(), s.withSize(18))},
                                        FlexSpec{MainAxisAlignment::start, CrossAxisAlignment::center, MainAxisSize::min}),
                                 1)},
                       bottoms);
    // The fixed gaps of 10 and 40 come off the width first; the rest is split 1 to 5 to 2 between
    // the caption, the payee line and the dollar box.
    BlockPtr pay = row({expanded(text(QStringLiteral("PAY TO THE ORDER OF"), s.withSize(22), TextOptions{TextAlign::left, 2}), 1), hspace(10),
                        expanded(column({padding(EdgeInsets::all(4), text(QStringLiteral("payeeLine"), s.withSize(18))), checkLine()},
                                        FlexSpec{MainAxisAlignment::end, CrossAxisAlignment::center, MainAxisSize::min}),
                                 5),
                        hspace(40),
                        expanded(box(BoxSpec().withHeight(50).withBorder(Border::all(2)).withAlignment(Alignment::center()),
                                     text(QStringLiteral("dollarBox"), s.withSize(18))),
                                 2)},
                       bottoms);
    BlockPtr amount = row({expanded(above(text(QStringLiteral("amountOfTheCheck"), s.withSize(18))), 5), hspace(40),
                           expanded(text(QStringLiteral("DOLLARS"), s.withSize(22)), 1)},
                          middles);
    BlockPtr bank = row({expanded(text(sampleBank(), s.withSize(16), TextOptions{TextAlign::left, 3}), 1), spacer(7)}, bottoms);
    BlockPtr memo = row({expanded(text(QStringLiteral("MEMO"), s.withSize(22)), 1), expanded(above(text(QStringLiteral("memoLine"), s.withSize(18))), 3),
                         spacer(1), expanded(above(text(QStringLiteral("signatureLine"), s.withSize(18))), 3)},
                        middles);
    const TextStyle code = s.withSize(22).withBold();
    auto codeText = [&](const QString& v) { return center(text(v, code, TextOptions{TextAlign::center})); };
    // The shares add up to ten: three for the routing text, three for the account, one for the
    // check number, and three left empty in two gaps. The check number is the same text as in the
    // top corner, so the two agree.
    BlockPtr codeLine = row({expanded(codeText(sampleRouting()), 3), spacer(1), expanded(codeText(sampleAccount()), 3),
                             expanded(codeText(sampleCheckNumber()), 1), spacer(2)},
                            middles);
    // With spaceEvenly and the full main size, the height the rows don't use is spread between
    // them. That needs the fixed height of the box below, which bounds the column.
    BlockPtr face = column({top, pay, vspace(15), amount, bank, memo, codeLine},
                           FlexSpec{MainAxisAlignment::spaceEvenly, CrossAxisAlignment::center, MainAxisSize::max});
    return box(BoxSpec().withHeight(500).withBorder(Border::all(2)).withPadding(EdgeInsets::all(24)).withAlignment(Alignment::topLeft()),
               face);
}

} // namespace checktemplate

rx::Future<rx::Unit> createCommossionCeckPdf()
{
    using namespace checktemplate;
    try {
        const QString date = datetext::formatMmDdYyyy(platform().clock().now());
        const DocumentTheme t = DocumentTheme::standard();
        PdfDocument doc;
        // The empty last member leaves the section without a footer.
        doc.addSection(Section{PageFormat::a3().withMarginBottom(cm(1.5)).landscape(), {checkBody(t, date)}, {}});
        // The caller learns only that the save ended, since the map drops the outcome.
        return pdftemplates::writeNewData(doc).map([](const SaveOutcome&) { return rx::Unit{}; });
    } catch (...) {
        // An exception thrown while the page is built or the save is started comes back as a
        // failed future, so the caller has a single error path.
        return rx::Future<rx::Unit>::failed(std::current_exception());
    }
}

} // namespace olp
