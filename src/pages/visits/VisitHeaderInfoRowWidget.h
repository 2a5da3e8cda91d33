#pragma once

#include <memory>

#include <QWidget>

#include "ui/EditDialog.h"

class QProgressBar;

namespace olp {

class PickOrdersBloc;
class UIVisit;
class VisitsBloc;

// The top row of a visit's header: how full the machine was left, whose visit it is, its
// invoice, DEX file, readings, signatures and media, and the editors of its meter, type of
// work and (before the visit starts) its pick order's note.
class VisitHeaderInfoRowWidget : public QWidget {
    Q_OBJECT
public:
    VisitHeaderInfoRowWidget(VisitsBloc& visits, PickOrdersBloc& pickOrders, std::shared_ptr<UIVisit> visit, QWidget* parent = nullptr);
    ~VisitHeaderInfoRowWidget() override;

    // The value widget of the entry with the given value text, or null (tests).
    QWidget* entryValue(const QString& value) const;
    // The labels of the entries shown, in order ("" for those without one).
    QStringList entryLabels() const { return labels_; }

    void openMetersInfo();
    void openSignatures();
    void openRecipients();
    void openMeterOverride();
    void openVisitType();
    void openNote();
    void openMedia();
    void openPlanogram();

    // The open dialog of the last opened editor (tests).
    const EditDialogHandle& dialogHandle() const { return dialog_; }
    const ModalRouteHandle& sheetHandle() const { return sheet_; }

private:
    void build();

    VisitsBloc& visits_;
    PickOrdersBloc& pickOrders_;
    std::shared_ptr<UIVisit> visit_;
    QStringList labels_;
    EditDialogHandle dialog_;
    ModalRouteHandle sheet_;
};

} // namespace olp
