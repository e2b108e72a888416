// A fresh folder that goes, with all it holds, at the end of a test.
#pragma once

#include <string>
#include <string_view>

#include "platform/handle.h"

namespace test {

class ScratchFolder : platform::Pinned {
 public:
  ScratchFolder();
  ~ScratchFolder();

  const std::string& Path() const { return path_; }
  std::string PathOf(std::string_view name) const { return path_ + "\\" + std::string(name); }

  // Makes the folders on the way.
  void Write(std::string_view name, std::string_view bytes) const;
  std::string Read(std::string_view name) const;
  bool Has(std::string_view name) const;

  // While the handle lives, nobody else can read, write or replace the file.
  [[nodiscard]] platform::OwnedHandle Lock(std::string_view name) const;

 private:
  std::string path_;
};

}  // namespace test
