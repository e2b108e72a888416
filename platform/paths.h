// Taking GBK paths apart, which never touches the disk, and the program's own folder, which may be
// looked up there once by its short name.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The folder that holds the running program, without a backslash at its end.
const std::string& ProgramFolder();

// Up to and including the last backslash; empty when there is none.
std::string ParentFolder(std::string_view path);
// What follows the last backslash, one at the very end aside; empty when there is none.
std::string LastPathPart(std::string_view path);
// The last component's extension with its dot, or nothing.
std::string FileExtension(std::string_view path);
std::string FileNameOfPath(std::string_view path, bool keepExtension);
// The last component up to its first dot.
std::string FileTitle(std::string_view path);
std::string_view WithoutTrailingBackslash(std::string_view path);

}  // namespace platform
