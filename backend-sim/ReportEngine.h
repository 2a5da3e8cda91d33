#pragma once

#include <deque>
#include <map>
#include <mutex>
#include <string>

#include <google/protobuf/message.h>
#include <grpcpp/support/status.h>

namespace olp::sim {

class Store;

// Report runs. A request with parameters is checked against the report models
// (every table and field it names must be one they declare; no client text is
// ever put into a query), run over the store's rows, and kept as a job that
// answers IN_PROGRESS to the first polls and DONE with the rows after them.
class ReportEngine {
public:
    void setPollsBeforeDone(int polls) { pollsBeforeDone_ = polls < 0 ? 0 : polls; }
    // The next job that starts ends with ERROR and this text (a test control).
    void failNextJob(const std::string& text)
    {
        std::lock_guard<std::mutex> lock(controlMutex_);
        failNext_ = text;
    }
    // Jobs kept at most; the oldest goes first.
    static constexpr std::size_t kMaxJobs = 256;
    // GenerateRequest in, GenerateResponse out; call under the store's mutex.
    grpc::Status generate(const Store& store, std::int64_t now, const google::protobuf::Message& request,
        google::protobuf::Message* response);

private:
    struct Job {
        std::string rows;  // serialized report_generator.Report
        std::string error; // set for a job that failed while running
        int pollsLeft = 0;
    };
    std::map<std::string, Job> jobs_;
    std::deque<std::string> jobOrder_;
    int pollsBeforeDone_ = 1;
    std::mutex controlMutex_;
    std::string failNext_;
};

} // namespace olp::sim
