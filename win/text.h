// The model's texts are UTF-8; Windows' are UTF-16.
#pragma once

#include <string>
#include <string_view>

namespace zub::win {

std::wstring Wide(std::string_view utf8);

}  // namespace zub::win
