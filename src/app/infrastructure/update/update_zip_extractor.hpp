// Unpacks a verified update package into the staging directory. The package
// is outside input even after its digest matched, so the unpacking is
// streamed and bounded by the bytes actually written (an entry may not
// inflate past the size it declares, the whole package not past the limit),
// and an entry with an absolute path, a parent-directory step, or a link or
// other special file type refuses the whole package. Any thread.
#pragma once

#include <QString>

#include <cstdint>

namespace zelk {

struct UpdateExtractLimits {
  std::int64_t maxEntries = 2000;
  std::int64_t maxTotalBytes = 2147483648LL;
};

// The package read through `packageFd` (left open), a piece at a time, never
// whole. Throws UpdateException (fileSystem) for every failure.
void extractUpdateZip(int packageFd, const QString& stagingDir, const UpdateExtractLimits& limits = {});
// The package file at `zipPath`, read the same way.
void extractUpdateZip(const QString& zipPath, const QString& stagingDir, const UpdateExtractLimits& limits = {});

// The single top-level folder of the staging directory when it holds nothing
// else; otherwise the staging directory itself. Links are not followed.
QString resolveUpdatePayloadRoot(const QString& stagingDir);

}  // namespace zelk
