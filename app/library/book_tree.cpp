/*
 * Keeps the tree of names and the tree of paths in step, so that one index means the same item in
 * both. Loading fills the two boxes from the store, and edits go to both. Saving takes a snapshot
 * of them, but only when the names have changed since the last good save or the store is not
 * sound. The revision number of the names box is what tells a change.
 */
#include "app/library/book_tree.h"

#include "platform/files.h"
#include "platform/paths.h"
#include "platform/text.h"

namespace app {
namespace {

void Fill(platform::TreeBox& box, const Tree& tree) {
  for (const Branch& branch : tree) {
    const int parent = box.Add(BookTree::kNone, branch.text);
    for (const std::string& child : branch.children) box.Add(parent, child);
  }
}

}  // namespace

std::vector<std::string> BookTree::Load() {
  const ParallelTrees trees = store_.Load();
  Fill(names_, trees.names);
  Fill(shadowTree_, trees.paths);
  // Taken after the boxes are filled, so that loading does not count as the writer's change.
  savedRevision_ = names_.Revision();
  return store_.Unreadable();
}

std::vector<std::string> BookTree::Save() {
  const bool changed = names_.Revision() != savedRevision_;
  if (!changed && store_.IsSound()) return {};
  std::vector<std::string> unwritten = store_.Save(Snapshot());
  // The revision moves on only when everything was written. After a failure the change still
  // counts as unsaved, and the next call tries again.
  if (unwritten.empty()) savedRevision_ = names_.Revision();
  // Files that are still there hold all of the writer's tree; a save that did not reach them lost
  // nothing. Files that went take the tree with them.
  if (!changed && store_.FilesExist()) unwritten.clear();
  return unwritten;
}

LibraryItem BookTree::At(int index) const {
  return {names_.ItemText(index), shadowTree_.ItemText(index), names_.Level(index) == 1};
}

int BookTree::Find(const std::string& name) const {
  for (int index = 0; index < names_.Count(); ++index) {
    if (names_.ItemText(index) == name) return index;
  }
  return kNone;
}

// Plot and note files are named after the text alone, not its book, so a 第一章 in each of two books
// shares them. Case is ignored, as Windows does in file names.
bool BookTree::SharesName(int index) const {
  const std::string name = names_.ItemText(index);
  for (int other = 0; other < names_.Count(); ++other) {
    if (other != index && platform::Equal(names_.ItemText(other), name, platform::Case::Ignore) &&
        At(other).GetKind() == LibraryItem::Kind::Text) {
      return true;
    }
  }
  return false;
}

// Both boxes must get the item under the same parent, or every later index would pair a name with
// another item's path. The index returned serves for both.
int BookTree::Add(int parent, const std::string& name, const std::string& path) {
  shadowTree_.Add(parent, path);
  return names_.Add(parent, name);
}

void BookTree::Set(int index, const std::string& name, const std::string& path) {
  shadowTree_.SetItemText(index, path);
  names_.SetItemText(index, name);
}

void BookTree::Remove(int index) {
  shadowTree_.Remove(index);
  names_.Remove(index);
}

void BookTree::Import(const std::string& path) {
  if (platform::IsDirectory(path)) {
    // A drive's root has no last part, and goes by its letter.
    const std::string name =
        platform::FileNameOfPath(platform::WithoutTrailingBackslash(path), true);
    // The mark makes the last part of the path differ from the name, which is how
    // LibraryItem::GetKind tells an imported folder from a book.
    const int book = Add(kNone, name, path + kImportedFolderMark);
    const std::string folder = std::string(platform::WithoutTrailingBackslash(path)) + "\\";
    for (const std::string& file : platform::ListFiles(path, ".txt")) {
      Add(book, platform::FileTitle(file), folder + file);
    }
  } else if (platform::FileExtension(path) == ".txt") {
    // The file goes under the parent of the selected item, not under the item itself.
    Add(names_.ParentIndex(names_.SelectedIndex()), platform::FileNameOfPath(path, false), path);
  }
}

ParallelTrees BookTree::Snapshot() const {
  ParallelTrees trees;
  // SubtreeEnd steps over the children: a book at 0 with three chapters ends at 4, where the next
  // book stands.
  for (int top = 0; top < names_.Count(); top = names_.SubtreeEnd(top)) {
    // Leaves out the whole book, with any chapters that do have paths.
    if (shadowTree_.ItemText(top).empty()) continue;
    // These references stay valid because the outer lists grow only on the next round.
    Branch& names = trees.names.emplace_back(Branch{names_.ItemText(top)});
    Branch& paths = trees.paths.emplace_back(Branch{shadowTree_.ItemText(top)});
    for (int child = top + 1; child < names_.SubtreeEnd(top); ++child) {
      if (shadowTree_.ItemText(child).empty()) continue;
      names.children.push_back(names_.ItemText(child));
      paths.children.push_back(shadowTree_.ItemText(child));
    }
  }
  return trees;
}

}  // namespace app
