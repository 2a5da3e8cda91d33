#pragma once

namespace olp {

// Waits until the threads that parse large answers have finished them and ended. For the
// end of a process: a thread of ours that is still ending while the process goes is a race.
void finishGrpcAnswerParsers();

} // namespace olp
