// The plug-in's name: the module's, the work copies' and the stored set's.
#ifndef TOVALU_SUPPORT_PRODUCT_H_
#define TOVALU_SUPPORT_PRODUCT_H_

#include <string_view>

namespace tovalu {

inline constexpr std::string_view kPluginName = "TovaluSTC";

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_PRODUCT_H_
