/*
 * Sets glibc's malloc thresholds, 1 MiB for separate mappings and 4 MiB for trimming; without
 * glibc it does nothing.
 */
#include "engine/core/heap.h"

#include <malloc.h>

namespace engine {

void returnLargeBlocksAtOnce() {
#ifdef __GLIBC__
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    mallopt(M_TRIM_THRESHOLD, 4 << 20);
#endif
}

}  // namespace engine
