// Where the program keeps the writer's files: all of them lie under one folder.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace app {

// Files or folders that something was done to, or could not be.
using Paths = std::vector<std::string>;

class ProgramFiles {
 public:
  explicit ProgramFiles(std::string folder) : folder_(std::move(folder)) {}

  const std::string& Folder() const { return folder_; }
  std::string HelpDocument() const { return folder_ + "\\帮助.mht"; }

  std::string SettingsFolder() const { return folder_ + "\\配置"; }
  std::string InSettings(const std::string& name) const { return SettingsFolder() + "\\" + name; }
  std::string BackgroundPicture() const { return InSettings("beijing.jpg"); }
  // These two go by the chapter's name alone, whatever book it is in.
  std::string Plot(const std::string& chapter) const {
    return InSettings("情节\\" + chapter + "情节.txt");
  }
  std::string Note(const std::string& chapter) const {
    return InSettings("便签\\" + chapter + "便签.txt");
  }

  std::string Library() const { return folder_ + "\\书籍"; }
  std::string Book(const std::string& book) const { return Library() + "\\" + book; }
  std::string Chapter(const std::string& book, const std::string& chapter) const {
    return Book(book) + "\\" + chapter + ".txt";
  }

 private:
  std::string folder_;
};

}  // namespace app
