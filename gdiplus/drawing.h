// All the drawing classes, for painters that use many of them.
#pragma once

#include "gdiplus/bitmap.h"
#include "gdiplus/font.h"
#include "gdiplus/graphics.h"
#include "gdiplus/line_gradient.h"
#include "gdiplus/matrix.h"
#include "gdiplus/path.h"
#include "gdiplus/path_gradient.h"
#include "gdiplus/pen.h"
#include "gdiplus/region.h"
#include "gdiplus/solid_fill.h"
#include "gdiplus/string_format.h"
#include "gdiplus/texture.h"
