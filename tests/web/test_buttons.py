"""Clicks and keys as a user makes them: the calculate buttons, their boxes, the rules of pages 0
and 1, the reference sheet."""

import unittest

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

from zubweb import PageTest, load_cases, settle, wait_for

CASES = load_cases()


class CalculateButtons(PageTest):
    def run_case(self, case):
        """Does what the case says on the page; returns the model's texts from before the click."""
        controls = self.dump()
        page = self.page_of(case["button"], controls)
        self.go_to_page(page)
        for option in case.get("options", []):
            self.click(option)
        for field, text in case.get("typed", {}).items():
            self.type_into(field, text)
        before = {name: c["Text"] for name, c in self.dump().items() if "Text" in c}
        for field, text in case.get("typed", {}).items():
            self.assertEqual(before[field], text, f"typing into {field} sets its Text")
        self.click(case["button"])
        return page, before

    def assert_fields(self, case, before):
        """The written fields show the case's texts, every other field its old text."""
        expected = dict(before)
        expected.update(case["written"])
        for field, text in expected.items():
            self.assertEqual(self.model_text(field), text, field)
            self.assertEqual(self.shown_text(field), text.replace("\r\n", "\n"), field)

    def test_worked_example_of_every_button(self):
        for case in CASES["cases"]:
            with self.subTest(case["name"]):
                self.setUp()
                page, before = self.run_case(case)
                settle(self.driver, lambda d: all(
                    self.shown_text(f) == t.replace("\r\n", "\n")
                    for f, t in case["written"].items()))
                self.assertIsNone(self.box(), "no message box")
                self.assert_fields(case, before)
                self.assert_page_shows_model(page)

    def test_a_failing_input_shows_the_modal_box_and_keeps_every_other_field(self):
        for case in CASES["failures"]:
            with self.subTest(case["name"]):
                self.setUp()
                page, before = self.run_case(case)
                box = self.wait_for_box()
                self.assertEqual(self.box_contents(box), case["message"])
                self.assertEqual(box.find_element(By.CSS_SELECTOR, ".zub-box-ok").text, "确定")
                self.assertTrue(self.driver.execute_script(
                    "return arguments[0].matches(':modal')", box), "the box is modal")
                # While it is open, a click on the button does not reach it: no second box
                # follows the first.
                ActionChains(self.driver).move_to_element(self.element(case["button"])).click()\
                    .perform()
                self.dismiss_box()
                self.assertIsNone(self.box(), "one box only")
                self.assert_fields(case, before)
                self.assert_page_shows_model(page)


class PageRules(PageTest):
    def enabled(self, name):
        return self.input_of(name).is_enabled()

    def test_mode_and_size_boxes_of_page_0(self):
        self.assertTrue(self.enabled("Text1"))
        for name in ("Text2", "Text3", "Text4", "Text5", "Check1", "Check2", "Check3"):
            self.assertFalse(self.enabled(name), name)
        self.click("Option2")
        wait_for(self.driver, lambda d: not self.enabled("Text1"), "Text1 to be disabled")
        self.assertTrue(self.enabled("Text2"))
        for name in ("Check1", "Check2", "Check3"):
            self.assertTrue(self.enabled(name), name)
        self.assertEqual(
            self.element("Label7").text,
            "输入所需电感量，及内径、匝数、线径中任意两项参数，计算第三项并显示电感型号")
        self.assert_page_shows_model(0)

        # Two boxes enable their fields; a third is unchecked again at once.
        self.click("Check1")
        self.click("Check3")
        self.click("Check2")
        states = [self.input_of(n).is_selected() for n in ("Check1", "Check2", "Check3")]
        self.assertEqual(states, [True, False, True])
        self.assertEqual([self.enabled(n) for n in ("Text3", "Text4", "Text5")],
                         [True, False, True])
        self.assert_page_shows_model(0)

        # Inductance mode: 100 nH, 3 mm, 0.4 mm wire.
        self.type_into("Text2", "100")
        self.type_into("Text3", "3")
        self.type_into("Text5", "0.4")
        self.click("Command1")
        wait_for(self.driver, lambda d: self.shown_text("Text4") == "6.2", "the turns")
        self.assertEqual(self.shown_text("Text1"), "3060040")

        # Back to model mode: the boxes keep their values and are disabled.
        self.click("Option1")
        wait_for(self.driver, lambda d: self.enabled("Text1"), "Text1 to be enabled")
        self.assertEqual([self.input_of(n).is_selected() for n in ("Check1", "Check2", "Check3")],
                         [True, False, True])
        self.assert_page_shows_model(0)

    def test_enter_in_the_type_number_moves_to_the_calculate_button(self):
        self.type_into("Text1", "3055040")
        self.element("Text1").send_keys(Keys.ENTER)
        wait_for(self.driver, lambda d: d.execute_script(
            "return document.activeElement.closest('[data-control]')?.dataset.control")
            == "Command1", "the focus to move to Command1")
        self.assertEqual(self.shown_text("Text2"), "", "Enter does not calculate")
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        wait_for(self.driver, lambda d: self.shown_text("Text2") == "85.1", "Enter on Command1")

    def test_pad_types_switch_the_pictures(self):
        self.go_to_page(1)
        views = {
            "Option7": {"Picture5": True, "Picture4": False, "Picture6": False, "Label28": True,
                        "Text8": True},
            "Option9": {"Picture6": True, "Picture4": False, "Picture5": False, "Label28": False,
                        "Text8": False},
            "Option8": {"Picture4": True, "Picture5": False, "Picture6": False, "Label28": False,
                        "Text8": True},
        }
        for option, shown in views.items():
            with self.subTest(option):
                self.click(option)
                for name, visible in shown.items():
                    wait_for(self.driver, lambda d: self.element(name).is_displayed() == visible,
                             f"{name} {'shown' if visible else 'hidden'} for {option}")
                self.assert_page_shows_model(1)

    def test_the_reference_sheet(self):
        self.go_to_page(6)
        sheet = self.element("Picture16")
        self.assertFalse(sheet.is_displayed())
        for _ in range(2):
            self.element("Picture17").click()
            wait_for(self.driver, lambda d: sheet.is_displayed(), "the sheet to show")
            place = self.driver.execute_script(
                "const f = document.getElementById('form1').getBoundingClientRect();"
                "const r = arguments[0].getBoundingClientRect();"
                "const at = document.elementFromPoint(r.left + r.width / 2, r.top + 20);"
                "return [r.left - f.left, r.top - f.top, arguments[0].contains(at)];", sheet)
            self.assertEqual(place, [20, 10, True], "at 300, 150 twips, above everything")
            self.assert_page_shows_model(6)
            sheet.click()
            wait_for(self.driver, lambda d: not sheet.is_displayed(), "the sheet to hide")
            self.assert_page_shows_model(6)

    def test_the_envelope_changes_nothing(self):
        before = self.dump()
        self.element("Picture2").click()
        self.assertIsNone(self.box())
        self.assertEqual(self.dump(), before)


class MultiLineBoxes(PageTest):
    """The coil search's list box: typed keys reach the model, the model's text shows line by
    line, and a disabled box takes neither keys nor the focus until it is enabled again."""

    def typed(self, *keys):
        """Keys pressed in the focused box; the model's text once the page has passed it on."""
        for key in keys:
            self.press(key)
        return self.model_text("Text7")

    def test_typed_lines_reach_the_model_and_the_models_lines_show(self):
        self.type_into("Text7", "ab")
        # Each step: the keys, then the box's text in the model and on the page.
        steps = [
            ((Keys.ENTER,), "ab\n"),
            ((Keys.ENTER,), "ab\n\n"),
            (("cd",), "ab\n\ncd"),
            ((Keys.BACKSPACE,) * 3, "ab\n"),
            ((Keys.BACKSPACE,), "ab"),
            ((Keys.BACKSPACE,) * 2, ""),
            (("x", Keys.ENTER, "y"), "x\ny"),
        ]
        for keys, text in steps:
            with self.subTest(keys=keys):
                self.assertEqual(self.typed(*keys), text)
                self.assertEqual(self.shown_text("Text7"), text)
        for text in ["\r\n1\r\n2\r\n", "1\r\n\r\n", "", "1"]:
            with self.subTest(text=text):
                self.request({"op": "set", "name": "Text7", "prop": "Text", "value": text})
                self.assertEqual(self.shown_text("Text7"), text.replace("\r\n", "\n"))
        # Typing after a text the model wrote keeps the model's lines.
        self.request({"op": "set", "name": "Text7", "prop": "Text", "value": "1\r\n"})
        self.driver.execute_script(
            "const b = arguments[0]; b.focus(); getSelection().selectAllChildren(b);"
            " getSelection().collapseToEnd();", self.element("Text7"))
        self.assertEqual(self.typed("2"), "1\n2")

    def test_a_disabled_box_takes_no_keys_and_keeps_its_tab_stop(self):
        box = self.element("Text7")
        stop = box.get_attribute("tabindex")
        self.assertIsNotNone(stop)
        self.request({"op": "set", "name": "Text7", "prop": "Text", "value": "kept"})
        self.request({"op": "set", "name": "Text7", "prop": "Enabled", "value": False})
        self.assertEqual(box.get_attribute("aria-disabled"), "true")
        self.assertIsNone(box.get_attribute("tabindex"))
        self.assertIsNone(box.get_attribute("contenteditable"))
        box.click()
        self.press("x")
        self.assertNotEqual(self.focused(), "Text7")
        self.assertEqual(self.model_text("Text7"), "kept")
        self.assertEqual(self.shown_text("Text7"), "kept")

        self.request({"op": "set", "name": "Text7", "prop": "Enabled", "value": True})
        self.assertEqual(box.get_attribute("tabindex"), stop)
        self.assertIsNone(box.get_attribute("aria-disabled"))
        box.click()
        self.assertEqual(self.focused(), "Text7")
        self.press("y")
        wait_for(self.driver, lambda d: "y" in self.model_text("Text7"), "the key in the model")

    def test_a_long_list_wraps_no_line_and_scrolls(self):
        self.click("Option6")
        self.type_into("Text6", "782")
        self.click("Command2")
        lines = self.model_text("Text7").split("\r\n")
        self.assertGreater(len(lines), 100)
        shown = self.driver.execute_script(
            "const b = arguments[0]; return [b.value, b.scrollHeight > b.clientHeight,"
            " b.scrollWidth <= b.clientWidth]", self.element("Text7"))
        self.assertEqual(shown, ["\n".join(lines), True, True])


if __name__ == "__main__":
    unittest.main()
