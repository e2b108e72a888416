// A set of font families. The empty wrapper stands for the installed fonts when a family is sought
// by name.
#pragma once

#include <vector>

#include "gdiplus/object.h"

namespace gp {

class GpFontFamily;

// A collection belongs to GDI+ or to whoever made it, never to the wrapper.
inline Status KeepCollection(Gdiplus::GpFontCollection*) { return Ok; }

class GpFontCollection : public GpObject<Gdiplus::GpFontCollection, KeepCollection> {
 public:
  GpFontCollection() = default;

  int GetFamilyCount() const;
  // Makes `families` `count` long and gives the number found; the rest stay empty.
  int GetFamilies(int count, std::vector<GpFontFamily>& families) const;

 private:
  using GpObject::Delete;
};

}  // namespace gp
