/*
 * Takes the signed-in client of the base fixture to the point where maintenance pages can be
 * opened. Set-up clears the process-wide provider and page registrations, registers the family,
 * runs the loads and waits until the blocs have lists to show. Tests then pick a call or a
 * technician from the loaded data, build a page from the blocs and put it on the shown navigator.
 * Tear-down deletes the pages before it resets the provider their blocs came from.
 */
#pragma once

// The maintenance family with the demo account, through the real channel to the stand-in
// backend: the client's loads done, the family registered, the blocs as its registration
// hands them to the pages, and a navigator to open the pages on.

#include <algorithm>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>

#include "blocs/BlocProvider.h"
#include "blocs/maintenance/EquipmentBloc.h"
#include "blocs/maintenance/MaintenanceBloc.h"
#include "blocs/maintenance/ServiceCallDetailsBloc.h"
#include "blocs/maintenance/ServiceCallsBloc.h"
#include "blocs/pos/PointOfSalesBloc.h"
#include "integration/support/FieldCallsSupport.h"
#include "models/ProtoStrings.h"
#include "models/UIPos.h"
#include "models/UIUser.h"
#include "pages/maintenance/AssignUserPage.h"
#include "pages/maintenance/EditEquipmentDialog.h"
#include "pages/maintenance/EditServiceCallPage.h"
#include "pages/maintenance/EquipmentConfirmationPage.h"
#include "pages/maintenance/MaintenanceCard.h"
#include "pages/maintenance/MaintenanceDetailPage.h"
#include "pages/maintenance/MaintenanceInfoBar.h"
#include "pages/maintenance/MaintenanceInfoBarRules.h"
#include "pages/maintenance/MaintenancePage.h"
#include "pages/maintenance/MaintenancePages.h"
#include "pages/maintenance/MaintenanceRules.h"
#include "pages/maintenance/PlacementHistoryPage.h"
#include "pages/maintenance/ServiceCallDetailPage.h"
#include "pages/maintenance/ServiceCallPartOfPage.h"
#include "pages/maintenance/ServiceCallsHistoryPage.h"
#include "support/WidgetSnapshot.h"
#include "ui/EditDialog.h"
#include "ui/LazyGridView.h"
#include "ui/Navigator.h"
#include "ui/pickers/UserPicker.h"
#include "ui/shell/DrawerPages.h"
#include "ui/shell/PageOpeners.h"
#include "ui/table/AppTable.h"
#include "utils/Logger.h"

namespace olp::test {

class MaintenancePagesFixture : public FieldCallsFixture {
protected:
    // Full method paths, in the form that lastRequest() takes to find a recorded call.
    static inline const std::string kUpdateCalls = "/service_calls.ServiceCallsService/UpdateServiceCalls";
    static inline const std::string kUpsertEquipment = "/equipment.EquipmentService/UpsertEquipment";
    static inline const std::string kArchive = "/equipment.EquipmentService/ArchiveEquipments";

    void SetUp() override
    {
        ASSERT_NO_FATAL_FAILURE(FieldCallsFixture::SetUp());
        setConsoleEnabled(false);
        // Provider and registrations are process-wide, so both are emptied before registering;
        // otherwise a test could meet what an earlier one left there.
        BlocProvider::resetForTests();
        resetPageRegistrationsForTests();
        registerMaintenancePages();
        await(Ridozudo::instance().loadData(), 30000);
        await(Ridozudo::instance().loadServiceCalls(), 15000);
        await(Ridozudo::instance().loadEquipment(), 15000);
        auto& r = blocProvider();
        // An ended load does not prove that the blocs have built their lists, so both are waited
        // for; valueOr({}) covers a stream that has no value yet.
        ASSERT_TRUE(waitUntil([&] { return !r.serviceCalls()->uiServiceCalls().valueOr({}).empty(); }, 15000));
        ASSERT_TRUE(waitUntil([&] { return !r.maintenance()->outUIMaintenance().valueOr({}).empty(); }, 15000));
        nav.resize(1280, 900);
        nav.show();
    }
    void TearDown() override
    {
        // Pages must go while the blocs they use still exist. Taking index 0 until the count is
        // zero stays valid as the stack shrinks.
        while (nav.count() > 0) {
            QWidget* w = nav.widget(0);
            nav.removeWidget(w);
            delete w;
        }
        resetPageRegistrationsForTests();
        BlocProvider::resetForTests();
        setConsoleEnabled(true);
        FieldCallsFixture::TearDown();
    }

    // The first loaded call that passes the test, or nullptr. It reads value() without a fallback,
    // relying on the wait in SetUp().
    UIServiceCallPtr call(const std::function<bool(const UIServiceCall&)>& match) const
    {
        for (const auto& c : blocProvider().serviceCalls()->uiServiceCalls().value())
            if (match(*c))
                return c;
        return nullptr;
    }

    // The first user holding exactly the role "service", or nullptr. Each call converts afresh, so
    // two results are different objects.
    std::shared_ptr<UIUser> technician() const
    {
        for (const auto& [id, u] : *Ridozudo::instance().users.value())
            if (std::find(u->roles().begin(), u->roles().end(), "service") != u->roles().end())
                return std::make_shared<UIUser>(UIUser::fromGrpc(*u));
        return nullptr;
    }

    // The family's blocs as its registration hands them to the pages.
    static MaintenanceBlocs blocs()
    {
        auto& r = blocProvider();
        return {r.maintenance(), r.serviceCalls(), r.serviceCallDetails(), r.equipment()};
    }

    // As a member it outlives TearDown(), which therefore has to empty it by hand.
    Navigator nav;
};

} // namespace olp::test
