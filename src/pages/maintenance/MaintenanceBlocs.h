#pragma once

// The blocs the maintenance pages read: the maintenance list and its open entry, the
// service calls, one call's details and the equipment. The family's registration fills it
// from the registry; each page hands it on to the pages it opens.

#include <memory>

namespace olp {

class EquipmentBloc;
class MaintenanceBloc;
class ServiceCallDetailsBloc;
class ServiceCallsBloc;

struct MaintenanceBlocs {
    std::shared_ptr<MaintenanceBloc> maintenance;
    std::shared_ptr<ServiceCallsBloc> serviceCalls;
    std::shared_ptr<ServiceCallDetailsBloc> serviceCallDetails;
    std::shared_ptr<EquipmentBloc> equipment;
};

} // namespace olp
