// The host's side of the calls.
#include "host/host_session.h"

#include "hostrt/host_address.h"
#include "hostrt/host_string.h"
#include "hostrt/host_string_list.h"
#include "host/message_form_recorder.h"
#include "records/settings_layout.h"

namespace tovalu::host {

HostSession::HostSession(const std::string& plugin_path)
    : module_(PluginModule::Load(plugin_path)) {}

// Frees every URL list taken over; the settings address is forgotten only if AllocateRecords ran,
// since only then was it registered.
HostSession::~HostSession() {
  for (TovaluStringList* list : url_lists_) hostrt::FreeHostStringList(list);
  if (!settings_.empty()) hostrt::ForgetHostAddress(settings_.data());
}

// The plug-in hands out a host string; its text is copied before the string is released.
std::string HostSession::PluginName() {
  char* name = nullptr;
  module_->TovaluName(&name);
  std::string text(hostrt::HostStringText(name));
  hostrt::ReleaseHostString(name);
  return text;
}

int32_t HostSession::InterfaceVersion() { return module_->BaseVersion(); }

// The buffer is zero-filled once and then reused, so each call refills the same memory and earlier
// spans keep pointing at current contents.
std::span<const uint8_t> HostSession::EditorInformation() {
  if (editor_information_.empty()) {
    editor_information_.assign(kEditorInformationSize, 0);
  }
  module_->EditorInformation(editor_information_.data());
  return editor_information_;
}

// Runs once; later calls return early so the records keep what the plug-in wrote. It marks the
// language as valid, sets language 1 and registers the settings record's address in the host
// information, which is how the plug-in finds the settings record. Every method that passes the
// records calls this first.
void HostSession::AllocateRecords() {
  if (!host_context_.empty()) return;
  host_context_.assign(HostContext::kSize, 0);
  settings_.assign(SettingsRecord::kSize, 0);
  const HostContextView<> host(host_context_.data());
  const auto information = host.HostInformation();
  information.Set(host_information::kHostBuild, kHostBuild);
  information.Set(host_information::kLanguageValid,
                  host_information::kLanguageValidMarker);
  host.Set(host_context::kLanguage, 1);
  information.Set(host_information::kSettingsPointer,
                  hostrt::HostAddressOf(settings_.data()));
}

bool HostSession::OpenFile(const std::string& file_name, int32_t work_copy) {
  AllocateRecords();
  char* name = hostrt::NewHostString(file_name);
  const bool opened = module_->OpenFile(name, host_context_.data(), work_copy);
  hostrt::ReleaseHostString(name);
  // An open can leave a new URL list in the host context, which the session then owns.
  TakeOverUrlList();
  return opened;
}

// A list is taken only when it differs from the last one taken, so repeated calls that find the
// same list do not store it twice for the destructor to free.
void HostSession::TakeOverUrlList() {
  auto* urls = static_cast<TovaluStringList*>(hostrt::ResolveHostAddress(
      ConstHostContextView(host_context_.data()).Get(host_context::kUrlList)));
  if (urls != nullptr && (url_lists_.empty() || url_lists_.back() != urls)) {
    url_lists_.push_back(urls);
  }
}

// Window geometry is fixed; the firmware field is left as TransferCall sets it, and Write fills it
// in.
TransferCall HostSession::Transfer(const char* file_name, int32_t work_copy) {
  TransferCall call;
  call.file_name = file_name;
  call.work_copy = work_copy;
  call.host_context = host_context_.data();
  call.left = kWindowLeft;
  call.width = kWindowWidth;
  call.top = kWindowTop;
  call.height = kWindowHeight;
  call.progress_window = progress_window_.reference();
  return call;
}

bool HostSession::Read(int32_t work_copy) {
  AllocateRecords();
  const auto information =
      HostContextView<>(host_context_.data()).HostInformation();
  // The flag and the transfer result are cleared first, so success needs both to be set by this
  // read, not by an earlier one.
  information.Set(host_information::kPluginFilled, 0);
  progress_window_.Show();
  progress_window_.ForgetTransferResult();
  module_->Read(Transfer(nullptr, work_copy));
  TakeOverUrlList();
  return progress_window_.transfer_result() == kTransferDone &&
         information.Get(host_information::kPluginFilled) != 0;
}

bool HostSession::Write(const std::string& file_name, int32_t work_copy,
                        int32_t firmware) {
  AllocateRecords();
  char* name = hostrt::NewHostString(file_name);
  TransferCall call = Transfer(name, work_copy);
  call.firmware = firmware;
  progress_window_.Show();
  progress_window_.ForgetTransferResult();
  module_->Write(call);
  // The name is released only after Write returns, since the call holds a pointer to it.
  hostrt::ReleaseHostString(name);
  return progress_window_.transfer_result() == kTransferDone;
}

void HostSession::SaveToFile(const std::string& file_name, int32_t work_copy) {
  AllocateRecords();
  char* name = hostrt::NewHostString(file_name);
  module_->SaveToFile(name, host_context_.data(), work_copy);
  hostrt::ReleaseHostString(name);
}

std::span<uint8_t> HostSession::EditableHostContext() {
  AllocateRecords();
  return host_context_;
}

std::span<uint8_t> HostSession::EditableSettingsRecord() {
  AllocateRecords();
  return settings_;
}

void HostSession::SaveSat(int32_t work_copy) {
  AllocateRecords();
  module_->SaveSat(host_context_.data(), work_copy);
}

std::vector<std::string> HostSession::Convert(int32_t tolerance) {
  AllocateRecords();
  // The form reads the language from the host context, which AllocateRecords sets to 1 unless it
  // was changed since.
  MessageFormRecorder form(
      ConstHostContextView(host_context_.data()).Get(host_context::kLanguage));
  module_->Convert(host_context_.data(), tolerance, form.variable());
  return form.texts();
}

// Only the list taken over last is read; earlier ones are kept just to be freed.
std::vector<std::string> HostSession::UrlLines() const {
  std::vector<std::string> lines;
  if (url_lists_.empty()) return lines;
  const TovaluStringList* urls = url_lists_.back();
  for (int32_t i = 0; i < hostrt::HostStringListCount(urls); ++i) {
    lines.emplace_back(hostrt::HostStringListLine(urls, i));
  }
  return lines;
}

}  // namespace tovalu::host
