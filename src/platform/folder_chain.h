// Creating a folder together with the folders above it.
#ifndef TOVALU_PLATFORM_FOLDER_CHAIN_H_
#define TOVALU_PLATFORM_FOLDER_CHAIN_H_

#include <string>

#include "platform/platform.h"

namespace tovalu {

// Creates `folder` (with or without a trailing separator) and each missing
// folder above it; true when it exists afterwards.
bool MakeFolderChain(Platform& platform, const std::string& folder);

}  // namespace tovalu

#endif  // TOVALU_PLATFORM_FOLDER_CHAIN_H_
