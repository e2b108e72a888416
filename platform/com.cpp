#include "platform/com.h"

#include <vector>

#include "platform/text.h"

namespace platform {

OwnedBstr ToBstr(std::string_view text) {
  const std::wstring wide = ToWide(text);
  return OwnedBstr(SysAllocStringLen(wide.data(), static_cast<UINT>(wide.size())));
}

std::string FromBstr(BSTR text) { return FromWide({text, SysStringLen(text)}); }

Variant::Variant(bool value) {
  value_.vt = VT_BOOL;
  value_.boolVal = value ? VARIANT_TRUE : VARIANT_FALSE;
}

Variant::Variant(int value) {
  value_.vt = VT_I4;
  value_.lVal = value;
}

Variant::Variant(const std::string& text) {
  value_.vt = VT_BSTR;
  value_.bstrVal = ToBstr(text).Detach();
}

std::string Variant::AsText() const { return FromBstr(ConvertedTo(VT_BSTR).value_.bstrVal); }

int Variant::AsInteger() const { return ConvertedTo(VT_I4).value_.lVal; }

ComObject Variant::AsObject() const {
  return ComObject(value_.vt == VT_DISPATCH ? value_.pdispVal : nullptr);
}

Variant Variant::ConvertedTo(VARTYPE type) const {
  Variant converted;
  // The source is only read, whatever the declaration says.
  auto* source = const_cast<VARIANT*>(&value_);
  if (FAILED(VariantChangeType(&converted.value_, source, 0, type))) return {};
  return converted;
}

ComObject ComObject::Create(const wchar_t* progId) {
  ComObject created;
  CLSID classId{};
  if (SUCCEEDED(CLSIDFromProgID(progId, &classId))) {
    CoCreateInstance(classId, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch,
                     reinterpret_cast<void**>(created.object_.Receive()));
  }
  return created;
}

Variant ComObject::Get(const wchar_t* property, Arguments indexes) const {
  return Invoke(property, DISPATCH_PROPERTYGET, indexes);
}

void ComObject::Set(const wchar_t* property, Variant value) const {
  Invoke(property, DISPATCH_PROPERTYPUT, {std::move(value)});
}

Variant ComObject::Call(const wchar_t* method, Arguments arguments) const {
  return Invoke(method, DISPATCH_METHOD, arguments);
}

Variant ComObject::Invoke(const wchar_t* name, WORD kind, Arguments arguments) const {
  auto* names = const_cast<LPOLESTR>(name);
  DISPID member{};
  if (!object_ ||
      FAILED(object_->GetIDsOfNames(IID_NULL, &names, 1, LOCALE_USER_DEFAULT, &member))) {
    return {};
  }

  std::vector<VARIANT> lastFirst;  // borrowed from `arguments`
  for (const Variant& argument : arguments) lastFirst.insert(lastFirst.begin(), argument.value_);
  DISPPARAMS parameters{.rgvarg = lastFirst.data(), .cArgs = static_cast<UINT>(lastFirst.size())};
  DISPID newValue = DISPID_PROPERTYPUT;
  if (kind == DISPATCH_PROPERTYPUT) {
    parameters.rgdispidNamedArgs = &newValue;
    parameters.cNamedArgs = 1;
  }

  Variant result;
  object_->Invoke(member, IID_NULL, LOCALE_USER_DEFAULT, kind, &parameters, &result.value_, nullptr,
                  nullptr);
  return result;
}

}  // namespace platform
