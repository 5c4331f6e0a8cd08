#pragma once

namespace lv {

// The C library's heap, set for a game's frames. A driver that draws on the CPU (llvmpipe) frees
// the megabytes it bins a frame into at the frame's end; by default the heap hands that memory
// back to the system and faults it in again the next frame, which cost a 2-core machine several
// milliseconds a frame in the kernel. Kept, it is simply reused.
class HeapTuning {
public:
    // Once, before the first frame; does nothing where the C library has no such settings.
    static void keepFreedMemoryForReuse();
};

}  // namespace lv
