// zub-script: reads JSON Lines requests on standard input and answers each with one JSON line.
#include <cstdio>
#include <iostream>
#include <string>

#include "zub-script/session.h"

int main() {
  std::ios::sync_with_stdio(false);
  zub::script::Session session([](std::string_view line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
  });
  std::string line;
  while (!session.Ended() && std::getline(std::cin, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.find_first_not_of(" \t") == std::string::npos) continue;
    if (!session.Handle(line)) break;
  }
  return 0;
}
