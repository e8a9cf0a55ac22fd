// The signals that end the process (a kill, Ctrl+C, a hang-up, a quit) never
// end it in the middle of rewriting a file.
//
// A signal sent to the process goes to any one of its threads that does not
// block it; blocking it only in the thread that writes lets another thread
// (Qt starts several) take it and end the process mid-rewrite. So the
// programs route these signals, before any other thread starts: they are
// blocked in every thread, and one thread of their own waits for them. When
// one comes, that thread waits until no rewrite is under way and then ends
// the process by the same signal, as it would have ended without us.
#pragma once

#include <csignal>
#include <mutex>

namespace platform {

// Call first in main, before anything starts a thread. Once per process.
void RouteTerminationSignals();

// While alive, no routed signal ends the process, and none reaches this
// thread; a write past the file size limit fails with EFBIG instead of
// raising SIGXFSZ. One at a time per process.
class TerminationHold {
 public:
  TerminationHold();
  ~TerminationHold();
  TerminationHold(const TerminationHold&) = delete;
  TerminationHold& operator=(const TerminationHold&) = delete;

 private:
  std::unique_lock<std::mutex> lock_;
  sigset_t previousMask_{};
  struct sigaction previousFileSize_ {};
};

}  // namespace platform
