// The plug-in's name: the name the host lists it under, the stem of its files
// and the caption of its dialogs.
#ifndef TOVALU_SUPPORT_PLUGIN_NAME_H_
#define TOVALU_SUPPORT_PLUGIN_NAME_H_

#include <string_view>

namespace tovalu {

inline constexpr std::string_view kPluginName = "TovaluSTC";

}  // namespace tovalu

#endif  // TOVALU_SUPPORT_PLUGIN_NAME_H_
