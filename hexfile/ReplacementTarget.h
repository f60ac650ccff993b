// SPDX-License-Identifier: MIT
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <filesystem>

namespace quintarel {

// Why a file cannot be replaced.
enum class ReplacementProblem {
  None,
  NotRegularFile,  // a folder, a device, a FIFO: a file put in its place would not be what the
                   // user meant
  CannotCreate,    // no file can be made beside it
  NotWritable,     // it exists and the user may not write it: as cp, it is not replaced
  NotWritten,      // the new content could not be written whole
};

// The file that writing to a name replaces: the end of its chain of symbolic links, so that a
// link stays a link and its target gets the new content, with what the user made of the
// existing file, to be kept.
struct ReplacementTarget {
  ReplacementProblem problem = ReplacementProblem::None;
  int error = 0;  // the system's errno for CannotCreate and NotWritable, where it gave one
  std::filesystem::path path{};
  bool exists = false;
  mode_t mode = 0;  // permission bits
  // uid_t and gid_t, as stat gives them; Windows names neither.
  decltype(stat::st_uid) owner = 0;
  decltype(stat::st_gid) group = 0;
  // Names of the file besides this one (hard links): such a file is written in place, since a
  // new file renamed over it would leave the other names with the old content.
  bool otherNames = false;
};

// A dangling link resolves to the name it points at, where the file is then made.
ReplacementTarget ResolveReplacementTarget(const std::filesystem::path& named);

// Why the folder of a resolved target lets the user make no file in it (the new content is
// written beside the target first), as the system's errno: ENOENT for a missing folder, EACCES
// for one the user may not write; 0 when it takes one.
int FolderRefusalOf(const std::filesystem::path& file);

}  // namespace quintarel
