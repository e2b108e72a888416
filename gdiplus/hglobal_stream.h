// Bytes in global memory behind a COM stream, which is how GDI+ decodes and encodes in memory.
#pragma once

#include <optional>

#include "gdiplus/types.h"
#include "platform/bytes.h"
#include "platform/com_ptr.h"
#include "platform/handle.h"

namespace gp {

class HGlobalStream {
 public:
  HGlobalStream() = default;
  HGlobalStream(HGlobalStream&&) = default;
  HGlobalStream& operator=(HGlobalStream&&) = default;
  ~HGlobalStream() { Release(); }

  // A stream at the start of a copy of the first `size` bytes, or null. Its memory lasts until the
  // last reference to the stream is gone, whoever holds that.
  IStream* Create(platform::ByteView bytes = {}, std::optional<int> size = std::nullopt);
  // Takes over the caller's reference and the memory, which the stream must not free by itself.
  // False when the stream is not one over global memory; it is held all the same.
  bool Attach(IStream* stream);
  void Release();

  IStream* GetStream() const { return stream_.Get(); }
  HGLOBAL GetHGlobal() const;
  std::size_t GetSize() const;
  // The whole content, wherever the stream stands.
  platform::Bytes ToBytes() const;

 private:
  platform::ComPtr<IStream> stream_;
  platform::OwnedGlobal attachedMemory_;
};

}  // namespace gp
