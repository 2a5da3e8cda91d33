/*
 * Connects the view's controls to dialogs, reports and pages. The two filter pickers write to
 * shared copies, which reach the view and the filters bloc only through "Done". Pick orders and
 * the PDF first need shown stops, then a route filter, and stop early without them. Pages are
 * opened through pageOpeners(), whose entries may be unset and are tested before each call.
 */
#include "pages/visits/VisitsViewWidget.h"

// What the operations view's controls open: the routes and point-of-sale type filters, the
// pick orders of the shown days, the visits' PDF and a visit's page.

#include <memory>

#include <QPointer>

#include "blocs/visits/VisitsBloc.h"
#include "documents/VisitsReportPdf.h"
#include "ui/Alerts.h"
#include "ui/EditDialog.h"
#include "ui/pickers/PosTypePicker.h"
#include "ui/pickers/RoutesPicker.h"
#include "ui/shell/PageOpeners.h"
#include "utils/Logger.h"
#include "utils/platform/Platform.h"

namespace olp {

void VisitsViewWidget::openRoutesFilter()
{
    // The picks live on copies until "Done"; "Cancel" keeps neither routes nor Divisions.
    auto routesCopy = std::make_shared<UIRouteList>(pickedRoutes_);
    auto tagsCopy = std::make_shared<QStringList>(selectedTags_);
    RoutesPickerTags tags;
    tags.tagCategory = QStringLiteral("Division");
    tags.selectedTags = *tagsCopy;
    // The callbacks share ownership of the copies, because the picker goes on calling them after
    // this method has returned.
    tags.onTagsPicked = [tagsCopy](const QStringList& t) { *tagsCopy = t; };
    auto* picker = RoutesPicker::multiple([routesCopy](const UIRouteList& r) { *routesCopy = r; },
                                          bloc_->filters().selectedRoutes().valueOr({}), tags);
    EditDialogOptions options;
    options.titleText = QStringLiteral("Routes");
    QPointer<VisitsViewWidget> self(this);
    // The handle is made before the dialog exists, since onDone needs it to close that dialog;
    // showEditDialog's result fills it in below. The lambda holds the same shared object and so
    // sees the filled handle.
    auto handle = std::make_shared<EditDialogHandle>();
    options.onDone = [self, routesCopy, tagsCopy, handle]() {
        // The view may be destroyed while the dialog is open. The picks are then dropped, but the
        // dialog still closes.
        if (self) {
            self->pickedRoutes_ = *routesCopy;
            self->selectedTags_ = *tagsCopy;
            self->bloc_->filters().selectRoutes(*routesCopy);
            self->bloc_->filters().saveRoutesTags(*tagsCopy);
        }
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

void VisitsViewWidget::clearRoutes()
{
    selectedTags_.clear();
    bloc_->filters().selectRoutes({});
    bloc_->filters().saveRoutesTags({});
}

void VisitsViewWidget::openPosTypeFilter()
{
    auto picked = std::make_shared<std::vector<PosType>>(bloc_->filters().selectedPosTypes().valueOr({}));
    auto* picker = new PosTypePicker(*picked, [picked](const std::vector<PosType>& types) { *picked = types; });
    EditDialogOptions options;
    QPointer<VisitsViewWidget> self(this);
    auto handle = std::make_shared<EditDialogHandle>();
    options.onDone = [self, picked, handle]() {
        if (self) {
            self->pickedPosTypes_ = *picked;
            // The view remembers the picks as they were made, while the filter gets them through
            // uniquePosTypes.
            self->bloc_->filters().selectPosTypes(uniquePosTypes(*picked));
        }
        handle->close();
    };
    *handle = showEditDialog(picker, this, options);
}

void VisitsViewWidget::generatePickOrders()
{
    // With no stops shown the button does nothing, without a message; only a missing route filter
    // is explained to the user.
    if (stops_.empty())
        return;
    const auto routes = bloc_->filters().selectedRoutes().valueOr({});
    if (routes.empty()) {
        showPdfErrorDialog(this, QStringLiteral("Please apply Route filter first"));
        return;
    }
    const auto& open = pageOpeners().generatePickOrders;
    if (!open)
        return; // comes with the pick-order dialog
    const auto chosen = bloc_->days().outSelectedDate().valueOr({});
    // The first chosen day is used, even when several are chosen. If there is none or it is
    // invalid, the current local time from the platform's clock stands in.
    const QDateTime day = !chosen.empty() && chosen.front().isValid() ? chosen.front() : platform().clock().now().toLocalTime();
    open(this, day, routes, stopPosIds_);
}

void VisitsViewWidget::visitsOnDayPdf()
{
    if (stops_.empty())
        return;
    if (bloc_->filters().selectedRoutes().valueOr({}).empty()) {
        showPdfErrorDialog(this, QStringLiteral("Please apply Route filter first"));
        return;
    }
    // Both outcomes must close this overlay. The callbacks share the handle, so it outlives this
    // method while the report is being made.
    auto progress = std::make_shared<ModalRouteHandle>(showOverlayProgressDialog(this));
    QPointer<VisitsViewWidget> self(this);
    createVisitsOnDayReport(stops_).then([progress](const rx::Unit&) { progress->close(); },
                                         [progress, self](const rx::Error& e) {
                                             progress->close();
                                             consolePrint(QStringLiteral("createVisitsOnDayReport error ") + rx::errorMessage(e));
                                             // The error dialog needs the view as its parent, so
                                             // it is skipped once the view is gone; the log line
                                             // above is written either way.
                                             if (self)
                                                 showPdfErrorDialog(self, QStringLiteral("PDF File creating error"));
                                         });
}

void VisitsViewWidget::openVisit(const std::shared_ptr<UIVisit>& visit)
{
    if (!visit)
        return;
    // The visit becomes the current one before either opener runs, so what they start can already
    // find it there.
    bloc_->details().inCurrentUIVisit(visit);
    const auto& o = pageOpeners();
    if (o.loadVisitPickOrder)
        o.loadVisitPickOrder(visit);
    if (o.openVisit)
        o.openVisit(this, visit);
}

} // namespace olp
