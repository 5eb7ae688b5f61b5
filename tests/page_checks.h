// Checks shared by the page tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "recording_host.h"

namespace zub::testing {

// The one input-error box of pages 1 to 5 was shown, and nothing else.
inline void ExpectInputErrorBox(const Window& w) {
  ASSERT_EQ(w.host.messages.size(), 1u);
  EXPECT_EQ(w.host.messages[0].text, "参数输入错误！");
  EXPECT_EQ(w.host.messages[0].icon, Icon::None);
  EXPECT_EQ(w.host.messages[0].title, "ZUB201b");
}

// The names of the controls written since the last look, in the order of their first write.
inline std::vector<std::string> Written(Window& w) {
  std::vector<std::string> names;
  for (const Control* c : w.form.TakeChanges()) names.push_back(c->name);
  return names;
}

}  // namespace zub::testing
