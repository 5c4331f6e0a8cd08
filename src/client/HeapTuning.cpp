#include "client/HeapTuning.h"

#include <cstdlib>  // defines __GLIBC__ where it is the C library

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace lv {

void HeapTuning::keepFreedMemoryForReuse() {
#if defined(__GLIBC__)
    // Freed memory at a heap's top goes back to the system only past 256 MB. (A higher mapping
    // threshold alone made it worse: the large blocks then came from the heap and were trimmed.)
    mallopt(M_TRIM_THRESHOLD, 256 << 20);
#endif
}

}  // namespace lv
