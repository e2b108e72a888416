// The values that the drawing classes take and give: geometry, colours and GDI+'s enumerations.
// Angles are in degrees, clockwise.
#pragma once

#include <windows.h>

#include <objidl.h>
// GDI+ needs the COM declarations first.
#include <gdiplus.h>

#include <span>

namespace gp {

using Argb = Gdiplus::ARGB;                // 0xAARRGGBB
using PixelFormat = Gdiplus::PixelFormat;  // one of the PixelFormat... macros

struct PointF {
  float x = 0;
  float y = 0;
  bool operator==(const PointF&) const = default;
};

struct Point {
  int x = 0;
  int y = 0;
  bool operator==(const Point&) const = default;
};

struct SizeF {
  float width = 0;
  float height = 0;
  bool operator==(const SizeF&) const = default;
};

struct RectF {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
  bool operator==(const RectF&) const = default;
};

struct Rect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool operator==(const Rect&) const = default;
};

// Counted in UTF-16 units, from 0.
struct CharacterRange {
  int first = 0;
  int length = 0;
};

using PointsF = std::span<const PointF>;
using Points = std::span<const Point>;
using RectsF = std::span<const RectF>;
using Rects = std::span<const Rect>;
using Colors = std::span<const Argb>;
using Floats = std::span<const float>;

// Native objects that have no wrapper. Whoever makes one keeps owning it.
using CachedBitmap = Gdiplus::GpCachedBitmap;
using ImageAttributes = Gdiplus::GpImageAttributes;

// Each enumeration comes with its values: gp::SmoothingModeAntiAlias, gp::UnitPixel and so on.
using Status = Gdiplus::Status;
using enum Gdiplus::GpStatus;
using BrushType = Gdiplus::BrushType;
using enum Gdiplus::BrushType;
using CombineMode = Gdiplus::CombineMode;
using enum Gdiplus::CombineMode;
using CompositingMode = Gdiplus::CompositingMode;
using enum Gdiplus::CompositingMode;
using CompositingQuality = Gdiplus::CompositingQuality;
using enum Gdiplus::CompositingQuality;
using CoordinateSpace = Gdiplus::CoordinateSpace;
using enum Gdiplus::CoordinateSpace;
using DashCap = Gdiplus::DashCap;
using enum Gdiplus::DashCap;
using DashStyle = Gdiplus::DashStyle;
using enum Gdiplus::DashStyle;
using DriverStringOptions = Gdiplus::DriverStringOptions;
using enum Gdiplus::DriverStringOptions;
using FillMode = Gdiplus::FillMode;
using enum Gdiplus::FillMode;
using FlushIntention = Gdiplus::FlushIntention;
using enum Gdiplus::FlushIntention;
using FontStyle = Gdiplus::FontStyle;
using enum Gdiplus::FontStyle;
using HotkeyPrefix = Gdiplus::HotkeyPrefix;
using enum Gdiplus::HotkeyPrefix;
using ImageLockMode = Gdiplus::ImageLockMode;
using enum Gdiplus::ImageLockMode;
using ImageType = Gdiplus::ImageType;
using enum Gdiplus::ImageType;
using InterpolationMode = Gdiplus::InterpolationMode;
using enum Gdiplus::InterpolationMode;
using LinearGradientMode = Gdiplus::LinearGradientMode;
using enum Gdiplus::LinearGradientMode;
using LineCap = Gdiplus::LineCap;
using enum Gdiplus::LineCap;
using LineJoin = Gdiplus::LineJoin;
using enum Gdiplus::LineJoin;
using MatrixOrder = Gdiplus::MatrixOrder;
using enum Gdiplus::MatrixOrder;
using PathPointType = Gdiplus::PathPointType;
using enum Gdiplus::PathPointType;
using PenAlignment = Gdiplus::PenAlignment;
using enum Gdiplus::PenAlignment;
using PenType = Gdiplus::PenType;
using enum Gdiplus::PenType;
using PixelOffsetMode = Gdiplus::PixelOffsetMode;
using enum Gdiplus::PixelOffsetMode;
using RotateFlipType = Gdiplus::RotateFlipType;
using enum Gdiplus::RotateFlipType;
using SmoothingMode = Gdiplus::SmoothingMode;
using enum Gdiplus::SmoothingMode;
using StringAlignment = Gdiplus::StringAlignment;
using enum Gdiplus::StringAlignment;
using StringDigitSubstitute = Gdiplus::StringDigitSubstitute;
using enum Gdiplus::StringDigitSubstitute;
using StringFormatFlags = Gdiplus::StringFormatFlags;
using enum Gdiplus::StringFormatFlags;
using StringTrimming = Gdiplus::StringTrimming;
using enum Gdiplus::StringTrimming;
using TextRenderingHint = Gdiplus::TextRenderingHint;
using enum Gdiplus::TextRenderingHint;
using Unit = Gdiplus::Unit;
using enum Gdiplus::Unit;
using WarpMode = Gdiplus::WarpMode;
using enum Gdiplus::WarpMode;
using WrapMode = Gdiplus::WrapMode;
using enum Gdiplus::WrapMode;

}  // namespace gp
