/* Bounding-box-hierarchy factories for recordings. */
#ifndef TRAMU_BBHFACTORY_H
#define TRAMU_BBHFACTORY_H

#include "tramu/api.h"

/* An R-tree factory, freed with the BBHFactory finaliser. */
TRAMU_API(int64_t) org_brondel_skia_RTreeFactory__1nMake(void);
TRAMU_API(int64_t) org_brondel_skia_BBHFactory__1nGetFinalizer(void);

#endif
