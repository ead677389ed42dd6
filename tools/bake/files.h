#pragma once

#include <filesystem>

#include "engine/assets/bytes.h"

namespace tools {

/// Empty if the file cannot be read.
engine::BlobData readFile(const std::filesystem::path& file);
/// A reader sees the old file or the whole new one. Makes the folder if need be. Throws std::runtime_error.
void replaceFile(const std::filesystem::path& file, engine::Bytes bytes);

}  // namespace tools
