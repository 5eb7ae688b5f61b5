// zub-script: reads JSON Lines requests on standard input and answers each with one JSON line.
#include <cstdio>
#include <iostream>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "script/session.h"

namespace {

constexpr const char* kHelp =
    "Usage: zub-script [--help | --version]\n"
    "Drives ZUB's window without showing it: the seven calculator pages at their start-up\n"
    "values. Reads one JSON request per line on standard input and writes one JSON line per\n"
    "request on standard output; ends at the end of the input.\n"
    "\n"
    "Operations (\"op\"):\n"
    "  set    {\"op\":\"set\",\"name\":\"Text1\",\"prop\":\"Text\",\"value\":\"3055040\"}\n"
    "         write a property of a control (Text, Caption, Value, Enabled, Visible, ...)\n"
    "  get    {\"op\":\"get\",\"name\":\"Text2\",\"prop\":\"Text\"}\n"
    "         read a property: {\"name\":...,\"prop\":...,\"value\":...}\n"
    "  click  {\"op\":\"click\",\"name\":\"Command1\"}\n"
    "         click a button, option button, check box or picture as a user does:\n"
    "         {\"ok\":true}, or {\"ignored\":\"disabled\"} / {\"ignored\":\"hidden\"}\n"
    "  keyup  {\"op\":\"keyup\",\"name\":\"Text1\",\"key\":13,\"shift\":0}\n"
    "         release a key (13 is Enter) in a text box\n"
    "  focus  {\"op\":\"focus\"}\n"
    "         the control with the keyboard focus: {\"focus\":NAME}\n"
    "  page   {\"op\":\"page\",\"index\":4}\n"
    "         make tab page 0 to 6 the current page\n"
    "  dump   {\"op\":\"dump\"}\n"
    "         every control with its properties and look: {\"controls\":[...]}\n"
    "\n"
    "A message box shown during a request is written before its reply as\n"
    "{\"message\":{\"icon\":...,\"text\":...,\"title\":...}}. A bad request gets "
    "{\"error\":TEXT}.\n"
    "See zub-script(1).\n";

}  // namespace

int main(int argc, char** argv) {
#ifdef _WIN32
  // Bytes in, bytes out, as on every other system: no CR added before LF, no Ctrl+Z taken as the
  // end of the input. A request's CR LF ending loses its CR below.
  _setmode(_fileno(stdin), _O_BINARY);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
#endif
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(kHelp, stdout);
      return 0;
    }
    if (arg == "--version") {
      std::printf("zub-script %s\n", ZUB_VERSION);
      return 0;
    }
  }
  if (argc > 1) {
    std::fprintf(stderr,
                 "zub-script: unknown argument '%s' (zub-script --help lists the options)\n",
                 argv[1]);
    return 2;
  }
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
