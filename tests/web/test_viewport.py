"""The window in a viewport smaller than itself: scrolling reaches every edge of it, at any zoom."""

import unittest

from zubweb import SITE, Browser, StaticServer, open_page

# Where the window lies once the page is scrolled to its top-left corner, and once to its
# bottom-right one, in CSS pixels of the viewport.
EDGES = """
const form = document.getElementById('form1');
window.scrollTo(0, 0);
const first = form.getBoundingClientRect();
const root = document.scrollingElement;
window.scrollTo(root.scrollWidth, root.scrollHeight);
const last = form.getBoundingClientRect();
return {left: first.left, top: first.top, right: last.right, bottom: last.bottom,
        width: window.innerWidth, height: window.innerHeight};
"""


class SmallViewport(unittest.TestCase):
    CASES = (
        ("a 500 pixel wide browser window", dict(width=500, height=700, scale=1)),
        ("200 % zoom in a 1000 pixel wide window", dict(width=1000, height=700, scale=2)),
        ("a window lower than the form", dict(width=1000, height=300, scale=1)),
    )

    @classmethod
    def setUpClass(cls):
        if not (SITE / "index.html").is_file():
            raise unittest.SkipTest(f"no site at {SITE}")
        cls.server = StaticServer()

    @classmethod
    def tearDownClass(cls):
        cls.server.stop()

    def test_every_edge_of_the_window_can_be_scrolled_to(self):
        for name, size in self.CASES:
            with self.subTest(name):
                browser = Browser(**size)
                try:
                    open_page(browser.driver, self.server.url)
                    e = browser.driver.execute_script(EDGES)
                finally:
                    browser.quit()
                self.assertGreaterEqual(e["left"], 0, e)
                self.assertGreaterEqual(e["top"], 0, e)
                self.assertLessEqual(e["right"], e["width"], e)
                self.assertLessEqual(e["bottom"], e["height"], e)

    def test_a_large_viewport_centres_the_window(self):
        browser = Browser(width=1200, height=900)
        try:
            open_page(browser.driver, self.server.url)
            e = browser.driver.execute_script(EDGES)
        finally:
            browser.quit()
        self.assertAlmostEqual(e["left"], e["width"] - e["right"], delta=1)
        self.assertAlmostEqual(e["top"], e["height"] - e["bottom"], delta=1)


if __name__ == "__main__":
    unittest.main()
