#include "platform/termination_signals.h"

#include <pthread.h>

#include <thread>

namespace platform {

namespace {

sigset_t TerminationSignals() {
  sigset_t signals;
  sigemptyset(&signals);
  for (int signal : {SIGHUP, SIGINT, SIGQUIT, SIGTERM, SIGALRM, SIGUSR1, SIGUSR2}) {
    sigaddset(&signals, signal);
  }
  return signals;
}

// Held for the whole of a rewrite, and by the signal thread before it ends
// the process.
std::mutex& RewriteMutex() {
  static std::mutex mutex;
  return mutex;
}

[[noreturn]] void WaitAndEnd(sigset_t signals) {
  int signal = 0;
  while (sigwait(&signals, &signal) != 0) {
  }
  RewriteMutex().lock();  // kept: nothing is rewritten from now on
  std::signal(signal, SIG_DFL);
  sigset_t one;
  sigemptyset(&one);
  sigaddset(&one, signal);
  pthread_sigmask(SIG_UNBLOCK, &one, nullptr);
  raise(signal);
  std::_Exit(128 + signal);  // a signal whose default is not to end
}

}  // namespace

void RouteTerminationSignals() {
  const sigset_t signals = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  std::thread(WaitAndEnd, signals).detach();
}

TerminationHold::TerminationHold() : lock_(RewriteMutex()) {
  // For a thread of a process that does not route the signals.
  const sigset_t signals = TerminationSignals();
  pthread_sigmask(SIG_BLOCK, &signals, &previousMask_);
  struct sigaction ignore {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, &previousFileSize_);
}

TerminationHold::~TerminationHold() {
  sigaction(SIGXFSZ, &previousFileSize_, nullptr);
  pthread_sigmask(SIG_SETMASK, &previousMask_, nullptr);
}

}  // namespace platform
