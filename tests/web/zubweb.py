"""What the browser tests share: a static server on 127.0.0.1, headless Chromium, and the page.

The site comes from ZUB_WEB_SITE (build-web/site). Every wait has a timeout: a test fails, it
never hangs.
"""

import functools
import http.server
import json
import os
import pathlib
import shutil
import socketserver
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.common.exceptions import TimeoutException
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.wait import WebDriverWait

SITE = pathlib.Path(os.environ.get("ZUB_WEB_SITE", "build-web/site")).resolve()
CASES = pathlib.Path(__file__).resolve().parent.parent / "cases" / "buttons.json"
CHROMIUM = os.environ.get("ZUB_CHROMIUM", "/usr/bin/chromium")
CHROMEDRIVER = os.environ.get("ZUB_CHROMEDRIVER", "/usr/bin/chromedriver")
WAIT = 20  # seconds, for anything the page does


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {
        **http.server.SimpleHTTPRequestHandler.extensions_map,
        ".wasm": "application/wasm",
        ".js": "text/javascript",
        ".mjs": "text/javascript",
        ".webmanifest": "application/manifest+json",
        ".svg": "image/svg+xml",
        ".json": "application/json",
    }

    no_store = False

    def end_headers(self):
        if self.no_store:
            self.send_header("Cache-Control", "no-store")
        super().end_headers()

    def log_message(self, *args):
        pass


class _Server(socketserver.ThreadingMixIn, http.server.HTTPServer):
    daemon_threads = True
    allow_reuse_address = True


class StaticServer:
    """Serves a folder at http://127.0.0.1:<a free port>/ until stop(); with no_store, tells the
    browser to keep nothing in its HTTP cache."""

    def __init__(self, root=SITE, port=0, no_store=False, handler=None):
        handler = type("Handler", (handler or QuietHandler,), {"no_store": no_store})
        handler = functools.partial(handler, directory=str(root))
        self._server = _Server(("127.0.0.1", port), handler)
        self.port = self._server.server_address[1]
        self.url = f"http://127.0.0.1:{self.port}/"
        self._thread = threading.Thread(target=self._server.serve_forever, daemon=True)
        self._thread.start()

    def stop(self):
        self._server.shutdown()
        self._server.server_close()
        self._thread.join(timeout=WAIT)


def chromium_options(profile, width=1024, height=768, scale=1):
    """Headless Chromium that makes no connection of its own (the network here is closed)."""
    options = webdriver.ChromeOptions()
    options.binary_location = CHROMIUM
    for arg in (
        "--headless=new",
        "--disable-gpu",
        "--disable-background-networking",
        "--disable-component-update",
        "--disable-sync",
        "--disable-extensions",
        "--disable-default-apps",
        "--no-first-run",
        "--no-default-browser-check",
        "--disable-quic",
        "--lang=zh-CN",
        f"--user-data-dir={profile}",
        f"--window-size={width},{height}",
        f"--force-device-scale-factor={scale}",
    ):
        options.add_argument(arg)
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    return options


class Browser:
    """One headless Chromium with a fresh profile, removed again by quit()."""

    def __init__(self, **kwargs):
        self.profile = tempfile.mkdtemp(prefix="zub-chromium-")
        try:
            self.driver = webdriver.Chrome(
                service=Service(CHROMEDRIVER), options=chromium_options(self.profile, **kwargs)
            )
        except Exception:
            shutil.rmtree(self.profile, ignore_errors=True)
            raise
        self.driver.set_page_load_timeout(WAIT)
        self.driver.set_script_timeout(WAIT)

    def quit(self):
        try:
            self.driver.quit()
        finally:
            shutil.rmtree(self.profile, ignore_errors=True)


def load_cases():
    with open(CASES, encoding="utf-8") as f:
        return json.load(f)


def wait_for(driver, condition, message, timeout=WAIT):
    """Waits until condition(driver) is true; fails the test with message when it is not."""
    try:
        return WebDriverWait(driver, timeout, poll_frequency=0.05).until(condition)
    except TimeoutException:
        raise AssertionError(f"timed out after {timeout} s: {message}") from None


def settle(driver, condition, timeout=WAIT):
    """Waits until condition(driver) is true, or the timeout; the checks that follow then say
    what is wrong."""
    try:
        WebDriverWait(driver, timeout, poll_frequency=0.05).until(condition)
    except TimeoutException:
        pass


def page_state(driver):
    return driver.execute_script("return document.documentElement.dataset.zub || ''")


def open_page(driver, url, state="ready"):
    """Opens the page and waits until it reports state (data-zub)."""
    driver.get(url)
    wait_for(driver, lambda d: page_state(d) == state, f"the page at {url} to be {state}")


TWIPS_PER_PX = 15

# Everything the checks need of one element, measured in the page in one go.
MEASURE = """
const form = document.getElementById('form1').getBoundingClientRect();
const out = {};
for (const el of document.querySelectorAll('[data-control]')) {
  const r = el.getBoundingClientRect();
  const copy = el.cloneNode(true);
  for (const inner of copy.querySelectorAll('[data-control], input, textarea, zub-textarea')) inner.remove();
  const input = el.matches('input, textarea, zub-textarea, button') ? el : el.querySelector('input');
  out[el.dataset.control] = {
    left: r.left - form.left, top: r.top - form.top, width: r.width, height: r.height,
    clientLeft: el.clientLeft, clientTop: el.clientTop,
    clipped: el.scrollWidth > el.clientWidth + 1 || el.scrollHeight > el.clientHeight + 1,
    shown: el.checkVisibility({checkOpacity: true, checkVisibilityCSS: true}),
    ownText: copy.textContent,
    value: input ? input.value : null,
    checked: input ? input.checked : null,
    disabled: input ? input.disabled : null,
    title: el.getAttribute('title') || (input && input.getAttribute('title')) || '',
  };
}
return out;
"""


def words(text):
    """A caption as shown: runs of white space are one blank, none at the ends."""
    return " ".join(text.split())


class BrowserTest(unittest.TestCase):
    """One browser and one server for the test class."""

    @classmethod
    def setUpClass(cls):
        if not (SITE / "index.html").is_file():
            raise unittest.SkipTest(f"no site at {SITE}")
        cls.server = StaticServer()
        try:
            cls.browser = Browser()
        except Exception:
            cls.server.stop()
            raise
        cls.driver = cls.browser.driver

    @classmethod
    def tearDownClass(cls):
        cls.browser.quit()
        cls.server.stop()


class PageTest(BrowserTest):
    """Every test starts from a fresh page."""

    def setUp(self):
        open_page(self.driver, self.server.url)

    # --- the model, through the page's driver protocol ----------------------------------------

    def request(self, req):
        """The output lines of one driver request, parsed."""
        line = req if isinstance(req, str) else json.dumps(req, ensure_ascii=False)
        lines = self.driver.execute_script("return window.zub.request(arguments[0])", line)
        return [json.loads(out) for out in lines]

    def dump(self):
        """The model's controls by name."""
        return {c["Name"]: c for c in self.request({"op": "dump"})[-1]["controls"]}

    def model_text(self, name):
        return self.request({"op": "get", "name": name, "prop": "Text"})[-1]["value"]

    # --- the page, as a user meets it ------------------------------------------------------------

    def element(self, name):
        return self.driver.find_element(By.CSS_SELECTOR, f'[data-control="{name}"]')

    def input_of(self, name):
        """The element that takes clicks and keys: an option's or check box's own input."""
        el = self.element(name)
        if el.tag_name.lower() in ("input", "textarea", "zub-textarea", "button"):
            return el
        inputs = el.find_elements(By.CSS_SELECTOR, "input")
        return inputs[0] if inputs else el

    def shown_text(self, name):
        """What a text box shows (a text area keeps line ends as \\n)."""
        return self.driver.execute_script(
            "return arguments[0].value", self.element(name)
        )

    def go_to_page(self, index):
        tab = self.driver.find_element(By.CSS_SELECTOR, f'[role="tab"][data-page="{index}"]')
        tab.click()
        wait_for(
            self.driver,
            lambda d: tab.get_attribute("aria-selected") == "true",
            f"page {index} to be the current page",
        )

    def page_of(self, name, controls):
        """The tab page a control lies on, or None for the window's own controls."""
        container = controls[name]["Container"]
        while container in controls:
            container = controls[container]["Container"]
        if container.startswith("SSTab1:"):
            return int(container.split(":")[1])
        return None

    def click(self, name):
        self.input_of(name).click()

    def look(self):
        """What the core says of the window's look: its palette, the pictures' names, the
        pictures that take a click, the overlay."""
        return self.driver.execute_script("return window.zub.look()")

    def focused(self):
        """The control that holds the keyboard focus, or None."""
        return self.driver.execute_script(
            "return document.activeElement.closest('[data-control]')?.dataset.control ?? null")

    def current_page(self):
        return int(self.driver.execute_script(
            "return document.querySelector('[role=\"tab\"][aria-selected=\"true\"]')"
            ".dataset.page"))

    def press(self, key, *modifiers):
        """One key, with modifier keys held, as the keyboard sends it to the focused element."""
        chain = ActionChains(self.driver)
        for m in modifiers:
            chain.key_down(m)
        chain.send_keys(key)
        for m in reversed(modifiers):
            chain.key_up(m)
        chain.perform()

    def focus_tab_strip(self, page):
        """Shows page and puts the focus on its caption in the tab strip."""
        self.go_to_page(page)
        tab = self.driver.find_element(By.CSS_SELECTOR, f'[role="tab"][data-page="{page}"]')
        self.driver.execute_script("arguments[0].focus()", tab)

    def type_into(self, name, text):
        """Selects the field's text and types over it, key by key."""
        field = self.element(name)
        field.click()
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(text if text else Keys.BACKSPACE)

    def box(self):
        """The open message box, or None."""
        boxes = self.driver.find_elements(By.CSS_SELECTOR, "dialog.zub-box[open]")
        return boxes[0] if boxes else None

    def wait_for_box(self):
        return wait_for(self.driver, lambda d: self.box(), "a message box to open")

    def dismiss_box(self):
        box = self.wait_for_box()
        box.find_element(By.CSS_SELECTOR, ".zub-box-ok").click()
        wait_for(self.driver, lambda d: self.box() is None or self.box() != box,
                 "the message box to close")

    def box_contents(self, box):
        return {
            "text": box.find_element(By.CSS_SELECTOR, ".zub-box-text").text,
            "icon": box.find_element(By.CSS_SELECTOR, ".zub-box-icon").get_attribute("data-icon"),
            "title": box.find_element(By.CSS_SELECTOR, ".zub-box-title").text,
        }

    # --- the page against the model ----------------------------------------------------------

    def measure(self):
        return self.driver.execute_script(MEASURE)

    def shown_in_model(self, name, controls, page):
        """The model shows a control while it and its containers are visible, on the page on show."""
        c = controls[name]
        while True:
            if not c.get("Visible", True):
                return False
            container = c["Container"]
            if container.startswith("SSTab1:"):
                return int(container.split(":")[1]) == page
            if container not in controls:
                return True
            c = controls[container]

    def absolute_box(self, name, controls, dom):
        """A control's box in twips from the window's client area (containers added up; a picture
        box holds its controls inside its border)."""
        c = controls[name]
        left, top = self.absolute_point(c, "Left", "Top", controls, dom)
        return left, top, c["Width"], c["Height"]

    def absolute_point(self, c, x, y, controls, dom):
        left, top, container = c[x], c[y], c["Container"]
        while container != "Form1":
            holder_name = container.split(":")[0]
            holder = controls[holder_name]
            left += holder["Left"]
            top += holder["Top"]
            if holder["Kind"] == "PictureBox":
                left += dom[holder_name]["clientLeft"] * TWIPS_PER_PX
                top += dom[holder_name]["clientTop"] * TWIPS_PER_PX
            container = holder["Container"]
        return left, top

    def assert_page_shows_model(self, page, controls=None):
        """Every control of the window and of the page on show, as the model has it now."""
        if controls is None:
            controls = self.dump()
        self.check_page(page, controls, self.measure())

    def check_page(self, page, controls, dom):
        for name, c in controls.items():
            if c["Kind"] == "SSTab":
                continue  # the tab strip has its own test
            with self.subTest(control=name, page=page):
                self.assertIn(name, dom, "the page has an element for every control")
                el = dom[name]
                shown = self.shown_in_model(name, controls, page)
                self.assertEqual(el["shown"], shown, "shown as the model says")
                if not shown:
                    continue
                if c["Kind"] == "Line":
                    x1, y1 = self.absolute_point(c, "X1", "Y1", controls, dom)
                    x2, y2 = self.absolute_point(c, "X2", "Y2", controls, dom)
                    self.assertAlmostEqual(el["left"], min(x1, x2) / TWIPS_PER_PX, delta=1.5)
                    self.assertAlmostEqual(el["top"], min(y1, y2) / TWIPS_PER_PX, delta=1.5)
                    self.assertAlmostEqual(
                        el["left"] + el["width"], max(x1, x2) / TWIPS_PER_PX, delta=1.5)
                    self.assertAlmostEqual(
                        el["top"] + el["height"], max(y1, y2) / TWIPS_PER_PX, delta=1.5)
                    continue
                left, top, width, height = self.absolute_box(name, controls, dom)
                # Each container is placed in whole pixels, so nested boxes may be off by the
                # rounding of each container on the way.
                depth = self.depth(name, controls)
                self.assertAlmostEqual(el["left"], left / TWIPS_PER_PX, delta=0.5 * depth + 0.01)
                self.assertAlmostEqual(el["top"], top / TWIPS_PER_PX, delta=0.5 * depth + 0.01)
                if c["Kind"] != "Label":
                    self.assertAlmostEqual(el["width"], round(width / TWIPS_PER_PX), delta=0.01)
                    self.assertAlmostEqual(el["height"], round(height / TWIPS_PER_PX), delta=0.01)
                else:
                    # A label sized to its caption takes the size the caption needs here; any
                    # other may grow so that its caption is not cut off, as on the desktop.
                    self.assertFalse(el["clipped"], "the caption shows whole")
                    if not c["Look"].get("AutoSize"):
                        self.assertGreaterEqual(el["width"], round(width / TWIPS_PER_PX) - 0.01)
                        self.assertGreaterEqual(el["height"], round(height / TWIPS_PER_PX) - 0.01)
                self.check_state(c, el)

    def depth(self, name, controls):
        depth, container = 1, controls[name]["Container"]
        while container != "Form1":
            depth += 1
            container = controls[container.split(":")[0]]["Container"]
        return depth

    def check_state(self, c, el):
        kind = c["Kind"]
        if kind == "TextBox":
            # A text area keeps line ends as \n.
            self.assertEqual(el["value"], c["Text"].replace("\r\n", "\n"))
            self.assertEqual(el["disabled"], not c["Enabled"])
        elif kind in ("Label", "Frame", "CommandButton"):
            self.assertEqual(words(el["ownText"]), words(c.get("Caption", "")))
        elif kind in ("OptionButton", "CheckBox"):
            self.assertEqual(words(el["ownText"]), words(c["Caption"]))
            self.assertEqual(el["checked"], bool(c["Value"]))
            self.assertEqual(el["disabled"], not c["Enabled"])
        if kind == "CommandButton":
            self.assertEqual(el["disabled"], not c["Enabled"])
        if c.get("ToolTipText"):
            self.assertEqual(el["title"], c["ToolTipText"])
