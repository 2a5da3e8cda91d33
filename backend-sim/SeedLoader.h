#pragma once

#include <cstdint>
#include <string>

#include "seed.pb.h"

namespace olp::sim {

struct Env;
class Store;

bool readSeedFile(const std::string& path, olp_sim::Seed* seed, std::string* error);
bool writeSeedFile(const std::string& path, const olp_sim::Seed& seed, std::string* error);

// One table per repeated field of the seed message (and "account").
void createTables(Store& store);
// Moves the seed's times to the local date of `now` (see seed.proto) and fills the tables.
bool loadSeed(const olp_sim::Seed& seed, Env& env, std::int64_t now, std::string* error);

} // namespace olp::sim
