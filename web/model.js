// The page's calls into the WebAssembly module: the driver's requests, the presenter's views,
// change sets and keyboard policy, each text in and out as UTF-8.
'use strict';

(() => {
  function bindModel(M) {
    const text = (ptr) => M.UTF8ToString(ptr);
    const lines = (ptr) => {
      const all = text(ptr);
      return all === '' ? [] : all.slice(0, -1).split('\n');
    };
    return {
      start: (anotherInstance) => lines(M._zub_start(anotherInstance ? 1 : 0)),
      request(line) {
        const size = M.lengthBytesUTF8(line) + 1;
        const ptr = M._malloc(size);
        M.stringToUTF8(line, ptr, size);
        try {
          return lines(M._zub_request(ptr));
        } finally {
          M._free(ptr);
        }
      },
      ended: () => M._zub_ended() !== 0,
      step: (step, from) => JSON.parse(text(M._zub_step(step, ['page', 'strip', 'elsewhere'].indexOf(from)))),
      sync: () => JSON.parse(text(M._zub_sync())),
      layout: () => JSON.parse(text(M._zub_layout())),
      look: () => JSON.parse(text(M._zub_look())),
      key(focused, code, shift, repeat) {
        const size = M.lengthBytesUTF8(focused) + 1;
        const ptr = M._malloc(size);
        M.stringToUTF8(focused, ptr, size);
        try {
          return JSON.parse(text(M._zub_key(ptr, code, shift, repeat ? 1 : 0)));
        } finally {
          M._free(ptr);
        }
      },
      noteFocus(name) {
        const size = M.lengthBytesUTF8(name) + 1;
        const ptr = M._malloc(size);
        M.stringToUTF8(name, ptr, size);
        M._zub_note_focus(ptr);
        M._free(ptr);
      },
    };
  }

  // The message boxes among a request's output lines.
  const messagesOf = (lines) =>
    lines.filter((l) => l.startsWith('{"message"')).map((l) => JSON.parse(l).message);

  window.ZubModel = { bind: bindModel, messagesOf };
})();
