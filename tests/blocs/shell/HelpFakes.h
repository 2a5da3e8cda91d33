/*
 * Plays the help service in memory: the two functions that backend() hands out share the texts
 * map, so an entry saved through upsert is found by a later load.
 */
#pragma once

#include <map>
#include <vector>

#include <QString>
#include <QStringList>

#include "blocs/shell/HelpBackend.h"

namespace olp::test {

// The help entries of a pretend backend.
struct FakeHelpBackend {
    std::map<QString, QString> texts;
    bool failLoads = false;
    bool failSaves = false;
    QStringList loads;
    std::vector<help::Entry> saved;

    // Both functions capture this, so the fake must outlive the backend and stay at its address.
    HelpBackend backend()
    {
        HelpBackend b;
        b.load = [this](const QString& key) {
            // Recorded before the failure check, so loads also holds failed attempts, while saved
            // holds only accepted entries.
            loads.append(key);
            if (failLoads)
                return rx::Future<std::optional<help::Entry>>::ready(std::nullopt);
            // An unknown key gives an entry left as constructed; nullopt is kept for a failed
            // load.
            help::Entry e;
            if (auto it = texts.find(key); it != texts.end()) {
                e.set_key(key.toStdString());
                e.set_value(it->second.toStdString());
            }
            return rx::Future<std::optional<help::Entry>>::ready(e);
        };
        b.upsert = [this](const help::Entry& entry) {
            if (failSaves)
                return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::failed(QStringLiteral("UNAVAILABLE")));
            saved.push_back(entry);
            texts[QString::fromStdString(entry.key())] = QString::fromStdString(entry.value());
            return rx::Future<UpsertResponse<NoData>>::ready(UpsertResponse<NoData>::ok());
        };
        return b;
    }
};

} // namespace olp::test
