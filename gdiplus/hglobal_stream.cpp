/*
 * Moves bytes in and out of a COM stream over global memory; Create and Attach both drop whatever
 * was held before.
 */
#include "gdiplus/hglobal_stream.h"

#include <cstring>

#include "gdiplus/flat_call.h"

namespace gp {

IStream* HGlobalStream::Create(platform::ByteView bytes, std::optional<int> size) {
  Release();
  const int count = size.value_or(Count(bytes));
  if (!Fits(count, bytes)) {
    Refuse();
    return nullptr;
  }
  // Writing leaves the position at the end, so the stream is rewound for its reader. An empty
  // input skips the write.
  const bool made = SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, stream_.Receive())) &&
                    (count == 0 || SUCCEEDED(stream_->Write(bytes.data(), count, nullptr))) &&
                    SUCCEEDED(stream_->Seek({}, STREAM_SEEK_SET, nullptr));
  if (!made) Release();
  return GetStream();
}

bool HGlobalStream::Attach(IStream* stream) {
  Release();
  *stream_.Receive() = stream;
  // Stays empty when the stream has no global memory, which gives the false result.
  attachedMemory_.Reset(GetHGlobal());
  return static_cast<bool>(attachedMemory_);
}

void HGlobalStream::Release() {
  // The stream goes first, as it still refers to the memory freed next.
  stream_.Reset();
  attachedMemory_.Reset();
}

HGLOBAL HGlobalStream::GetHGlobal() const {
  HGLOBAL memory = nullptr;
  return stream_ && SUCCEEDED(GetHGlobalFromStream(GetStream(), &memory)) ? memory : nullptr;
}

std::size_t HGlobalStream::GetSize() const {
  // The block itself may be rounded up; only the stream knows how much of it is content.
  STATSTG facts{};
  return GetHGlobal() && SUCCEEDED(stream_->Stat(&facts, STATFLAG_NONAME)) ? facts.cbSize.LowPart
                                                                           : 0;
}

platform::Bytes HGlobalStream::ToBytes() const {
  const std::size_t size = GetSize();
  // Also covers a missing stream, so the handle locked below is not null.
  if (size == 0) return {};
  platform::Bytes bytes(size);
  const void* content = GlobalLock(GetHGlobal());
  if (!content) return {};
  std::memcpy(bytes.data(), content, size);
  GlobalUnlock(GetHGlobal());
  return bytes;
}

}  // namespace gp
