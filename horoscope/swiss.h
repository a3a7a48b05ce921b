// Access to the Swiss Ephemeris library for everything in this folder: the
// one lock around it, the per-thread set-up (ephemeris directory, Lahiri
// ayanamsa), and which theory actually answered a call.
#pragma once

#include <mutex>
#include <string>
#include <string_view>

namespace gunamela::horoscope {

// Where the planetary positions came from. The library reads its data files
// when it finds them and otherwise answers, without failing, from Moshier's
// analytical theory (good to about an arc-second over the centuries we use).
enum class EphemerisSource { SwissFiles, Moshier };

// "swiss-files" or "moshier".
std::string_view Name(EphemerisSource source);

// The directory of the installed data files (swe-standard-data).
std::string_view DefaultEphemerisDirectory();

// Which data files a computation reads: a value handed to each call.
struct EphemerisSettings {
  std::string directory = std::string(DefaultEphemerisDirectory());
};

// Holds the library's lock for its lifetime and makes the calling thread's
// library state read `directory` with the Lahiri ayanamsa. Every call into
// the library happens while one of these is alive. The library keeps its
// settings and open files per thread in Debian's build and shared in
// others; the lock and the set-up cover both.
class SwissSession {
 public:
  explicit SwissSession(const EphemerisSettings& settings);
  SwissSession(const SwissSession&) = delete;
  SwissSession& operator=(const SwissSession&) = delete;

 private:
  std::lock_guard<std::mutex> hold_;
};

// The lock itself, for code that must hold it without changing the set-up.
std::mutex& SwissLock();

// The source a calculation used, from the flags the library returned for it.
EphemerisSource SourceOfFlags(int returned_flags);

}  // namespace gunamela::horoscope
