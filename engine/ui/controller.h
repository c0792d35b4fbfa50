// A component's state switch. It is always on exactly one page, and each widget that names it in `when` is
// visible only on the pages it lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine::ui {

class Widget;

class Controller {
 public:
  Controller(std::string name, int page_count) : name_(std::move(name)), page_count_(page_count) {}

  const std::string& Name() const { return name_; }
  int PageCount() const { return page_count_; }
  int Page() const { return page_; }
  // A page that does not exist is logged as an error and changes nothing.
  void SetPage(int page);

  // Bit n of `pages` stands for page n.
  void Govern(Widget& widget, std::uint32_t pages);

 private:
  struct Subject {
    Handle<Widget> Target;
    std::uint32_t Pages;
  };

  std::string name_;
  int page_count_;
  int page_ = 0;
  std::vector<Subject> subjects_;
};

}  // namespace engine::ui
