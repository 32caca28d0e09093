// The platform font manager as the font, shaping and paragraph families make it.
#pragma once

#include "include/core/SkFontMgr.h"

namespace tramu {

// A new platform manager (the system's installed fonts, with per-character fallback) on
// every call; callers never cache it. Null when the platform has no font manager.
sk_sp<SkFontMgr> makeDefaultFontMgr();

}  // namespace tramu
