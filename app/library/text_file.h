// A file behind one of the editors. It knows what the editor was given, and so whether the writer
// has changed anything, and it guards bytes that the editor could not show.
#pragma once

#include <optional>
#include <string>

namespace app {

class TextFile {
 public:
  // A missing file opens as empty; one that cannot be read does not open.
  [[nodiscard]] static std::optional<TextFile> Open(const std::string& path);

  const std::string& Path() const { return path_; }
  // For the editor: as read, or as last saved.
  const std::string& Text() const { return text_; }

  // Takes the editor's text. Unchanged, it leaves the file exactly as it is, or brings it back with
  // its folders if it has gone. False when the text is not on disk afterwards.
  [[nodiscard]] bool Save(std::string text);

 private:
  TextFile(std::string path, std::string bytes);

  std::string path_;
  std::string text_;
  // The file's bytes where they are not simply the text. They are backed up before they go.
  std::optional<std::string> foreignBytes_;
};

}  // namespace app
