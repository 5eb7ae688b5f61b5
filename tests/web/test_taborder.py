"""The Tab key walks each page in the core's order; every text box has an accessible name; the
pictures that take a click take the keyboard; the reference sheet keeps it while shown; the page
keys change pages from anywhere."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from zubweb import PageTest, wait_for

# Whether the browser stops on a control with Tab: shown, enabled, not taken out of the order,
# and for a radio button of a named group, the checked one (or any, when none is checked).
TAKES_TAB = """
const el = arguments[0];
const input = el.matches('input, textarea, zub-textarea, button') ? el : (el.querySelector('input') || el);
if (input.disabled || input.tabIndex < 0 || !input.checkVisibility()) return false;
if (input.type === 'radio' && input.name && !input.checked) {
  const group = document.querySelectorAll(`input[type=radio][name="${input.name}"]`);
  return ![...group].some(r => r.checked);
}
return true;
"""

FOCUSED = "return document.activeElement.closest('[data-control]')?.dataset.control ?? null"


class TabOrder(PageTest):
    def test_tab_walks_every_page_in_the_core_order(self):
        controls = self.dump()
        for page in range(7):
            with self.subTest(page=page):
                self.go_to_page(page)
                order = self.driver.execute_script("return window.zub.tabOrder(arguments[0])", page)
                self.assertEqual(len(order), len(set(order)), "each control once")
                for name in order:
                    self.assertEqual(self.page_of(name, controls), page, name)
                stops = [n for n in order if self.driver.execute_script(TAKES_TAB, self.element(n))]
                # Every enabled text box and button that shows is a stop.
                for name in order:
                    c = controls[name]
                    if c["Kind"] in ("TextBox", "CommandButton") and c["Enabled"] and \
                            self.element(name).is_displayed():
                        self.assertIn(name, stops)

                tab = self.driver.find_element(
                    By.CSS_SELECTOR, f'[role="tab"][data-page="{page}"]')
                self.driver.execute_script("arguments[0].focus()", tab)
                seen = []
                for _ in stops:
                    ActionChains(self.driver).send_keys(Keys.TAB).perform()
                    seen.append(self.driver.execute_script(FOCUSED))
                self.assertEqual(seen, stops)
                # Shift+Tab walks back.
                back = []
                for _ in stops[:-1]:
                    ActionChains(self.driver).key_down(Keys.SHIFT).send_keys(Keys.TAB)\
                        .key_up(Keys.SHIFT).perform()
                    back.append(self.driver.execute_script(FOCUSED))
                self.assertEqual(back, list(reversed(stops[:-1])))

    def test_every_text_box_has_an_accessible_name(self):
        controls = self.dump()
        for name, c in controls.items():
            if c["Kind"] != "TextBox":
                continue
            with self.subTest(name):
                label = self.element(name).get_attribute("aria-label")
                self.assertTrue(label and label.strip(), "a name to read out")
                self.assertNotEqual(label, name, "a name from the page, not the control's")


# The keys that show the reference sheet from the focused thumbnail, that the sheet keeps while it
# is shown (nothing underneath moves), and that hide it again.
OPENING_KEYS = [("space", Keys.SPACE, ()), ("enter", Keys.ENTER, ())]
KEYS_THE_SHEET_KEEPS = [
    ("tab", Keys.TAB, ()),
    ("shift tab", Keys.TAB, (Keys.SHIFT,)),
    ("right", Keys.ARROW_RIGHT, ()),
    ("down", Keys.ARROW_DOWN, ()),
    ("ctrl page down", Keys.PAGE_DOWN, (Keys.CONTROL,)),
    ("ctrl page up", Keys.PAGE_UP, (Keys.CONTROL,)),
]
CLOSING_KEYS = [("escape", Keys.ESCAPE, ()), ("enter", Keys.ENTER, ()), ("space", Keys.SPACE, ())]

# Ctrl+PageDown shows the next page and Ctrl+PageUp the previous one, wrapping, from wherever the
# focus is: (what, page shown, control focused or None for the tab strip, key, page after, focus
# after or None for the tab strip).
PAGE_KEYS = [
    ("text box", 0, "Text1", Keys.PAGE_DOWN, 1, "first"),
    ("option", 0, "Option1", Keys.PAGE_DOWN, 1, "first"),
    ("tab strip", 0, None, Keys.PAGE_DOWN, 1, None),
    ("tab strip back", 0, None, Keys.PAGE_UP, 6, None),
    ("thumbnail wraps", 6, "Picture17", Keys.PAGE_DOWN, 0, "first"),
    ("thumbnail back", 6, "Picture17", Keys.PAGE_UP, 5, "first"),
]


class Keyboard(PageTest):
    def sheet_shown(self):
        return self.element("Picture16").is_displayed()

    def test_the_pictures_that_take_a_click_are_tab_stops(self):
        for page, picture in ((0, "Picture7"), (6, "Picture17")):
            with self.subTest(picture):
                self.assertIn(picture, self.driver.execute_script(
                    "return window.zub.tabOrder(arguments[0])", page))
                self.focus_tab_strip(page)
                self.press(Keys.TAB)
                self.assertEqual(self.focused(), picture)

    def test_the_thumbnail_opens_the_sheet_and_the_sheet_keeps_the_keyboard_until_closed(self):
        self.focus_tab_strip(6)
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "Picture17")
        for open_name, open_key, open_mods in OPENING_KEYS:
            for close_name, close_key, close_mods in CLOSING_KEYS:
                with self.subTest(f"{open_name} then {close_name}"):
                    self.press(open_key, *open_mods)
                    wait_for(self.driver, lambda d: self.sheet_shown(), "the sheet to show")
                    self.assertTrue(self.dump()["Picture16"]["Visible"])
                    self.assertEqual(self.focused(), "Picture16")
                    for kept_name, kept_key, kept_mods in KEYS_THE_SHEET_KEEPS:
                        self.press(kept_key, *kept_mods)
                        self.assertEqual(self.focused(), "Picture16", kept_name)
                        self.assertEqual(self.current_page(), 6, kept_name)
                        self.assertTrue(self.sheet_shown(), kept_name)
                    self.press(close_key, *close_mods)
                    wait_for(self.driver, lambda d: not self.sheet_shown(), "the sheet to hide")
                    self.assertFalse(self.dump()["Picture16"]["Visible"])
                    self.assertEqual(self.focused(), "Picture17")

    def test_a_click_on_the_sheet_also_gives_the_focus_back_to_the_thumbnail(self):
        self.go_to_page(6)
        self.element("Picture17").click()
        wait_for(self.driver, lambda d: self.sheet_shown(), "the sheet to show")
        self.assertEqual(self.focused(), "Picture16")
        self.element("Picture16").click()
        wait_for(self.driver, lambda d: not self.sheet_shown(), "the sheet to hide")
        self.assertEqual(self.focused(), "Picture17")

    def test_the_coil_photo_shows_its_help_from_the_keyboard(self):
        for name, key in (("space", Keys.SPACE), ("enter", Keys.ENTER)):
            with self.subTest(name):
                self.focus_tab_strip(0)
                self.press(Keys.TAB)
                self.assertEqual(self.focused(), "Picture7")
                self.press(key)
                box = self.wait_for_box()
                contents = self.box_contents(box)
                self.assertEqual(contents["title"], "ZUB201b")
                self.assertTrue(contents["text"].startswith("【HELP】"), contents["text"])
                self.dismiss_box()
                self.assertIsNone(self.box(), "one box only")
                self.assertEqual(self.focused(), "Picture7")

    def test_picture_buttons_and_clickable_pictures_show_a_clear_focus_ring(self):
        ring = ("const s = getComputedStyle(document.activeElement);"
                "return [s.outlineStyle, parseFloat(s.outlineWidth)];")
        self.focus_tab_strip(6)
        self.press(Keys.TAB)
        self.assertEqual(self.focused(), "Picture17")
        style, width = self.driver.execute_script(ring)
        self.assertEqual(style, "solid")
        self.assertGreaterEqual(width, 2)
        pictured = [name for name, c in self.dump().items() if c["Kind"] == "CommandButton"
                    and (c.get("Look") or {}).get("Style") == 1]
        self.assertTrue(pictured, "the window has picture buttons")
        for name in pictured:
            with self.subTest(name):
                page = self.page_of(name, self.dump())
                self.assertIsNotNone(page)
                self.focus_tab_strip(page)
                for _ in self.driver.execute_script(
                        "return window.zub.tabOrder(arguments[0])", page):
                    self.press(Keys.TAB)
                    if self.focused() == name:
                        break
                self.assertEqual(self.focused(), name)
                style, width = self.driver.execute_script(ring)
                self.assertEqual(style, "solid")
                self.assertGreaterEqual(width, 2)

    def test_ctrl_page_keys_change_pages_from_anywhere(self):
        for what, page, focus, key, after, focus_after in PAGE_KEYS:
            with self.subTest(what):
                self.setUp()
                if focus is None:
                    self.focus_tab_strip(page)
                else:
                    self.go_to_page(page)
                    self.driver.execute_script("arguments[0].focus()", self.input_of(focus))
                    self.assertEqual(self.focused(), focus)
                self.press(key, Keys.CONTROL)
                wait_for(self.driver, lambda d: self.current_page() == after,
                         f"page {after} to show")
                self.assertEqual(self.dump()["SSTab1"]["Value"], after)
                if focus_after is None:
                    self.assertEqual(self.driver.execute_script(
                        "return document.activeElement.getAttribute('role') === 'tab' &&"
                        " document.activeElement.dataset.page"), str(after))
                else:
                    stops = [n for n in self.driver.execute_script(
                        "return window.zub.tabOrder(arguments[0])", after)
                        if self.driver.execute_script(TAKES_TAB, self.element(n))]
                    self.assertEqual(self.focused(), stops[0])


if __name__ == "__main__":
    unittest.main()
