/*
 * Each governed widget holds a bit mask of pages, and a page change passes every live one its bit.
 */
#include "engine/ui/controller.h"

#include "engine/core/log.h"
#include "engine/ui/widget.h"

namespace engine::ui {

void Controller::SetPage(int page) {
  if (page == page_) return;
  if (page < 0 || page >= page_count_) {
    LogError(name_ + " has no page " + std::to_string(page));
    return;
  }
  page_ = page;
  for (const Subject& subject : subjects_) {
    // The shift binds before the `&`: mask 0b101 gives 1 on page 2.
    if (subject.Target) subject.Target->SetOnPage(subject.Pages >> page_ & 1);
  }
}

void Controller::Govern(Widget& widget, std::uint32_t pages) {
  subjects_.push_back({&widget, pages});
  widget.SetOnPage(pages >> page_ & 1);
}

}  // namespace engine::ui
