/*
 * Copies palettes and property items between the flat GDI+ structures and the types that own their
 * data. Getters ask for the size or count first, then fetch into storage of that size; setters
 * check the stated count against the data before using it.
 */
#include <algorithm>

#include "gdiplus/flat_call.h"
#include "gdiplus/image.h"

namespace gp {

bool GpImage::GetPalette(ColorPalette& palette) const {
  int size = 0;
  if (!Call(GdipGetImagePaletteSize, *this, &size)) return false;
  FlatBuffer<Gdiplus::ColorPalette> flat(size);
  if (!Call(GdipGetImagePalette, *this, flat.Get(), size)) return false;
  const Argb* entries = flat->Entries;
  // The entries lie directly behind the header, so they are copied out before the buffer goes.
  palette = {flat->Flags, static_cast<int>(flat->Count), {entries, entries + flat->Count}};
  return true;
}

bool GpImage::SetPalette(const ColorPalette& palette) {
  // Has to come before the copy below, which reads `count` entries without looking at the vector's
  // size.
  if (!Fits(palette.count, palette.entries)) return Refuse();
  FlatBuffer<Gdiplus::ColorPalette> flat(palette.count * sizeof(Argb));
  flat->Flags = palette.flags;
  flat->Count = palette.count;
  std::copy_n(palette.entries.begin(), palette.count, flat->Entries);
  return Call(GdipSetImagePalette, *this, flat.Get());
}

bool GpImage::GetPropertyItem(PROPID tag, PropertyItem& item) const {
  UINT size = 0;
  if (!Call(GdipGetPropertyItemSize, *this, tag, &size)) return false;
  FlatBuffer<Gdiplus::PropertyItem> flat(size);
  if (!Call(GdipGetPropertyItem, *this, tag, size, flat.Get())) return false;
  // GDI+ points `value` into the same buffer, so the bytes need a copy of their own.
  item = {flat->id, static_cast<int>(flat->length), flat->type,
          CopyBytes(flat->value, flat->length)};
  return true;
}

bool GpImage::SetPropertyItem(const PropertyItem& item) {
  if (!Fits(item.length, item.value)) return Refuse();
  // The structure only borrows the bytes for the call; its pointer is not const, hence the cast.
  const Gdiplus::PropertyItem flat{item.id, static_cast<ULONG>(item.length),
                                   static_cast<WORD>(item.type),
                                   const_cast<BYTE*>(item.value.data())};
  return Call(GdipSetPropertyItem, *this, &flat);
}

bool GpImage::RemovePropertyItem(PROPID tag) { return Call(GdipRemovePropertyItem, *this, tag); }

int GpImage::GetPropertyIdList(std::vector<PROPID>& tags) const {
  UINT count = 0;
  if (!Call(GdipGetPropertyCount, *this, &count)) return 0;
  // GDI+ writes into existing elements, so the list is sized first.
  tags.assign(count, 0);
  Call(GdipGetPropertyIdList, *this, count, tags);
  return Count(tags);
}

}  // namespace gp
