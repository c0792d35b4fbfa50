/*
 * Wires the desktop services together: window state goes to the notifier, the event file and the
 * engine, and a share request becomes a sheet on the overlay.
 */
#include "platform/desktop/phone/desktop_phone.h"

#include <utility>

#include "engine/core/engine.h"
#include "platform/desktop/phone/sheets.h"

namespace platform {
namespace {

// The notification service is another process, and needs the icons as plain files.
std::string FindIcon(const std::string& name) {
  const std::string file = engine::Machine().Device.AssetFolder + "/Icons/" + name + ".png";
  return engine::Machine().Disk.Exists(file) ? file : "";
}

}  // namespace

// text_ is declared before sdk_, so it is ready when sdk_ copies it.
DesktopPhone::DesktopPhone(const std::string& application_name, const std::string& data_folder,
                           Translator text)
    : text_(std::move(text)),
      crashes_(data_folder),
      tracker_(data_folder),
      sdk_(text_),
      notifier_(application_name, FindIcon) {}

void DesktopPhone::SetPresence(bool in_background, bool window_focused) {
  // A visible window without focus lets notifications show, yet neither pauses the game nor writes
  // app_end.
  const bool focused = window_focused && !in_background;
  notifier_.SetInFront(focused);
  tracker_.SetInFront(!in_background);
  engine::Current().SetPaused(in_background);
  engine::Current().SetFocused(focused);
}

void DesktopPhone::Open(const std::string& picture_file) {
  engine::Current().Use<Overlay>().Show(MakeShareSheet(picture_file), text_);
}

}  // namespace platform
