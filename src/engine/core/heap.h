#pragma once

namespace engine {

/// Has large blocks go back to the system as soon as they are freed. Left to itself, the C library keeps the holes that
/// loading a scene leaves, and a second game takes 20 MiB more than the first.
void returnLargeBlocksAtOnce();

}  // namespace engine
