// One running copy of the program per user: a lock file that the first
// copy holds while it runs. A lock whose owner is gone (a copy that crashed)
// or cannot be read (an empty or damaged file) is taken over.
#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

namespace gunamela::app {

class SingleInstance {
 public:
  // `program` names the lock (the executable's name); `folder` is where it
  // lives, by default the user's runtime folder or else the temporary one.
  explicit SingleInstance(const QString& program, const QString& folder = QString());

  // False when another copy of the program holds the lock. A lock that
  // cannot be made at all (no writable folder) does not stop the program.
  bool IsFirst() const { return first_; }

  QString LockPath() const { return path_; }

 private:
  QString path_;
  std::unique_ptr<QLockFile> lock_;
  bool first_ = true;
};

// The executable's file name without its extension.
QString ExecutableName();

}  // namespace gunamela::app
