#include "blocs/shell/BleBloc.h"

#include "clients/StorageClient.h"

namespace olp {

BleBloc::BleBloc(std::shared_ptr<StorageClient> storage, QObject* parent) : QObject(parent), storage_(std::move(storage)) {}

BleBloc::~BleBloc() = default;

void BleBloc::startScan() {}

void BleBloc::stopScan() {}

void BleBloc::saveKey(const QString& serial)
{
    if (storage_)
        (void)storage_->setKey(keyName(), serial);
}

bool BleBloc::addZizidKeySerial(const QString& serial)
{
    // A blank scan pairs nothing; any other text is kept as the scanner delivered it.
    if (serial.trimmed().isEmpty())
        return false;
    saveKey(serial);
    keySerial_.add(serial);
    return true;
}

void BleBloc::removeZizidKeySerial()
{
    if (storage_)
        (void)storage_->removeKey(keyName());
    keySerial_.add(std::nullopt);
}

} // namespace olp
