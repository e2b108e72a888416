// How the sources of this folder call the flat GDI+ API. Nothing outside the folder includes it.
#pragma once

#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "gdiplus/object.h"
#include "platform/bytes.h"

namespace gp {

using namespace Gdiplus::DllExports;

template <typename... Parameters>
using FlatFunction = Status(WINGDIPAPI*)(Parameters...);

// Our geometry records are laid out as GDI+'s own, so arrays of them are passed in place.
template <typename Ours>
struct Mirror : std::type_identity<Ours> {};
template <typename Ours>
struct Mirror<const Ours> : std::add_const<typename Mirror<Ours>::type> {};
template <>
struct Mirror<PointF> : std::type_identity<Gdiplus::PointF> {};
template <>
struct Mirror<Point> : std::type_identity<Gdiplus::Point> {};
template <>
struct Mirror<RectF> : std::type_identity<Gdiplus::RectF> {};
template <>
struct Mirror<Rect> : std::type_identity<Gdiplus::Rect> {};
template <>
struct Mirror<CharacterRange> : std::type_identity<Gdiplus::CharacterRange> {};

template <typename Ours>
auto* Mirrored(Ours* address) {
  return reinterpret_cast<typename Mirror<Ours>::type*>(address);
}

// A wrapper becomes its native object and a list its first element; empty, both become null.
template <typename Parameter, typename Argument>
Parameter ToParameter(Argument& argument) {
  if constexpr (requires { argument.GetNativeHandle(); }) {
    return static_cast<Parameter>(argument.GetNativeHandle());
  } else if constexpr (requires { argument.data(); }) {
    return argument.empty() ? nullptr : Mirrored(argument.data());
  } else if constexpr (std::is_reference_v<Parameter>) {
    return *Mirrored(&argument);
  } else if constexpr (std::is_pointer_v<Argument>) {
    return Mirrored(argument);
  } else {
    static_assert(std::is_floating_point_v<Parameter> == std::is_floating_point_v<Argument>,
                  "this is the function of the other twin");
    return argument;
  }
}

// Calls a function, records its status and tells whether it succeeded.
template <typename... Parameters, typename... Arguments>
bool Call(FlatFunction<Parameters...> function, Arguments&&... arguments) {
  return Record(function(ToParameter<Parameters>(arguments)...));
}

// Calls a function whose last parameter receives a value. A failure gives zero.
template <typename Value, typename Function, typename... Arguments>
Value Read(Function function, Arguments&&... arguments) {
  Value value{};
  return Call(function, arguments..., &value) ? value : Value{};
}

template <typename Function, typename... Arguments>
bool Ask(Function function, Arguments&&... arguments) {
  return Read<BOOL>(function, arguments...) != FALSE;
}

// Calls a function whose last parameter receives a new object, which replaces what `target` held.
// The target may be one of the arguments.
template <typename Target, typename... Parameters, typename... Arguments>
bool HandOver(Target& target, FlatFunction<Parameters...> function, Arguments&&... arguments) {
  using Last = std::tuple_element_t<sizeof...(Parameters) - 1, std::tuple<Parameters...>>;
  target.SetNativeHandle(Read<std::remove_pointer_t<Last>>(function, arguments...));
  return LastGdiplusStatus == Ok;
}

// The same, but the old object goes before the new one is made.
template <typename Target, typename Function, typename... Arguments>
bool Make(Target& target, Function function, Arguments&&... arguments) {
  target.SetNativeHandle(nullptr);
  return HandOver(target, function, arguments...);
}

// Turns down arguments that GDI+ cannot check for itself.
inline bool Refuse() { return Record(InvalidParameter); }

int Count(const auto& list) { return static_cast<int>(list.size()); }

// Whether a count that came from the caller stays inside the list it describes.
bool Fits(long long count, const auto& list) { return count >= 0 && count <= Count(list); }

// Sizes the lists by one function and fills them by another. Gives their length, or 0 with the
// lists untouched when that is not to be had.
int ReadLists(auto getCount, auto getLists, const auto& object, auto&... lists) {
  int count = 0;
  if (!Call(getCount, object, &count)) return 0;
  (lists.assign(count, {}), ...);
  Call(getLists, object, lists..., count);
  return count;
}

// Sets a gradient's factors or colours, each of which needs a position.
bool SetStops(auto function, const auto& brush, const auto& values, Floats positions) {
  if (positions.size() < values.size()) return Refuse();
  return Call(function, brush, values, positions, Count(values));
}

// The units before the first zero unit.
inline int Length(std::wstring_view text) { return Count(text.substr(0, text.find(L'\0'))); }

auto* AddressOf(auto& optional) { return optional ? &*optional : nullptr; }

inline platform::Bytes CopyBytes(const void* start, std::size_t size) {
  const auto* bytes = static_cast<const BYTE*>(start);
  return bytes ? platform::Bytes(bytes, bytes + size) : platform::Bytes();
}

// Zeroed room for a GDI+ structure and for `extraBytes` that run on past its end.
template <typename Structure>
class FlatBuffer {
 public:
  explicit FlatBuffer(std::size_t extraBytes) : room_(extraBytes / sizeof(Structure) + 2) {}

  Structure* Get() { return room_.data(); }
  Structure* operator->() { return Get(); }

 private:
  std::vector<Structure> room_;
};

}  // namespace gp
