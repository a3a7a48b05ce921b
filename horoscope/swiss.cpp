#include "horoscope/swiss.h"

#include <swephexp.h>

#ifndef GUNAMELA_SWE_EPHE_DIR
#define GUNAMELA_SWE_EPHE_DIR "/usr/share/libswe/ephe"
#endif

namespace gunamela::horoscope {

namespace {

// The directory the library was last pointed at, in whichever state it keeps:
// `shared_directory` for builds with one state (guarded by the lock), and the
// thread's own record for builds with one per thread. Setting the path closes
// and reopens the files, so it is done only when the directory changes.
std::string& SharedDirectory() {
  static std::string directory;
  return directory;
}

// The library's state of one thread: set up on first use, closed when the
// thread ends so that its open files and buffers go with it.
struct ThreadState {
  bool set_up = false;
  std::string directory;

  ThreadState() = default;
  ~ThreadState() {
    if (!set_up) return;
    const std::lock_guard<std::mutex> hold(SwissLock());
    swe_close();
  }
  ThreadState(const ThreadState&) = delete;
  ThreadState& operator=(const ThreadState&) = delete;
};

ThreadState& ThisThread() {
  thread_local ThreadState state;
  return state;
}

void Prepare(const EphemerisSettings& settings) {
  ThreadState& state = ThisThread();
  std::string& shared = SharedDirectory();
  if (!state.set_up || state.directory != settings.directory || shared != settings.directory) {
    // The library keeps the path text; it copies it into its own buffer.
    std::string path = settings.directory;
    swe_set_ephe_path(path.data());
    swe_set_sid_mode(SE_SIDM_LAHIRI, 0, 0);
    state.set_up = true;
    state.directory = settings.directory;
    shared = settings.directory;
  }
}

}  // namespace

std::string_view Name(EphemerisSource source) {
  return source == EphemerisSource::SwissFiles ? "swiss-files" : "moshier";
}

std::string_view DefaultEphemerisDirectory() { return GUNAMELA_SWE_EPHE_DIR; }

std::mutex& SwissLock() {
  static std::mutex lock;
  return lock;
}

SwissSession::SwissSession(const EphemerisSettings& settings) : hold_(SwissLock()) {
  Prepare(settings);
}

EphemerisSource SourceOfFlags(int returned_flags) {
  return (returned_flags & SEFLG_SWIEPH) != 0 ? EphemerisSource::SwissFiles
                                              : EphemerisSource::Moshier;
}

}  // namespace gunamela::horoscope
