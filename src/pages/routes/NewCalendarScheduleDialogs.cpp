// The calendar page's dialogs: the filter pickers, the printed schedule, "Add POS", the stop
// sequence and the schedule ranges.
#include <QPointer>

#include "blocs/routes/CalendarScheduleBloc.h"
#include "documents/RouteSchedulePdf.h"
#include "models/UICustomer.h"
#include "models/UIPos.h"
#include "models/UIRoute.h"
#include "pages/routes/AddScheduleRanges.h"
#include "pages/routes/AddToRoutePage.h"
#include "pages/routes/EditScheduleRangesDialog.h"
#include "pages/routes/NewCalendarSchedulePage.h"
#include "ui/EditDialog.h"
#include "ui/Navigator.h"
#include "ui/pickers/CustomerLocationsPicker.h"
#include "ui/pickers/CustomersPicker.h"
#include "ui/pickers/PosPicker.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/PosesPicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/pickers/SequencePosesPicker.h"
#include "utils/DatePicking.h"

namespace olp {

// Asks for the data again although the menu entry is enabled by the same test, because the bloc's
// data can change between opening the menu and pressing the entry.
void NewCalendarSchedulePage::printSchedule()
{
    if (!bloc_->dataForPdf().hasValue() || !bloc_->dataForPdf().value().hasAllDataForPDF())
        return;
    // The overlay closes through its own handle, whatever else is open by then.
    const auto overlay = showOverlayProgressDialog(this);
    // Both outcomes close the overlay; without the error branch a failed document would leave it
    // covering the page.
    createRouteSchedulePdf(bloc_->dataForPdf().value()).then([overlay](const rx::Unit&) { overlay.close(); },
                                                             [overlay](const rx::Error&) { overlay.close(); });
}

// Opens a dialog in two steps: choosing a point of sale pushes the page that adds it to a route
// onto the dialog's own navigator, so the back button there has the picker to return to.
void NewCalendarSchedulePage::openAddPos()
{
    bloc_->sequence().preselectSequenceRoute();
    bloc_->sequence().setSequenceDate(dates::today());
    // The callbacks need the handle before the dialog exists, so they share an empty one that is
    // filled from showEditDialog's result at the end. The other dialogs here that make a handle do
    // the same.
    auto handle = std::make_shared<EditDialogHandle>();
    PosPickerOptions pickerOptions;
    // The route blocs are captured by copy, so the callback reads nothing from the page itself.
    auto* picker = new PosPicker([handle, blocs = routeBlocs_](const UIPosPtr& pos) {
        Navigator* nav = handle->navigator();
        if (!pos || !nav)
            return;
        AddToRoutePage::Options options;
        options.showBackButton = true;
        // Finishing on the pushed page closes the whole dialog, not just that page.
        options.onDone = [handle]() { handle->close(); };
        nav->push(new AddToRoutePage(blocs, pos, options));
    }, pickerOptions);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Add POS");
    *handle = showEditDialog(picker, this, options);
}

// Sets the sequence's route and today's date in the bloc before the picker is built, then leaves
// the saving to the bloc.
void NewCalendarSchedulePage::openSequence()
{
    bloc_->sequence().preselectSequenceRoute();
    bloc_->sequence().setSequenceDate(dates::today());
    auto* picker = new SequencePosesPicker();
    EditDialogOptions options;
    options.width = isMobile(this) ? 460 : 1000;
    options.titleText = QStringLiteral("Stop Sequence");
    options.onDoneText = QStringLiteral("Save");
    auto handle = std::make_shared<EditDialogHandle>();
    // A weak pointer keeps the open dialog from prolonging the bloc's life; if the bloc is gone,
    // Save does nothing.
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    // The picker closes once the backend took the order; a refusal keeps it, in the order
    // given, for another Save.
    options.onDone = [weak, handle]() {
        if (auto b = weak.lock())
            b->sequence().saveSequence().then([handle](bool ok) {
                if (ok)
                    handle->close();
            });
    };
    *handle = showEditDialog(picker, this, options);
}

// Adds ranges to the selected stops or, with the flag off, to the selected points of sale. The
// flag has to pick the same side twice: the form built from the selection, and the bloc call that
// stores the result.
void NewCalendarSchedulePage::openAddRanges(bool stops)
{
    // An empty range replaces whatever was being edited before, so the form does not begin with
    // values left from an earlier dialog.
    bloc_->ranges().editScheduleRange(routes::ScheduleRange());
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    // The form closes once the backend took the ranges; a refusal keeps what was typed.
    const auto onDone = [weak, handle, stops](const routes::ScheduleRange& range) {
        auto b = weak.lock();
        if (!b)
            return;
        // The bloc's add calls take no range argument, so the typed one has to be put into the
        // bloc first.
        b->ranges().updateEditingScheduleRange(range);
        (stops ? b->ranges().addStopsRanges() : b->ranges().addPosesRanges()).then([handle](bool ok) {
            if (ok)
                handle->close();
        });
    };
    // The selection is read once, when the form is built, and has to hold a value by then.
    AddScheduleRanges* form = stops ? AddScheduleRanges::forStops(bloc_->selection().selectedStops().value(), onDone)
                                    : AddScheduleRanges::forPoses(bloc_->selection().selectedPoses().value(), onDone);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Add Ranges");
    options.onDoneText = QStringLiteral("Done");
    // The dialog's Done button goes through the form, which was given the callback above. The
    // guarded pointer turns null if the form is deleted first.
    QPointer<AddScheduleRanges> f(form);
    options.onDone = [f]() {
        if (f)
            f->done();
    };
    *handle = showEditDialog(form, this, options);
}

void NewCalendarSchedulePage::openEditRanges(bool stop)
{
    showEditScheduleRangesDialog(stop, bloc_, this);
}

// Gathers choices in a shared copy that the picker's callback overwrites on change. The bloc sees
// them when Done is pressed, so closing the dialog another way leaves the filter as it was.
void NewCalendarSchedulePage::pickRoutes()
{
    // The picker works on a copy: Done without a change keeps the filter.
    auto routesCopy = std::make_shared<UIRouteList>(bloc_->filters().filterRoutes().valueOr({}));
    RoutesPickerTags tags;
    tags.tagCategory = QStringLiteral("Division");
    auto* picker = RoutesPicker::multiple([routesCopy](const UIRouteList& r) { *routesCopy = r; }, *routesCopy, tags);
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Routes");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, routesCopy, handle]() {
        if (auto b = weak.lock())
            b->filters().selectFilterRoutes(*routesCopy);
        // A filter is set in the bloc without waiting for an answer, so the dialog closes at once,
        // unlike those for the ranges and the sequence.
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

void NewCalendarSchedulePage::pickPosTypes()
{
    // A filter that has not been set yet opens the picker with an empty list.
    auto typesCopy = std::make_shared<std::vector<PosType>>(bloc_->filters().filterPosTypes().valueOr({}));
    auto* picker = new PosTypePicker(*typesCopy, [typesCopy](const std::vector<PosType>& t) { *typesCopy = t; });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("POS Types");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, typesCopy, handle]() {
        if (auto b = weak.lock())
            b->filters().selectFilterPosTypes(*typesCopy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

void NewCalendarSchedulePage::pickCustomers()
{
    // Every picker starts from a copy of its chip's values: Done without a change keeps them.
    auto copy = std::make_shared<UICustomerList>(bloc_->filters().filterCustomers().valueOr({}));
    // The picker gets the list as its starting choice and reports changes through the callback;
    // the shared copy lives as long as one of the two callbacks holds it.
    auto* picker = new CustomersPicker(*copy, [copy](const UICustomerList& c) { *copy = c; });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Accounts");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, copy, handle]() {
        if (auto b = weak.lock())
            b->filters().selectFilterCustomers(*copy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

// Follows the same copy, change and commit steps as the account picker, but commits to the
// location filter, so the other filters are not written here.
void NewCalendarSchedulePage::pickLocations()
{
    auto copy = std::make_shared<UILocationList>(bloc_->filters().filterLocations().valueOr({}));
    auto* picker = new CustomerLocationsPicker(*copy, [copy](const UILocationList& l) { *copy = l; });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("Locations");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, copy, handle]() {
        if (auto b = weak.lock())
            b->filters().selectFilterLocations(*copy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

void NewCalendarSchedulePage::pickPoses()
{
    // The list is copied, not the points of sale its entries refer to, so choosing here changes
    // membership and not the entries.
    auto copy = std::make_shared<UIPosList>(bloc_->filters().filterPoses().valueOr({}));
    auto* picker = new PosesPicker(*copy, [copy](const UIPosList& p) { *copy = p; });
    EditDialogOptions options;
    options.width = 460;
    options.titleText = QStringLiteral("POS");
    auto handle = std::make_shared<EditDialogHandle>();
    std::weak_ptr<CalendarScheduleBloc> weak = bloc_;
    options.onDone = [weak, copy, handle]() {
        if (auto b = weak.lock())
            b->filters().selectFilterPoses(*copy);
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

} // namespace olp
