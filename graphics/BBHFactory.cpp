// RTreeFactory and BBHFactory families: bounding-box hierarchies for recordings.
#include "include/core/SkBBHFactory.h"
#include "interop/handles.h"
#include "tramu/bbhfactory.h"

using namespace tramu;

TRAMU_API(int64_t) org_brondel_skia_RTreeFactory__1nMake() { return own(new SkRTreeFactory); }

TRAMU_API(int64_t) org_brondel_skia_BBHFactory__1nGetFinalizer() { return finalizer<virtualDelete<SkBBHFactory>>(); }
