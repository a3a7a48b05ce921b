// Any bytes as a couple file, and as a command line: a result (exit 0) or one
// clear error (exit 2, one line), never a crash.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "cli/cli.h"
#include "fuzz/fuzz_input.h"

namespace {

// The couple file lives in memory, so that no run leaves a file behind; the
// command line reads it through its /proc path.
struct MemoryFile {
  int fd = ::memfd_create("gunamela-fuzz-couple", MFD_CLOEXEC);
  std::string path = "/proc/self/fd/" + std::to_string(fd);

  void Fill(const std::uint8_t* data, std::size_t size) {
    if (::ftruncate(fd, 0) != 0) std::abort();
    if (::lseek(fd, 0, SEEK_SET) != 0) std::abort();
    while (size > 0) {
      const ssize_t n = ::write(fd, data, size);
      if (n <= 0) std::abort();
      data += n;
      size -= static_cast<std::size_t>(n);
    }
  }
};

MemoryFile& CoupleFile() {
  static MemoryFile file;
  if (file.fd < 0) std::abort();
  return file;
}

// A failure is exit 2 with one line on stderr; a second line only says why
// a reading was refused.
void Check(int code, const std::string& err) {
  if (code == 0) return;
  if (code != 2) std::abort();
  if (err.empty() || err.back() != '\n' || err.rfind("gunamela-cli: ", 0) != 0) std::abort();
  if (err.find('\n') != err.size() - 1) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // First byte chooses: a couple file, or arguments split at NUL bytes.
  if (data[0] & 1) {
    MemoryFile& file = CoupleFile();
    file.Fill(data + 1, size - 1);
    for (const char* command : {"match", "report"}) {
      const char* argv[] = {"gunamela-cli", command, "--input", file.path.c_str(), "--json"};
      std::ostringstream out, err;
      Check(gunamela::cli::RunCli(command[0] == 'm' ? 5 : 4, argv, out, err), err.str());
    }
    return 0;
  }
  gunamela::fuzz::Input input(data + 1, size - 1);
  std::vector<std::string> args = {"gunamela-cli"};
  for (int i = 0; i < 12; ++i) {
    std::string arg = input.Text();
    if (arg.empty() && i > 0) break;
    // Never let the fuzzer write files outside the temporary folder.
    if (arg == "--save" || arg == "--output") arg = "--json";
    args.push_back(arg);
  }
  std::vector<const char*> argv;
  for (const auto& a : args) argv.push_back(a.c_str());
  std::ostringstream out, err;
  const int code = gunamela::cli::RunCli(static_cast<int>(argv.size()), argv.data(), out, err);
  if (code != 0 && code != 2) std::abort();
  return 0;
}
