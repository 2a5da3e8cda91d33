#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "ReplayServer.h"
#include "SimServer.h"

namespace google::protobuf {
class Message;
}

namespace olp::bench {

// The answers of one start-up (sign-in and every start-up load) of a generated account,
// as the stand-in backend gave them, in the order the client asked for them.
struct StartupRecording {
    int pointsOfSale = 0;
    sim::DemoLogin login;
    std::vector<sim::RecordedAnswer> answers;
    // The answer type of each answer.
    std::vector<const google::protobuf::Message*> prototypes;
    std::size_t answerBytes = 0;
    std::size_t distinctMethods = 0;
    // The in-memory size of every answer parsed (SpaceUsedLong).
    std::size_t parsedBytes = 0;
    // The client's caches after that start-up (ClientDriver's cacheCounts).
    std::string cacheCounts;
};

// Starts the stand-in backend with a generated account of that many points of sale (its
// certificates kept in certDir), runs the client's sign-in and start-up load against it
// and records the answers; the backend is stopped before this returns.
bool recordStartup(int pointsOfSale, const std::string& certDir, StartupRecording* out, std::string* error);

// Parses every answer once into fresh messages: the milliseconds it took, or none when an
// answer does not parse. The messages are freed after the clock stops.
std::optional<double> parseAllMs(const StartupRecording& recording);

// The heap the answers take once parsed into fresh messages and held: what holding them as
// messages costs on its own (the messages are freed before this returns); none when an
// answer does not parse.
std::optional<std::size_t> parsedHeapBytes(const StartupRecording& recording);

// Fetches every answer from the backend at address as the client's start-up asks for
// them, without parsing: the sign-in alone, then the loads at most three at a time, then
// the last load alone, on a fresh channel. The milliseconds, or none (and why).
std::optional<double> fetchAllMs(const StartupRecording& recording, const std::string& address, const std::string& caPem,
                                 std::string* why);

} // namespace olp::bench
