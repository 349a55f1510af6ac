// ExportRead's and ExportWrite's work and the two workflows behind the hooks:
// the host-side steps (build gate, language, update check) here, the transfer
// itself in transfer/.
#include <functional>
#include <string>
#include <vector>

#include "records/host_language.h"
#include "editorinfo/editor_information_layout.h"
#include "editorinfo/string_fields.h"
#include "plugin/host_build.h"
#include "plugin/plugin.h"
#include "transfer/read_workflow.h"
#include "transfer/transfer_context.h"
#include "transfer/transfer_exports.h"
#include "transfer/write_workflow.h"

namespace tovalu {
namespace {

// Success carries no cause and nothing told; failure copies the problem's cause and whether the
// user has already seen it, so a workflow can avoid telling the same failure twice.
ServiceResult ResultOf(bool done, const ExportProblem& problem) {
  if (done) return ServiceResult{true, {}, false};
  return ServiceResult{false, problem.cause, problem.told};
}

// What the workflows call of the plug-in's other exports.
class PluginTransferServices final : public TransferServices {
 public:
  explicit PluginTransferServices(Plugin& plugin) : plugin_(plugin) {}
  ServiceResult OpenFile(const std::string& path, uint8_t* host_context,
                         int32_t work_copy) override {
    // A failure reports open_problem() as it stands once OpenFile has returned.
    const bool opened = plugin_.OpenFile(path, host_context, work_copy);
    return ResultOf(opened, plugin_.open_problem());
  }
  ServiceResult SaveToFile(const std::string& path, uint8_t* host_context,
                           int32_t work_copy) override {
    // SaveToFile returns nothing, so success is judged afterwards by save_problem() having an
    // empty cause.
    plugin_.SaveToFile(path, host_context, work_copy);
    return ResultOf(plugin_.save_problem().cause.empty(),
                    plugin_.save_problem());
  }
  const std::vector<std::string>& DiagnosticList() override {
    // The list is refreshed on each call and handed back by reference; it stays owned by the
    // plug-in.
    return plugin_.RefreshDiagnosticList();
  }

 private:
  Plugin& plugin_;
};

// Runs `work` with the plug-in's transfer context; the module objects exist.
template <typename Work>
int32_t WithTransferContext(Plugin& plugin, Work&& work) {
  PluginTransferServices services(plugin);
  // Dereferenced without a check: Read, Write and both workflows return 0 before getting here when
  // module_objects_ is empty.
  ModuleObjects& objects = *plugin.module_objects();
  // The context is built from the plug-in's current state, so language_index_ must be set before
  // this call for messages to use the host's language.
  const TransferContext context{
      plugin.platform(),
      objects.transfer_log,
      objects.document_log,
      plugin.working_folders(),
      services,
      StringFieldText(plugin.editor_information_copy().data(),
                      editor_information::kVersionText),
      plugin.language_index(),
      plugin.host_window()};
  return work(context);
}

HostWindowRect WindowOf(const TransferArguments& arguments) {
  return HostWindowRect{arguments.left, arguments.width, arguments.top,
                        arguments.height};
}

TransferRequest RequestOf(const TransferArguments& arguments, int host_build) {
  TransferRequest request;
  // A null file name leaves the request's file name at its default instead of building a string
  // from null.
  if (arguments.file_name != nullptr) request.file_name = arguments.file_name;
  request.work_copy = arguments.work_copy;
  // Passed through unchecked; both workflows have already returned 0 on a null host context.
  request.host_context = static_cast<uint8_t*>(arguments.host_context);
  request.host_build = host_build;
  request.window = WindowOf(arguments);
  request.progress_window = arguments.progress_window;
  return request;
}

TransferExportCall ExportCallOf(const TransferArguments& arguments) {
  TransferExportCall call;
  call.window = WindowOf(arguments);
  call.progress_window = arguments.progress_window;
  // Without a host context the message language keeps TransferExportCall's default.
  if (arguments.host_context != nullptr) {
    call.message_language = HostLanguageIndex(ConstHostContextView(
        static_cast<const uint8_t*>(arguments.host_context)));
  }
  // Strictly above 100: 101 is a firmware write, 100 is not.
  call.firmware = arguments.firmware > 100;
  return call;
}

}  // namespace

int32_t Plugin::Read(const TransferArguments& arguments) {
  // Before the start-up there are no folders to write the log to.
  if (!hooks_.ReadHook || !module_objects_) return 0;
  // The hook goes in as a callback, so it runs inside RunReadExport's handling with the context's
  // logs and window rather than before it.
  return WithTransferContext(*this, [&](const TransferContext& context) {
    return RunReadExport(context, ExportCallOf(arguments),
                         [&] { return hooks_.ReadHook(arguments); });
  });
}

int32_t Plugin::Write(const TransferArguments& arguments) {
  if (!hooks_.WriteHook || !module_objects_) return 0;
  return WithTransferContext(*this, [&](const TransferContext& context) {
    return RunWriteExport(context, ExportCallOf(arguments),
                          [&] { return hooks_.WriteHook(arguments); });
  });
}

int32_t Plugin::ReadWorkflow(const TransferArguments& arguments) {
  if (arguments.host_context == nullptr || !module_objects_) return 0;
  const HostContextView<> host(static_cast<uint8_t*>(arguments.host_context));
  // All four host lists are emptied first, so even a refused build leaves no entries from an
  // earlier read behind.
  host.Channels().SetCount(0);
  host.Transponders().SetCount(0);
  host.Satellites().SetCount(0);
  host.Regionals().SetCount(0);

  const int build = host.HostInformation().Get(host_information::kHostBuild);
  // The build is remembered before it is checked, so a later WriteWorkflow uses this read's build.
  RememberHostBuild(build);
  // On a refused build nothing further happens: the language and the update check are left as they
  // were.
  if (!CheckHostBuild(platform_, build)) return 0;

  language_index_ = HostLanguageIndex(host);
  // Only the read runs the update check, with the plug-in name, build, language and the editor's
  // version text.
  update_check_->Check(
      {kPluginName, build, language_index_,
       StringFieldText(editor_information_copy_.data(),
                       editor_information::kVersionText)});
  return WithTransferContext(*this, [&](const TransferContext& context) {
    return ReadFromReceiver(context, RequestOf(arguments, build));
  });
}

int32_t Plugin::WriteWorkflow(const TransferArguments& arguments) {
  if (arguments.host_context == nullptr || !module_objects_) return 0;
  const HostContextView<> host(static_cast<uint8_t*>(arguments.host_context));
  // A remembered build wins over the host's field; the field is read only when none is remembered
  // yet, as the test that remembers 150 shows.
  if (!remembered_host_build_) {
    RememberHostBuild(host.HostInformation().Get(host_information::kHostBuild));
  }
  // Relies on RememberHostBuild having filled remembered_host_build_, either earlier or on the
  // line above.
  const int build = *remembered_host_build_;
  if (!CheckHostBuild(platform_, build)) return 0;

  // Read again on every write, so a language changed in the host since the read takes effect.
  language_index_ = HostLanguageIndex(host);
  return WithTransferContext(*this, [&](const TransferContext& context) {
    return WriteToReceiver(context, RequestOf(arguments, build));
  });
}

}  // namespace tovalu
