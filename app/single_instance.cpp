#include "app/single_instance.h"

#include <signal.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QSysInfo>
#include <cerrno>

namespace gunamela::app {

namespace {

// A lock nobody holds: its owner cannot be read (an empty or damaged file,
// left by a copy that died while writing it), or the owner it names is a
// process of this computer that no longer runs. A lock of another computer
// (a shared folder) is left alone: its process cannot be asked.
bool OwnerIsGone(const QLockFile& lock) {
  qint64 pid = 0;
  QString host;
  QString application;
  if (!lock.getLockInfo(&pid, &host, &application)) return true;
  if (pid <= 0) return true;  // no process has such a number
  if (!host.isEmpty() && host != QSysInfo::machineHostName()) return false;
  return ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

}  // namespace

SingleInstance::SingleInstance(const QString& program, const QString& folder) {
  QString where = folder;
  if (where.isEmpty()) where = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (where.isEmpty()) where = QDir::tempPath();
  // The temporary folder is shared by every user: the name says whose lock it is.
  path_ = QDir(where).filePath(
      QStringLiteral("%1-%2.lock").arg(program).arg(static_cast<qulonglong>(::getuid())));
  lock_ = std::make_unique<QLockFile>(path_);
  // Only a gone owner makes a lock stale, never its age: the first copy may
  // run for days.
  lock_->setStaleLockTime(0);
  if (lock_->tryLock(0)) return;
  if (lock_->error() != QLockFile::LockFailedError) return;  // no lock to be had: run anyway
  // Qt takes over a lock whose owner it can read and finds dead; one it
  // cannot read at all would otherwise block every start for ever. The
  // removal itself fails while a running copy holds the file.
  if (OwnerIsGone(*lock_) && lock_->removeStaleLockFile() && lock_->tryLock(0)) return;
  first_ = lock_->error() != QLockFile::LockFailedError;
}

QString ExecutableName() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  return name.isEmpty() ? QStringLiteral("gunamela") : name;
}

}  // namespace gunamela::app
