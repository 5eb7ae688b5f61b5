"""One calculator per browser: a second tab shows the already-running box and no calculator;
a reload, or a tab opened after the first is closed, starts normally."""

import unittest

from selenium.webdriver.common.by import By

from zubweb import BrowserTest, open_page, page_state, wait_for

ALREADY_RUNNING = {"text": "程序已经运行！", "icon": "none", "title": "ZUB201b"}


class OneInstance(BrowserTest):
    def shown_controls(self):
        return self.driver.execute_script(
            "return [...document.querySelectorAll('[data-control]')]"
            ".filter(e => e.checkVisibility()).map(e => e.dataset.control)")

    def calculates(self):
        self.driver.find_element(By.CSS_SELECTOR, '[data-control="Command1"]').click()
        field = self.driver.find_element(By.CSS_SELECTOR, '[data-control="Text2"]')
        wait_for(self.driver, lambda d: field.get_attribute("value") == "228.73",
                 "Command1 to calculate")

    def no_lock_held(self):
        """True once no tab of the site holds a Web Lock (asked from a page of the same site)."""
        return self.driver.execute_async_script(
            "const done = arguments[arguments.length - 1];"
            "navigator.locks.query().then(s => done(s.held.length === 0), () => done(false));")

    def test_second_tab_reload_and_a_new_tab_after_closing(self):
        d = self.driver
        url = self.server.url
        open_page(d, url)
        first = d.current_window_handle

        # A second tab: the already-running box, then no calculator.
        d.switch_to.new_window("tab")
        second = d.current_window_handle
        open_page(d, url, state="second-instance")
        box = wait_for(d, lambda d: d.find_elements(By.CSS_SELECTOR, "dialog.zub-box[open]"),
                       "the already-running box")[0]
        self.assertEqual(
            {
                "text": box.find_element(By.CSS_SELECTOR, ".zub-box-text").text,
                "icon": box.find_element(By.CSS_SELECTOR, ".zub-box-icon").get_attribute(
                    "data-icon"),
                "title": box.find_element(By.CSS_SELECTOR, ".zub-box-title").text,
            },
            ALREADY_RUNNING,
        )
        box.find_element(By.CSS_SELECTOR, ".zub-box-ok").click()
        wait_for(d, lambda d: not d.find_elements(By.CSS_SELECTOR, "dialog.zub-box[open]"),
                 "the box to close")
        self.assertIn(page_state(d), ("second-instance", "ended"))
        self.assertEqual(self.shown_controls(), [], "no calculator in the second tab")
        d.close()

        # The first is untouched, and a reload of it is no second instance.
        d.switch_to.window(first)
        self.assertEqual(page_state(d), "ready")
        self.calculates()
        d.refresh()
        wait_for(d, lambda d: page_state(d) == "ready", "the reloaded page to be ready")
        self.calculates()

        # Closed, then opened again: it starts normally.
        d.switch_to.new_window("tab")
        third = d.current_window_handle
        d.get(url + "manifest.webmanifest")  # a page of the site that starts no calculator
        d.switch_to.window(first)
        d.close()
        d.switch_to.window(third)
        wait_for(d, lambda d: self.no_lock_held(), "the closed tab to let go of its lock")
        open_page(d, url)
        self.calculates()
        self.assertNotIn(second, d.window_handles)

    def likely_only(self):
        """Whether the page found no running copy's note (and so could start before the lock's
        answer, taking itself for the only copy)."""
        return self.driver.execute_script("return window.zubBoot.likelyOnly")

    def noted(self):
        """Whether a running copy's note is there (the site is served from the root)."""
        return self.driver.execute_script(
            "return document.cookie.split('; ').includes('zub-running=1')")

    def assert_already_running_box_and_no_calculator(self):
        d = self.driver
        box = wait_for(d, lambda d: d.find_elements(By.CSS_SELECTOR, "dialog.zub-box[open]"),
                       "the already-running box")[0]
        self.assertEqual(box.find_element(By.CSS_SELECTOR, ".zub-box-text").text,
                         ALREADY_RUNNING["text"])
        self.assertEqual(self.shown_controls(), [], "no calculator in the second tab")

    def test_a_copy_that_started_before_the_locks_answer_becomes_the_second(self):
        """Two copies opened at one moment: neither finds the running copy's note."""
        d = self.driver
        url = self.server.url
        open_page(d, url)
        first = d.current_window_handle
        self.assertTrue(self.noted())

        # The second tab's lock is refused only after the reload grace (400 ms): its module is
        # almost always loaded before, and it starts as the only copy. On a machine so busy
        # that the refusal comes first it goes straight to the box; then it is tried again.
        paths = []
        for _ in range(3):
            d.execute_script("document.cookie = 'zub-running=; max-age=0; path=/'")
            self.assertFalse(self.noted())
            d.switch_to.new_window("tab")
            # The states the page goes through, noted from its first moment on.
            recorder = d.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
                window.__states = [];
                new MutationObserver(() => {
                  const state = document.documentElement?.dataset.zub;
                  if (state && state !== window.__states.at(-1)) window.__states.push(state);
                }).observe(document, {attributes: true, attributeFilter: ['data-zub'],
                                      subtree: true});
            """})
            open_page(d, url, state="second-instance")
            d.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", recorder)
            self.assertTrue(self.likely_only())
            self.assert_already_running_box_and_no_calculator()
            paths.append(d.execute_script("return window.__states"))
            d.close()
            d.switch_to.window(first)
            if paths[-1] == ["ready", "second-instance"]:
                break
        # Taken for the only copy while the lock waited for the first to let go, then the second.
        self.assertEqual(paths[-1], ["ready", "second-instance"], paths)

        self.assertEqual(page_state(d), "ready")
        self.calculates()

    def test_a_note_left_behind_by_a_copy_that_ended_only_delays_the_start(self):
        d = self.driver
        url = self.server.url
        d.get(url + "manifest.webmanifest")  # a page of the site that starts no calculator
        wait_for(d, lambda d: self.no_lock_held(), "no copy to hold the lock")
        d.execute_script("document.cookie = 'zub-running=1; path=/'")
        open_page(d, url)
        self.assertFalse(self.likely_only())
        self.calculates()
        d.get(url + "manifest.webmanifest")
        self.assertFalse(self.noted(), "the note goes with the page")


if __name__ == "__main__":
    unittest.main()
