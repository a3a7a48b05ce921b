#include "app/single_instance.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace gunamela::app {

SingleInstance::SingleInstance(const QString& program, const QString& folder) {
  QString where = folder;
  if (where.isEmpty()) where = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (where.isEmpty()) where = QDir::tempPath();
  // The temporary folder is shared by every user: the name says whose lock it is.
  path_ = QDir(where).filePath(
      QStringLiteral("%1-%2.lock").arg(program).arg(static_cast<qulonglong>(::getuid())));
  lock_ = std::make_unique<QLockFile>(path_);
  // Only a dead owner makes a lock stale, never its age: the first copy may
  // run for days.
  lock_->setStaleLockTime(0);
  first_ = lock_->tryLock(0) || lock_->error() != QLockFile::LockFailedError;
}

QString ExecutableName() {
  QString name = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
  return name.isEmpty() ? QStringLiteral("gunamela") : name;
}

}  // namespace gunamela::app
