#include "gdiplus/font_collection.h"

#include "gdiplus/flat_call.h"
#include "gdiplus/font_family.h"

namespace gp {

int GpFontCollection::GetFamilyCount() const {
  return Read<int>(GdipGetFontCollectionFamilyCount, *this);
}

int GpFontCollection::GetFamilies(int count, std::vector<GpFontFamily>& families) const {
  if (count < 1) {
    Refuse();
    return 0;
  }
  families = std::vector<GpFontFamily>(count);
  std::vector<Gdiplus::GpFontFamily*> lent(count);
  const int found = Read<int>(GdipGetFontCollectionFamilyList, *this, count, lent);
  // The collection keeps its families, so each wrapper gets a clone to own.
  for (int i = 0; i < found; ++i) Make(families[i], GdipCloneFontFamily, lent[i]);
  return found;
}

}  // namespace gp
