#!/usr/bin/python3
"""The browser edition's speed and size, in headless Chromium, against a floor measured in the
same run.

  /usr/bin/python3 bench/web_startup.py [--site build-web/site] [--runs 21] [--clicks 51]

- ready: navigation start to the calculator ready (data-zub="ready"), the next animation frame
  after it, warm cache (the page was opened once before, its service worker installed);
- floor: the same for a static copy of the window, made here from the site's own index.html: the
  same elements, style sheet and design-time texts, shown at once, with no script (so no
  WebAssembly and no model) and no pictures (the page fetches its pictures only once it is
  ready); served by the same server, the next animation frame after it is parsed. What the page
  takes on top of it is what its script and its WebAssembly core cost;
- box floor: the same for a page of plain boxes, generated here from the page as shown (every
  control's element as an absolutely placed <div> with its text, font and colours). It costs
  less than the window itself: text boxes, option marks, check boxes and buttons take more to
  style and lay out than boxes. Reported beside the floor;
- size: everything the page loads (the service worker included) except the SVG artwork,
  gzip-compressed (level 9);
- clicks: from the click's dispatch to the results in the page (the handler, the rendering of
  what changed and the layout that follows), timed in the page with performance.now(), for one
  calculate button and the coil search; the inputs change between clicks so that every click
  shows new texts.

Medians over the runs. Not a test: the figures depend on the machine.
"""

import argparse
import gzip
import html
import json
import pathlib
import re
import statistics
import sys
import urllib.parse

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "tests" / "web"))
import zubweb  # noqa: E402  (the browser tests' server and browser)

FLOOR = "floor.html"
BOX_FLOOR = "box-floor.html"

# Injected into every document before its own scripts: notes performance.now() at the first
# animation frame after the page is ready (the calculator: data-zub="ready"; a floor: parsed).
TIMER = """
(() => {
  const frameAfter = () => requestAnimationFrame(() => { window.__zubReadyAt = performance.now(); });
  if (/\/(%s|%s)$/.test(location.pathname)) {
    document.addEventListener('DOMContentLoaded', frameAfter, {once: true});
    return;
  }
  // The root element may not be there yet: watch the whole document.
  const seen = () => document.documentElement?.dataset.zub === 'ready';
  const watch = new MutationObserver(() => { if (seen()) { watch.disconnect(); frameAfter(); } });
  watch.observe(document, {attributes: true, attributeFilter: ['data-zub'], subtree: true});
})();
""" % (FLOOR.replace(".", "\\."), BOX_FLOOR.replace(".", "\\."))

# Every control's element as the page shows it: box, font, colours, text, shown or not.
SNAPSHOT = """
const form = document.getElementById('form1');
const f = form.getBoundingClientRect();
const items = [];
for (const el of form.querySelectorAll('[data-control], [role=tab]')) {
  const r = el.getBoundingClientRect();
  const cs = getComputedStyle(el);
  const copy = el.cloneNode(true);
  for (const inner of copy.querySelectorAll('[data-control], [role=tab]')) inner.remove();
  const text = el.matches('input, textarea, zub-textarea') ? el.value : copy.textContent;
  const own = el.offsetParent ? el.offsetParent.getBoundingClientRect() : f;
  items.push({left: r.left - f.left, top: r.top - f.top, width: r.width, height: r.height,
              font: cs.font, color: cs.color, background: cs.backgroundColor,
              border: cs.border, text, shown: el.checkVisibility()});
}
const fs = getComputedStyle(form);
return {width: f.width, height: f.height, font: fs.font, background: fs.backgroundColor, items};
"""

# One click, timed in the page: from dispatch to the results shown and laid out. When the page
# renders on the next frame instead, the time runs to that frame's layout.
CLICK = """
const [button, field, expected, done] = arguments;
const b = document.querySelector(`[data-control="${button}"]`);
const target = b.matches('button, input') ? b : b.querySelector('button, input') || b;
const out = document.querySelector(`[data-control="${field}"]`);
const shows = () => out.value === expected;
const t0 = performance.now();
target.click();
void out.offsetHeight;
const t1 = performance.now();
if (shows()) { done({ms: t1 - t0, frame: false}); return; }
requestAnimationFrame(() => {
  void out.offsetHeight;
  const t2 = performance.now();
  done({ms: t2 - t0, frame: true, shown: shows()});
});
"""


# The same click through the driver protocol alone: the model's part of the time, no rendering.
MODEL_CLICK = """
const line = JSON.stringify({op: 'click', name: arguments[0]});
const t0 = performance.now();
window.zub.request(line);
return performance.now() - t0;
"""


class BenchHandler(zubweb.QuietHandler):
    floors = {}  # name -> the page's bytes

    def do_GET(self):
        body = self.floors.get(urllib.parse.urlsplit(self.path).path.lstrip("/"))
        if body is not None:
            self.send_response(200)
            self.send_header("Content-Type", "text/html; charset=utf-8")
            self.send_header("Content-Length", str(len(body)))
            self.send_header("Last-Modified", self.date_time_string(0))
            self.end_headers()
            self.wfile.write(body)
            return
        super().do_GET()


def static_copy(page):
    """The window as index.html carries it, shown at once, with no script and no pictures."""
    page = re.sub(r"<script\b[^>]*>.*?</script>\n?", "", page, flags=re.S)
    page = re.sub(r'(<img\b[^>]*?) src="[^"]*"', r"\1", page)
    page = re.sub(r'url\("?[^)"]*\.svg"?\)', "none", page)
    page = page.replace(' class="zub-starting"', "", 1)
    if 'class="zub-starting"' in page or "<script" in page or ' src="' in page:
        raise SystemExit("index.html is not what static_copy() expects")
    return page.replace("<html ", '<html data-zub="ready" ', 1).encode()


def box_floor_page(snapshot):
    """A static page with the same boxes, texts and fonts as the calculator, and no script."""
    parts = [
        "<!doctype html><html lang=zh-CN data-zub=ready><head><meta charset=utf-8>"
        "<title>floor</title><style>body{margin:0}#form1{position:relative}"
        "#form1>div{position:absolute;box-sizing:border-box;overflow:hidden;white-space:pre}"
        "</style></head><body>",
        f'<div id=form1 style="width:{snapshot["width"]}px;height:{snapshot["height"]}px;'
        f'font:{html.escape(snapshot["font"])};background:{snapshot["background"]}">',
    ]
    for it in snapshot["items"]:
        style = (
            f'left:{it["left"]}px;top:{it["top"]}px;width:{it["width"]}px;'
            f'height:{it["height"]}px;font:{it["font"]};color:{it["color"]};'
            f'background:{it["background"]};border:{it["border"]}'
        )
        if not it["shown"]:
            style += ";display:none"
        parts.append(f'<div style="{html.escape(style)}">{html.escape(it["text"])}</div>')
    parts.append("</div></body></html>")
    return "".join(parts).encode()


def ready_time(driver, url):
    driver.get(url)
    zubweb.wait_for(driver, lambda d: d.execute_script("return window.__zubReadyAt ?? null"),
                    f"{url} to be ready")
    return driver.execute_script("return window.__zubReadyAt")


def loaded_files(driver, site):
    """The site's files the page loaded: the document, every resource, the service worker."""
    urls = driver.execute_script(
        "return [location.href, ...performance.getEntriesByType('resource').map(e => e.name),"
        " navigator.serviceWorker?.controller?.scriptURL ?? '']")
    files = set()
    for url in urls:
        path = urllib.parse.urlsplit(url).path
        if not url.startswith("http://127.0.0.1"):
            continue
        file = site / urllib.parse.unquote(path.lstrip("/"))
        if file.is_dir():
            file = file / "index.html"
        if file.is_file():
            files.add(file)
    return sorted(files)


def gz(file):
    return len(gzip.compress(file.read_bytes(), compresslevel=9))


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--site", default="build-web/site")
    parser.add_argument("--runs", type=int, default=21)
    parser.add_argument("--clicks", type=int, default=51)
    args = parser.parse_args()
    site = pathlib.Path(args.site).resolve()

    handler = type("Handler", (BenchHandler,), {})
    server = zubweb.StaticServer(site, handler=handler)
    browser = zubweb.Browser()
    d = browser.driver
    try:
        d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": TIMER})
        app = server.url
        floor = server.url + FLOOR
        box_floor = server.url + BOX_FLOOR
        handler.floors[FLOOR] = static_copy((site / "index.html").read_text(encoding="utf-8"))

        # Warm up: the page once (its service worker installs), then the floors.
        ready_time(d, app)
        zubweb.wait_for(d, lambda d: d.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.serviceWorker ? navigator.serviceWorker.ready.then(() => done(true))"
            " : done(true);"), "the service worker")
        snapshot = d.execute_script(SNAPSHOT)
        handler.floors[BOX_FLOOR] = box_floor_page(snapshot)
        ready_time(d, floor)
        ready_time(d, box_floor)
        ready_time(d, app)
        files = loaded_files(d, site)

        ready, floors, box_floors = [], [], []
        for _ in range(args.runs):
            ready.append(ready_time(d, app))
            floors.append(ready_time(d, floor))
            box_floors.append(ready_time(d, box_floor))

        # Clicks, on a fresh page.
        ready_time(d, app)
        req = lambda line: d.execute_script("return window.zub.request(arguments[0])", line)
        clicks = {}
        coil = [("30125040", "228.73"), ("3055040", "85.1")]
        timings, frames = [], 0
        for i in range(args.clicks):
            code, result = coil[i % 2]
            req('{"op":"set","name":"Text1","prop":"Text","value":"%s"}' % code)
            t = d.execute_async_script(CLICK, "Command1", "Text2", result)
            timings.append(t["ms"])
            frames += t["frame"]
        clicks["Command1 (coil sizes)"] = (timings, frames)
        clicks["  of which the model"] = (
            [d.execute_script(MODEL_CLICK, "Command1") for _ in range(args.clicks)], 0)

        req('{"op":"click","name":"Option6"}')
        searches = []
        for wanted in ("782", "246.25"):
            req('{"op":"set","name":"Text6","prop":"Text","value":"%s"}' % wanted)
            req('{"op":"click","name":"Command2"}')
            text = req('{"op":"get","name":"Text7","prop":"Text"}')[-1]
            searches.append((wanted, json.loads(text)["value"].replace("\r\n", "\n")))
        timings, frames = [], 0
        for i in range(args.clicks):
            wanted, result = searches[i % 2]
            req('{"op":"set","name":"Text6","prop":"Text","value":"%s"}' % wanted)
            t = d.execute_async_script(CLICK, "Command2", "Text7", result)
            timings.append(t["ms"])
            frames += t["frame"]
        clicks["Command2 (coil search, 20 %)"] = (timings, frames)
        clicks["  of which the model "] = (
            [d.execute_script(MODEL_CLICK, "Command2") for _ in range(args.clicks)], 0)
    finally:
        browser.quit()
        server.stop()

    sizes = {f: gz(f) for f in files}
    counted = {f: s for f, s in sizes.items() if f.suffix != ".svg"}
    med = statistics.median
    print(f"site {site}, Chromium headless, {args.runs} runs, {args.clicks} clicks, "
          f"{len(snapshot['items'])} elements in either floor page")
    print(f"{'':34}{'median':>9}{'min':>9}{'max':>9}  target")
    print(f"{'ready (navigation start)':34}{med(ready):9.1f}{min(ready):9.1f}{max(ready):9.1f}  ms")
    print(f"{'floor: the window, static':34}{med(floors):9.1f}{min(floors):9.1f}"
          f"{max(floors):9.1f}  ms")
    print(f"{'ready / floor':34}{med(ready) / med(floors):9.2f}{'':18}  <= 1.5")
    print(f"{'box floor: plain boxes':34}{med(box_floors):9.1f}{min(box_floors):9.1f}"
          f"{max(box_floors):9.1f}  ms")
    print(f"{'ready / box floor':34}{med(ready) / med(box_floors):9.2f}")
    print(f"{'floor / box floor':34}{med(floors) / med(box_floors):9.2f}")
    for name, (t, frames) in clicks.items():
        target = "" if "model" in name else "<= 5 ms" if "search" in name else "<= 2 ms"
        note = f" ({frames} on the next frame)" if frames else ""
        label = name if "model" in name else "click " + name
        print(f"{label:34}{med(t):9.2f}{min(t):9.2f}{max(t):9.2f}  {target}{note}")
    print(f"{'gzip size, all but SVG':34}{sum(counted.values()) / 1024:9.1f}{'':18}  <= 250 KB")
    for f, s in sorted(sizes.items(), key=lambda kv: -kv[1]):
        mark = " (SVG, not counted)" if f.suffix == ".svg" else ""
        print(f"    {f.relative_to(site)}: {s / 1024:.1f} KB gzip, "
              f"{f.stat().st_size / 1024:.1f} KB{mark}")


if __name__ == "__main__":
    main()
